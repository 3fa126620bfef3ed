// What the paragraphs of a text take for each paragraph attribute.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IParaInspector and throw ATE::Exception on its errors. Objects answered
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

class TextParaInspector : public InternedText<TextParaInspector, ATE::IParaInspector,
                                              ATE::ParaInspectorSuite, &__orvplugin_sParaInspector>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IParaInspector iParaInspector() const;
    // Every getter reads the engine's array anew: its items in the engine's order.
    std::vector<ATE::ParagraphJustification> justification() const;
    std::vector<double> firstLineIndent() const;
    std::vector<double> startIndent() const;
    std::vector<double> endIndent() const;
    std::vector<double> spaceBefore() const;
    std::vector<double> spaceAfter() const;
    std::vector<bool> autoHyphenate() const;
    std::vector<int32_t> hyphenatedWordSize() const;
    std::vector<int32_t> preHyphenSize() const;
    std::vector<int32_t> postHyphenSize() const;
    std::vector<int32_t> consecutiveHyphenLimit() const;
    std::vector<double> hyphenationZone() const;
    std::vector<bool> hyphenateCapitalized() const;
    std::vector<double> hyphenationPreference() const;
    std::vector<double> desiredWordSpacing() const;
    std::vector<double> minWordSpacing() const;
    std::vector<double> maxWordSpacing() const;
    std::vector<double> desiredLetterSpacing() const;
    std::vector<double> minLetterSpacing() const;
    std::vector<double> maxLetterSpacing() const;
    std::vector<double> desiredGlyphScaling() const;
    std::vector<double> minGlyphScaling() const;
    std::vector<double> maxGlyphScaling() const;
    std::vector<ATE::ParagraphJustification> singleWordJustification() const;
    std::vector<double> autoLeadingPercentage() const;
    std::vector<ATE::LeadingType> leadingType() const;
    std::vector<double> defaultTabWidth() const;
    std::vector<bool> everyLineComposer() const;
    std::vector<ATE::ComposerEngine> composerEngine() const;

private:
    friend class InternedText<TextParaInspector, ATE::IParaInspector, ATE::ParaInspectorSuite,
                              &__orvplugin_sParaInspector>;
    explicit TextParaInspector(const ATE::ParaInspectorRef& ref);
    ~TextParaInspector();
    static orv::utils::Map<ATE::ParaInspectorRef, TextParaInspector*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
