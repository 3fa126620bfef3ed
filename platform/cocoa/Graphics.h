// The drawing recorder: what views draw goes into the current graphics context, which keeps
// every fill, frame, path, image and text as a record in device space (points from the top
// left of the window's content, y downwards), in the order drawn, with the clip in force. A
// window's display pass fills one record (Window::display); the renderer turns a record into
// pixels, and tests read the records directly.
//
// What a drawing keeps is the frameworks' own: numbers, strings, paths and colours by value, the
// face of a font by name and size, and a picture as a bitmap of the frameworks' own
// (Bitmap::keptByTheFrameworks), never a shared owner, object or callable of a user's. Only
// the context's own drawing calls add to the record it draws into; code outside the frameworks
// reads a record and never changes one the frameworks keep (a window's last drawing).
//
// The calling thread's current context is the innermost of its pushes. Each push is known by
// whose code pushed it (the owner the thread worked for and the address the push returns to:
// Provenance.h), so that a program that lets go of an owner's code (a host closing a plug-in's
// bundle) pops what that code left pushed; a pop names its own context and pops only its push.
//
// AppKit's drawing calls are here as free functions and a path class: NSRectFill,
// NSFrameRect, NSRectClip, BezierPath; Color::set / setFill / setStroke choose the colours.
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Provenance.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

class Color;
class Font;
class Layout;

struct RGBA
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};
// Numbers only, for a walk of what a library object's memory holds (Layout.h).
constexpr bool __plainData(const RGBA*) { return true; }

struct PathElement
{
    enum Kind
    {
        MoveTo,
        LineTo,
        CurveTo, // points[0], points[1] control points, points[2] the end
        Close
    };
    Kind kind;
    NSPoint points[3];
};
// A kind and points: numbers only (Layout.h).
constexpr bool __plainData(const PathElement*) { return true; }

// AppKit's compositing operations that the recorder tells apart.
enum CompositingOperation : long
{
    CompositingOperationClear = 0,
    CompositingOperationCopy = 1,
    CompositingOperationSourceOver = 2,
    CompositingOperationSourceAtop = 5
};

struct DrawOp
{
    enum Kind
    {
        FillRect,
        FrameRect,
        FillPath,
        StrokePath,
        DrawImage,
        DrawText
    };
    Kind kind;
    // FillRect, FrameRect, DrawImage: the rectangle; DrawText: the line's box; paths: bounds.
    // Every member is a value, or (image) a bitmap of the frameworks' own.
    NSRect rect{};
    RGBA color;
    double lineWidth = 1;
    std::vector<PathElement> path;
    // Of the frameworks' own making, under their own shared owner (Bitmap::keptByTheFrameworks).
    std::shared_ptr<const Bitmap> image;
    // DrawImage: the opacity the image is drawn with (its operation is operation below).
    double fraction = 1;
    // DrawText: one line of text and its face (the font's name and traits, not the font).
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    double slant = 0;
    // The clip in force; none when clipped is false.
    bool clipped = false;
    NSRect clip{};
    // The class name of the view that drew it (empty outside a view's drawing).
    std::string drawer;
    // FillRect: AppKit's compositing operation (copy 1, source-over 2, source-atop 5 …).
    long operation = 2;

    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const;
};

struct DrawingRecord
{
    // The size of the drawing area, in points, and how many pixels a point has on the screen.
    NSSize size{};
    double backingScale = 1;
    std::vector<DrawOp> ops;

    // The ops of one kind, or drawn by one view class.
    std::vector<const DrawOp*> ofKind(DrawOp::Kind kind) const;
    std::vector<const DrawOp*> drawnBy(const std::string& drawer) const;
    // Every text drawn, in order, one entry per line.
    std::vector<std::string> texts() const;

    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const;
};

// Maps the current view's coordinates to device space: x + tx, sy · y + ty (sy is 1 in a
// flipped view, -1 in an unflipped one).
struct DeviceTransform
{
    double tx = 0;
    double ty = 0;
    double sy = 1;

    NSPoint apply(NSPoint p) const { return NSMakePoint(p.x + tx, sy * p.y + ty); }
    NSRect apply(NSRect r) const;
};

class GraphicsContext
{
public:
    // A context that records into the record (not owned), through its own drawing calls only.
    explicit GraphicsContext(DrawingRecord* record);

    // The context of the innermost drawing in progress on the calling thread, or null.
    static GraphicsContext* currentContext();
    // Makes a context current on the calling thread until its own pop, in the name of whoever's
    // code pushes it.
    static void pushContext(GraphicsContext* context);
    // Pops the innermost push of the context, wherever it stands: what others pushed over it
    // stays, and a context a program popped already pops nothing, never another's.
    static void popContext(GraphicsContext* context);

    // A push on the calling thread: the context (an address, never read) and whose code pushed
    // it.
    struct Pushed
    {
        const GraphicsContext* context;
        Provenance pushedBy;
    };
    // The calling thread's pushes not popped, outermost first.
    static std::vector<Pushed> pushedContexts();
    // Pops from the calling thread every push the predicate picks, without reading its context;
    // answers how many.
    static size_t popContextsWhere(const std::function<bool(const Pushed&)>& picked);

    static void saveGraphicsState();
    static void restoreGraphicsState();

    // What was drawn so far: to read, never to change.
    const DrawingRecord* record() const { return __record; }
    const DeviceTransform& transform() const { return __state.transform; }
    void setTransform(const DeviceTransform& transform) { __state.transform = transform; }
    // Intersects the clip with the rectangle (view coordinates).
    void clipToRect(NSRect rect);
    void resetClip() { __state.clipped = false; }
    // The view about to draw; what it draws from now on is its own (see fillRect).
    void setDrawer(const std::string& drawer)
    {
        __state.drawer = drawer;
        __state.drawerStart = __record->ops.size();
    }
    void setFillColor(const RGBA& color) { __state.fill = color; }
    void setStrokeColor(const RGBA& color) { __state.stroke = color; }
    RGBA fillColor() const { return __state.fill; }
    RGBA strokeColor() const { return __state.stroke; }

    void fillRect(NSRect rect, long operation = CompositingOperationSourceOver);
    // A line of the width inside the rectangle's edge.
    void frameRect(NSRect rect, double width);
    void fillPath(const std::vector<PathElement>& path);
    void strokePath(const std::vector<PathElement>& path, double width);
    void drawImage(std::shared_ptr<const Bitmap> image, NSRect rect,
                   long operation = CompositingOperationSourceOver, double fraction = 1);
    // Draws the text in the rectangle, wrapped at its width when wraps is set, each line
    // placed left (0), right (1) or centred (2) in it, from its top; a line wider than the
    // rectangle is cut at its tail with "…".
    void drawText(const std::string& text, NSRect rect, const Font* font, const RGBA& color,
                  int alignment, bool wraps);

private:
    struct State
    {
        DeviceTransform transform;
        bool clipped = false;
        NSRect clip{};
        RGBA fill;
        RGBA stroke;
        std::string drawer;
        // How many ops the record held when the drawer began.
        size_t drawerStart = 0;
    };

    DrawOp __op(DrawOp::Kind kind) const;

    DrawingRecord* __record;
    State __state;
    std::vector<State> __saved;
};

// AppKit's text alignments.
enum TextAlignment : long
{
    TextAlignmentLeft = 0,
    TextAlignmentRight = 1,
    TextAlignmentCenter = 2,
    TextAlignmentJustified = 3,
    TextAlignmentNatural = 4
};

// NSRectFill copies (operation 1); NSRectFillUsingOperation records the operation given.
void NSRectFill(NSRect rect);
void NSRectFillUsingOperation(NSRect rect, long operation);
void NSFrameRect(NSRect rect);
void NSFrameRectWithWidth(NSRect rect, CGFloat width);
void NSRectClip(NSRect rect);

class BezierPath
{
public:
    static BezierPath rect(NSRect rect);
    static BezierPath ovalInRect(NSRect rect);
    static BezierPath roundedRect(NSRect rect, CGFloat xRadius, CGFloat yRadius);
    // Stroke a line from one point to the other with the current stroke colour, width 1.
    static void strokeLine(NSPoint from, NSPoint to);

    void moveToPoint(NSPoint point);
    void lineToPoint(NSPoint point);
    void curveToPoint(NSPoint end, NSPoint control1, NSPoint control2);
    void closePath();
    void appendRect(NSRect rect);
    void appendOvalInRect(NSRect rect);
    void appendRoundedRect(NSRect rect, CGFloat xRadius, CGFloat yRadius);

    CGFloat lineWidth() const { return __lineWidth; }
    void setLineWidth(CGFloat width) { __lineWidth = width; }
    const std::vector<PathElement>& elements() const { return __elements; }
    NSRect bounds() const;

    void fill() const;
    void stroke() const;
    // Intersects the clip with the path's bounds.
    void addClip() const;

private:
    std::vector<PathElement> __elements;
    CGFloat __lineWidth = 1;
};

} // namespace cocoa
