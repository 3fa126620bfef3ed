// The addresses of the live objects of one kind (layers, art, dictionaries, entries …). Every
// suite call that takes a handle asks one of these sets whether the handle names a live object,
// so that a stale or foreign handle is refused instead of followed; a rebuild of a large
// document asks them hundreds of thousands of times.
//
// An open-addressed table of addresses: the slots lie in one array whose size is a power of
// two, an address's home slot comes from a multiplicative hash, a collision takes the next free
// slot, and erasing moves the later addresses of the run back so that no tombstone is left. The
// table grows past half full and shrinks below an eighth, so a lookup touches one slot or two
// of one array, where a node-based set follows a bucket and a node.
//
// Rules: null is never stored. Iteration visits every address once, in no set order; the set
// must not change during it. The host's thread only; the set never owns the objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orv
{
namespace host
{

class AddressSet
{
public:
    AddressSet() = default;
    AddressSet(const AddressSet&) = delete;
    AddressSet& operator=(const AddressSet&) = delete;

    size_t size() const { return __size; }
    bool contains(const void* address) const
    {
        if (__size == 0 || address == nullptr)
            return false;
        for (size_t i = __home(address);; i = (i + 1) & __mask())
        {
            if (__slots[i] == address)
                return true;
            if (__slots[i] == nullptr)
                return false;
        }
    }
    // 1 when the address is in the set, as std::unordered_set answers.
    size_t count(const void* address) const { return contains(address) ? 1 : 0; }

    // Adds the address; false when it was there already or is null.
    bool insert(const void* address)
    {
        if (address == nullptr)
            return false;
        if (2 * (__size + 1) > __capacity)
            __rehash(__capacity == 0 ? kFirstCapacity : 2 * __capacity);
        size_t i = __home(address);
        for (; __slots[i] != nullptr; i = (i + 1) & __mask())
            if (__slots[i] == address)
                return false;
        __slots[i] = address;
        ++__size;
        return true;
    }

    // Removes the address; false when it was not there.
    bool erase(const void* address)
    {
        if (__size == 0 || address == nullptr)
            return false;
        size_t hole = __home(address);
        while (__slots[hole] != address)
        {
            if (__slots[hole] == nullptr)
                return false;
            hole = (hole + 1) & __mask();
        }
        // Every later address of the run whose home does not lie between the hole and itself
        // (cyclically) moves into the hole, so that a lookup never stops short of it.
        for (size_t i = (hole + 1) & __mask(); __slots[i] != nullptr; i = (i + 1) & __mask())
        {
            const size_t home = __home(__slots[i]);
            if (((i - home) & __mask()) >= ((i - hole) & __mask()))
            {
                __slots[hole] = __slots[i];
                hole = i;
            }
        }
        __slots[hole] = nullptr;
        --__size;
        if (__capacity > kFirstCapacity && 8 * __size < __capacity)
            __rehash(__capacity / 2);
        return true;
    }

    void clear()
    {
        __slots.reset();
        __capacity = 0;
        __size = 0;
    }

    // Walks the stored addresses of the slot array, skipping its free slots.
    class const_iterator
    {
    public:
        const_iterator(const void* const* slot, const void* const* end) : __slot(slot), __end(end)
        {
            __skipFree();
        }
        const void* operator*() const { return *__slot; }
        const_iterator& operator++()
        {
            ++__slot;
            __skipFree();
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return __slot != other.__slot; }

    private:
        void __skipFree()
        {
            while (__slot != __end && *__slot == nullptr)
                ++__slot;
        }
        const void* const* __slot;
        const void* const* __end;
    };
    const_iterator begin() const
    {
        return const_iterator(__slots.get(), __slots.get() + __capacity);
    }
    const_iterator end() const
    {
        return const_iterator(__slots.get() + __capacity, __slots.get() + __capacity);
    }

private:
    static constexpr size_t kFirstCapacity = 64;

    size_t __mask() const { return __capacity - 1; }

    // Objects are aligned allocations: the low bits of an address say little, so the product's
    // high bits choose the slot.
    size_t __home(const void* address) const
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & __mask();
    }

    void __rehash(size_t capacity)
    {
        std::unique_ptr<const void*[]> old = std::move(__slots);
        const size_t oldCapacity = __capacity;
        __slots.reset(new const void*[capacity]());
        __capacity = capacity;
        for (size_t j = 0; j < oldCapacity; ++j)
        {
            if (old[j] == nullptr)
                continue;
            size_t i = __home(old[j]);
            while (__slots[i] != nullptr)
                i = (i + 1) & __mask();
            __slots[i] = old[j];
        }
    }

    std::unique_ptr<const void*[]> __slots;
    size_t __capacity = 0;
    size_t __size = 0;
};

} // namespace host
} // namespace orv
