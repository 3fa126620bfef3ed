/*
 * Forwards each paragraph attribute of an engine feature record to IParaFeatures as a getter,
 * setter and clear. Each getter passes a local flag for the engine to set and answers it as
 * whether the attribute is assigned. The two object-valued attributes, tab stops and default
 * character features, are acquired only when they are assigned and non-null, and their setters
 * ignore null. duplicate wraps an engine clone. Word spacing, letter spacing and glyph scaling are
 * each cleared as a group rather than per bound.
 */
#include "aip/text/TextParaFeatures.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextTabStopSet.h"

namespace orv
{
namespace aip
{

TextParaFeatures::TextParaFeatures(const ATE::ParaFeaturesRef& ref) : InternedText(ref) {}

TextParaFeatures::~TextParaFeatures() {}

void TextParaFeatures::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParaFeaturesRef, TextParaFeatures*>& TextParaFeatures::__map(Globals& globals)
{
    return globals.refMaps.paraFeatures;
}

ATE::IParaFeatures TextParaFeatures::iParaFeatures() const
{
    return __wrapper();
}

TextParaFeatures* TextParaFeatures::duplicate() const
{
    // Clone asks the engine for a new feature record, which __singleText wraps for the caller.
    return __singleText<TextParaFeatures>(__wrapper().Clone());
}

bool TextParaFeatures::justification(ATE::ParagraphJustification& value) const
{
    // The flag starts false, so an attribute the engine leaves unflagged is answered as
    // unassigned.
    bool assigned = false;
    // value is overwritten even when the answer is false, so a default the caller put there is
    // lost. Test the result before using value.
    value = __wrapper().GetJustification(&assigned);
    return assigned;
}

void TextParaFeatures::setJustification(ATE::ParagraphJustification value)
{
    // Setters pass the value on unchecked, and no range is enforced on the host side.
    __wrapper().SetJustification(value);
}

bool TextParaFeatures::firstLineIndent(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetFirstLineIndent(&assigned);
    return assigned;
}

void TextParaFeatures::setFirstLineIndent(double value)
{
    __wrapper().SetFirstLineIndent(value);
}

bool TextParaFeatures::startIndent(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetStartIndent(&assigned);
    return assigned;
}

void TextParaFeatures::setStartIndent(double value)
{
    __wrapper().SetStartIndent(value);
}

bool TextParaFeatures::endIndent(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetEndIndent(&assigned);
    return assigned;
}

void TextParaFeatures::setEndIndent(double value)
{
    __wrapper().SetEndIndent(value);
}

bool TextParaFeatures::spaceBefore(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetSpaceBefore(&assigned);
    return assigned;
}

void TextParaFeatures::setSpaceBefore(double value)
{
    __wrapper().SetSpaceBefore(value);
}

bool TextParaFeatures::spaceAfter(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetSpaceAfter(&assigned);
    return assigned;
}

void TextParaFeatures::setSpaceAfter(double value)
{
    __wrapper().SetSpaceAfter(value);
}

bool TextParaFeatures::autoHyphenate(bool& value) const
{
    bool assigned = false;
    // A bool attribute has three states for a caller: assigned true, assigned false, or
    // unassigned. The result tells the last apart from the first two.
    value = __wrapper().GetAutoHyphenate(&assigned);
    return assigned;
}

void TextParaFeatures::setAutoHyphenate(bool value)
{
    __wrapper().SetAutoHyphenate(value);
}

bool TextParaFeatures::hyphenatedWordSize(int32_t& value) const
{
    bool assigned = false;
    // Hyphenation sizes and limits are whole counts in int32_t, unlike the double indents and
    // spacings.
    value = __wrapper().GetHyphenatedWordSize(&assigned);
    return assigned;
}

void TextParaFeatures::setHyphenatedWordSize(int32_t value)
{
    __wrapper().SetHyphenatedWordSize(value);
}

bool TextParaFeatures::preHyphenSize(int32_t& value) const
{
    bool assigned = false;
    value = __wrapper().GetPreHyphenSize(&assigned);
    return assigned;
}

void TextParaFeatures::setPreHyphenSize(int32_t value)
{
    __wrapper().SetPreHyphenSize(value);
}

bool TextParaFeatures::postHyphenSize(int32_t& value) const
{
    bool assigned = false;
    value = __wrapper().GetPostHyphenSize(&assigned);
    return assigned;
}

void TextParaFeatures::setPostHyphenSize(int32_t value)
{
    __wrapper().SetPostHyphenSize(value);
}

bool TextParaFeatures::consecutiveHyphenLimit(int32_t& value) const
{
    bool assigned = false;
    // The limit is passed through as the engine reports it, with no host-side interpretation of
    // zero or negative values.
    value = __wrapper().GetConsecutiveHyphenLimit(&assigned);
    return assigned;
}

void TextParaFeatures::setConsecutiveHyphenLimit(int32_t value)
{
    __wrapper().SetConsecutiveHyphenLimit(value);
}

bool TextParaFeatures::hyphenationZone(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetHyphenationZone(&assigned);
    return assigned;
}

void TextParaFeatures::setHyphenationZone(double value)
{
    __wrapper().SetHyphenationZone(value);
}

bool TextParaFeatures::hyphenateCapitalized(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetHyphenateCapitalized(&assigned);
    return assigned;
}

void TextParaFeatures::setHyphenateCapitalized(bool value)
{
    __wrapper().SetHyphenateCapitalized(value);
}

bool TextParaFeatures::hyphenationPreference(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetHyphenationPreference(&assigned);
    return assigned;
}

void TextParaFeatures::setHyphenationPreference(double value)
{
    __wrapper().SetHyphenationPreference(value);
}

bool TextParaFeatures::desiredWordSpacing(double& value) const
{
    bool assigned = false;
    // Desired, minimum and maximum word spacing are read and set one by one, but clearWordSpacing
    // clears them together.
    value = __wrapper().GetDesiredWordSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setDesiredWordSpacing(double value)
{
    __wrapper().SetDesiredWordSpacing(value);
}

bool TextParaFeatures::minWordSpacing(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMinWordSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setMinWordSpacing(double value)
{
    __wrapper().SetMinWordSpacing(value);
}

bool TextParaFeatures::maxWordSpacing(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMaxWordSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setMaxWordSpacing(double value)
{
    __wrapper().SetMaxWordSpacing(value);
}

bool TextParaFeatures::desiredLetterSpacing(double& value) const
{
    bool assigned = false;
    // Letter spacing follows the same desired, minimum and maximum split as word spacing, and
    // clearLetterSpacing clears all three.
    value = __wrapper().GetDesiredLetterSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setDesiredLetterSpacing(double value)
{
    __wrapper().SetDesiredLetterSpacing(value);
}

bool TextParaFeatures::minLetterSpacing(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMinLetterSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setMinLetterSpacing(double value)
{
    __wrapper().SetMinLetterSpacing(value);
}

bool TextParaFeatures::maxLetterSpacing(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMaxLetterSpacing(&assigned);
    return assigned;
}

void TextParaFeatures::setMaxLetterSpacing(double value)
{
    __wrapper().SetMaxLetterSpacing(value);
}

bool TextParaFeatures::desiredGlyphScaling(double& value) const
{
    bool assigned = false;
    // Glyph scaling has the same three bounds, cleared together by clearGlyphScaling.
    value = __wrapper().GetDesiredGlyphScaling(&assigned);
    return assigned;
}

void TextParaFeatures::setDesiredGlyphScaling(double value)
{
    __wrapper().SetDesiredGlyphScaling(value);
}

bool TextParaFeatures::minGlyphScaling(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMinGlyphScaling(&assigned);
    return assigned;
}

void TextParaFeatures::setMinGlyphScaling(double value)
{
    __wrapper().SetMinGlyphScaling(value);
}

bool TextParaFeatures::maxGlyphScaling(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMaxGlyphScaling(&assigned);
    return assigned;
}

void TextParaFeatures::setMaxGlyphScaling(double value)
{
    __wrapper().SetMaxGlyphScaling(value);
}

bool TextParaFeatures::singleWordJustification(ATE::ParagraphJustification& value) const
{
    bool assigned = false;
    // Single-word justification shares the ParagraphJustification type with justification but is a
    // separate attribute with its own clear.
    value = __wrapper().GetSingleWordJustification(&assigned);
    return assigned;
}

void TextParaFeatures::setSingleWordJustification(ATE::ParagraphJustification value)
{
    __wrapper().SetSingleWordJustification(value);
}

bool TextParaFeatures::autoLeadingPercentage(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetAutoLeadingPercentage(&assigned);
    return assigned;
}

void TextParaFeatures::setAutoLeadingPercentage(double value)
{
    __wrapper().SetAutoLeadingPercentage(value);
}

bool TextParaFeatures::leadingType(ATE::LeadingType& value) const
{
    bool assigned = false;
    // The leading type is an engine enumeration passed through unchanged, and it is independent of
    // the auto-leading percentage.
    value = __wrapper().GetLeadingType(&assigned);
    return assigned;
}

void TextParaFeatures::setLeadingType(ATE::LeadingType value)
{
    __wrapper().SetLeadingType(value);
}

bool TextParaFeatures::tabStops(TextTabStopSet*& value) const
{
    bool assigned = false;
    // The engine wrapper is fetched first, and nothing is acquired unless it is both flagged as
    // assigned and non-null.
    ATE::ITabStops engineValue = __wrapper().GetTabStops(&assigned);
    if (!assigned || engineValue.IsNull())
        return false;
    // On true, the caller holds one count on the tab-stop set and must release it.
    value = TextTabStopSet::acquire(engineValue.GetRef());
    return true;
}

void TextParaFeatures::setTabStops(const TextTabStopSet* value)
{
    // A null argument is ignored and leaves the engine's tab stops as they were.
    if (value != nullptr)
        __wrapper().SetTabStops(value->iTabStops());
}

bool TextParaFeatures::defaultTabWidth(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetDefaultTabWidth(&assigned);
    return assigned;
}

void TextParaFeatures::setDefaultTabWidth(double value)
{
    __wrapper().SetDefaultTabWidth(value);
}

bool TextParaFeatures::everyLineComposer(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetEveryLineComposer(&assigned);
    return assigned;
}

void TextParaFeatures::setEveryLineComposer(bool value)
{
    __wrapper().SetEveryLineComposer(value);
}

bool TextParaFeatures::defaultCharFeatures(TextCharFeatures*& value) const
{
    bool assigned = false;
    ATE::ICharFeatures engineValue = __wrapper().GetDefaultCharFeatures(&assigned);
    // As with tab stops, an assigned but null record also answers false and leaves value
    // untouched.
    if (!assigned || engineValue.IsNull())
        return false;
    // The caller holds one count on the returned features and must release it.
    value = TextCharFeatures::acquire(engineValue.GetRef());
    return true;
}

void TextParaFeatures::setDefaultCharFeatures(const TextCharFeatures* value)
{
    // A null argument is ignored, so it cannot be used to drop the default character features.
    if (value != nullptr)
        __wrapper().SetDefaultCharFeatures(value->iCharFeatures());
}

bool TextParaFeatures::composerEngine(ATE::ComposerEngine& value) const
{
    bool assigned = false;
    value = __wrapper().GetComposerEngine(&assigned);
    return assigned;
}

void TextParaFeatures::setComposerEngine(ATE::ComposerEngine value)
{
    __wrapper().SetComposerEngine(value);
}

void TextParaFeatures::clearJustification()
{
    __wrapper().ClearJustification();
}

void TextParaFeatures::clearFirstLineIndent()
{
    __wrapper().ClearFirstLineIndent();
}

void TextParaFeatures::clearStartIndent()
{
    __wrapper().ClearStartIndent();
}

void TextParaFeatures::clearEndIndent()
{
    __wrapper().ClearEndIndent();
}

void TextParaFeatures::clearSpaceBefore()
{
    __wrapper().ClearSpaceBefore();
}

void TextParaFeatures::clearSpaceAfter()
{
    __wrapper().ClearSpaceAfter();
}

void TextParaFeatures::clearAutoHyphenate()
{
    __wrapper().ClearAutoHyphenate();
}

void TextParaFeatures::clearHyphenatedWordSize()
{
    __wrapper().ClearHyphenatedWordSize();
}

void TextParaFeatures::clearPreHyphenSize()
{
    __wrapper().ClearPreHyphenSize();
}

void TextParaFeatures::clearPostHyphenSize()
{
    __wrapper().ClearPostHyphenSize();
}

void TextParaFeatures::clearConsecutiveHyphenLimit()
{
    __wrapper().ClearConsecutiveHyphenLimit();
}

void TextParaFeatures::clearHyphenationZone()
{
    __wrapper().ClearHyphenationZone();
}

void TextParaFeatures::clearHyphenateCapitalized()
{
    __wrapper().ClearHyphenateCapitalized();
}

void TextParaFeatures::clearHyphenationPreference()
{
    __wrapper().ClearHyphenationPreference();
}

// One call covers desired, minimum and maximum word spacing; there is no per-bound clear.
void TextParaFeatures::clearWordSpacing()
{
    __wrapper().ClearWordSpacing();
}

// Likewise clears all three letter-spacing bounds at once.
void TextParaFeatures::clearLetterSpacing()
{
    __wrapper().ClearLetterSpacing();
}

// Likewise clears all three glyph-scaling bounds at once.
void TextParaFeatures::clearGlyphScaling()
{
    __wrapper().ClearGlyphScaling();
}

// Clears only the single-word setting, leaving justification itself alone.
void TextParaFeatures::clearSingleWordJustification()
{
    __wrapper().ClearSingleWordJustification();
}

void TextParaFeatures::clearAutoLeadingPercentage()
{
    __wrapper().ClearAutoLeadingPercentage();
}

void TextParaFeatures::clearLeadingType()
{
    __wrapper().ClearLeadingType();
}

void TextParaFeatures::clearTabStops()
{
    // The counterpart to setTabStops, which cannot remove the tab stops because it ignores null.
    __wrapper().ClearTabStops();
}

void TextParaFeatures::clearEveryLineComposer()
{
    __wrapper().ClearEveryLineComposer();
}

void TextParaFeatures::clearDefaultCharFeatures()
{
    // The counterpart to setDefaultCharFeatures, which ignores null.
    __wrapper().ClearDefaultCharFeatures();
}

void TextParaFeatures::clearComposerEngine()
{
    __wrapper().ClearComposerEngine();
}

} // namespace aip
} // namespace orv
