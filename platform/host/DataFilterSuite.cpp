// "AI Data Filter Suite": memory streams.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <algorithm>
#include <cstring>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIDataFilterSuite;

// A new memory filter starts with no bytes and its read position at 0.
AIErr NewMemoryDataFilter(AIDataFilter** filter)
{
    SPErr err;
    Host* host = enter(kSuite, "NewMemoryDataFilter", err);
    if (host == nullptr)
        return err;
    if (filter == nullptr)
        return kBadParameterErr;
    *filter = host->dataFilters().create(std::string(), size_t(0));
    return kNoErr;
}

AIErr WriteDataFilter(AIDataFilter* filter, const void* bytes, size_t count)
{
    SPErr err;
    Host* host = enter(kSuite, "WriteDataFilter", err);
    if (host == nullptr)
        return err;
    AIDataFilter* found = host->dataFilters().find(filter);
    // Null bytes are accepted only with a count of 0. Writes always append at the end, whatever
    // has been read.
    if (found == nullptr || (bytes == nullptr && count > 0))
        return kBadParameterErr;
    found->bytes.append(static_cast<const char*>(bytes), count);
    return kNoErr;
}

AIErr ReadDataFilter(AIDataFilter* filter, void* buffer, size_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "ReadDataFilter", err);
    if (host == nullptr)
        return err;
    AIDataFilter* found = host->dataFilters().find(filter);
    // count is in and out: capacity on entry, bytes copied on return. For example, with 10 bytes
    // written and 4 read, asking for 8 gives available 6, so taken is 6, count becomes 6 and the
    // position reaches 10. The next read then answers 0 bytes and kNoErr.
    if (found == nullptr || count == nullptr || (buffer == nullptr && *count > 0))
        return kBadParameterErr;
    const size_t available = found->bytes.size() - found->readPosition;
    const size_t taken = std::min(*count, available);
    if (taken > 0)
        std::memcpy(buffer, found->bytes.data() + found->readPosition, taken);
    found->readPosition += taken;
    *count = taken;
    return kNoErr;
}

AIErr DisposeDataFilter(AIDataFilter* filter)
{
    SPErr err;
    Host* host = enter(kSuite, "DisposeDataFilter", err);
    if (host == nullptr)
        return err;
    // An unknown or already disposed filter answers kBadParameterErr.
    return host->dataFilters().destroy(filter) ? kNoErr : kBadParameterErr;
}

} // namespace

const AIDataFilterSuite gDataFilterSuite = {NewMemoryDataFilter, WriteDataFilter, ReadDataFilter,
                                            DisposeDataFilter};

} // namespace host
} // namespace orv
