/*
 * Records drawing calls as DrawOps in a DrawingRecord through the GraphicsContext that is
 * innermost on the calling thread's own stack of pushes. Each drawing call maps its rectangle or
 * path into device space through the context's transform and stamps the op with the clip and
 * drawer in force. The free NS functions and BezierPath forward to the current context and do
 * nothing when none is pushed. Saving and restoring graphics state copies the whole State
 * (transform, clip, colours, drawer) onto a stack kept per context. BezierPath keeps its elements
 * in view coordinates until it is filled, stroked or clipped.
 */
#include "platform/cocoa/Graphics.h"

#include "platform/cocoa/Font.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/PerThread.h"

#include <algorithm>
#include <cmath>

namespace cocoa
{

namespace
{

// A push: the context and whose code pushed it. The context is read only while it is current;
// a program picks pushes to pop by their addresses alone, as what it pops may lie in memory that
// is gone.
struct Push
{
    GraphicsContext* context;
    Provenance pushedBy;
};

std::vector<Push>& contextStack()
{
    // The per-thread stacks are allocated once and never deleted, so they outlive static
    // destruction.
    static PerThread<std::vector<Push>>* stacks = new PerThread<std::vector<Push>>;
    return stacks->get();
}

NSRect normalized(NSPoint a, NSPoint b)
{
    // Builds a rectangle from two corners given in either order, with a size that is never
    // negative.
    return NSMakeRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                      std::fabs(b.y - a.y));
}

// Bézier control offset of a quarter ellipse.
const double kappa = 0.5522847498307936;

} // namespace

void DrawOp::__layout(Layout& layout) const
{
    ORV_LAYOUT(layout, DrawOp, kind, rect, color, lineWidth, path, image, fraction, text, fontName,
               fontSize, bold, slant, clipped, clip, drawer, operation);
}

void DrawingRecord::__layout(Layout& layout) const
{
    ORV_LAYOUT(layout, DrawingRecord, size, backingScale, ops);
}

std::vector<const DrawOp*> DrawingRecord::ofKind(DrawOp::Kind kind) const
{
    std::vector<const DrawOp*> out;
    // The results point into ops, so they dangle once ops grows or the record goes.
    for (const DrawOp& op : ops)
        if (op.kind == kind)
            out.push_back(&op);
    return out;
}

std::vector<const DrawOp*> DrawingRecord::drawnBy(const std::string& drawer) const
{
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : ops)
        if (op.drawer == drawer)
            out.push_back(&op);
    return out;
}

std::vector<std::string> DrawingRecord::texts() const
{
    std::vector<std::string> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::DrawText)
            out.push_back(op.text);
    return out;
}

NSRect DeviceTransform::apply(NSRect r) const
{
    // A flip can swap which corner is on top. With sy -1 and ty 100, the rectangle (0,0,10,20)
    // maps its corners to (0,100) and (10,80), and normalizing gives origin (0,80) and size 10×20.
    return normalized(apply(r.origin), apply(NSMakePoint(NSMaxX(r), NSMaxY(r))));
}

GraphicsContext::GraphicsContext(DrawingRecord* record) : __record(record) {}

GraphicsContext* GraphicsContext::currentContext()
{
    const std::vector<Push>& stack = contextStack();
    // An empty stack means no drawing is in progress, so every drawing call on this thread is
    // dropped.
    return stack.empty() ? nullptr : stack.back().context;
}

void GraphicsContext::pushContext(GraphicsContext* context)
{
    // The return address is that of pushContext's caller, so the push is credited to the code that
    // made it.
    contextStack().push_back(Push{context, Provenance::here(__builtin_return_address(0))});
}

void GraphicsContext::popContext(GraphicsContext* context)
{
    std::vector<Push>& stack = contextStack();
    // Almost always the innermost.
    if (!stack.empty() && stack.back().context == context)
    {
        stack.pop_back();
        return;
    }
    // Otherwise the newest matching push is erased from the top down, and the pushes above it keep
    // their places. A context that is not on the stack pops nothing.
    for (size_t i = stack.size(); i-- > 0;)
        if (stack[i].context == context)
        {
            stack.erase(stack.begin() + long(i));
            return;
        }
}

std::vector<GraphicsContext::Pushed> GraphicsContext::pushedContexts()
{
    std::vector<Pushed> pushed;
    for (const Push& push : contextStack())
        pushed.push_back(Pushed{push.context, push.pushedBy});
    return pushed;
}

size_t GraphicsContext::popContextsWhere(const std::function<bool(const Pushed&)>& picked)
{
    std::vector<Push>& stack = contextStack();
    const size_t before = stack.size();
    // remove_if keeps the surviving pushes in their order. The predicate sees only the address and
    // the provenance.
    stack.erase(std::remove_if(stack.begin(), stack.end(),
                               [&picked](const Push& push) {
                                   return picked(Pushed{push.context, push.pushedBy});
                               }),
                stack.end());
    // The number of pushes removed.
    return before - stack.size();
}

void GraphicsContext::saveGraphicsState()
{
    // With no current context, saving does nothing.
    if (GraphicsContext* context = currentContext())
        context->__saved.push_back(context->__state);
}

void GraphicsContext::restoreGraphicsState()
{
    GraphicsContext* context = currentContext();
    // A restore with no matching save leaves the state as it is.
    if (context == nullptr || context->__saved.empty())
        return;
    context->__state = context->__saved.back();
    context->__saved.pop_back();
}

void GraphicsContext::clipToRect(NSRect rect)
{
    const NSRect device = __state.transform.apply(rect);
    // The clip is kept in device space and only shrinks until resetClip. After a reset, the first
    // clip replaces it. For example, a clip of (0,0,100,100) followed by a rectangle that maps to
    // (50,50,100,100) leaves (50,50,50,50).
    __state.clip = __state.clipped ? NSIntersectionRect(__state.clip, device) : device;
    __state.clipped = true;
}

DrawOp GraphicsContext::__op(DrawOp::Kind kind) const
{
    // Every op starts with the clip and drawer in force, and the caller fills in the rest.
    DrawOp op;
    op.kind = kind;
    op.clipped = __state.clipped;
    op.clip = __state.clip;
    op.drawer = __state.drawer;
    return op;
}

void GraphicsContext::fillRect(NSRect rect, long operation)
{
    // Each view draws into a layer of its own: a source-atop fill made before the view drew
    // anything lands on nothing there, and shows nothing (it does not tint the views below).
    if (operation == CompositingOperationSourceAtop && __record->ops.size() == __state.drawerStart)
        return;
    // setDrawer stored the op count as drawerStart, so equality means this view has recorded
    // nothing yet.
    DrawOp op = __op(DrawOp::FillRect);
    op.rect = __state.transform.apply(rect);
    op.color = __state.fill;
    op.operation = operation;
    __record->ops.push_back(op);
}

void GraphicsContext::frameRect(NSRect rect, double width)
{
    DrawOp op = __op(DrawOp::FrameRect);
    op.rect = __state.transform.apply(rect);
    // A frame takes the fill colour, whereas strokePath takes the stroke colour.
    op.color = __state.fill;
    op.lineWidth = width;
    __record->ops.push_back(op);
}

namespace
{
// Copies the path with every point mapped to device space, and writes the box around the mapped
// points into bounds. An empty path, or one made only of closes, gives a zero rectangle at the
// origin.
std::vector<PathElement> toDevice(const std::vector<PathElement>& path, const DeviceTransform& t,
                                  NSRect& bounds)
{
    std::vector<PathElement> out = path;
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (PathElement& element : out)
    {
        // A curve carries two control points and its end, a close carries none, and a move or line
        // carries one.
        const int count = element.kind == PathElement::CurveTo ? 3
                          : element.kind == PathElement::Close ? 0
                                                               : 1;
        for (int i = 0; i < count; ++i)
        {
            element.points[i] = t.apply(element.points[i]);
            const NSPoint p = element.points[i];
            // The first point seeds all four edges, so the origin counts only if a point lies
            // there. Control points count too, so a curve's box can be larger than the curve.
            if (!any)
            {
                left = right = p.x;
                top = bottom = p.y;
                any = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    bounds = NSMakeRect(left, top, right - left, bottom - top);
    return out;
}
} // namespace

void GraphicsContext::fillPath(const std::vector<PathElement>& path)
{
    DrawOp op = __op(DrawOp::FillPath);
    // op.rect is set to the path's device bounds.
    op.path = toDevice(path, __state.transform, op.rect);
    op.color = __state.fill;
    __record->ops.push_back(op);
}

void GraphicsContext::strokePath(const std::vector<PathElement>& path, double width)
{
    DrawOp op = __op(DrawOp::StrokePath);
    op.path = toDevice(path, __state.transform, op.rect);
    op.color = __state.stroke;
    op.lineWidth = width;
    __record->ops.push_back(op);
}

void GraphicsContext::drawImage(std::shared_ptr<const Bitmap> image, NSRect rect, long operation,
                                double fraction)
{
    DrawOp op = __op(DrawOp::DrawImage);
    op.rect = __state.transform.apply(rect);
    // The drawing outlives the call: it keeps a picture of the frameworks' own.
    op.image = Bitmap::keptByTheFrameworks(image);
    op.operation = operation;
    op.fraction = fraction;
    __record->ops.push_back(op);
}

void GraphicsContext::drawText(const std::string& text, NSRect rect, const Font* font,
                               const RGBA& color, int alignment, bool wraps)
{
    if (font == nullptr)
        return;
    const NSRect box = __state.transform.apply(rect);
    // Widths are the same in view and device space, because the transform only shifts x and flips
    // y. Without wraps, 0 is passed as the width.
    std::vector<std::string> lines = font->lines(text, wraps ? rect.size.width : 0);
    // A line wider than the rectangle is cut at its tail with "…", the cells' default line
    // break mode, rather than running past the rectangle to be clipped mid-glyph.
    if (rect.size.width > 0)
        for (std::string& line : lines)
            line = font->truncatedTail(line, rect.size.width);
    const double height = font->lineHeight();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // An empty line records nothing but still takes its height, because a line's y comes from
        // its index.
        if (lines[i].empty())
            continue;
        const double width = font->widthOfString(lines[i]);
        double x = box.origin.x;
        if (alignment == 2)
            x += (box.size.width - width) / 2;
        else if (alignment == 1)
            x += box.size.width - width;
        DrawOp op = __op(DrawOp::DrawText);
        // Line i sits at the box's top plus i line heights, which is downward in device space.
        op.rect = NSMakeRect(x, box.origin.y + height * double(i), width, height);
        op.color = color;
        op.text = lines[i];
        op.fontName = font->fontName();
        op.fontSize = font->pointSize();
        op.bold = font->isBold();
        op.slant = font->slant();
        __record->ops.push_back(op);
    }
}

void NSRectFill(NSRect rect)
{
    // This copies, unlike fillRect's default of source-over.
    NSRectFillUsingOperation(rect, CompositingOperationCopy);
}

void NSRectFillUsingOperation(NSRect rect, long operation)
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->fillRect(rect, operation);
}

void NSFrameRect(NSRect rect)
{
    // The default frame width is 1.
    NSFrameRectWithWidth(rect, 1);
}

void NSFrameRectWithWidth(NSRect rect, CGFloat width)
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->frameRect(rect, width);
}

void NSRectClip(NSRect rect)
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->clipToRect(rect);
}

BezierPath BezierPath::rect(NSRect rect)
{
    BezierPath path;
    path.appendRect(rect);
    return path;
}

BezierPath BezierPath::ovalInRect(NSRect rect)
{
    BezierPath path;
    path.appendOvalInRect(rect);
    return path;
}

BezierPath BezierPath::roundedRect(NSRect rect, CGFloat xRadius, CGFloat yRadius)
{
    BezierPath path;
    path.appendRoundedRect(rect, xRadius, yRadius);
    return path;
}

void BezierPath::strokeLine(NSPoint from, NSPoint to)
{
    BezierPath path;
    path.moveToPoint(from);
    path.lineToPoint(to);
    path.stroke();
}

void BezierPath::moveToPoint(NSPoint point)
{
    // Unused point slots are value-initialised, so every element holds three defined points.
    __elements.push_back(PathElement{PathElement::MoveTo, {point, {}, {}}});
}

void BezierPath::lineToPoint(NSPoint point)
{
    __elements.push_back(PathElement{PathElement::LineTo, {point, {}, {}}});
}

void BezierPath::curveToPoint(NSPoint end, NSPoint control1, NSPoint control2)
{
    // The points are stored as control1, control2, end, although the call takes the end first.
    __elements.push_back(PathElement{PathElement::CurveTo, {control1, control2, end}});
}

void BezierPath::closePath()
{
    __elements.push_back(PathElement{PathElement::Close, {{}, {}, {}}});
}

void BezierPath::appendRect(NSRect rect)
{
    // The corners go min-min, max-min, max-max, min-max, and the path is then closed.
    moveToPoint(rect.origin);
    lineToPoint(NSMakePoint(NSMaxX(rect), NSMinY(rect)));
    lineToPoint(NSMakePoint(NSMaxX(rect), NSMaxY(rect)));
    lineToPoint(NSMakePoint(NSMinX(rect), NSMaxY(rect)));
    closePath();
}

void BezierPath::appendOvalInRect(NSRect rect)
{
    // An oval is a rounded rectangle whose radii are half its sides, so its straight segments have
    // zero length.
    appendRoundedRect(rect, rect.size.width / 2, rect.size.height / 2);
}

void BezierPath::appendRoundedRect(NSRect rect, CGFloat rx, CGFloat ry)
{
    // Each radius is clamped to half its side and to no less than 0. A zero radius on either axis
    // falls back to a plain rectangle. For example, a 40×20 rectangle with radii 30,30 gets radii
    // 20,10.
    rx = std::max(0.0, std::min(rx, rect.size.width / 2));
    ry = std::max(0.0, std::min(ry, rect.size.height / 2));
    if (rx == 0 || ry == 0)
    {
        appendRect(rect);
        return;
    }
    const double l = NSMinX(rect), r = NSMaxX(rect), b = NSMinY(rect), t = NSMaxY(rect);
    // Each corner curve leaves its side with control points set kx or ky in from the corner.
    const double kx = rx * kappa, ky = ry * kappa;
    // Starts on the bottom edge just past the left corner and runs bottom, right, top, left, each
    // side followed by its corner curve.
    moveToPoint(NSMakePoint(l + rx, b));
    lineToPoint(NSMakePoint(r - rx, b));
    curveToPoint(NSMakePoint(r, b + ry), NSMakePoint(r - rx + kx, b), NSMakePoint(r, b + ry - ky));
    lineToPoint(NSMakePoint(r, t - ry));
    curveToPoint(NSMakePoint(r - rx, t), NSMakePoint(r, t - ry + ky), NSMakePoint(r - rx + kx, t));
    lineToPoint(NSMakePoint(l + rx, t));
    curveToPoint(NSMakePoint(l, t - ry), NSMakePoint(l + rx - kx, t), NSMakePoint(l, t - ry + ky));
    lineToPoint(NSMakePoint(l, b + ry));
    curveToPoint(NSMakePoint(l + rx, b), NSMakePoint(l, b + ry - ky), NSMakePoint(l + rx - kx, b));
    closePath();
}

NSRect BezierPath::bounds() const
{
    // The bounds include curve control points. An empty path gives a zero rectangle at the origin.
    bool any = false;
    double left = 0, bottom = 0, right = 0, top = 0;
    for (const PathElement& element : __elements)
    {
        const int count = element.kind == PathElement::CurveTo ? 3
                          : element.kind == PathElement::Close ? 0
                                                               : 1;
        for (int i = 0; i < count; ++i)
        {
            const NSPoint p = element.points[i];
            if (!any)
            {
                left = right = p.x;
                bottom = top = p.y;
                any = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    return NSMakeRect(left, bottom, right - left, top - bottom);
}

void BezierPath::fill() const
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->fillPath(__elements);
}

void BezierPath::stroke() const
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->strokePath(__elements, __lineWidth);
}

void BezierPath::addClip() const
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->clipToRect(bounds());
}

} // namespace cocoa
