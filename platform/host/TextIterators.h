// The suite functions of the engine's iterators over lists of objects (TextListIteratorObject):
// the position is the iterator object's, so copies of a wrapper step together. Item answers
// the object at the position (a new reference) and kOutOfRange past the end.
#pragma once

#include "platform/host/TextModel.h"
#include "platform/host/TextSupport.h"

namespace orv
{
namespace host
{

// Shared entry of the iterator functions: host comes back through the reference so the caller can
// pass it on, err holds textEnter's error when the call is refused, and a reference that names no
// live iterator of Kind gives kBadParameter.
template <TextKind Kind, class Ref>
TextListIteratorObject* listIterator(Host*& host, Ref ref, const char* function, ATE::ATEErr& err)
{
    host = textEnter(Kind, function, err);
    if (host == nullptr)
        return nullptr;
    TextListIteratorObject* iterator = host->text().find<TextListIteratorObject>(ref, Kind);
    if (iterator == nullptr)
        err = ATE::kBadParameter;
    return iterator;
}

template <TextKind Kind, class Ref> ATE::ATEErr listIsNotDone(Ref ref, bool* notDone)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "IsNotDone", err);
    return self == nullptr ? err : textValue(host, Kind, "IsNotDone", !self->done(), notDone);
}

template <TextKind Kind, class Ref> ATE::ATEErr listIsDone(Ref ref, bool* done)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "IsDone", err);
    return self == nullptr ? err : textValue(host, Kind, "IsDone", self->done(), done);
}

template <TextKind Kind, class Ref> ATE::ATEErr listIsEmpty(Ref ref, bool* empty)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "IsEmpty", err);
    return self == nullptr ? err : textValue(host, Kind, "IsEmpty", self->items.empty(), empty);
}

template <TextKind Kind, class Ref> ATE::ATEErr listNext(Ref ref)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "Next", err);
    if (self == nullptr)
        return err;
    // The position never rises above items.size(); Next at that bound does nothing and still
    // answers kNoError.
    if (self->position < static_cast<int32_t>(self->items.size()))
        ++self->position;
    return ATE::kNoError;
}

template <TextKind Kind, class Ref> ATE::ATEErr listPrevious(Ref ref)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "Previous", err);
    if (self == nullptr)
        return err;
    // The position never falls below -1; Previous at -1 does nothing and still answers kNoError.
    if (self->position >= 0)
        --self->position;
    return ATE::kNoError;
}

template <TextKind Kind, class Ref, class ItemRef> ATE::ATEErr listItem(Ref ref, ItemRef* item)
{
    ATE::ATEErr err;
    Host* host;
    TextListIteratorObject* self = listIterator<Kind>(host, ref, "Item", err);
    if (self == nullptr)
        return err;
    // When done() reports true the answer is kOutOfRange and *item is not written; only a position
    // that done() lets through is used as an index below.
    if (self->done())
        return ATE::kOutOfRange;
    // textAnswer hands the item out, so each call to Item gives the caller a new reference to
    // release.
    return textAnswer(host, Kind, "Item", self->items[static_cast<size_t>(self->position)], item);
}

// The table of a forward iterator (IsNotDone, Next, Item).
template <class Suite, TextKind Kind, class Ref, class ItemRef> Suite listIteratorTable()
{
    // Only the forward members are set; IsDone, IsEmpty and Previous stay null in this table even
    // though their templates exist.
    Suite table = {};
    table.AddRef = textAddRef<Kind, Ref>;
    table.Release = textRelease<Kind, Ref>;
    table.IsNotDone = listIsNotDone<Kind, Ref>;
    table.Next = listNext<Kind, Ref>;
    table.Item = listItem<Kind, Ref, ItemRef>;
    return table;
}

} // namespace host
} // namespace orv
