#include "JsonTestSupport.h"

#include "utils/BlockPool.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> g_live{0};
}

namespace jsontest
{

long liveAllocations()
{
    // Nodes and member entries come from block pools, whose blocks the pools count.
    return g_live.load() + orv::utils::BlockPoolBalance::thread();
}

} // namespace jsontest

// The program's global allocation functions: every block goes through here.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    ++g_live;
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    --g_live;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}
