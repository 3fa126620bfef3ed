/*
 * Wraps a host-side set of stories in a value handle, with the same acquire and release ownership
 * as the story handle: copies and assignment share the host object, and the destructor gives it
 * back. Queries check for an empty handle, then forward to the host set and return new core
 * handles for stories, range sets, paragraphs, words and runs. Focus is kept by the host set:
 * setFocusedStory passes a story's raw host pointer in, hasFocus and focusedStory read it back,
 * and loseFocus is forwarded to it.
 */
#include "core/text/TextStorySet.h"

#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextWord.h"
#include "core/text/TextHandles.h"
#include "core/text/TextPara.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{

TextStorySet::TextStorySet() : __impl(nullptr) {}

TextStorySet::TextStorySet(const TextStorySet& other)
    : __impl(orv::aip::TextStorySet::acquire(other.__impl))
{
}

// Acquires by the engine reference of the given host object, not by its address.
TextStorySet::TextStorySet(const orv::aip::TextStorySet& object)
    : __impl(orv::aip::TextStorySet::acquire(object.iStories().GetRef()))
{
}

TextStorySet::~TextStorySet()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextStorySet& TextStorySet::operator=(const TextStorySet& other)
{
    // Keeps a self-assignment from releasing the object before acquiring it again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextStorySet::acquire(other.__impl);
    return *this;
}

bool TextStorySet::operator==(const TextStorySet& other) const
{
    return __impl == other.__impl;
}

bool TextStorySet::operator!=(const TextStorySet& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IStories> TextStorySet::ateStorySet() const
{
    if (__impl == nullptr)
        return nullptr;
    // The caller owns the new heap wrapper.
    return std::unique_ptr<ATE::IStories>(new ATE::IStories(__impl->iStories()));
}

bool TextStorySet::isEmpty() const
{
    return __impl == nullptr;
}

TextStorySet __accessCtor(const orv::aip::TextStorySet& object)
{
    return TextStorySet(object);
}

orv::aip::TextStorySet* __accessImpl(const TextStorySet& handle)
{
    // Not acquired: the pointer is valid only while the handle holds it, and the caller must not
    // release it.
    return handle.__impl;
}

int TextStorySet::size() const
{
    // -1 for an empty handle keeps it apart from a set with no stories.
    return __impl != nullptr ? __impl->size() : -1;
}

bool TextStorySet::hasFocus() const
{
    return __impl != nullptr ? __impl->hasFocus() : false;
}

std::unique_ptr<TextStory> TextStorySet::focusedStory() const
{
    return __impl != nullptr ? __textHandle<TextStory>(__impl->focusedStory()) : nullptr;
}

void TextStorySet::setFocusedStory(const TextStory& story)
{
    // An empty story is ignored rather than passed on as a null pointer.
    if (__impl == nullptr || story.isEmpty())
        return;
    __impl->setFocusedStory(__accessImpl(story));
}

void TextStorySet::loseFocus()
{
    if (__impl != nullptr)
        __impl->loseFocus();
}

std::unique_ptr<TextRangeSet> TextStorySet::textRanges() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->textRanges()) : nullptr;
}

std::unique_ptr<TextRangeSet> TextStorySet::selections() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->selections()) : nullptr;
}

std::vector<std::shared_ptr<TextPara>> TextStorySet::paragraphs() const
{
    return __impl != nullptr ? __textHandles<TextPara>(__impl->paragraphs())
                             : std::vector<std::shared_ptr<TextPara>>();
}

std::vector<std::shared_ptr<TextWord>> TextStorySet::words() const
{
    return __impl != nullptr ? __textHandles<TextWord>(__impl->words())
                             : std::vector<std::shared_ptr<TextWord>>();
}

std::vector<std::shared_ptr<TextRange>> TextStorySet::runs() const
{
    return __impl != nullptr ? __textHandles<TextRange>(__impl->runs())
                             : std::vector<std::shared_ptr<TextRange>>();
}

std::unique_ptr<TextStory> TextStorySet::story(int index) const
{
    // The index is forwarded as is.
    return __impl != nullptr ? __textHandle<TextStory>(__impl->story(index)) : nullptr;
}

void TextStorySet::suspendReflow()
{
    // Forwarded once per call; no suspension count is kept here.
    if (__impl != nullptr)
        __impl->suspendReflow();
}

void TextStorySet::resumeReflow()
{
    if (__impl != nullptr)
        __impl->resumeReflow();
}

} // namespace core
} // namespace orv
