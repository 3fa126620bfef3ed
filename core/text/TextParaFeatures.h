// A record of paragraph attributes, each assigned or not.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/TextAccessors.h"
#include "core/text/TextTypes.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextParaFeatures;
}

namespace core
{

class TextCharFeatures;
class TextTabStopSet;

class TextParaFeatures
{
public:
    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextParaFeatures();
    TextParaFeatures(const TextParaFeatures& other);
    virtual ~TextParaFeatures();

    virtual TextParaFeatures& operator=(const TextParaFeatures& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextParaFeatures& other) const;
    virtual bool operator!=(const TextParaFeatures& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IParaFeatures> ateParaFeatures() const;
    virtual bool isEmpty() const;
    virtual std::unique_ptr<TextParaFeatures> duplicate() const;
    virtual bool justification(ParagraphJustification& value) const;
    virtual bool firstLineIndent(double& value) const;
    virtual bool startIndent(double& value) const;
    virtual bool endIndent(double& value) const;
    virtual bool spaceBefore(double& value) const;
    virtual bool spaceAfter(double& value) const;
    virtual bool autoHyphenate(bool& value) const;
    virtual bool hyphenatedWordSize(int& value) const;
    virtual bool preHyphenSize(int& value) const;
    virtual bool postHyphenSize(int& value) const;
    virtual bool consecutiveHyphenLimit(int& value) const;
    virtual bool hyphenationZone(double& value) const;
    virtual bool hyphenateCapitalized(bool& value) const;
    virtual bool hyphenationPreference(double& value) const;
    virtual bool desiredWordSpacing(double& value) const;
    virtual bool minWordSpacing(double& value) const;
    virtual bool maxWordSpacing(double& value) const;
    virtual bool desiredLetterSpacing(double& value) const;
    virtual bool minLetterSpacing(double& value) const;
    virtual bool maxLetterSpacing(double& value) const;
    virtual bool desiredGlyphScaling(double& value) const;
    virtual bool minGlyphScaling(double& value) const;
    virtual bool maxGlyphScaling(double& value) const;
    virtual bool singleWordJustification(ParagraphJustification& value) const;
    virtual bool autoLeadingPercentage(double& value) const;
    virtual bool leadingType(LeadingType& value) const;
    virtual bool tabStops(TextTabStopSet& value) const;
    virtual bool defaultTabWidth(double& value) const;
    virtual bool everyLineComposer(bool& value) const;
    virtual bool defaultCharFeatures(TextCharFeatures& value) const;
    virtual bool composerEngine(ComposerEngine& value) const;
    virtual void setJustification(ParagraphJustification value);
    virtual void setFirstLineIndent(double value);
    virtual void setStartIndent(double value);
    virtual void setEndIndent(double value);
    virtual void setSpaceBefore(double value);
    virtual void setSpaceAfter(double value);
    virtual void setAutoHyphenate(bool value);
    virtual void setHyphenatedWordSize(int value);
    virtual void setPreHyphenSize(int value);
    virtual void setPostHyphenSize(int value);
    virtual void setConsecutiveHyphenLimit(int value);
    virtual void setHyphenationZone(double value);
    virtual void setHyphenateCapitalized(bool value);
    virtual void setHyphenationPreference(double value);
    virtual void setDesiredWordSpacing(double value);
    virtual void setMinWordSpacing(double value);
    virtual void setMaxWordSpacing(double value);
    virtual void setDesiredLetterSpacing(double value);
    virtual void setMinLetterSpacing(double value);
    virtual void setMaxLetterSpacing(double value);
    virtual void setDesiredGlyphScaling(double value);
    virtual void setMinGlyphScaling(double value);
    virtual void setMaxGlyphScaling(double value);
    virtual void setSingleWordJustification(ParagraphJustification value);
    virtual void setAutoLeadingPercentage(double value);
    virtual void setLeadingType(LeadingType value);
    // Nothing for an empty value.
    virtual void setTabStops(const TextTabStopSet& value);
    virtual void setDefaultTabWidth(double value);
    virtual void setEveryLineComposer(bool value);
    // Nothing for an empty value.
    virtual void setDefaultCharFeatures(const TextCharFeatures& value);
    virtual void setComposerEngine(ComposerEngine value);
    virtual void clearJustification();
    virtual void clearFirstLineIndent();
    virtual void clearStartIndent();
    virtual void clearEndIndent();
    virtual void clearSpaceBefore();
    virtual void clearSpaceAfter();
    virtual void clearAutoHyphenate();
    virtual void clearHyphenatedWordSize();
    virtual void clearPreHyphenSize();
    virtual void clearPostHyphenSize();
    virtual void clearConsecutiveHyphenLimit();
    virtual void clearHyphenationZone();
    virtual void clearHyphenateCapitalized();
    virtual void clearHyphenationPreference();
    virtual void clearWordSpacing();
    virtual void clearLetterSpacing();
    virtual void clearGlyphScaling();
    virtual void clearSingleWordJustification();
    virtual void clearAutoLeadingPercentage();
    virtual void clearLeadingType();
    virtual void clearTabStops();
    virtual void clearEveryLineComposer();
    virtual void clearDefaultCharFeatures();
    virtual void clearComposerEngine();

private:
    friend TextParaFeatures __accessCtor(const orv::aip::TextParaFeatures& object);
    friend orv::aip::TextParaFeatures* __accessImpl(const TextParaFeatures& handle);

    explicit TextParaFeatures(const orv::aip::TextParaFeatures& object);

    orv::aip::TextParaFeatures* __impl;
};

} // namespace core
} // namespace orv
