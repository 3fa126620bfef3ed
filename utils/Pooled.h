// Class-wide block-pool allocation for records that are made and freed in great numbers (the
// records of a list's rows, thousands on every rebuild of a panel): a class that derives from
// Pooled<itself> takes its objects of its own size from the process-wide BlockPool of that
// size, so that they lie densely in the pool's chunks and never pass through the system
// allocator. Objects of another size (a derived class) come from the system allocator.
//
// The pool's rules hold: any thread, chunks kept for the process, and under AddressSanitizer
// every object goes through the system allocator.
#pragma once

#include "utils/BlockPool.h"

#include <cstddef>
#include <new>

namespace orv
{
namespace utils
{

template <class T> class Pooled
{
public:
    static void* operator new(std::size_t size)
    {
        return size == sizeof(T) ? BlockPool<sizeof(T), alignof(T)>::allocate()
                                 : ::operator new(size);
    }

    static void operator delete(void* pointer, std::size_t size) noexcept
    {
        if (size == sizeof(T))
            BlockPool<sizeof(T), alignof(T)>::deallocate(pointer);
        else
            ::operator delete(pointer);
    }

protected:
    Pooled() = default;
    ~Pooled() = default;
};

} // namespace utils
} // namespace orv
