/*
 * Wraps a host-side paragraph in a counted handle and forwards its queries. Story, range, range
 * sets and selections come back through __textHandle as new handles. Words come back through
 * __textHandles as a list of shared handles in the host's order. An empty handle asks the host
 * nothing and answers -1, null, an empty list or an empty text.
 */
#include "core/text/TextPara.h"

#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextWord.h"
#include "core/text/TextHandles.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{

TextPara::TextPara() : __impl(nullptr) {}

TextPara::TextPara(const TextPara& other) : __impl(orv::aip::TextPara::acquire(other.__impl)) {}

// Acquires through the engine reference, so every handle on one engine paragraph shares one host
// object.
TextPara::TextPara(const orv::aip::TextPara& object)
    : __impl(orv::aip::TextPara::acquire(object.iParagraph().GetRef()))
{
}

TextPara::~TextPara()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextPara& TextPara::operator=(const TextPara& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // Cleared before acquire so that a throwing acquire leaves the handle empty.
    __impl = nullptr;
    __impl = orv::aip::TextPara::acquire(other.__impl);
    return *this;
}

bool TextPara::operator==(const TextPara& other) const
{
    return __impl == other.__impl;
}

bool TextPara::operator!=(const TextPara& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IParagraph> TextPara::ateParagraph() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::IParagraph>(new ATE::IParagraph(__impl->iParagraph()));
}

bool TextPara::isEmpty() const
{
    return __impl == nullptr;
}

TextPara __accessCtor(const orv::aip::TextPara& object)
{
    return TextPara(object);
}

orv::aip::TextPara* __accessImpl(const TextPara& handle)
{
    return handle.__impl;
}

int TextPara::length() const
{
    return __impl != nullptr ? __impl->length() : -1;
}

std::unique_ptr<TextStory> TextPara::story() const
{
    return __impl != nullptr ? __textHandle<TextStory>(__impl->story()) : nullptr;
}

std::unique_ptr<TextRange> TextPara::textRange() const
{
    return __impl != nullptr ? __textHandle<TextRange>(__impl->textRange()) : nullptr;
}

std::unique_ptr<TextRangeSet> TextPara::textRangeSet() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->textRangeSet()) : nullptr;
}

// Each call returns a new range set handle, which is null when the host returns null.
std::unique_ptr<TextRangeSet> TextPara::selections() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->selections()) : nullptr;
}

std::vector<std::shared_ptr<TextWord>> TextPara::words() const
{
    return __impl != nullptr ? __textHandles<TextWord>(__impl->words())
                             : std::vector<std::shared_ptr<TextWord>>();
}

// Unlike the other queries this one is not const; lineEnding passes to the host unchanged.
std::string TextPara::contents(const std::string& lineEnding)
{
    return __impl != nullptr ? __impl->contents(lineEnding) : std::string();
}

} // namespace core
} // namespace orv
