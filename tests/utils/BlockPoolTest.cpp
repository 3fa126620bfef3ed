// The block pool: blocks are whole and apart, freed blocks are used again on the thread that
// freed them and, past a thread's share, on any other thread, and the balance of each thread
// comes back to where it was. The pool under test pools in every build, the sanitizers' too,
// where the program's own pools leave every block to the system allocator.
#include "utils/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orv
{
namespace utils
{
namespace
{

// A size no other code of this program pools, pooled in every build.
using Pool = BlockPool<104, 8, true>;

std::vector<void*> take(std::size_t count)
{
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(Pool::allocate());
    return blocks;
}

void giveBack(const std::vector<void*>& blocks)
{
    for (void* block : blocks)
        Pool::deallocate(block);
}

TEST(BlockPool, BlocksAreAlignedWholeAndApart)
{
    const long balance = BlockPoolBalance::thread();
    std::vector<void*> blocks = take(3 * Pool::blocksPerChunk);
    EXPECT_EQ(BlockPoolBalance::thread(), balance + static_cast<long>(blocks.size()));
    std::set<std::uintptr_t> starts;
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(blocks[i]);
        EXPECT_EQ(start % Pool::alignment, 0u);
        starts.insert(start);
        std::memset(blocks[i], static_cast<int>(i & 0xFF), 104);
    }
    // No two blocks overlap: each still holds its own pattern.
    ASSERT_EQ(starts.size(), blocks.size());
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
        EXPECT_GE(*std::next(it) - *it, 104u);
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_EQ(bytes[0], i & 0xFF);
        EXPECT_EQ(bytes[103], i & 0xFF);
    }
    giveBack(blocks);
    EXPECT_EQ(BlockPoolBalance::thread(), balance);
}

TEST(BlockPool, FreedBlocksAreUsedAgainBeforeAChunkIsCut)
{
    giveBack(take(2 * Pool::blocksPerChunk));
    const std::size_t chunks = Pool::chunkCount();
    for (int round = 0; round < 50; ++round)
        giveBack(take(2 * Pool::blocksPerChunk));
    EXPECT_EQ(Pool::chunkCount(), chunks);
}

TEST(BlockPool, BlocksFreedOnOneThreadServeAnother)
{
    // A worker makes a document's worth of blocks; this thread frees them, keeping only its
    // share, and a second worker is served from what it handed on.
    const std::size_t count = 8 * Pool::blocksPerChunk;
    std::vector<void*> made;
    std::thread([&made, count] { made = take(count); }).join();
    const std::size_t chunks = Pool::chunkCount();
    const long balance = BlockPoolBalance::thread();
    giveBack(made);
    EXPECT_EQ(BlockPoolBalance::thread(), balance - static_cast<long>(count));

    std::vector<void*> again;
    std::thread([&again, count] { again = take(count - Pool::threadKeeps); }).join();
    EXPECT_EQ(Pool::chunkCount(), chunks);
    giveBack(again);
}

TEST(BlockPool, TheProgramsPoolsPoolExceptUnderAddressSanitizer)
{
    // Blocks of the program's pools are objects of their own where the sanitizer watches.
    using ProgramPool = BlockPool<120, 8>;
    ProgramPool::deallocate(ProgramPool::allocate());
#ifdef ORV_BLOCK_POOL_BYPASS
    EXPECT_EQ(ProgramPool::chunkCount(), 0u);
#else
    EXPECT_GE(ProgramPool::chunkCount(), 1u);
#endif
}

TEST(BlockPool, AllocatorServesNodeContainersFromThePool)
{
    const long balance = BlockPoolBalance::thread();
    {
        std::map<std::string, int, std::less<std::string>,
                 PoolAllocator<std::pair<const std::string, int>>>
            table;
        for (int i = 0; i < 1000; ++i)
            table.emplace(std::to_string(i), i);
        EXPECT_EQ(BlockPoolBalance::thread(), balance + 1000);
        EXPECT_EQ(table.at("999"), 999);
        // A request for several objects at once goes to the system.
        std::vector<int, PoolAllocator<int>> run(100, 7);
        EXPECT_EQ(BlockPoolBalance::thread(), balance + 1000);
        EXPECT_EQ(run[99], 7);
    }
    EXPECT_EQ(BlockPoolBalance::thread(), balance);
}

} // namespace
} // namespace utils
} // namespace orv
