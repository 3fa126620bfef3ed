// "AI Annotator Drawer Suite": nothing reaches a screen; every drawing is recorded with the
// drawer's state (Annotators::drawings()). Text is measured with fixed metrics, so that
// layouts computed from them are the same on every machine.
#include "platform/cocoa/Font.h"
#include "platform/host/HostObjects.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv
{
namespace host
{

namespace
{

// Every function below passes this suite name to enter, together with its own function name.
const char* const kSuite = kAIAnnotatorDrawerSuite;

// The drawer of the pass in progress; any other (one of a finished pass, or none) is refused.
AIAnnotatorDrawer* drawerOf(Host*& host, const char* function, AIAnnotatorDrawer* drawer,
                            SPErr& err)
{
    // enter sets err and returns null when the call cannot go ahead; callers pass that err back
    // unchanged.
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // Only the current pass's drawer is accepted. A pointer kept from an earlier pass, or any
    // drawer when no pass is running (activeDrawer is null), gives kBadParameterErr.
    if (drawer == nullptr || drawer != host->annotators().activeDrawer())
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return drawer;
}

void record(Host& host, AIAnnotatorDrawer* drawer, Drawing drawing)
{
    // Drawer state is copied at the moment of drawing, so a later SetColor or SetFontSize affects
    // only later drawings.
    drawing.pass = drawer->pass;
    drawing.view = drawer->view;
    drawing.annotator = host.annotators().drawingAnnotator();
    drawing.color = drawer->color;
    drawing.opacity = drawer->opacity;
    drawing.lineWidth = drawer->lineWidth;
    // An unknown font key leaves the name and style empty; the picture then draws the text as
    // neither bold nor italic.
    const FontRecord* font = host.fonts().find(drawer->font);
    drawing.font = font == nullptr ? std::string() : font->name;
    drawing.fontStyle = font == nullptr ? std::string() : font->style;
    drawing.fontSize = drawer->fontSize;
    // Drawings are appended to the shared list in call order, which is the order the picture
    // paints them.
    host.annotators().drawings().push_back(std::move(drawing));
}

Drawing shape(const char* kind)
{
    // The Drawing is value-initialised, so fields a kind does not use (rect, fill, alignment,
    // image data) are zero or empty.
    Drawing drawing = {};
    drawing.kind = kind;
    return drawing;
}

AIErr SetColor(AIAnnotatorDrawer* drawer, const AIRGBColor* color)
{
    SPErr err;
    Host* host;
    // Each function checks the drawer before its arguments, so a wrong drawer with a null argument
    // reports the drawer error.
    if (drawerOf(host, "SetColor", drawer, err) == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    drawer->color = *color;
    return kNoErr;
}

AIErr GetColor(AIAnnotatorDrawer* drawer, AIRGBColor* color)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetColor", drawer, err) == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    *color = drawer->color;
    return kNoErr;
}

AIErr SetOpacity(AIAnnotatorDrawer* drawer, AIReal opacity)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "SetOpacity", drawer, err) == nullptr)
        return err;
    // The test is written negated so that NaN fails too. 0 and 1 pass; 1.5 or NaN give
    // kOutOfRangeErr and leave the opacity unchanged.
    if (!(opacity >= 0.0 && opacity <= 1.0))
        return kOutOfRangeErr;
    drawer->opacity = opacity;
    return kNoErr;
}

AIErr GetOpacity(AIAnnotatorDrawer* drawer, AIReal* opacity)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetOpacity", drawer, err) == nullptr)
        return err;
    if (opacity == nullptr)
        return kBadParameterErr;
    *opacity = drawer->opacity;
    return kNoErr;
}

AIErr SetLineWidth(AIAnnotatorDrawer* drawer, AIReal width)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "SetLineWidth", drawer, err) == nullptr)
        return err;
    // A width of zero is allowed; negative, infinite and NaN widths are refused.
    if (!(width >= 0.0 && std::isfinite(width)))
        return kOutOfRangeErr;
    drawer->lineWidth = width;
    return kNoErr;
}

AIErr GetLineWidth(AIAnnotatorDrawer* drawer, AIReal* width)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetLineWidth", drawer, err) == nullptr)
        return err;
    if (width == nullptr)
        return kBadParameterErr;
    *width = drawer->lineWidth;
    return kNoErr;
}

AIErr DrawLine(AIAnnotatorDrawer* drawer, const AIPoint* from, const AIPoint* to)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "DrawLine", drawer, err) == nullptr)
        return err;
    if (from == nullptr || to == nullptr)
        return kBadParameterErr;
    Drawing drawing = shape("line");
    drawing.points = {*from, *to};
    record(*host, drawer, drawing);
    return kNoErr;
}

// DrawRect and DrawEllipse share this code. function names the caller for enter, and kind is
// stored in the drawing.
AIErr drawBox(const char* function, const char* kind, AIAnnotatorDrawer* drawer, const AIRect* rect,
              AIBoolean fill)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, function, drawer, err) == nullptr)
        return err;
    if (rect == nullptr)
        return kBadParameterErr;
    Drawing drawing = shape(kind);
    drawing.rect = *rect;
    // Any nonzero AIBoolean counts as fill.
    drawing.fill = fill != 0;
    record(*host, drawer, drawing);
    return kNoErr;
}

AIErr DrawRect(AIAnnotatorDrawer* drawer, const AIRect* rect, AIBoolean fill)
{
    return drawBox("DrawRect", "rect", drawer, rect, fill);
}

AIErr DrawEllipse(AIAnnotatorDrawer* drawer, const AIRect* rect, AIBoolean fill)
{
    return drawBox("DrawEllipse", "ellipse", drawer, rect, fill);
}

AIErr DrawPolygon(AIAnnotatorDrawer* drawer, const AIPoint* points, uint32_t count, AIBoolean fill)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "DrawPolygon", drawer, err) == nullptr)
        return err;
    // A zero count is refused, but one or two points are recorded as given.
    if (points == nullptr || count == 0)
        return kBadParameterErr;
    Drawing drawing = shape("polygon");
    // The points are copied, so the caller's array does not need to outlive the call.
    drawing.points.assign(points, points + count);
    drawing.fill = fill != 0;
    record(*host, drawer, drawing);
    return kNoErr;
}

AIErr DrawPNGImage(AIAnnotatorDrawer* drawer, const unsigned char* data, uint32_t size,
                   const AIPoint* topLeft)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "DrawPNGImage", drawer, err) == nullptr)
        return err;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Only the first eight bytes are compared with kSignature; the rest is not decoded here. Bad
    // image data is therefore recorded, and the picture skips it later when it cannot decode it.
    if (data == nullptr || topLeft == nullptr || size < sizeof(kSignature) ||
        std::memcmp(data, kSignature, sizeof(kSignature)) != 0)
        return kBadParameterErr;
    Drawing drawing = shape("image");
    drawing.points = {*topLeft};
    drawing.imageBytes = size;
    drawing.image.assign(data, data + size);
    record(*host, drawer, drawing);
    return kNoErr;
}

// The int32_t argument and the trailing AIBoolean are accepted and ignored.
AIErr DrawTextAligned(AIAnnotatorDrawer* drawer, const ai::UnicodeString& text,
                      AIAnnotatorTextAlignment alignment, int32_t, const AIRect* rect, AIBoolean)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "DrawTextAligned", drawer, err) == nullptr)
        return err;
    if (rect == nullptr)
        return kBadParameterErr;
    // Alignments outside the Left..Right range are refused before anything is recorded.
    if (alignment < kAIAnnotatorTextAlignLeft || alignment > kAIAnnotatorTextAlignRight)
        return kOutOfRangeErr;
    Drawing drawing = shape("text");
    drawing.rect = *rect;
    // The text is stored as UTF-8 with its line breaks kept; it is split into lines only when
    // painted.
    drawing.text = textOf(text);
    drawing.alignment = alignment;
    record(*host, drawer, drawing);
    return kNoErr;
}

// Rounds to nearest, with halves away from zero: 12.5 becomes 13 and −0.5 becomes −1.
int32_t rounded(double value)
{
    return static_cast<int32_t>(std::lround(value));
}

AIErr GetTextBounds(AIAnnotatorDrawer* drawer, const ai::UnicodeString& text, const AIPoint* at,
                    AIBoolean singleLine, AIBoolean includeDescent, AIRect* bounds)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetTextBounds", drawer, err) == nullptr)
        return err;
    if (bounds == nullptr)
        return kBadParameterErr;
    const std::string utf8 = textOf(text);
    const std::u32string points = decodeUTF8(utf8.data(), utf8.size());
    // Lines: one, or (not single-line) split at "\r\n", "\r" and "\n".
    size_t lines = 1;
    size_t longest = 0;
    size_t current = 0;
    // Counts the lines and the widest line in columns. With singleLine set, '\r' and '\n' are
    // counted as ordinary characters, not breaks.
    for (size_t i = 0; i < points.size(); ++i)
    {
        const bool breaks = points[i] == U'\r' || points[i] == U'\n';
        if (singleLine || !breaks)
        {
            // Measured as the Cocoa stand-in measures text: wide characters take two columns.
            current += cocoa::Font::columnsOfCodePoint(points[i]);
            continue;
        }
        if (points[i] == U'\r' && i + 1 < points.size() && points[i + 1] == U'\n')
            ++i;
        // Each break closes a line, so a trailing break adds an empty final line.
        longest = std::max(longest, current);
        current = 0;
        ++lines;
    }
    longest = std::max(longest, current);
    const double size = drawer->fontSize;
    // Example: "ab\r\ncde" at size 10 with descent gives 2 lines with a longest line of 3 columns.
    // right = h + round(18), line height is round(12.5) = 13, and bottom = v + 26. Empty text
    // gives zero width and one line's height.
    const int32_t lineHeight = rounded(size * (includeDescent ? 1.25 : 1.0));
    // A null point measures from (0, 0).
    const AIPoint origin = at == nullptr ? AIPoint{0, 0} : *at;
    bounds->left = origin.h;
    bounds->top = origin.v;
    bounds->right = origin.h + rounded(0.6 * size * static_cast<double>(longest));
    bounds->bottom = origin.v + lineHeight * static_cast<int32_t>(lines);
    return kNoErr;
}

AIErr SetFontByFontKey(AIAnnotatorDrawer* drawer, AIFontKey font)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "SetFontByFontKey", drawer, err) == nullptr)
        return err;
    // Only keys found in the host's font list are accepted; otherwise the drawer keeps its
    // previous font.
    if (host->fonts().find(font) == nullptr)
        return kBadParameterErr;
    drawer->font = font;
    return kNoErr;
}

AIErr GetFontKey(AIAnnotatorDrawer* drawer, AIFontKey* font)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetFontKey", drawer, err) == nullptr)
        return err;
    if (font == nullptr)
        return kBadParameterErr;
    *font = drawer->font;
    return kNoErr;
}

AIErr SetFontSize(AIAnnotatorDrawer* drawer, AIReal size)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "SetFontSize", drawer, err) == nullptr)
        return err;
    // The size must be above zero and finite; 0, negative values, infinity and NaN are refused.
    if (!(size > 0.0 && std::isfinite(size)))
        return kOutOfRangeErr;
    drawer->fontSize = size;
    return kNoErr;
}

AIErr GetFontSize(AIAnnotatorDrawer* drawer, AIReal* size)
{
    SPErr err;
    Host* host;
    if (drawerOf(host, "GetFontSize", drawer, err) == nullptr)
        return err;
    if (size == nullptr)
        return kBadParameterErr;
    *size = drawer->fontSize;
    return kNoErr;
}

} // namespace

// Entries are matched to the suite's function pointers by position. This order, with DrawPolygon
// before DrawEllipse, must stay as it is.
const AIAnnotatorDrawerSuite gAnnotatorDrawerSuite = {
    SetColor,      GetColor,         SetOpacity,  GetOpacity,  SetLineWidth, GetLineWidth,
    DrawLine,      DrawRect,         DrawPolygon, DrawEllipse, DrawPNGImage, DrawTextAligned,
    GetTextBounds, SetFontByFontKey, GetFontKey,  SetFontSize, GetFontSize,
};

} // namespace host
} // namespace orv
