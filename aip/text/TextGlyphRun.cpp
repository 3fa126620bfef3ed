/*
 * Wraps one engine glyph run for the host. Counts and metrics go straight to IGlyphRun. The owning
 * line and character features come back through __singleText, and the flattened font through
 * Font::acquire. Origins and glyph IDs are read by index behind a bounds check with a bool result,
 * and origins are turned into artboard points by the current document's scale. contents sizes its
 * request by the character count and hands the engine read to __textContents.
 */
#include "aip/text/TextGlyphRun.h"

#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "aip/text/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextLine.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextGlyphRun::TextGlyphRun(const ATE::GlyphRunRef& ref) : InternedText(ref) {}

TextGlyphRun::~TextGlyphRun() {}

void TextGlyphRun::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::GlyphRunRef, TextGlyphRun*>& TextGlyphRun::__map(Globals& globals)
{
    return globals.refMaps.glyphRuns;
}

ATE::IGlyphRun TextGlyphRun::iGlyphRun() const
{
    return __wrapper();
}

TextLine* TextGlyphRun::textLine() const
{
    return __singleText<TextLine>(__wrapper().GetTextLine());
}

int32_t TextGlyphRun::glyphCount() const
{
    return __wrapper().GetSize();
}

int32_t TextGlyphRun::charCount() const
{
    return __wrapper().GetCharacterCount();
}

int32_t TextGlyphRun::originsCount() const
{
    return __wrapper().GetOrigins().GetSize();
}

bool TextGlyphRun::origin(int32_t index, ArtboardPoint& origin) const
{
    // GetOrigins is called once for the bound and again for the item, so each origin costs two
    // engine queries.
    if (index < 0 || index >= __wrapper().GetOrigins().GetSize())
        return false;
    // Either the host instance or its current document may be absent, and either gap leaves the
    // scale at 1.
    CurrentDocument* document =
        Illustrator::instance() != nullptr ? Illustrator::instance()->currentDocument() : nullptr;
    const ATE::RealPoint point = __wrapper().GetOrigins().Item(index);
    const double scale = document != nullptr ? document->scale() : 1.0;
    // An engine origin of (10, 20) at scale 2 becomes (20, 40); with no document it stays (10,
    // 20).
    origin = ArtboardPoint(point.h * scale, point.v * scale);
    return true;
}

int32_t TextGlyphRun::glyphIDCount() const
{
    return __wrapper().GetGlyphIDs().GetSize();
}

bool TextGlyphRun::glyphID(int32_t index, int32_t& glyphID) const
{
    if (index < 0 || index >= __wrapper().GetGlyphIDs().GetSize())
        return false;
    // Glyph IDs are written as the engine gives them, with no scaling, unlike origins.
    glyphID = __wrapper().GetGlyphIDs().Item(index);
    return true;
}

TextCharFeatures* TextGlyphRun::charFeatures() const
{
    return __singleText<TextCharFeatures>(__wrapper().GetCharFeatures());
}

ATE::GlyphOrientation TextGlyphRun::glyphOrientation() const
{
    return __wrapper().GetGlyphOrientation();
}

double TextGlyphRun::ascent() const
{
    return __wrapper().GetAscent();
}

double TextGlyphRun::descent() const
{
    return __wrapper().GetDescent();
}

double TextGlyphRun::tracking() const
{
    return __wrapper().GetTracking();
}

double TextGlyphRun::spaceGlyphWidth() const
{
    return __wrapper().GetSpaceGlyphWidth();
}

double TextGlyphRun::distToBaseline() const
{
    return __wrapper().GetDistanceToBaseline();
}

double TextGlyphRun::underlinePosition() const
{
    return __wrapper().GetUnderlinePosition();
}

double TextGlyphRun::underlineThickness() const
{
    return __wrapper().GetUnderlineThickness();
}

double TextGlyphRun::minCapHeight() const
{
    return __wrapper().GetMinCapHeight();
}

double TextGlyphRun::maxCapHeight() const
{
    return __wrapper().GetMaxCapHeight();
}

Font* TextGlyphRun::flattenedFont() const
{
    ATE::IFont font = __wrapper().GetFlattenedFont();
    // An empty engine font is caught here so that Font::acquire only sees a real reference.
    if (font.IsNull())
        return nullptr;
    return Font::acquire(font.GetRef());
}

std::string TextGlyphRun::contents(const std::string& lineEnding) const
{
    const ATE::IGlyphRun& run = __wrapper();
    // The character count sizes the buffer, and the lambda fills it through GetContents on the
    // same wrapper. lineEnding is passed through to __textContents.
    return __textContents(
        run.GetCharacterCount(),
        [&run](ATE::ASUnicode* buffer, int32_t size) { return run.GetContents(buffer, size); },
        lineEnding);
}

} // namespace aip
} // namespace orv
