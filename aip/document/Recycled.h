// Class-wide recycling of the blocks of the small objects that handles on art and layers make
// and drop by the thousand (a layer group resolves every member through several of them on
// each click): a class that derives from Recycled<itself> keeps up to Keep freed blocks of its
// own size and hands them out again before it asks the allocator. Blocks of another size (a
// derived class) go to the allocator as usual.
//
// Main thread only, like the classes that use it. With AddressSanitizer every block goes to
// the allocator, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef ORV_RECYCLE_BLOCKS
#define ORV_RECYCLE_BLOCKS 1
#endif

namespace orv
{
namespace aip
{

template <class T, std::size_t Keep = 64> class Recycled
{
public:
    static void* operator new(std::size_t size)
    {
        if (ORV_RECYCLE_BLOCKS && size == sizeof(T) && !__closed && __shelf.kept > 0)
            return __shelf.blocks[--__shelf.kept];
        return ::operator new(size);
    }

    static void operator delete(void* block, std::size_t size)
    {
        if (block == nullptr)
            return;
        if (ORV_RECYCLE_BLOCKS && size == sizeof(T) && !__closed && __shelf.kept < Keep)
        {
            __shelf.blocks[__shelf.kept++] = block;
            return;
        }
        ::operator delete(block);
    }

protected:
    Recycled() = default;
    ~Recycled() = default;

private:
    // The kept blocks go back to the allocator when the module that holds them is unloaded;
    // objects that die later (in other static destructors) go straight to the allocator.
    struct Shelf
    {
        ~Shelf()
        {
            __closed = true;
            while (kept > 0)
                ::operator delete(blocks[--kept]);
        }

        void* blocks[Keep] = {};
        std::size_t kept = 0;
    };

    static inline Shelf __shelf;
    static inline bool __closed = false;
};

} // namespace aip
} // namespace orv
