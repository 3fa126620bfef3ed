// "SP Blocks Suite": the same blocks as the basic suite's.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// The suite name each function here passes to enter, beside its own name.
const char* const kSuite = kSPBlocksSuite;

SPErr AllocateBlock(size_t size, void** block)
{
    SPErr err;
    // With no host, enter's error is returned as it is and no block is touched; otherwise the call
    // goes to the host's one Blocks.
    Host* host = enter(kSuite, "AllocateBlock", err);
    return host == nullptr ? err : host->blocks().allocate(size, block);
}

SPErr FreeBlock(void* block)
{
    SPErr err;
    Host* host = enter(kSuite, "FreeBlock", err);
    return host == nullptr ? err : host->blocks().free(block);
}

SPErr ReallocateBlock(void* block, size_t newSize, void** newBlock)
{
    SPErr err;
    Host* host = enter(kSuite, "ReallocateBlock", err);
    return host == nullptr ? err : host->blocks().reallocate(block, newSize, newBlock);
}

SPErr GetBlockSize(void* block, size_t* size)
{
    SPErr err;
    Host* host = enter(kSuite, "GetBlockSize", err);
    return host == nullptr ? err : host->blocks().size(block, size);
}

} // namespace

// Aggregate initialisation fills SPBlocksSuite's fields by position, so these functions must stay
// in the order of its fields.
const SPBlocksSuite gBlocksSuite = {AllocateBlock, FreeBlock, ReallocateBlock, GetBlockSize};

} // namespace host
} // namespace orv
