/*
 * Paints one annotation pass over one document view into a bitmap. render sizes the canvas from
 * the view's bounds and zoom, fills it white and outlines the document's artboards. It then
 * replays each recorded Drawing of that pass and view in recorded order: shapes become path
 * elements and texts become DrawText operations in a cocoa::DrawingRecord, which cocoa::Renderer
 * turns into pixels. Drawing coordinates reach the canvas unchanged; only artboards are converted
 * from document coordinates to view pixels. write is render followed by a PNG save.
 */
#include "platform/host/AnnotationPicture.h"

#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Renderer.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AIAnnotatorDrawer.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{

namespace
{

// The slant of an italic face, as the Cocoa stand-in's italic fonts lean.
const double kItalicSlant = 0.2;
// A drawer's line of text is as high as its size, with the descent 1.25 times.
const double kLineHeight = 1.25;

// Converts the drawing's 16-bit channels to the 0–1 range by dividing by 65535, so red 65535 gives
// 1.0 and 32768 gives about 0.5. Alpha is the drawer's opacity as recorded.
cocoa::RGBA colorOf(const Drawing& drawing)
{
    cocoa::RGBA color;
    color.red = drawing.color.red / 65535.0;
    color.green = drawing.color.green / 65535.0;
    color.blue = drawing.color.blue / 65535.0;
    color.alpha = drawing.opacity;
    return color;
}

// Converts AIRect edges to an origin and a size. {left 10, top 20, right 110, bottom 70} gives
// origin (10, 20) and size 100 × 50; a rectangle whose bottom is above its top gets a negative
// height.
cocoa::NSRect rectOf(const AIRect& r)
{
    return cocoa::NSMakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The first point starts the path and each later point adds a straight segment. No points give an
// empty path, and closed adds a Close element only when there is at least one point.
std::vector<cocoa::PathElement> polyline(const std::vector<AIPoint>& points, bool closed)
{
    std::vector<cocoa::PathElement> path;
    for (size_t i = 0; i < points.size(); ++i)
    {
        cocoa::PathElement element = {};
        element.kind = i == 0 ? cocoa::PathElement::MoveTo : cocoa::PathElement::LineTo;
        element.points[0] = cocoa::NSMakePoint(points[i].h, points[i].v);
        path.push_back(element);
    }
    if (closed && !path.empty())
    {
        cocoa::PathElement close = {};
        close.kind = cocoa::PathElement::Close;
        path.push_back(close);
    }
    return path;
}

// Fill and stroke take the same colour, so whichever one is used matches the drawer. Strokes use
// the drawer's line width; fills ignore it.
void shape(cocoa::GraphicsContext& context, const std::vector<cocoa::PathElement>& path,
           const Drawing& drawing, bool filled)
{
    context.setFillColor(colorOf(drawing));
    context.setStrokeColor(colorOf(drawing));
    if (filled)
        context.fillPath(path);
    else
        context.strokePath(path, drawing.lineWidth);
}

// Each line of the text in the drawer's face, placed in the rectangle as the alignment says.
void text(cocoa::DrawingRecord& record, const Drawing& drawing)
{
    const cocoa::NSRect box = rectOf(drawing.rect);
    // The style is searched for substrings, so "Bold Italic" sets both flags and "Oblique" counts
    // as italic. An empty style, as recorded for an unknown font, gives neither.
    const bool bold = drawing.fontStyle.find("Bold") != std::string::npos;
    const bool italic = drawing.fontStyle.find("Italic") != std::string::npos ||
                        drawing.fontStyle.find("Oblique") != std::string::npos;
    // Each line is 1.25 × the font size high, for example 15 at size 12, and top moves down by
    // that much for every line.
    const double lineHeight = drawing.fontSize * kLineHeight;
    std::string line;
    double top = box.origin.y;
    // The appended "\n" makes the loop end on a break, so the last line is drawn. Empty text still
    // yields one empty line, and text already ending in "\n" yields a trailing empty line.
    const std::string text = drawing.text + "\n";
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != '\n' && c != '\r')
        {
            line += c;
            continue;
        }
        // "\r\n" counts as one break because the "\n" is skipped, so "a\r\nb" gives two lines, not
        // three.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        unsigned columns = 0;
        for (char32_t point : decodeUTF8(line.data(), line.size()))
            columns += cocoa::Font::columnsOfCodePoint(point);
        // Width uses the same rule as GetTextBounds: 0.6 × size per column, with wide characters
        // counted as two columns by columnsOfCodePoint.
        const double width = 0.6 * drawing.fontSize * columns;
        double left = box.origin.x;
        // Example: box width 100, size 10 and five columns give a width of 30. Centred text adds
        // 35 and right-aligned text adds 70. Text wider than the box gets a negative offset and
        // starts left of the box.
        if (drawing.alignment == kAIAnnotatorTextAlignCenter)
            left += (box.size.width - width) / 2;
        else if (drawing.alignment == kAIAnnotatorTextAlignRight)
            left += box.size.width - width;
        // Each line becomes its own op carrying the font name, size, bold flag and slant. It
        // composites source-over, with the drawer's opacity as alpha.
        cocoa::DrawOp op = {};
        op.kind = cocoa::DrawOp::DrawText;
        op.rect = cocoa::NSMakeRect(left, top, width, lineHeight);
        op.color = colorOf(drawing);
        op.text = line;
        op.fontName = drawing.font;
        op.fontSize = drawing.fontSize;
        op.bold = bold;
        op.slant = italic ? kItalicSlant : 0;
        op.operation = cocoa::CompositingOperationSourceOver;
        record.ops.push_back(op);
        line.clear();
        top += lineHeight;
    }
}

} // namespace

std::shared_ptr<cocoa::Bitmap> AnnotationPicture::render(const ViewRecord& view,
                                                         const std::vector<Drawing>& drawings,
                                                         int64_t pass)
{
    // Pixel size is the view's extent times zoom, rounded, and at least 1. Bounds from 0 to 400 at
    // zoom 1.5 give 600; an empty or inverted extent gives 1. Height is top − bottom, so view
    // bounds put top above bottom.
    const double width = std::max(1.0, std::round((view.bounds.right - view.bounds.left) * view.zoom));
    const double height = std::max(1.0, std::round((view.bounds.top - view.bounds.bottom) * view.zoom));
    cocoa::DrawingRecord record;
    record.size = cocoa::NSMakeSize(width, height);
    cocoa::GraphicsContext context(&record);

    cocoa::RGBA white;
    white.red = white.green = white.blue = 1;
    context.setFillColor(white);
    // The white background is filled first, so everything after it paints over it.
    context.fillRect(cocoa::NSMakeRect(0, 0, width, height));

    // The artboards, as the window shows them under the annotations.
    cocoa::RGBA grey;
    grey.red = grey.green = grey.blue = 0.7;
    context.setStrokeColor(grey);
    if (view.document != nullptr)
        for (const ArtboardRecord& artboard : view.document->artboards())
        {
            // Converts document coordinates to pixels: x is measured from the view's left, y is
            // flipped from the view's top, and both are scaled by zoom. For example, view top 800,
            // artboard top 700 and zoom 2 give y 200.
            const double left = (artboard.bounds.left - view.bounds.left) * view.zoom;
            const double top = (view.bounds.top - artboard.bounds.top) * view.zoom;
            const double right = (artboard.bounds.right - view.bounds.left) * view.zoom;
            const double bottom = (view.bounds.top - artboard.bounds.bottom) * view.zoom;
            // Each artboard gets a 1-pixel grey frame, drawn before any annotation.
            context.frameRect(cocoa::NSMakeRect(left, top, right - left, bottom - top), 1);
        }

    for (const Drawing& drawing : drawings)
    {
        // Only drawings of this pass over this view are painted. They are painted in recorded
        // order, so later ones cover earlier ones.
        if (drawing.pass != pass || drawing.view != view.handle())
            continue;
        // Lines are always stroked as open paths. Polygons are closed and are filled or stroked
        // according to their fill flag. Unknown kinds are skipped.
        if (drawing.kind == "line")
            shape(context, polyline(drawing.points, false), drawing, false);
        else if (drawing.kind == "polygon")
            shape(context, polyline(drawing.points, true), drawing, drawing.fill);
        else if (drawing.kind == "rect")
            shape(context, cocoa::BezierPath::rect(rectOf(drawing.rect)).elements(), drawing,
                  drawing.fill);
        else if (drawing.kind == "ellipse")
            shape(context, cocoa::BezierPath::ovalInRect(rectOf(drawing.rect)).elements(),
                  drawing, drawing.fill);
        else if (drawing.kind == "image")
        {
            std::shared_ptr<cocoa::Bitmap> image =
                cocoa::Bitmap::fromPNG(drawing.image.data(), drawing.image.size());
            // An image is drawn at its first point, at its own pixel size, with the drawer's
            // opacity. Data that fromPNG cannot decode is skipped without an error.
            if (image != nullptr && !drawing.points.empty())
                context.drawImage(image,
                                  cocoa::NSMakeRect(drawing.points[0].h, drawing.points[0].v,
                                                    image->width(), image->height()),
                                  cocoa::CompositingOperationSourceOver, drawing.opacity);
        }
        else if (drawing.kind == "text")
            text(record, drawing);
    }
    // Whatever the renderer returns is handed back; write checks it for null.
    return cocoa::Renderer::render(record);
}

bool AnnotationPicture::write(const ViewRecord& view, const std::vector<Drawing>& drawings,
                              int64_t pass, const std::string& path)
{
    std::shared_ptr<cocoa::Bitmap> picture = render(view, drawings, pass);
    // Returns false when nothing was rendered or writePNG fails.
    return picture != nullptr && picture->writePNG(path);
}

} // namespace host
} // namespace orv
