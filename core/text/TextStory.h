// A story: the running text of one or more threaded frames.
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
class TextStory;
}

namespace core
{

class TextArt;
class TextPara;
class TextRange;
class TextRangeSet;
class TextStorySet;
class TextWord;

class TextStory
{
public:
    // Empty.
    TextStory();
    TextStory(const TextStory& other);
    virtual ~TextStory();

    virtual TextStory& operator=(const TextStory& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextStory& other) const;
    virtual bool operator!=(const TextStory& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IStory> ateStory() const;
    virtual bool isEmpty() const;
    virtual std::unique_ptr<TextStory> duplicate();
    virtual int index() const;
    virtual int charCount() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    // The positions go to the engine as they are.
    virtual std::unique_ptr<TextRange> textRange(int start, int end) const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::unique_ptr<TextStorySet> stories() const;
    // Standalone frames, each owning an art record of its own.
    virtual std::vector<std::shared_ptr<TextArt>> textFrames() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    // A standalone frame; null for a negative index.
    virtual std::unique_ptr<TextArt> textFrame(int index) const;
    // False for an empty story or range; the kind and value are written only on true.
    virtual bool kerningForRange(const TextRange& range, AutoKernType& kind, int& value) const;
    virtual void setAutoKerningForRange(const TextRange& range, AutoKernType kind);
    // False for an index outside the story; the kind and value are written only on true.
    virtual bool kerningForChar(int index, AutoKernType& kind, int& value) const;
    virtual void setKerningForChar(int index, int value);
    virtual void suspendReflow();
    virtual void resumeReflow();

private:
    friend TextStory __accessCtor(const orv::aip::TextStory& object);
    friend orv::aip::TextStory* __accessImpl(const TextStory& handle);

    explicit TextStory(const orv::aip::TextStory& object);

    orv::aip::TextStory* __impl;
};

} // namespace core
} // namespace orv
