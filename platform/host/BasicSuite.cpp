// "SP Basic Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <cstring>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kSPBasicSuite;

SPErr AcquireSuite(const char* name, int32_t version, const void** suite)
{
    SPErr err;
    Host* host = enter(kSuite, "AcquireSuite", err);
    return host == nullptr ? err : host->suites().acquire(name, version, suite);
}

SPErr ReleaseSuite(const char* name, int32_t version)
{
    SPErr err;
    Host* host = enter(kSuite, "ReleaseSuite", err);
    return host == nullptr ? err : host->suites().release(name, version);
}

// Needs no host, so it answers even when enter would fail. Two null tokens compare equal and one
// null against text does not; otherwise the strings compare by content, not by pointer.
SPBoolean IsEqual(const char* token1, const char* token2)
{
    if (token1 == nullptr || token2 == nullptr)
        return token1 == token2;
    return std::strcmp(token1, token2) == 0;
}

// Blocks come from the host's tracker, so FreeBlock and ReallocateBlock accept only pointers
// handed out through these calls.
SPErr AllocateBlock(size_t size, void** block)
{
    SPErr err;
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

// Fills the table's last slot and answers kSPUnimplementedError without entering the host.
SPErr Undefined()
{
    return kSPUnimplementedError;
}

} // namespace

// The initializer is positional: each function must sit where SPBasicSuite declares its field.
const SPBasicSuite gBasicSuite = {AcquireSuite, ReleaseSuite,    IsEqual,  AllocateBlock,
                                  FreeBlock,    ReallocateBlock, Undefined};

} // namespace host
} // namespace orv
