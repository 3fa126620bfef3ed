// The stories of a document, with the text focus.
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
class TextStorySet;
}

namespace core
{

class TextPara;
class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

class TextStorySet
{
public:
    // Empty.
    TextStorySet();
    TextStorySet(const TextStorySet& other);
    virtual ~TextStorySet();

    virtual TextStorySet& operator=(const TextStorySet& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextStorySet& other) const;
    virtual bool operator!=(const TextStorySet& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IStories> ateStorySet() const;
    virtual bool isEmpty() const;
    virtual int size() const;
    virtual bool hasFocus() const;
    virtual std::unique_ptr<TextStory> focusedStory() const;
    // Nothing for an empty story.
    virtual void setFocusedStory(const TextStory& story);
    virtual void loseFocus();
    virtual std::unique_ptr<TextRangeSet> textRanges() const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    // Null for an index outside 0 to size() - 1.
    virtual std::unique_ptr<TextStory> story(int index) const;
    virtual void suspendReflow();
    virtual void resumeReflow();

private:
    friend TextStorySet __accessCtor(const orv::aip::TextStorySet& object);
    friend orv::aip::TextStorySet* __accessImpl(const TextStorySet& handle);

    explicit TextStorySet(const orv::aip::TextStorySet& object);

    orv::aip::TextStorySet* __impl;
};

} // namespace core
} // namespace orv
