// A span of one story, from a start offset to an end offset.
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
class TextRange;
}

namespace core
{

class TextArt;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyleSet;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyleSet;
class TextRangeSet;
class TextStory;
class TextWord;

class TextRange
{
public:
    enum CollapseDirection : int32_t
    {
        CollapseEnd = 10,
        CollapseStart = 20
    };

    // Empty.
    TextRange();
    TextRange(const TextRange& other);
    virtual ~TextRange();

    virtual TextRange& operator=(const TextRange& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextRange& other) const;
    virtual bool operator!=(const TextRange& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ITextRange> ateTextRange() const;
    virtual bool isEmpty() const;
    virtual std::unique_ptr<TextRange> duplicate() const;
    virtual int start() const;
    virtual void setStart(int value);
    virtual int end() const;
    virtual void setEnd(int value);
    virtual int size() const;
    virtual void setRange(int start, int end);
    // 10 collapses onto the end, 20 onto the start; any other value does nothing.
    virtual void collapse(CollapseDirection direction);
    virtual int move(int unit);
    virtual std::unique_ptr<TextStory> story() const;
    // Nothing for an empty story.
    virtual void setStory(const TextStory& story);
    virtual std::unique_ptr<TextRangeSet> selections() const;
    // Standalone frames, each owning an art record of its own.
    virtual std::vector<std::shared_ptr<TextArt>> textFrames() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    // One word per word of the text, each on its own words iterator.
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    // The style runs.
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    virtual std::unique_ptr<TextCharStyleSet> namedCharStyles() const;
    virtual bool setNamedCharStyle(const std::string& name);
    virtual void clearNamedCharStyle();
    virtual std::unique_ptr<TextParaStyleSet> namedParaStyles() const;
    virtual bool setNamedParaStyle(const std::string& name);
    virtual void clearNamedParaStyle();
    virtual std::unique_ptr<TextCharFeatures> uniqueCharFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueParaFeatures() const;
    virtual bool hasLocalCharFeatures() const;
    virtual std::unique_ptr<TextCharFeatures> localCharFeatures() const;
    // Nothing for an empty features.
    virtual void setLocalCharFeatures(const TextCharFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddLocalCharFeatures(const TextCharFeatures& features);
    virtual void clearLocalCharFeatures();
    virtual bool hasLocalParaFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> localParaFeatures() const;
    // Nothing for an empty features.
    virtual void setLocalParaFeatures(const TextParaFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddLocalParaFeatures(const TextParaFeatures& features);
    virtual void clearLocalParaFeatures();
    virtual void insertBefore(const std::string& text);
    virtual void insertAfter(const std::string& text);
    // Nothing for an empty range.
    virtual void insertBefore(const TextRange& range);
    // Nothing for an empty range.
    virtual void insertAfter(const TextRange& range);
    // The text as UTF-8, every "\r\n" and lone "\r" written as the line ending.
    virtual std::string contents(const std::string& lineEnding) const;
    virtual void select(bool addToSelection);
    virtual void deselect();
    // 10, 20, 30, 40: upper, lower, title and sentence case; any other value does nothing.
    virtual void changeCase(CaseChangeType type);
    virtual void fitHeadlines();
    virtual void remove();

private:
    friend TextRange __accessCtor(const orv::aip::TextRange& object);
    friend orv::aip::TextRange* __accessImpl(const TextRange& handle);

    explicit TextRange(const orv::aip::TextRange& object);

    orv::aip::TextRange* __impl;
};

} // namespace core
} // namespace orv
