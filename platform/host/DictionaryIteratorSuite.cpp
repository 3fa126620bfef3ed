// "AI Dictionary Iterator Suite" 1004.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <iterator>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIDictionaryIteratorSuite;

// Returns null with err left as enter set it when no host is entered, and sets kBadParameterErr
// itself when the handle names no live iterator.
IteratorRecord* iteratorOf(const char* function, AIDictionaryIterator iterator, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    IteratorRecord* record = host->dictionaries().findIterator(iterator);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr Release(AIDictionaryIterator iterator)
{
    SPErr err;
    Host* host = enterRelease(kSuite, Dictionaries::Kind::Iterator, iterator, err);
    if (host == nullptr)
        return err;
    // releaseIterator answers false for an iterator that is not live, which is reported as
    // kBadParameterErr.
    return host->dictionaries().releaseIterator(iterator) ? kNoErr : kBadParameterErr;
}

AIErr Copy(AIDictionaryIterator iterator, AIDictionaryIterator* copy)
{
    SPErr err;
    IteratorRecord* record = iteratorOf("Copy", iterator, err);
    if (record == nullptr)
        return err;
    if (copy == nullptr)
        return kBadParameterErr;
    *copy = Host::instance()
                ->dictionaries()
                .newIterator(record->dictionary, record->position)
                ->handle();
    return kNoErr;
}

AIBoolean IsEqual(AIDictionaryIterator a, AIDictionaryIterator b)
{
    SPErr err;
    IteratorRecord* first = iteratorOf("IsEqual", a, err);
    if (first == nullptr)
        return false;
    // The second iterator is looked up directly, so a dead or foreign b just makes the answer
    // false.
    IteratorRecord* second = Host::instance()->dictionaries().findIterator(b);
    return second != nullptr && first->dictionary == second->dictionary &&
           first->position == second->position;
}

AIBoolean AtEnd(AIDictionaryIterator iterator)
{
    SPErr err;
    IteratorRecord* record = iteratorOf("AtEnd", iterator, err);
    // A dead iterator reads as at the end, so a plug-in's loop over it stops.
    return record == nullptr || record->position == IteratorRecord::kEnd;
}

AIErr Next(AIDictionaryIterator iterator)
{
    SPErr err;
    IteratorRecord* record = iteratorOf("Next", iterator, err);
    if (record == nullptr)
        return err;
    if (record->position == IteratorRecord::kEnd)
        return kOutOfRangeErr;
    const auto& slots = record->dictionary->slots;
    // The search is by sequence number, so a place whose slot was deleted still moves on: with
    // slots 1, 3 and 5 and slot 3 deleted, position 3 goes to 5.
    auto next = slots.upper_bound(record->position);
    record->position = next == slots.end() ? IteratorRecord::kEnd : next->first;
    return kNoErr;
}

AIErr Prev(AIDictionaryIterator iterator)
{
    SPErr err;
    IteratorRecord* record = iteratorOf("Prev", iterator, err);
    if (record == nullptr)
        return err;
    const auto& slots = record->dictionary->slots;
    // The first slot at or after the place; the one before it is the previous entry.
    auto at = slots.lower_bound(record->position);
    // From the end, lower_bound(kEnd) gives end(), so the last slot becomes the place: with slots
    // 2 and 4, Prev moves to 4.
    if (at == slots.begin())
        return kOutOfRangeErr;
    record->position = std::prev(at)->first;
    return kNoErr;
}

AIDictKey GetKey(AIDictionaryIterator iterator)
{
    SPErr err;
    IteratorRecord* record = iteratorOf("GetKey", iterator, err);
    if (record == nullptr || record->position == IteratorRecord::kEnd)
        return nullptr;
    auto slot = record->dictionary->slots.find(record->position);
    // A place whose slot has been deleted has no key.
    return slot == record->dictionary->slots.end() ? nullptr : slot->second.key;
}

} // namespace

// The functions must stay in the order of the suite's fields.
const AIDictionaryIteratorSuite gDictionaryIteratorSuite = {Release, Copy, IsEqual, AtEnd,
                                                            Next,    Prev, GetKey};

} // namespace host
} // namespace orv
