// What the paragraphs of a text take for each paragraph attribute.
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
class TextParaInspector;
}

namespace core
{

class TextParaInspector
{
public:
    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextParaInspector();
    TextParaInspector(const TextParaInspector& other);
    virtual ~TextParaInspector();

    virtual TextParaInspector& operator=(const TextParaInspector& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextParaInspector& other) const;
    virtual bool operator!=(const TextParaInspector& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IParaInspector> ateParaInspector() const;
    virtual bool isEmpty() const;
    virtual std::vector<ParagraphJustification> justification() const;
    virtual std::vector<double> firstLineIndent() const;
    virtual std::vector<double> startIndent() const;
    virtual std::vector<double> endIndent() const;
    virtual std::vector<double> spaceBefore() const;
    virtual std::vector<double> spaceAfter() const;
    virtual std::vector<bool> autoHyphenate() const;
    virtual std::vector<int> hyphenatedWordSize() const;
    virtual std::vector<int> preHyphenSize() const;
    virtual std::vector<int> postHyphenSize() const;
    virtual std::vector<int> consecutiveHyphenLimit() const;
    virtual std::vector<double> hyphenationZone() const;
    virtual std::vector<bool> hyphenateCapitalized() const;
    virtual std::vector<double> hyphenationPreference() const;
    virtual std::vector<double> desiredWordSpacing() const;
    virtual std::vector<double> minWordSpacing() const;
    virtual std::vector<double> maxWordSpacing() const;
    virtual std::vector<double> desiredLetterSpacing() const;
    virtual std::vector<double> minLetterSpacing() const;
    virtual std::vector<double> maxLetterSpacing() const;
    virtual std::vector<double> desiredGlyphScaling() const;
    virtual std::vector<double> minGlyphScaling() const;
    virtual std::vector<double> maxGlyphScaling() const;
    virtual std::vector<ParagraphJustification> singleWordJustification() const;
    virtual std::vector<double> autoLeadingPercentage() const;
    virtual std::vector<LeadingType> leadingType() const;
    virtual std::vector<double> defaultTabWidth() const;
    virtual std::vector<bool> everyLineComposer() const;
    virtual std::vector<ComposerEngine> composerEngine() const;

private:
    friend TextParaInspector __accessCtor(const orv::aip::TextParaInspector& object);
    friend orv::aip::TextParaInspector* __accessImpl(const TextParaInspector& handle);

    explicit TextParaInspector(const orv::aip::TextParaInspector& object);

    orv::aip::TextParaInspector* __impl;
};

} // namespace core
} // namespace orv
