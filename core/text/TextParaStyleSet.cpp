/*
 * Wraps a document's paragraph-style set in a reference-holding handle and adds an iterator over
 * it. Each handle keeps one counted reference on a shared orv::aip::TextParaStyleSet in __impl.
 * The constructors and operator= take that reference and the destructor drops it. A null __impl is
 * the empty handle, and every method checks it before calling through. The Iterator owns its own
 * allocated engine iterator, built from the set's engine object, so a set handle is needed only to
 * start the walk.
 */
#include "core/text/TextParaStyleSet.h"

#include "aip/text/TextParaStyle.h"
#include "aip/text/TextParaStyleSet.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "core/text/TextHandles.h"
#include "core/text/TextParaStyle.h"
#include "core/text/TextRange.h"

namespace orv
{
namespace core
{

TextParaStyleSet::TextParaStyleSet() : __impl(nullptr) {}

// Takes a reference of its own on the other handle's object, so each handle releases independently
// of the other.
TextParaStyleSet::TextParaStyleSet(const TextParaStyleSet& other)
    : __impl(orv::aip::TextParaStyleSet::acquire(other.__impl))
{
}

// Looks up by the engine reference of the given object, so handles built from different wrappers
// of one engine object get the same __impl and compare equal.
TextParaStyleSet::TextParaStyleSet(const orv::aip::TextParaStyleSet& object)
    : __impl(orv::aip::TextParaStyleSet::acquire(object.iParaStyles().GetRef()))
{
}

TextParaStyleSet::~TextParaStyleSet()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextParaStyleSet& TextParaStyleSet::operator=(const TextParaStyleSet& other)
{
    // Without this check the handle would release its own object before acquiring it again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextParaStyleSet::acquire(other.__impl);
    return *this;
}

bool TextParaStyleSet::operator==(const TextParaStyleSet& other) const
{
    return __impl == other.__impl;
}

bool TextParaStyleSet::operator!=(const TextParaStyleSet& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IParaStyles> TextParaStyleSet::ateParaStyleSet() const
{
    if (__impl == nullptr)
        return nullptr;
    // Wraps the engine object anew on each call, and the caller owns the returned wrapper.
    return std::unique_ptr<ATE::IParaStyles>(new ATE::IParaStyles(__impl->iParaStyles()));
}

bool TextParaStyleSet::isEmpty() const
{
    return __impl == nullptr;
}

TextParaStyleSet __accessCtor(const orv::aip::TextParaStyleSet& object)
{
    return TextParaStyleSet(object);
}

// Hands out the raw pointer without taking a reference, so it stays valid only while a handle
// keeps one.
orv::aip::TextParaStyleSet* __accessImpl(const TextParaStyleSet& handle)
{
    return handle.__impl;
}

// An empty set gets a default engine iterator, which is null, so atEnd is true at once and the
// step operators do nothing. Otherwise the walk runs forward from the first style.
TextParaStyleSet::Iterator::Iterator(const TextParaStyleSet& set)
    : __iterator(set.isEmpty() ? new ATE::IParaStylesIterator()
                               : new ATE::IParaStylesIterator(__accessImpl(set)->iParaStyles(),
                                                              ATE::kForward))
{
}

TextParaStyleSet::Iterator::Iterator(const Iterator& other)
    : __iterator(new ATE::IParaStylesIterator(*other.__iterator))
{
}

TextParaStyleSet::Iterator::~Iterator()
{
    delete __iterator;
    __iterator = nullptr;
}

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator=(const Iterator& other)
{
    if (this == &other)
        return *this;
    // The copy is made before the old iterator is deleted, so a throwing copy leaves this iterator
    // unchanged.
    ATE::IParaStylesIterator* copy = new ATE::IParaStylesIterator(*other.__iterator);
    delete __iterator;
    __iterator = copy;
    return *this;
}

bool TextParaStyleSet::Iterator::operator==(const Iterator& other) const
{
    return *__iterator == *other.__iterator;
}

bool TextParaStyleSet::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator++()
{
    // Stepping a null iterator is skipped rather than passed to the engine.
    if (!__iterator->IsNull())
        __iterator->Next();
    return *this;
}

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator--()
{
    if (!__iterator->IsNull())
        __iterator->Previous();
    return *this;
}

bool TextParaStyleSet::Iterator::atEnd() const
{
    return __iterator->IsNull() || __iterator->IsDone();
}

std::unique_ptr<TextParaStyle> TextParaStyleSet::Iterator::style() const
{
    if (atEnd())
        return nullptr;
    return __textHandle<TextParaStyle>(
        orv::aip::__singleText<orv::aip::TextParaStyle>(__iterator->Item()));
}

int TextParaStyleSet::size() const
{
    // -1 marks an empty handle, apart from a set that holds zero styles.
    return __impl != nullptr ? __impl->size() : -1;
}

TextParaStyleSet::Iterator TextParaStyleSet::begin() const
{
    return Iterator(*this);
}

void TextParaStyleSet::showAllStyles() const
{
    if (__impl != nullptr)
        __impl->showAllStyles();
}

void TextParaStyleSet::showOnlyUnreferencedStyles() const
{
    if (__impl != nullptr)
        __impl->showOnlyUnreferencedStyles();
}

void TextParaStyleSet::showOnlyStylesReferencedIn(const TextRange& range) const
{
    // Both handles are checked, so the engine never gets a null range pointer.
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->showOnlyStylesReferencedIn(__accessImpl(range));
}

void TextParaStyleSet::moveStyleTo(const TextParaStyle& style, int position)
{
    if (__impl == nullptr || style.isEmpty())
        return;
    // The position goes to the engine as given, with no check here.
    __impl->moveStyleTo(__accessImpl(style), position);
}

} // namespace core
} // namespace orv
