// A paragraph of a story.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/TextAccessors.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextPara;
}

namespace core
{

class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

class TextPara
{
public:
    // Empty.
    TextPara();
    TextPara(const TextPara& other);
    virtual ~TextPara();

    virtual TextPara& operator=(const TextPara& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextPara& other) const;
    virtual bool operator!=(const TextPara& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IParagraph> ateParagraph() const;
    virtual bool isEmpty() const;
    virtual int length() const;
    virtual std::unique_ptr<TextStory> story() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual std::unique_ptr<TextRangeSet> textRangeSet() const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::string contents(const std::string& lineEnding);

private:
    friend TextPara __accessCtor(const orv::aip::TextPara& object);
    friend orv::aip::TextPara* __accessImpl(const TextPara& handle);

    explicit TextPara(const orv::aip::TextPara& object);

    orv::aip::TextPara* __impl;
};

} // namespace core
} // namespace orv
