// A word, held as a words iterator of its own that stands on it.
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
class TextWord;
}

namespace core
{

class TextWord
{
public:
    // Empty.
    TextWord();
    TextWord(const TextWord& other);
    virtual ~TextWord();

    virtual TextWord& operator=(const TextWord& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextWord& other) const;
    virtual bool operator!=(const TextWord& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IWordsIterator> ateWord() const;
    virtual bool isEmpty() const;

private:
    friend TextWord __accessCtor(const orv::aip::TextWord& object);
    friend orv::aip::TextWord* __accessImpl(const TextWord& handle);

    explicit TextWord(const orv::aip::TextWord& object);

    orv::aip::TextWord* __impl;
};

} // namespace core
} // namespace orv
