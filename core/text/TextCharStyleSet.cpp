/*
 * Wraps the host-side list of a document's character styles in a counted handle and walks it with
 * an Iterator that owns its own engine iterator. A handle holds one count on its host object:
 * acquire takes it and release gives it back. begin() starts an Iterator at the first style, and
 * callers step with ++ until atEnd(), because there is no end() to compare against. The show calls
 * and moveStyleTo pass straight to the host object, and do nothing when the handle or its argument
 * is empty.
 */
#include "core/text/TextCharStyleSet.h"

#include "aip/text/TextCharStyle.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "core/text/TextCharStyle.h"
#include "core/text/TextHandles.h"
#include "core/text/TextRange.h"

namespace orv
{
namespace core
{

TextCharStyleSet::TextCharStyleSet() : __impl(nullptr) {}

TextCharStyleSet::TextCharStyleSet(const TextCharStyleSet& other)
    : __impl(orv::aip::TextCharStyleSet::acquire(other.__impl))
{
}

// Acquires through the engine reference rather than the object passed, so handles built from any
// host object on the same engine styles list land on one host object.
TextCharStyleSet::TextCharStyleSet(const orv::aip::TextCharStyleSet& object)
    : __impl(orv::aip::TextCharStyleSet::acquire(object.iCharStyles().GetRef()))
{
}

TextCharStyleSet::~TextCharStyleSet()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextCharStyleSet& TextCharStyleSet::operator=(const TextCharStyleSet& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // __impl is cleared before acquire so that a throwing acquire leaves the handle empty, not
    // pointing at the object just released.
    __impl = nullptr;
    __impl = orv::aip::TextCharStyleSet::acquire(other.__impl);
    return *this;
}

bool TextCharStyleSet::operator==(const TextCharStyleSet& other) const
{
    return __impl == other.__impl;
}

bool TextCharStyleSet::operator!=(const TextCharStyleSet& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ICharStyles> TextCharStyleSet::ateCharStyleSet() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ICharStyles>(new ATE::ICharStyles(__impl->iCharStyles()));
}

bool TextCharStyleSet::isEmpty() const
{
    return __impl == nullptr;
}

TextCharStyleSet __accessCtor(const orv::aip::TextCharStyleSet& object)
{
    return TextCharStyleSet(object);
}

orv::aip::TextCharStyleSet* __accessImpl(const TextCharStyleSet& handle)
{
    return handle.__impl;
}

// An empty set gets a default-constructed engine iterator, which is null, so atEnd() is true at
// once and ++, -- and style() do nothing.
TextCharStyleSet::Iterator::Iterator(const TextCharStyleSet& set)
    : __iterator(set.isEmpty() ? new ATE::ICharStylesIterator()
                               : new ATE::ICharStylesIterator(__accessImpl(set)->iCharStyles(),
                                                              ATE::kForward))
{
}

TextCharStyleSet::Iterator::Iterator(const Iterator& other)
    : __iterator(new ATE::ICharStylesIterator(*other.__iterator))
{
}

TextCharStyleSet::Iterator::~Iterator()
{
    delete __iterator;
    __iterator = nullptr;
}

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator=(const Iterator& other)
{
    if (this == &other)
        return *this;
    // The copy is made before the old iterator is deleted, so a throwing copy leaves this iterator
    // as it was.
    ATE::ICharStylesIterator* copy = new ATE::ICharStylesIterator(*other.__iterator);
    delete __iterator;
    __iterator = copy;
    return *this;
}

bool TextCharStyleSet::Iterator::operator==(const Iterator& other) const
{
    return *__iterator == *other.__iterator;
}

bool TextCharStyleSet::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator++()
{
    if (!__iterator->IsNull())
        __iterator->Next();
    return *this;
}

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator--()
{
    if (!__iterator->IsNull())
        __iterator->Previous();
    return *this;
}

// True for the null iterator of an empty set as well as past the last style.
bool TextCharStyleSet::Iterator::atEnd() const
{
    return __iterator->IsNull() || __iterator->IsDone();
}

std::unique_ptr<TextCharStyle> TextCharStyleSet::Iterator::style() const
{
    if (atEnd())
        return nullptr;
    // __textHandle gives back the count of the host object it is handed once the new handle holds
    // its own.
    return __textHandle<TextCharStyle>(
        orv::aip::__singleText<orv::aip::TextCharStyle>(__iterator->Item()));
}

int TextCharStyleSet::size() const
{
    // Returns -1 rather than 0 for an empty handle, so an empty handle can be told apart from a
    // set with no styles.
    return __impl != nullptr ? __impl->size() : -1;
}

TextCharStyleSet::Iterator TextCharStyleSet::begin() const
{
    return Iterator(*this);
}

void TextCharStyleSet::showAllStyles() const
{
    if (__impl != nullptr)
        __impl->showAllStyles();
}

void TextCharStyleSet::showOnlyUnreferencedStyles() const
{
    if (__impl != nullptr)
        __impl->showOnlyUnreferencedStyles();
}

void TextCharStyleSet::showOnlyStylesReferencedIn(const TextRange& range) const
{
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->showOnlyStylesReferencedIn(__accessImpl(range));
}

void TextCharStyleSet::moveStyleTo(const TextCharStyle& style, int position)
{
    if (__impl == nullptr || style.isEmpty())
        return;
    // The position goes to the host object unchecked.
    __impl->moveStyleTo(__accessImpl(style), position);
}

} // namespace core
} // namespace orv
