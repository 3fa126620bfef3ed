/*
 * Implements the annotation drawing functions as thin calls into the host's annotator drawer
 * suite. Each function first asks drawer() for the drawer of the pass in progress, found through
 * the plug-in base and its dispatcher, and stops with its neutral answer when there is none; value
 * types are converted to host structs and each call's result is compared with kNoErr. Colour,
 * opacity, font and size live in the host drawer, so what one call sets holds for the later calls
 * of the same pass. Multi-line text is split, measured and drawn one line at a time, and
 * invalidateAll works through the document view suite instead of a drawer.
 */
#include "aip/dispatch/Annotate.h"

#include "aip/dispatch/Dispatcher.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/ResourceMap.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/text/Font.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv
{
namespace aip
{
namespace annotate
{

namespace
{

// Bounds for setFontSize: 2000 is sent as 1296 and 0 as 0.1.
const double kMinFontSize = 0.1;
const double kMaxFontSize = 1296.0;
// The gap between the lines of a text, in heights of its tallest line.
const double kLineSpacing = 1.3;

struct FontChoice
{
    const char* name;
    double size;
};

// Indexed by FontType value, so the order must follow the enum; types 0 and 1 share the same font
// and size.
const FontChoice kFontTypes[] = {
    {"Lucida Grande", 13},          {"Lucida Grande", 13},        {"Lucida Grande Bold", 13},
    {"Verdana Italic", 12.5},       {"Verdana Bold Italic", 12.5}, {"Lucida Grande", 9},
    {"Lucida Grande Bold", 9},      {"Verdana Italic", 8.5},      {"Verdana Bold Italic", 8.5}};

// The drawer of the pass in progress, with its suite; null outside a pass.
AIAnnotatorDrawer* drawer()
{
    BasePlugin* base = BasePlugin::instance();
    Dispatcher* dispatcher = base != nullptr ? base->dispatcher() : nullptr;
    AIAnnotatorDrawer* context = dispatcher != nullptr ? dispatcher->annotationContext() : nullptr;
    if (context == nullptr)
        return nullptr;
    // The drawer suite is acquired only once a pass is in progress, and a failed acquisition makes
    // this answer null, so callers may use suite() whenever drawer() answered non-null.
    if (__orvplugin_sAIAnnotatorDrawer == nullptr)
        Suite::Acquire(kAIAnnotatorDrawerSuite, kAIAnnotatorDrawerSuiteVersion,
                       __orvplugin_sAIAnnotatorDrawer);
    return __orvplugin_sAIAnnotatorDrawer != nullptr ? context : nullptr;
}

const AIAnnotatorDrawerSuite* suite()
{
    // Not checked for null: every caller reaches it only after drawer() answered non-null.
    return __orvplugin_sAIAnnotatorDrawer;
}

// "\r\n" and then each lone "\r" become "\n".
std::string unifiedBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // For example "a\r\nb\rc" becomes "a\nb\nc": each \r is written as \n, and a \n right
        // after it is skipped so the pair gives one break.
        if (text[i] == '\r')
        {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        else
        {
            out += text[i];
        }
    }
    return out;
}

// The pieces between the "\n"s, empty ones included.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // For "a\n\nb\n" the loop yields "a", "" and "b", and the final push adds the empty piece
    // after the last break, four lines in all.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start))
    {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

bool line(const Point& from, const Point& to)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return false;
    const AIPoint a = from.toAIPoint();
    const AIPoint b = to.toAIPoint();
    return suite()->DrawLine(d, &a, &b) == kNoErr;
}

bool rect(const Rect& r, bool fill)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return false;
    const AIRect host = r.toAIRect();
    return suite()->DrawRect(d, &host, fill ? 1 : 0) == kNoErr;
}

bool polygon(const Point* points, uint32_t count, bool fill)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr || points == nullptr)
        return false;
    std::vector<AIPoint> host;
    // The points are copied into a contiguous AIPoint array because the suite takes host structs;
    // the caller must supply at least count points.
    host.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        host.push_back(points[i].toAIPoint());
    return suite()->DrawPolygon(d, host.data(), count, fill ? 1 : 0) == kNoErr;
}

bool ellipse(const Rect& r, bool fill)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return false;
    const AIRect host = r.toAIRect();
    return suite()->DrawEllipse(d, &host, fill ? 1 : 0) == kNoErr;
}

bool image(int16_t resourceID, const Point& topLeft)
{
    AIAnnotatorDrawer* d = drawer();
    BasePlugin* base = BasePlugin::instance();
    if (d == nullptr || base == nullptr)
        return false;
    char* data = nullptr;
    uint32_t size = 0;
    // The resource bytes come back in data and are freed here with delete[] once drawing is done,
    // whether or not it succeeded.
    if (!base->resourceData(__pngResourceType, resourceID, data, size))
        return false;
    const AIPoint corner = topLeft.toAIPoint();
    const bool drawn = suite()->DrawPNGImage(d, reinterpret_cast<const unsigned char*>(data),
                                             size, &corner) == kNoErr;
    delete[] data;
    return drawn;
}

bool text(const std::string& text_, const Point& point, bool padBottom)
{
    return text(text_, point, ATE::kJustifyLeft, padBottom);
}

bool text(const std::string& text_, const Point& point, ATE::ParagraphJustification justification,
          bool padBottom)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return false;

    // Either break character alone is enough to take the multi-line path, so a lone "\r" also
    // splits the text.
    const bool multiLine = text_.find('\r') != std::string::npos ||
                           text_.find('\n') != std::string::npos;
    if (multiLine)
    {
        const std::vector<std::string> lines = linesOf(unifiedBreaks(text_));
        double tallest = 0;
        // All lines share one step taken from the tallest, padded if asked: heights 10 and 12 give
        // a step of 1.3 × 12 = 15.6, so the third line starts 31.2 below the point.
        for (const std::string& one : lines)
            tallest = std::max(tallest, textBounds(one, padBottom).size.height);
        for (size_t j = 0; j < lines.size(); ++j)
        {
            const Point at(point.x, point.y + static_cast<double>(j) * kLineSpacing * tallest);
            // Each piece has no breaks left, so this recursion draws a single line; padding is not
            // passed on because it only served the measuring above, and lines already drawn stay
            // when a later one fails.
            if (!text(lines[j], at, justification, false))
                return false;
        }
        return true;
    }

    Rect bounds = textBounds(text_, padBottom);
    bounds.offset(point.x, point.y);
    AIAnnotatorTextAlignment alignment = kAIAnnotatorTextAlignLeft;
    if (justification == ATE::kJustifyCenter)
    {
        // Centred text of width 40 at x = 100 gets bounds starting at x = 80, and the host centres
        // it within them.
        bounds.offset(-bounds.size.width / 2, 0);
        alignment = kAIAnnotatorTextAlignCenter;
    }
    else if (justification == ATE::kJustifyRight)
    {
        // Right-justified text ends at the point: one width to its left.
        bounds.offset(-bounds.size.width, 0);
        alignment = kAIAnnotatorTextAlignRight;
    }
    const AIRect host = bounds.toAIRect();
    return suite()->DrawTextAligned(d, stdStringToUString(text_), alignment, 0, &host, 1) ==
           kNoErr;
}

Rect textBounds(const std::string& text_, bool padBottom)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return Rect(0, 0, 0, 0);
    AIRect bounds = {0, 0, 0, 0};
    if (suite()->GetTextBounds(d, stdStringToUString(text_), nullptr, 1, 1, &bounds) != kNoErr)
        return Rect(0, 0, 0, 0);
    // Padding is added before the height is taken, so host bounds left 0, top 0, right 50, bottom
    // 14 give a 50 by 16 rectangle.
    if (padBottom)
        bounds.bottom += 2;
    return Rect(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
}

Rect textBounds(const std::string& text_, const Point& point, bool padBottom)
{
    Rect bounds = textBounds(text_, padBottom);
    bounds.offset(point.x, point.y);
    return bounds;
}

void setColor(const Color& c)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return;
    // The host colour uses the 16-bit channel range; the alpha goes to the drawer separately as
    // its opacity.
    const AIRGBColor host = c.toAIRGBColor(kAIRGBColorRange16Bit);
    suite()->SetColor(d, &host);
    // The drawer takes opacities from 0 to 1 only.
    if (!std::isnan(c.a))
        suite()->SetOpacity(d, std::min(1.0, std::max(0.0, c.a)));
}

Color color()
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return Color::black();
    AIRGBColor host = {0, 0, 0};
    AIReal opacity = 1.0;
    if (suite()->GetColor(d, &host) != kNoErr)
        return Color::black();
    // A failed opacity read leaves 1.0, so the colour is then reported fully opaque.
    suite()->GetOpacity(d, &opacity);
    Color result(host, kAIRGBColorRange16Bit);
    result.a = opacity;
    return result;
}

void setFont(const Font* font)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr || font == nullptr)
        return;
    suite()->SetFontByFontKey(d, font->fontKey());
}

Font* font()
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return nullptr;
    AIFontKey key = nullptr;
    if (suite()->GetFontKey(d, &key) != kNoErr)
        return nullptr;
    // The drawer's font key is turned into the shared font wrapper by Font::acquire.
    return Font::acquire(key);
}

void setFontSize(double size)
{
    AIAnnotatorDrawer* d = drawer();
    // A NaN size leaves the drawer's size unchanged; other values are clamped to the bounds above.
    if (d == nullptr || std::isnan(size))
        return;
    suite()->SetFontSize(d, std::min(kMaxFontSize, std::max(kMinFontSize, size)));
}

double fontSize()
{
    AIAnnotatorDrawer* d = drawer();
    AIReal size = 0;
    if (d == nullptr || suite()->GetFontSize(d, &size) != kNoErr)
        return 0;
    return size;
}

void setFontType(FontType type)
{
    AIAnnotatorDrawer* d = drawer();
    if (d == nullptr)
        return;
    // An out-of-range value such as 12 or -1 takes the type 0 entry, for both the font name and
    // the size.
    const FontChoice& choice =
        type >= FontType0 && type <= FontType8 ? kFontTypes[type] : kFontTypes[FontType0];
    Illustrator* illustrator = Illustrator::instance();
    Font* found = nullptr;
    if (illustrator != nullptr)
    {
        found = illustrator->fontWithName(choice.name);
        // Falls back to the type 0 font; if neither is found, or there is no Illustrator instance,
        // the drawer keeps its font but the size is still set.
        if (found == nullptr)
            found = illustrator->fontWithName(kFontTypes[FontType0].name);
    }
    if (found != nullptr)
        suite()->SetFontByFontKey(d, found->fontKey());
    suite()->SetFontSize(d, choice.size);
    // fontWithName hands back a count, released once the drawer has taken the font key.
    if (found != nullptr)
        found->release();
}

void invalidateAll()
{
    // Both suites are acquired here because this function also runs outside annotation passes,
    // where drawer() would answer null.
    if (__orvplugin_sAIDocumentView == nullptr)
        Suite::Acquire(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                       __orvplugin_sAIDocumentView);
    if (__orvplugin_sAIAnnotator == nullptr)
        Suite::Acquire(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, __orvplugin_sAIAnnotator);
    const AIDocumentViewSuite* views = __orvplugin_sAIDocumentView;
    const AIAnnotatorSuite* annotators = __orvplugin_sAIAnnotator;
    if (views == nullptr || annotators == nullptr)
        return;

    int32_t count = 0;
    // The first failing host call ends the whole walk, so later views stay unmarked.
    if (views->CountDocumentViews(&count) != kNoErr)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        AIDocumentViewHandle view = nullptr;
        if (views->GetNthDocumentView(i, &view) != kNoErr)
            return;
        AIRealRect bounds = {0, 0, 0, 0};
        AIReal zoom = 1.0;
        if (views->GetDocumentViewBounds(view, &bounds) != kNoErr ||
            views->GetDocumentViewZoom(view, &zoom) != kNoErr)
            return;
        // The visible area seen from the view itself: unrotated, from its top-left corner,
        // in screen pixels.
        AIRect area;
        area.left = 0;
        area.top = 0;
        // Bounds are in document units and zoom scales them to pixels; height is top minus bottom
        // because top lies above bottom in these bounds. Bounds 0 to 400 across and 0 to 300 up at
        // zoom 2 give an area 800 by 600.
        area.right = static_cast<int32_t>(orv::utils::round((bounds.right - bounds.left) * zoom));
        area.bottom = static_cast<int32_t>(orv::utils::round((bounds.top - bounds.bottom) * zoom));
        annotators->InvalAnnotationRect(view, &area);
    }
}

} // namespace annotate
} // namespace aip
} // namespace orv
