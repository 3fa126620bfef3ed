#include "aip/text/TextParaInspector.h"

#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextParaInspector::TextParaInspector(const ATE::ParaInspectorRef& ref) : InternedText(ref) {}

TextParaInspector::~TextParaInspector() {}

void TextParaInspector::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParaInspectorRef, TextParaInspector*>&
TextParaInspector::__map(Globals& globals)
{
    return globals.refMaps.paraInspectors;
}

ATE::IParaInspector TextParaInspector::iParaInspector() const
{
    return __wrapper();
}

namespace
{

// The items of an engine array of values; none for a null array or a size of 0 or less.
template <class Array> auto itemsOf(const Array& array) -> std::vector<decltype(array.Item(0))>
{
    std::vector<decltype(array.Item(0))> items;
    if (array.IsNull())
        return items;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
        items.push_back(array.Item(i));
    return items;
}

} // namespace

std::vector<ATE::ParagraphJustification> TextParaInspector::justification() const
{
    return itemsOf(__wrapper().GetJustification());
}

std::vector<double> TextParaInspector::firstLineIndent() const
{
    return itemsOf(__wrapper().GetFirstLineIndent());
}

std::vector<double> TextParaInspector::startIndent() const
{
    return itemsOf(__wrapper().GetStartIndent());
}

std::vector<double> TextParaInspector::endIndent() const
{
    return itemsOf(__wrapper().GetEndIndent());
}

std::vector<double> TextParaInspector::spaceBefore() const
{
    return itemsOf(__wrapper().GetSpaceBefore());
}

std::vector<double> TextParaInspector::spaceAfter() const
{
    return itemsOf(__wrapper().GetSpaceAfter());
}

std::vector<bool> TextParaInspector::autoHyphenate() const
{
    return itemsOf(__wrapper().GetAutoHyphenate());
}

std::vector<int32_t> TextParaInspector::hyphenatedWordSize() const
{
    return itemsOf(__wrapper().GetHyphenatedWordSize());
}

std::vector<int32_t> TextParaInspector::preHyphenSize() const
{
    return itemsOf(__wrapper().GetPreHyphenSize());
}

std::vector<int32_t> TextParaInspector::postHyphenSize() const
{
    return itemsOf(__wrapper().GetPostHyphenSize());
}

std::vector<int32_t> TextParaInspector::consecutiveHyphenLimit() const
{
    return itemsOf(__wrapper().GetConsecutiveHyphenLimit());
}

std::vector<double> TextParaInspector::hyphenationZone() const
{
    return itemsOf(__wrapper().GetHyphenationZone());
}

std::vector<bool> TextParaInspector::hyphenateCapitalized() const
{
    return itemsOf(__wrapper().GetHyphenateCapitalized());
}

std::vector<double> TextParaInspector::hyphenationPreference() const
{
    return itemsOf(__wrapper().GetHyphenationPreference());
}

std::vector<double> TextParaInspector::desiredWordSpacing() const
{
    return itemsOf(__wrapper().GetDesiredWordSpacing());
}

std::vector<double> TextParaInspector::minWordSpacing() const
{
    return itemsOf(__wrapper().GetMinWordSpacing());
}

std::vector<double> TextParaInspector::maxWordSpacing() const
{
    return itemsOf(__wrapper().GetMaxWordSpacing());
}

std::vector<double> TextParaInspector::desiredLetterSpacing() const
{
    return itemsOf(__wrapper().GetDesiredLetterSpacing());
}

std::vector<double> TextParaInspector::minLetterSpacing() const
{
    return itemsOf(__wrapper().GetMinLetterSpacing());
}

std::vector<double> TextParaInspector::maxLetterSpacing() const
{
    return itemsOf(__wrapper().GetMaxLetterSpacing());
}

std::vector<double> TextParaInspector::desiredGlyphScaling() const
{
    return itemsOf(__wrapper().GetDesiredGlyphScaling());
}

std::vector<double> TextParaInspector::minGlyphScaling() const
{
    return itemsOf(__wrapper().GetMinGlyphScaling());
}

std::vector<double> TextParaInspector::maxGlyphScaling() const
{
    return itemsOf(__wrapper().GetMaxGlyphScaling());
}

std::vector<ATE::ParagraphJustification> TextParaInspector::singleWordJustification() const
{
    return itemsOf(__wrapper().GetSingleWordJustification());
}

std::vector<double> TextParaInspector::autoLeadingPercentage() const
{
    return itemsOf(__wrapper().GetAutoLeadingPercentage());
}

std::vector<ATE::LeadingType> TextParaInspector::leadingType() const
{
    return itemsOf(__wrapper().GetLeadingType());
}

std::vector<double> TextParaInspector::defaultTabWidth() const
{
    return itemsOf(__wrapper().GetDefaultTabWidth());
}

std::vector<bool> TextParaInspector::everyLineComposer() const
{
    return itemsOf(__wrapper().GetEveryLineComposer());
}

std::vector<ATE::ComposerEngine> TextParaInspector::composerEngine() const
{
    return itemsOf(__wrapper().GetComposerEngine());
}

} // namespace aip
} // namespace orv
