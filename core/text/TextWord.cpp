/*
 * Wraps a host-side word, backed by the engine's words iterator, in a value handle with no queries
 * of its own. A handle acquires the host object when built or copied and releases it on
 * destruction or assignment. ateWord hands out a heap copy of the iterator wrapper for direct
 * engine use, and the friend functions let other text classes build a handle or reach its raw
 * pointer.
 */
#include "core/text/TextWord.h"

#include "aip/text/TextWord.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

TextWord::TextWord() : __impl(nullptr) {}

TextWord::TextWord(const TextWord& other) : __impl(orv::aip::TextWord::acquire(other.__impl)) {}

// Acquires by the engine reference of the word iterator, not by the address of the given object.
TextWord::TextWord(const orv::aip::TextWord& object)
    : __impl(orv::aip::TextWord::acquire(object.iWordsIter().GetRef()))
{
}

TextWord::~TextWord()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextWord& TextWord::operator=(const TextWord& other)
{
    // Keeps a self-assignment from releasing the object before acquiring it again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextWord::acquire(other.__impl);
    return *this;
}

bool TextWord::operator==(const TextWord& other) const
{
    return __impl == other.__impl;
}

bool TextWord::operator!=(const TextWord& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IWordsIterator> TextWord::ateWord() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::IWordsIterator>(new ATE::IWordsIterator(__impl->iWordsIter()));
}

bool TextWord::isEmpty() const
{
    return __impl == nullptr;
}

TextWord __accessCtor(const orv::aip::TextWord& object)
{
    return TextWord(object);
}

orv::aip::TextWord* __accessImpl(const TextWord& handle)
{
    return handle.__impl;
}

} // namespace core
} // namespace orv
