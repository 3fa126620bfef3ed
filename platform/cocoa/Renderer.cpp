#include "platform/cocoa/Renderer.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>

namespace cocoa
{

namespace
{

const char* const textFace = "DejaVu Sans Mono";

int pixels(double points, double scale)
{
    return int(std::lround(points * scale));
}

// Straight RGBA bytes from a cairo ARGB32 surface (premultiplied, native endian).
std::shared_ptr<Bitmap> fromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t argb = row[x];
            const uint8_t a = uint8_t(argb >> 24);
            auto unpremultiply = [a](uint32_t c) -> uint8_t {
                return a == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            bitmap->setPixel(x, y,
                             Pixel{unpremultiply((argb >> 16) & 0xFF),
                                   unpremultiply((argb >> 8) & 0xFF), unpremultiply(argb & 0xFF), a});
        }
    }
    return bitmap;
}

// A cairo surface (owned by the caller) holding the bitmap.
cairo_surface_t* toSurface(const Bitmap& bitmap)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height());
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.height(); ++y)
    {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < bitmap.width(); ++x)
        {
            const Pixel p = bitmap.pixel(x, y);
            auto premultiply = [&p](uint8_t c) -> uint32_t { return (uint32_t(c) * p.alpha + 127) / 255; };
            row[x] = (uint32_t(p.alpha) << 24) | (premultiply(p.red) << 16) |
                     (premultiply(p.green) << 8) | premultiply(p.blue);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

void setColor(cairo_t* cr, const RGBA& color)
{
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

void tracePath(cairo_t* cr, const std::vector<PathElement>& path)
{
    for (const PathElement& element : path)
        switch (element.kind)
        {
        case PathElement::MoveTo:
            cairo_move_to(cr, element.points[0].x, element.points[0].y);
            break;
        case PathElement::LineTo:
            cairo_line_to(cr, element.points[0].x, element.points[0].y);
            break;
        case PathElement::CurveTo:
            cairo_curve_to(cr, element.points[0].x, element.points[0].y, element.points[1].x,
                           element.points[1].y, element.points[2].x, element.points[2].y);
            break;
        case PathElement::Close:
            cairo_close_path(cr);
            break;
        }
}

// Pango and fontconfig keep every font they loaded for the life of the process. They give them
// back at exit, so that a leak checker running after the exit handlers sees only real leaks;
// but cairo and fontconfig abort when their caches are taken down while fonts are still in
// use. Each thread that draws text has a font map of its own, and pango's own threads (which
// sort the fonts of a text) hold a reference on it while they run. So every font map text was
// drawn with is counted until it is finalised, and the caches go only when none is left.
struct FontMaps
{
    std::mutex mutex;
    std::condition_variable allGone;
    int live = 0;
};

// Never destroyed: a thread may finalise its font map while the process's statics go.
FontMaps& fontMaps()
{
    static FontMaps* maps = new FontMaps;
    return *maps;
}

void fontMapFinalised(gpointer)
{
    FontMaps& maps = fontMaps();
    std::lock_guard<std::mutex> lock(maps.mutex);
    --maps.live;
    maps.allGone.notify_all();
}

// Counts the font map once, for as long as it lives.
void watchFontMap(PangoFontMap* map)
{
    static const GQuark watched = g_quark_from_static_string("orv-cocoa-watched-font-map");
    if (map == nullptr || g_object_get_qdata(G_OBJECT(map), watched) != nullptr)
        return;
    {
        FontMaps& maps = fontMaps();
        std::lock_guard<std::mutex> lock(maps.mutex);
        ++maps.live;
    }
    // An object's data is destroyed as its last step, after its fonts have gone.
    g_object_set_qdata_full(G_OBJECT(map), watched, map, fontMapFinalised);
}

// How long the process waits at exit for other threads to give their fonts back; when one
// takes longer, the caches stay and simply end with the process.
constexpr auto fontMapsGrace = std::chrono::seconds(5);

void releaseTextCaches()
{
    // This thread's font map goes now (at once, unless another thread still holds it).
    pango_cairo_font_map_set_default(nullptr);
    FontMaps& maps = fontMaps();
    std::unique_lock<std::mutex> lock(maps.mutex);
    if (!maps.allGone.wait_for(lock, fontMapsGrace, [&maps] { return maps.live == 0; }))
        return;
    lock.unlock();
    cairo_debug_reset_static_data();
    FcFini();
}

// The width the stand-in's metrics give the text: its longest line, 0.6 x the size a code point.
double claimedWidth(const std::string& text, double size)
{
    size_t widest = 0;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, Font::codePoints(text.substr(start, end - start)));
        start = end + 1;
    }
    return 0.6 * size * double(widest);
}

void drawText(cairo_t* cr, const DrawOp& op)
{
    static const bool registered = std::atexit(releaseTextCaches) == 0;
    (void)registered;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    watchFontMap(pango_context_get_font_map(pango_layout_get_context(layout)));
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, textFace);
    pango_font_description_set_weight(description, op.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, op.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, op.text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double height = double(logical.height) / PANGO_SCALE;
    const double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    const double top = op.rect.origin.y + (op.rect.size.height - height) / 2;
    cairo_save(cr);
    // Slanted text leans right about its baseline.
    cairo_matrix_t shear;
    cairo_matrix_init(&shear, 1, 0, -op.slant, 1, op.slant * (top + baseline), 0);
    cairo_transform(cr, &shear);
    // Characters the fixed face lacks come from a fallback face, the Japanese and Chinese ones
    // about twice as wide as the metrics claim: such a text is narrowed to its claimed width, so
    // that it stays within the space laid out for it. Texts of the fixed face are drawn as they
    // are.
    const double drawn = double(logical.width) / PANGO_SCALE;
    const double claimed = claimedWidth(op.text, op.fontSize);
    cairo_translate(cr, op.rect.origin.x, 0);
    if (claimed > 0 && drawn > claimed * 1.05)
        cairo_scale(cr, claimed / drawn, 1);
    cairo_move_to(cr, 0, top);
    setColor(cr, op.color);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(description);
    g_object_unref(layout);
}

cairo_operator_t cairoOperator(long operation)
{
    switch (operation)
    {
    case CompositingOperationClear:
        return CAIRO_OPERATOR_CLEAR;
    case CompositingOperationCopy:
        return CAIRO_OPERATOR_SOURCE;
    case CompositingOperationSourceAtop:
        return CAIRO_OPERATOR_ATOP;
    default:
        return CAIRO_OPERATOR_OVER;
    }
}

void paint(cairo_t* cr, const DrawingRecord& record, double dx, double dy)
{
    for (const DrawOp& op : record.ops)
    {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        if (op.clipped)
        {
            cairo_rectangle(cr, op.clip.origin.x, op.clip.origin.y, op.clip.size.width,
                            op.clip.size.height);
            cairo_clip(cr);
        }
        const NSRect r = op.rect;
        switch (op.kind)
        {
        case DrawOp::FillRect:
            setColor(cr, op.color);
            cairo_set_operator(cr, cairoOperator(op.operation));
            cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
            cairo_fill(cr);
            break;
        case DrawOp::FrameRect:
        {
            const double w = op.lineWidth;
            setColor(cr, op.color);
            cairo_set_line_width(cr, w);
            cairo_rectangle(cr, r.origin.x + w / 2, r.origin.y + w / 2, r.size.width - w,
                            r.size.height - w);
            cairo_stroke(cr);
            break;
        }
        case DrawOp::FillPath:
            setColor(cr, op.color);
            tracePath(cr, op.path);
            cairo_fill(cr);
            break;
        case DrawOp::StrokePath:
            setColor(cr, op.color);
            cairo_set_line_width(cr, op.lineWidth);
            tracePath(cr, op.path);
            cairo_stroke(cr);
            break;
        case DrawOp::DrawImage:
            if (op.image && op.image->width() > 0 && r.size.width > 0 && r.size.height > 0)
            {
                cairo_surface_t* image = toSurface(*op.image);
                cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
                cairo_clip(cr);
                cairo_translate(cr, r.origin.x, r.origin.y);
                cairo_scale(cr, r.size.width / op.image->width(), r.size.height / op.image->height());
                cairo_set_source_surface(cr, image, 0, 0);
                // Edge pixels stay whole when the image is scaled.
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_set_operator(cr, cairoOperator(op.operation));
                cairo_paint_with_alpha(cr, op.fraction);
                cairo_surface_destroy(image);
            }
            break;
        case DrawOp::DrawText:
            drawText(cr, op);
            break;
        }
        cairo_restore(cr);
    }
}

std::shared_ptr<Bitmap> paintRecords(int width, int height, double scale,
                                     const std::vector<std::pair<const DrawingRecord*, NSPoint>>& records)
{
    if (width <= 0 || height <= 0)
        return std::make_shared<Bitmap>(0, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    for (const auto& entry : records)
        paint(cr, *entry.first, entry.second.x, entry.second.y);
    cairo_destroy(cr);
    std::shared_ptr<Bitmap> bitmap = fromSurface(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

} // namespace

std::shared_ptr<Bitmap> Renderer::render(const DrawingRecord& record)
{
    return paintRecords(pixels(record.size.width, record.backingScale),
                        pixels(record.size.height, record.backingScale), record.backingScale,
                        {{&record, NSMakePoint(0, 0)}});
}

std::shared_ptr<Bitmap> Renderer::renderWindow(Window* window)
{
    if (window == nullptr)
        return nullptr;
    const DrawingRecord& content = window->display();
    const bool titled = (window->styleMask() & WindowStyleMaskTitled) != 0;
    const double bar = titled ? Window::titleBarHeight : 0;

    DrawingRecord chrome;
    chrome.size = NSMakeSize(content.size.width, content.size.height + bar);
    chrome.backingScale = content.backingScale;
    if (titled)
    {
        GraphicsContext context(&chrome);
        context.setDrawer("TitleBar");
        context.setFillColor(RGBA{0.86, 0.86, 0.86, 1});
        context.fillRect(NSMakeRect(0, 0, content.size.width, bar));
        context.setFillColor(RGBA{0.7, 0.7, 0.7, 1});
        context.fillRect(NSMakeRect(0, bar - 1, content.size.width, 1));
        Font* font = Font::boldSystemFontOfSize(13);
        context.drawText(window->title(), NSMakeRect(0, (bar - font->lineHeight()) / 2,
                                                     content.size.width, font->lineHeight()),
                         font, RGBA{0.2, 0.2, 0.2, 1}, 2, false);
    }
    return paintRecords(pixels(chrome.size.width, chrome.backingScale),
                        pixels(chrome.size.height, chrome.backingScale), chrome.backingScale,
                        {{&chrome, NSMakePoint(0, 0)}, {&content, NSMakePoint(0, bar)}});
}

bool Renderer::writeWindowPNG(Window* window, const std::string& path)
{
    std::shared_ptr<Bitmap> bitmap = renderWindow(window);
    return bitmap && bitmap->writePNG(path);
}

std::shared_ptr<Bitmap> Renderer::renderView(View* view, NSRect rect, double scale)
{
    if (view == nullptr)
        return nullptr;
    DrawingRecord record;
    record.size = rect.size;
    record.backingScale = scale;
    GraphicsContext context(&record);
    GraphicsContext::pushContext(&context);
    view->__drawTree(context);
    GraphicsContext::popContext();
    const NSRect device = view->deviceTransform().apply(rect);
    return paintRecords(pixels(rect.size.width, scale), pixels(rect.size.height, scale), scale,
                        {{&record, NSMakePoint(-device.origin.x, -device.origin.y)}});
}

std::shared_ptr<Bitmap> Renderer::rasterizeSVG(const std::string& svg, int width, int height,
                                               const RGBA& background)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                   gsize(svg.size()), &error);
    if (handle == nullptr)
    {
        if (error != nullptr)
            g_error_free(error);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    setColor(cr, background);
    cairo_paint(cr);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error != nullptr)
        g_error_free(error);
    cairo_destroy(cr);
    std::shared_ptr<Bitmap> bitmap = drawn ? fromSurface(surface) : nullptr;
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return bitmap;
}

} // namespace cocoa
