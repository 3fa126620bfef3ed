// A process-wide pool of memory blocks of one size, for objects that are made and freed in great
// numbers (the nodes of a JSON document and the entries of their member tables): blocks are cut
// from chunks of many blocks, and a freed block goes on a free list, so that making and freeing
// one costs a few instructions instead of a trip through the system allocator.
//
// Rules:
// - One pool per block size and alignment (the template's arguments), shared by the process.
// - A block may be freed on any thread. Each thread keeps a free list of its own; a thread whose
//   list has grown to a few chunks' worth hands that list to a shared list, from which any
//   thread draws before it cuts a new chunk, so memory freed on one thread is used again on
//   another. Both lists know their last block, so handing a list on costs the same whatever
//   its length (walking it would bring every freed block back into the cache).
// - Chunks live as long as the process: the pool keeps what was in use at the busiest moment.
// - Under AddressSanitizer the program's pools take every block from the system allocator and
//   give it back there, so that the sanitizer sees the life of every object (a use after free, a
//   leak) as it would without the pool. A pool made with Pooled set pools all the same, so that
//   the pool's own lists are exercised under the sanitizers too (its tests).
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_BLOCK_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_BLOCK_POOL_BYPASS 1
#endif
#endif

namespace orv
{
namespace utils
{

// Whether the program's pools pool: everywhere but under AddressSanitizer.
#ifdef ORV_BLOCK_POOL_BYPASS
inline constexpr bool poolingBlocks = false;
#else
inline constexpr bool poolingBlocks = true;
#endif

// What every block pool shares: the count of blocks the calling thread has taken from the pools
// and not given back (blocks it freed that another thread took count against it), so that a
// test can see that an operation gave back every block it took.
class BlockPoolBalance
{
public:
    static long thread() { return tl_balance; }
    static void __took() { ++tl_balance; }
    static void __gaveBack() { --tl_balance; }

private:
    static inline thread_local long tl_balance = 0;
};

template <std::size_t Size, std::size_t Align = alignof(std::max_align_t),
          bool Pooled = poolingBlocks>
class BlockPool
{
    static_assert(Align > 0 && (Align & (Align - 1)) == 0, "the alignment is a power of two");

    struct FreeBlock
    {
        FreeBlock* next;
    };

public:
    static constexpr std::size_t alignment = Align < alignof(FreeBlock) ? alignof(FreeBlock) : Align;
    static constexpr std::size_t blockSize =
        ((Size < sizeof(FreeBlock) ? sizeof(FreeBlock) : Size) + alignment - 1) / alignment *
        alignment;
    // About 64 KiB a chunk, and never fewer than 16 blocks.
    static constexpr std::size_t blocksPerChunk =
        std::max<std::size_t>(16, (std::size_t{64} << 10) / blockSize);
    // A thread keeps at most this many free blocks for itself.
    static constexpr std::size_t threadKeeps = 4 * blocksPerChunk;

    static void* allocate()
    {
        BlockPoolBalance::__took();
        if constexpr (!Pooled)
            return ::operator new(blockSize, std::align_val_t(alignment));
        if (tl_free == nullptr)
            __refill();
        FreeBlock* block = tl_free;
        tl_free = block->next;
        --tl_count;
        // The next block is read when it is taken: start bringing it in now.
        __builtin_prefetch(tl_free, 1);
        return block;
    }

    static void deallocate(void* pointer) noexcept
    {
        if (pointer == nullptr)
            return;
        BlockPoolBalance::__gaveBack();
        if constexpr (!Pooled)
        {
            ::operator delete(pointer, std::align_val_t(alignment));
            return;
        }
        if (tl_count >= threadKeeps)
            __giveBack();
        FreeBlock* block = static_cast<FreeBlock*>(pointer);
        if (tl_free == nullptr)
            tl_last = block;
        block->next = tl_free;
        tl_free = block;
        ++tl_count;
    }

    // The chunks cut so far, across the process (for tests and figures).
    static std::size_t chunkCount()
    {
        Shared& shared = __shared();
        std::lock_guard<std::mutex> lock(shared.mutex);
        return shared.chunkCount;
    }

private:
    // A chunk begins with the link to the chunk cut before it, so that every chunk stays
    // reachable (a leak checker sees no leak in the pool itself).
    struct Chunk
    {
        Chunk* previous;
    };
    static constexpr std::size_t chunkHeader = (sizeof(Chunk) + alignment - 1) / alignment * alignment;

    struct Shared
    {
        std::mutex mutex;
        FreeBlock* free = nullptr;
        FreeBlock* last = nullptr;
        std::size_t count = 0;
        Chunk* chunks = nullptr;
        std::size_t chunkCount = 0;
    };

    // Made in static storage and never destroyed: a thread may free a block while the process
    // is already exiting. Taking no memory of the heap, the pool leaves a program's count of
    // its allocations alone.
    static Shared& __shared()
    {
        alignas(Shared) static unsigned char storage[sizeof(Shared)];
        static Shared* shared = new (storage) Shared();
        return *shared;
    }

    // Takes the shared list, or cuts a new chunk when it is empty.
    static void __refill()
    {
        Shared& shared = __shared();
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.free != nullptr)
        {
            tl_free = shared.free;
            tl_last = shared.last;
            tl_count = shared.count;
            shared.free = nullptr;
            shared.last = nullptr;
            shared.count = 0;
            return;
        }
        char* memory = static_cast<char*>(::operator new(
            chunkHeader + blockSize * blocksPerChunk, std::align_val_t(alignment)));
        Chunk* chunk = new (memory) Chunk{shared.chunks};
        shared.chunks = chunk;
        ++shared.chunkCount;
        char* blocks = memory + chunkHeader;
        FreeBlock* head = nullptr;
        tl_last = reinterpret_cast<FreeBlock*>(blocks + (blocksPerChunk - 1) * blockSize);
        for (std::size_t i = blocksPerChunk; i-- > 0;)
        {
            FreeBlock* block = reinterpret_cast<FreeBlock*>(blocks + i * blockSize);
            block->next = head;
            head = block;
        }
        tl_free = head;
        tl_count = blocksPerChunk;
    }

    // Hands the thread's whole list to the shared list, in front of what is there: the blocks
    // freed last are the first drawn again.
    static void __giveBack()
    {
        Shared& shared = __shared();
        std::lock_guard<std::mutex> lock(shared.mutex);
        tl_last->next = shared.free;
        if (shared.free == nullptr)
            shared.last = tl_last;
        shared.free = tl_free;
        shared.count += tl_count;
        tl_free = nullptr;
        tl_last = nullptr;
        tl_count = 0;
    }

    // Plain values, so that a thread's list needs no destructor (a block freed while the thread
    // ends, or the process exits, still finds it).
    static thread_local FreeBlock* tl_free;
    static thread_local FreeBlock* tl_last;
    static thread_local std::size_t tl_count;
};

template <std::size_t Size, std::size_t Align, bool Pooled>
thread_local typename BlockPool<Size, Align, Pooled>::FreeBlock*
    BlockPool<Size, Align, Pooled>::tl_free = nullptr;
template <std::size_t Size, std::size_t Align, bool Pooled>
thread_local typename BlockPool<Size, Align, Pooled>::FreeBlock*
    BlockPool<Size, Align, Pooled>::tl_last = nullptr;
template <std::size_t Size, std::size_t Align, bool Pooled>
thread_local std::size_t BlockPool<Size, Align, Pooled>::tl_count = 0;

// An allocator for node-based containers (std::map, std::set, std::list) whose nodes come from
// the block pool of their size; a request for more than one object goes to the system.
template <class T> class PoolAllocator
{
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n == 1)
            return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::allocate());
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    }

    void deallocate(T* pointer, std::size_t n) noexcept
    {
        if (n == 1)
            BlockPool<sizeof(T), alignof(T)>::deallocate(pointer);
        else
            ::operator delete(pointer, std::align_val_t(alignof(T)));
    }

    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const PoolAllocator<U>&) const noexcept { return false; }
};

// An allocator for strings whose buffers come from block pools of a few sizes (up to 256
// bytes; longer ones from the system), for text kept in great numbers (the names and strings of
// a JSON document).
template <class T> class SizedPoolAllocator
{
public:
    using value_type = T;

    SizedPoolAllocator() noexcept = default;
    template <class U> SizedPoolAllocator(const SizedPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(__allocate(n * sizeof(T))); }
    void deallocate(T* pointer, std::size_t n) noexcept { __deallocate(pointer, n * sizeof(T)); }

    template <class U> bool operator==(const SizedPoolAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const SizedPoolAllocator<U>&) const noexcept { return false; }

private:
    static constexpr std::size_t align = alignof(T) < 16 ? 16 : alignof(T);

    static void* __allocate(std::size_t bytes)
    {
        if (bytes <= 32)
            return BlockPool<32, align>::allocate();
        if (bytes <= 64)
            return BlockPool<64, align>::allocate();
        if (bytes <= 128)
            return BlockPool<128, align>::allocate();
        if (bytes <= 256)
            return BlockPool<256, align>::allocate();
        return ::operator new(bytes, std::align_val_t(align));
    }

    static void __deallocate(void* pointer, std::size_t bytes) noexcept
    {
        if (bytes <= 32)
            BlockPool<32, align>::deallocate(pointer);
        else if (bytes <= 64)
            BlockPool<64, align>::deallocate(pointer);
        else if (bytes <= 128)
            BlockPool<128, align>::deallocate(pointer);
        else if (bytes <= 256)
            BlockPool<256, align>::deallocate(pointer);
        else
            ::operator delete(pointer, std::align_val_t(align));
    }
};

} // namespace utils
} // namespace orv
