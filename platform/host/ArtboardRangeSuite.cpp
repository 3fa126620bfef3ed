// "AI Artboard Range Suite" 1004: walking the artboard ranges messages carry.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIArtboardRangeSuite;

// Starts a walk of a known range at its first index. The iterator is created only after the range
// and the out-parameter both check out, so a failed call allocates nothing.
AIErr Begin(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "Begin", err);
    if (host == nullptr)
        return err;
    _t_AIArtboardRangeOpaque* found = host->artboardRanges().find(range);
    if (found == nullptr || iterator == nullptr)
        return kBadParameterErr;
    *iterator = host->artboardRangeIterators().create(found, size_t(0));
    return kNoErr;
}

// A range given up while an iterator walks it ends the walk.
AIErr Next(AIArtboardRangeIterator iterator, int32_t* index)
{
    SPErr err;
    Host* host = enter(kSuite, "Next", err);
    if (host == nullptr)
        return err;
    _t_AIArtboardRangeIterator* found = host->artboardRangeIterators().find(iterator);
    if (found == nullptr || index == nullptr)
        return kBadParameterErr;
    // The iterator keeps only a pointer to its range, so the range's life is checked before its
    // indices are read. A dead range and a finished walk answer the same error.
    if (!host->artboardRanges().contains(found->range) ||
        found->next >= found->range->indices.size())
        return kOutOfRangeErr;
    *index = found->range->indices[found->next++];
    return kNoErr;
}

AIErr DisposeIterator(AIArtboardRangeIterator iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "DisposeIterator", err);
    if (host == nullptr)
        return err;
    return host->artboardRangeIterators().destroy(iterator) ? kNoErr : kBadParameterErr;
}

} // namespace

// The initializer is positional, so the order must follow the suite struct's fields.
const AIArtboardRangeSuite gArtboardRangeSuite = {Begin, Next, DisposeIterator};

} // namespace host
} // namespace orv
