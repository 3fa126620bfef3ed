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
#include <vector>

namespace cocoa
{

namespace
{

// The fixed face, then the face that draws the Japanese it lacks. Emoji are drawn in the colour
// emoji face (named alone: listed after the others it would take digits and blanks, which it
// also holds, for keycaps).
const char* const textFace = "DejaVu Sans Mono,IPAGothic";
const char* const emojiFace = "Noto Color Emoji";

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
    auto bitmap = Bitmap::make(width, height);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t argb = row[x];
            const uint8_t a = uint8_t(argb >> 24);
            auto unpremultiply = [a](uint32_t c) -> uint8_t
            { return a == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
            bitmap->setPixel(x, y,
                             Pixel{unpremultiply((argb >> 16) & 0xFF),
                                   unpremultiply((argb >> 8) & 0xFF), unpremultiply(argb & 0xFF),
                                   a});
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
            auto premultiply = [&p](uint8_t c) -> uint32_t
            { return (uint32_t(c) * p.alpha + 127) / 255; };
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

// A piece of a line drawn as one: a run of narrow code points, or one wide character.
struct TextRun
{
    std::string text;
    size_t columns = 0;
    bool wide = false;
    bool emoji = false;
};

// The wide characters that are emoji rather than East Asian script.
bool isEmoji(char32_t codePoint)
{
    return codePoint >= 0x1F000 || (codePoint >= 0x2300 && codePoint < 0x2C00);
}

std::vector<TextRun> splitRuns(const std::string& line)
{
    std::vector<TextRun> runs;
    size_t at = 0;
    while (at < line.size())
    {
        const size_t start = at;
        const char32_t codePoint = Font::nextCodePoint(line, at);
        const unsigned columns = Font::columnsOfCodePoint(codePoint);
        const bool wide = columns == 2;
        if (wide || runs.empty() || runs.back().wide)
            runs.push_back(TextRun{std::string(), 0, wide, wide && isEmoji(codePoint)});
        runs.back().text.append(line, start, at - start);
        runs.back().columns += columns;
    }
    return runs;
}

PangoLayout* createTextLayout(cairo_t* cr, const PangoFontDescription* description,
                              const std::string& text)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    watchFontMap(pango_context_get_font_map(pango_layout_get_context(layout)));
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Draws the line so that it takes exactly the width the font's metrics give it: each run in
// the columns it was measured at, a wide character centred in its two columns. Glyphs wider
// than their columns (a fallback face's, a wide face's) are narrowed to fit, never let out.
void drawText(cairo_t* cr, const DrawOp& op)
{
    static const bool registered = std::atexit(releaseTextCaches) == 0;
    (void)registered;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, textFace);
    pango_font_description_set_weight(description,
                                      op.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, op.fontSize * PANGO_SCALE);

    // The whole line sets the baseline every run sits on.
    PangoLayout* line = createTextLayout(cr, description, op.text);
    PangoRectangle logical;
    pango_layout_get_extents(line, nullptr, &logical);
    const double height = double(logical.height) / PANGO_SCALE;
    const double baseline = double(pango_layout_get_baseline(line)) / PANGO_SCALE;
    const double top = op.rect.origin.y + (op.rect.size.height - height) / 2;
    const double column = Font::columnWidthForSize(op.fontSize);

    cairo_save(cr);
    // Slanted text leans right about its baseline.
    cairo_matrix_t shear;
    cairo_matrix_init(&shear, 1, 0, -op.slant, 1, op.slant * (top + baseline), 0);
    cairo_transform(cr, &shear);
    setColor(cr, op.color);
    const std::vector<TextRun> runs = splitRuns(op.text);
    double x = op.rect.origin.x;
    PangoFontDescription* emojiDescription = pango_font_description_copy(description);
    pango_font_description_set_family(emojiDescription, emojiFace);
    for (const TextRun& run : runs)
    {
        PangoLayout* layout = run.emoji           ? createTextLayout(cr, emojiDescription, run.text)
                              : runs.size() == 1 ? PANGO_LAYOUT(g_object_ref(line))
                                                 : createTextLayout(cr, description, run.text);
        PangoRectangle extents;
        pango_layout_get_extents(layout, nullptr, &extents);
        const double drawn = double(extents.width) / PANGO_SCALE;
        const double cell = column * double(run.columns);
        // The fixed face's own advance is within a few thousandths of a column: such runs are
        // drawn as they are, so Latin pictures keep their exact pixels.
        const double allowed = run.wide ? cell : cell * 1.05;
        const double scale = drawn > allowed ? cell / drawn : 1;
        const double inset = run.wide ? (cell - drawn * scale) / 2 : 0;
        cairo_save(cr);
        cairo_translate(cr, x + inset, top + baseline);
        // An emoji keeps its shape: it shrinks both ways to its two columns.
        cairo_scale(cr, scale, run.emoji ? scale : 1);
        cairo_move_to(cr, -double(extents.x) / PANGO_SCALE,
                      -double(pango_layout_get_baseline(layout)) / PANGO_SCALE);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
        x += cell;
    }
    cairo_restore(cr);
    g_object_unref(line);
    pango_font_description_free(emojiDescription);
    pango_font_description_free(description);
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
                cairo_scale(cr, r.size.width / op.image->width(),
                            r.size.height / op.image->height());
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

std::shared_ptr<Bitmap>
paintRecords(int width, int height, double scale,
             const std::vector<std::pair<const DrawingRecord*, NSPoint>>& records)
{
    if (width <= 0 || height <= 0)
        return Bitmap::make(0, 0);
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

// The colour the window's content shows at its top left: the first fill that covers the whole
// width there, else the window's background (white without one).
RGBA contentBackground(Window* window, const DrawingRecord& content)
{
    for (const DrawOp& op : content.ops)
        if (op.kind == DrawOp::FillRect && op.rect.origin.x <= 0.5 && op.rect.origin.y <= 0.5 &&
            op.rect.size.width >= content.size.width - 0.5 && op.color.alpha > 0.5)
            return op.color;
    return window->backgroundColor() != nullptr ? window->backgroundColor()->rgba()
                                                : RGBA{1, 1, 1, 1};
}

bool isDark(const RGBA& color)
{
    return 0.3 * color.red + 0.59 * color.green + 0.11 * color.blue < 0.5;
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
        // The bar takes the window's appearance: dark over dark content, as a window of the
        // dark appearance shows it.
        const bool dark = isDark(contentBackground(window, content));
        const RGBA ink = dark ? RGBA{0.86, 0.86, 0.86, 1} : RGBA{0.2, 0.2, 0.2, 1};
        context.setFillColor(dark ? RGBA{0.24, 0.24, 0.24, 1} : RGBA{0.86, 0.86, 0.86, 1});
        context.fillRect(NSMakeRect(0, 0, content.size.width, bar));
        context.setFillColor(dark ? RGBA{0.1, 0.1, 0.1, 1} : RGBA{0.7, 0.7, 0.7, 1});
        context.fillRect(NSMakeRect(0, bar - 1, content.size.width, 1));
        Font* font = Font::boldSystemFontOfSize(13);
        // The menu button takes the right end; the title keeps clear of it.
        const double button = window->showsTitlebarMenuButton() ? 24 : 0;
        const double titleWidth = std::max(0.0, content.size.width - 2 * button);
        context.drawText(font->truncatedTail(window->title(), titleWidth),
                         NSMakeRect(button, (bar - font->lineHeight()) / 2, titleWidth,
                                    font->lineHeight()),
                         font, ink, 2, false);
        if (button > 0)
        {
            // Four short lines, as the host's flyout button shows them.
            context.setFillColor(ink);
            const double left = content.size.width - 6 - 12;
            for (int line = 0; line < 4; ++line)
                context.fillRect(NSMakeRect(left, 6 + 3 * line, 12, 1.5));
        }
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
    GraphicsContext::popContext(&context);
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
