/*
 * Wraps one composed line of a text frame. Glyph runs come back as a new list from collectText,
 * the frame from TextArt::__of and the range from __singleText. Baselines are read by index behind
 * a bounds check and scaled, like glyph origins, by the current document's scale. Suites are
 * acquired with the WithTextFrame block rather than the engine-only one.
 */
#include "aip/text/TextLine.h"

#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextGlyphRun.h"
#include "aip/text/TextList.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextLine::TextLine(const ATE::TextLineRef& ref) : InternedText(ref) {}

TextLine::~TextLine() {}

void TextLine::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::WithTextFrame);
}

orv::utils::Map<ATE::TextLineRef, TextLine*>& TextLine::__map(Globals& globals)
{
    return globals.refMaps.textLines;
}

ATE::ITextLine TextLine::iTextLine() const
{
    return __wrapper();
}

orv::utils::Vector<TextGlyphRun*>* TextLine::glyphRuns() const
{
    // A null iterator gives an empty list rather than null, and null runs are skipped.
    return collectText<TextGlyphRun>(__wrapper().GetGlyphRunsIterator());
}

TextArt* TextLine::textFrame() const
{
    return TextArt::__of(__wrapper().GetTextFrame());
}

TextRange* TextLine::textRange() const
{
    return __singleText<TextRange>(__wrapper().GetTextRange());
}

int32_t TextLine::baselineCount() const
{
    return __wrapper().GetBaselines().GetSize();
}

bool TextLine::baseline(int32_t index, ArtboardPoint& start, ArtboardPoint& end) const
{
    if (index < 0 || index >= __wrapper().GetBaselines().GetSize())
        return false;
    CurrentDocument* document =
        Illustrator::instance() != nullptr ? Illustrator::instance()->currentDocument() : nullptr;
    const ATE::FloatLine line = __wrapper().GetBaselines().Item(index);
    // The engine line holds float points, which are widened to RealPoint before the scaling in
    // double.
    const ATE::RealPoint from = ATE::ATEFloatPointToATERealPoint(line.start);
    const ATE::RealPoint to = ATE::ATEFloatPointToATERealPoint(line.end);
    // A baseline from (0, 5) to (100, 5) at scale 0.5 comes out from (0, 2.5) to (50, 2.5).
    const double scale = document != nullptr ? document->scale() : 1.0;
    start = ArtboardPoint(from.h * scale, from.v * scale);
    end = ArtboardPoint(to.h * scale, to.v * scale);
    return true;
}

} // namespace aip
} // namespace orv
