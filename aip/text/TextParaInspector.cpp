/*
 * Exposes, for each paragraph attribute, the values that the paragraphs under one engine inspector
 * take, with one std::vector per attribute. Each getter calls its engine getter through
 * __wrapper() and passes the engine's array to __textItems, which copies the items into a new
 * vector. No value is cached, so every call goes to the engine. Construction and destruction are
 * private and reached only through the InternedText base, which records instances in the
 * paraInspectors map that __map hands it.
 */
#include "aip/text/TextParaInspector.h"

#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

// Only stores the engine reference in the base. It is private, so instances come only from the
// base's interning, keyed by that reference.
TextParaInspector::TextParaInspector(const ATE::ParaInspectorRef& ref) : InternedText(ref) {}

// Empty, because the class adds no fields of its own beyond the base.
TextParaInspector::~TextParaInspector() {}

void TextParaInspector::__acquireSuites()
{
    // EngineOnly asks for the engine suites alone. TextRange asks for the wider WithTextFrame
    // block.
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParaInspectorRef, TextParaInspector*>&
TextParaInspector::__map(Globals& globals)
{
    // The base finds and records interned instances here, keyed by the engine reference. Each
    // interned class uses its own map under globals.refMaps.
    return globals.refMaps.paraInspectors;
}

ATE::IParaInspector TextParaInspector::iParaInspector() const
{
    // Returned by value, so the caller holds a wrapper object separate from the one this host
    // object uses.
    return __wrapper();
}

std::vector<ATE::ParagraphJustification> TextParaInspector::justification() const
{
    // Every getter below follows this pattern: it fetches the engine's array for one attribute,
    // and __textItems turns it into a new vector that keeps the engine's order of items.
    return __textItems(__wrapper().GetJustification());
}

std::vector<double> TextParaInspector::firstLineIndent() const
{
    // Indents and spacings arrive as double and keep the engine's numbers unchanged.
    return __textItems(__wrapper().GetFirstLineIndent());
}

std::vector<double> TextParaInspector::startIndent() const
{
    return __textItems(__wrapper().GetStartIndent());
}

std::vector<double> TextParaInspector::endIndent() const
{
    return __textItems(__wrapper().GetEndIndent());
}

std::vector<double> TextParaInspector::spaceBefore() const
{
    return __textItems(__wrapper().GetSpaceBefore());
}

std::vector<double> TextParaInspector::spaceAfter() const
{
    return __textItems(__wrapper().GetSpaceAfter());
}

std::vector<bool> TextParaInspector::autoHyphenate() const
{
    // The result is std::vector<bool>, the packed specialization, so its items cannot be bound as
    // bool& or passed on as a bool array.
    return __textItems(__wrapper().GetAutoHyphenate());
}

std::vector<int32_t> TextParaInspector::hyphenatedWordSize() const
{
    // The hyphenation counts come back as int32_t, matching the engine's integer getters.
    return __textItems(__wrapper().GetHyphenatedWordSize());
}

std::vector<int32_t> TextParaInspector::preHyphenSize() const
{
    return __textItems(__wrapper().GetPreHyphenSize());
}

std::vector<int32_t> TextParaInspector::postHyphenSize() const
{
    return __textItems(__wrapper().GetPostHyphenSize());
}

std::vector<int32_t> TextParaInspector::consecutiveHyphenLimit() const
{
    return __textItems(__wrapper().GetConsecutiveHyphenLimit());
}

std::vector<double> TextParaInspector::hyphenationZone() const
{
    return __textItems(__wrapper().GetHyphenationZone());
}

std::vector<bool> TextParaInspector::hyphenateCapitalized() const
{
    return __textItems(__wrapper().GetHyphenateCapitalized());
}

std::vector<double> TextParaInspector::hyphenationPreference() const
{
    return __textItems(__wrapper().GetHyphenationPreference());
}

std::vector<double> TextParaInspector::desiredWordSpacing() const
{
    return __textItems(__wrapper().GetDesiredWordSpacing());
}

std::vector<double> TextParaInspector::minWordSpacing() const
{
    return __textItems(__wrapper().GetMinWordSpacing());
}

std::vector<double> TextParaInspector::maxWordSpacing() const
{
    return __textItems(__wrapper().GetMaxWordSpacing());
}

std::vector<double> TextParaInspector::desiredLetterSpacing() const
{
    return __textItems(__wrapper().GetDesiredLetterSpacing());
}

std::vector<double> TextParaInspector::minLetterSpacing() const
{
    return __textItems(__wrapper().GetMinLetterSpacing());
}

std::vector<double> TextParaInspector::maxLetterSpacing() const
{
    return __textItems(__wrapper().GetMaxLetterSpacing());
}

std::vector<double> TextParaInspector::desiredGlyphScaling() const
{
    return __textItems(__wrapper().GetDesiredGlyphScaling());
}

std::vector<double> TextParaInspector::minGlyphScaling() const
{
    return __textItems(__wrapper().GetMinGlyphScaling());
}

std::vector<double> TextParaInspector::maxGlyphScaling() const
{
    return __textItems(__wrapper().GetMaxGlyphScaling());
}

std::vector<ATE::ParagraphJustification> TextParaInspector::singleWordJustification() const
{
    // Uses the same enum type as justification() but reads a separate engine getter.
    return __textItems(__wrapper().GetSingleWordJustification());
}

std::vector<double> TextParaInspector::autoLeadingPercentage() const
{
    return __textItems(__wrapper().GetAutoLeadingPercentage());
}

std::vector<ATE::LeadingType> TextParaInspector::leadingType() const
{
    // Leading type comes back as the engine's own enum, unconverted.
    return __textItems(__wrapper().GetLeadingType());
}

std::vector<double> TextParaInspector::defaultTabWidth() const
{
    return __textItems(__wrapper().GetDefaultTabWidth());
}

std::vector<bool> TextParaInspector::everyLineComposer() const
{
    return __textItems(__wrapper().GetEveryLineComposer());
}

std::vector<ATE::ComposerEngine> TextParaInspector::composerEngine() const
{
    // Composer engines are likewise returned as the engine's enum values, in the engine's order.
    return __textItems(__wrapper().GetComposerEngine());
}

} // namespace aip
} // namespace orv
