/*
 * Wraps a host-side set of tab stops in a value handle and adds an iterator over its stops. The
 * set follows the same acquire and release ownership as the other text handles, and its default
 * constructor makes a new engine set. An Iterator owns one heap ATE::ITabStopsIterator made by
 * iteratorOf in forward order: ++ calls Next, atEnd reports a null or finished iterator, and
 * tabStop wraps the current item into a host object and then a core handle. begin hands out such
 * an iterator, and a loop stops when atEnd turns true.
 */
#include "core/text/TextTabStopSet.h"

#include "aip/text/TextResults.h"
#include "aip/text/TextTabStop.h"
#include "aip/text/TextTabStopSet.h"
#include "core/text/TextHandles.h"
#include "core/text/TextTabStop.h"

namespace orv
{
namespace core
{

TextTabStopSet::TextTabStopSet()
    : __impl(__newTextObject<orv::aip::TextTabStopSet, ATE::ITabStops>())
{
}

TextTabStopSet::TextTabStopSet(const TextTabStopSet& other)
    : __impl(orv::aip::TextTabStopSet::acquire(other.__impl))
{
}

TextTabStopSet::TextTabStopSet(const orv::aip::TextTabStopSet& object)
    : __impl(orv::aip::TextTabStopSet::acquire(object.iTabStops().GetRef()))
{
}

TextTabStopSet::~TextTabStopSet()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextTabStopSet& TextTabStopSet::operator=(const TextTabStopSet& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextTabStopSet::acquire(other.__impl);
    return *this;
}

bool TextTabStopSet::operator==(const TextTabStopSet& other) const
{
    return __impl == other.__impl;
}

bool TextTabStopSet::operator!=(const TextTabStopSet& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ITabStops> TextTabStopSet::ateTabStopSet() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ITabStops>(new ATE::ITabStops(__impl->iTabStops()));
}

bool TextTabStopSet::isEmpty() const
{
    return __impl == nullptr;
}

TextTabStopSet __accessCtor(const orv::aip::TextTabStopSet& object)
{
    return TextTabStopSet(object);
}

orv::aip::TextTabStopSet* __accessImpl(const TextTabStopSet& handle)
{
    return handle.__impl;
}

namespace
{

// The engine iterator of a set; of a new, empty set for an empty handle (none without a
// plug-in).
ATE::ITabStopsIterator* iteratorOf(const TextTabStopSet& set)
{
    // A real set gives a forward iterator on its own engine stops.
    if (!set.isEmpty())
        return new ATE::ITabStopsIterator(__accessImpl(set)->iTabStops(), ATE::kForward);
    // For an empty handle a new set is made; if even that is empty, the default-constructed
    // iterator is null, so atEnd is true from the start.
    TextTabStopSet fresh;
    if (fresh.isEmpty())
        return new ATE::ITabStopsIterator();
    return new ATE::ITabStopsIterator(__accessImpl(fresh)->iTabStops(), ATE::kForward);
}

} // namespace

// Every constructor allocates __iterator, so the other members dereference it without a null
// check.
TextTabStopSet::Iterator::Iterator(const TextTabStopSet& set) : __iterator(iteratorOf(set)) {}

TextTabStopSet::Iterator::Iterator(const Iterator& other)
    : __iterator(new ATE::ITabStopsIterator(*other.__iterator))
{
}

TextTabStopSet::Iterator::~Iterator()
{
    delete __iterator;
    __iterator = nullptr;
}

TextTabStopSet::Iterator& TextTabStopSet::Iterator::operator=(const Iterator& other)
{
    if (this == &other)
        return *this;
    // The copy is made before the old iterator is deleted, so if copying throws, this iterator
    // keeps its old state.
    ATE::ITabStopsIterator* copy = new ATE::ITabStopsIterator(*other.__iterator);
    delete __iterator;
    __iterator = copy;
    return *this;
}

bool TextTabStopSet::Iterator::operator==(const Iterator& other) const
{
    return *__iterator == *other.__iterator;
}

bool TextTabStopSet::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

TextTabStopSet::Iterator& TextTabStopSet::Iterator::operator++()
{
    // A null iterator is left as it is, so advancing it does nothing.
    if (!__iterator->IsNull())
        __iterator->Next();
    return *this;
}

bool TextTabStopSet::Iterator::atEnd() const
{
    return __iterator->IsNull() || __iterator->IsDone();
}

std::unique_ptr<TextTabStop> TextTabStopSet::Iterator::tabStop() const
{
    if (atEnd())
        return nullptr;
    // __singleText turns the engine item into a host tab stop, which __textHandle then wraps for
    // the caller.
    return __textHandle<TextTabStop>(
        orv::aip::__singleText<orv::aip::TextTabStop>(__iterator->Item()));
}

int TextTabStopSet::size() const
{
    return __impl != nullptr ? __impl->size() : -1;
}

TextTabStopSet::Iterator TextTabStopSet::begin() const
{
    return Iterator(*this);
}

void TextTabStopSet::replaceOrAdd(const TextTabStop& tabStop)
{
    if (__impl == nullptr || tabStop.isEmpty())
        return;
    // The tab stop's raw host pointer is passed; whether it replaces a stop or is added is up to
    // the host set.
    __impl->replaceOrAdd(__accessImpl(tabStop));
}

std::unique_ptr<TextTabStop> TextTabStopSet::tabStop(int index) const
{
    // The index is forwarded unchecked.
    return __impl != nullptr ? __textHandle<TextTabStop>(__impl->tabStop(index)) : nullptr;
}

void TextTabStopSet::remove(int index)
{
    // The index is forwarded unchecked; an empty handle does nothing.
    if (__impl != nullptr)
        __impl->remove(index);
}

void TextTabStopSet::removeAll()
{
    if (__impl != nullptr)
        __impl->removeAll();
}

} // namespace core
} // namespace orv
