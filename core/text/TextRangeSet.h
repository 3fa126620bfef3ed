// An ordered set of text ranges.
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
class TextRangeSet;
}

namespace core
{

class TextCharFeatures;
class TextCharInspector;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextRange;
class TextWord;

class TextRangeSet
{
public:
    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextRangeSet();
    TextRangeSet(const TextRangeSet& other);
    virtual ~TextRangeSet();

    virtual TextRangeSet& operator=(const TextRangeSet& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextRangeSet& other) const;
    virtual bool operator!=(const TextRangeSet& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ITextRanges> ateTextRangeSet() const;
    virtual bool isEmpty() const;
    virtual int size() const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    // One word per word of the text, each on its own words iterator.
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    // The style runs.
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    virtual void clearNamedCharStyle();
    virtual void clearNamedParaStyle();
    virtual std::unique_ptr<TextCharFeatures> uniqueCharFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueParaFeatures() const;
    virtual bool hasLocalCharFeatures();
    virtual bool hasLocalParaFeatures();
    virtual std::unique_ptr<TextCharFeatures> localCharFeatures();
    // Nothing for an empty features.
    virtual void setLocalCharFeatures(const TextCharFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddLocalCharFeatures(const TextCharFeatures& features);
    virtual void clearLocalCharFeatures();
    virtual std::unique_ptr<TextParaFeatures> localParaFeatures();
    // Nothing for an empty features.
    virtual void setLocalParaFeatures(const TextParaFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddLocalParaFeatures(const TextParaFeatures& features);
    virtual void clearLocalParaFeatures();
    virtual void select(bool addToSelection);
    virtual void deselect();
    virtual std::string contents(const std::string& lineEnding) const;
    // 10, 20, 30, 40: upper, lower, title and sentence case; any other value does nothing.
    virtual void changeCase(CaseChangeType type);
    // Nothing for an empty range.
    virtual void add(const TextRange& range);
    // Null for an index outside 0 to size() - 1.
    virtual std::unique_ptr<TextRange> textRange(int index) const;
    virtual void remove(int index);
    virtual void removeAll();

private:
    friend TextRangeSet __accessCtor(const orv::aip::TextRangeSet& object);
    friend orv::aip::TextRangeSet* __accessImpl(const TextRangeSet& handle);

    explicit TextRangeSet(const orv::aip::TextRangeSet& object);

    orv::aip::TextRangeSet* __impl;
};

} // namespace core
} // namespace orv
