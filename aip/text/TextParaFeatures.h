// A record of paragraph attributes, each assigned or not.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IParaFeatures and throw ATE::Exception on its errors. Objects answered
// are acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextCharFeatures;
class TextTabStopSet;

class TextParaFeatures : public InternedText<TextParaFeatures, ATE::IParaFeatures,
                                             ATE::ParaFeaturesSuite, &__orvplugin_sParaFeatures>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IParaFeatures iParaFeatures() const;
    TextParaFeatures* duplicate() const;
    // Each getter answers whether its attribute is assigned; numbers, flags and codes are
    // written whatever it answers, the tab stops and default character features (with one
    // count for the caller) only when assigned.
    bool justification(ATE::ParagraphJustification& value) const;
    void setJustification(ATE::ParagraphJustification value);
    bool firstLineIndent(double& value) const;
    void setFirstLineIndent(double value);
    bool startIndent(double& value) const;
    void setStartIndent(double value);
    bool endIndent(double& value) const;
    void setEndIndent(double value);
    bool spaceBefore(double& value) const;
    void setSpaceBefore(double value);
    bool spaceAfter(double& value) const;
    void setSpaceAfter(double value);
    bool autoHyphenate(bool& value) const;
    void setAutoHyphenate(bool value);
    bool hyphenatedWordSize(int32_t& value) const;
    void setHyphenatedWordSize(int32_t value);
    bool preHyphenSize(int32_t& value) const;
    void setPreHyphenSize(int32_t value);
    bool postHyphenSize(int32_t& value) const;
    void setPostHyphenSize(int32_t value);
    bool consecutiveHyphenLimit(int32_t& value) const;
    void setConsecutiveHyphenLimit(int32_t value);
    bool hyphenationZone(double& value) const;
    void setHyphenationZone(double value);
    bool hyphenateCapitalized(bool& value) const;
    void setHyphenateCapitalized(bool value);
    bool hyphenationPreference(double& value) const;
    void setHyphenationPreference(double value);
    bool desiredWordSpacing(double& value) const;
    void setDesiredWordSpacing(double value);
    bool minWordSpacing(double& value) const;
    void setMinWordSpacing(double value);
    bool maxWordSpacing(double& value) const;
    void setMaxWordSpacing(double value);
    bool desiredLetterSpacing(double& value) const;
    void setDesiredLetterSpacing(double value);
    bool minLetterSpacing(double& value) const;
    void setMinLetterSpacing(double value);
    bool maxLetterSpacing(double& value) const;
    void setMaxLetterSpacing(double value);
    bool desiredGlyphScaling(double& value) const;
    void setDesiredGlyphScaling(double value);
    bool minGlyphScaling(double& value) const;
    void setMinGlyphScaling(double value);
    bool maxGlyphScaling(double& value) const;
    void setMaxGlyphScaling(double value);
    bool singleWordJustification(ATE::ParagraphJustification& value) const;
    void setSingleWordJustification(ATE::ParagraphJustification value);
    bool autoLeadingPercentage(double& value) const;
    void setAutoLeadingPercentage(double value);
    bool leadingType(ATE::LeadingType& value) const;
    void setLeadingType(ATE::LeadingType value);
    bool tabStops(TextTabStopSet*& value) const;
    // Nothing for null.
    void setTabStops(const TextTabStopSet* value);
    bool defaultTabWidth(double& value) const;
    void setDefaultTabWidth(double value);
    bool everyLineComposer(bool& value) const;
    void setEveryLineComposer(bool value);
    bool defaultCharFeatures(TextCharFeatures*& value) const;
    // Nothing for null.
    void setDefaultCharFeatures(const TextCharFeatures* value);
    bool composerEngine(ATE::ComposerEngine& value) const;
    void setComposerEngine(ATE::ComposerEngine value);
    void clearJustification();
    void clearFirstLineIndent();
    void clearStartIndent();
    void clearEndIndent();
    void clearSpaceBefore();
    void clearSpaceAfter();
    void clearAutoHyphenate();
    void clearHyphenatedWordSize();
    void clearPreHyphenSize();
    void clearPostHyphenSize();
    void clearConsecutiveHyphenLimit();
    void clearHyphenationZone();
    void clearHyphenateCapitalized();
    void clearHyphenationPreference();
    void clearWordSpacing();
    void clearLetterSpacing();
    void clearGlyphScaling();
    void clearSingleWordJustification();
    void clearAutoLeadingPercentage();
    void clearLeadingType();
    void clearTabStops();
    void clearEveryLineComposer();
    void clearDefaultCharFeatures();
    void clearComposerEngine();

private:
    friend class InternedText<TextParaFeatures, ATE::IParaFeatures, ATE::ParaFeaturesSuite,
                              &__orvplugin_sParaFeatures>;
    explicit TextParaFeatures(const ATE::ParaFeaturesRef& ref);
    ~TextParaFeatures();
    static orv::utils::Map<ATE::ParaFeaturesRef, TextParaFeatures*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
