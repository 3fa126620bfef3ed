// A registry keyed by host handle (a pointer the host hands out), for the records of handles
// that are made and dropped by the thousand: every member of a layer group is resolved through
// a handle on its art and one on its layer, and every group is read through a wrapper of its
// host dictionary, each found, added and erased here on every click.
//
// An open-addressed table: the entries lie in one array whose size is a power of two, a key's
// home slot comes from a multiplicative hash of the pointer, a collision takes the next free
// slot, and erasing moves the later entries of the run back so that no tombstone is left. The
// table grows past half full and shrinks below an eighth, so a lookup touches a slot or two.
//
// Rules: the null key is never stored (it marks a free slot; a handle bound to nothing is never
// registered). The table never owns the values. There is no order and no iteration: the
// registry answers find, insert and erase, and its size. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orv
{
namespace utils
{

template <class K, class V> class HandleRegistry
{
    static_assert(sizeof(K) <= sizeof(std::uintptr_t), "keys are host handles");

public:
    HandleRegistry() = default;
    HandleRegistry(const HandleRegistry&) = delete;
    HandleRegistry& operator=(const HandleRegistry&) = delete;

    bool empty() const { return __size == 0; }
    size_t size() const { return __size; }

    // Copies the value of the key into value; false, and value untouched, when it is absent.
    bool find(K key, V& value) const
    {
        if (__size == 0 || key == K())
            return false;
        for (size_t i = __home(key);; i = (i + 1) & __mask())
        {
            const Slot& slot = __slots[i];
            if (slot.key == key)
            {
                value = slot.value;
                return true;
            }
            if (slot.key == K())
                return false;
        }
    }

    // Adds the entry when the key is absent and answers true; a present key keeps its value
    // (false). The null key is refused.
    bool insert(K key, V value)
    {
        if (key == K())
            return false;
        if (2 * (__size + 1) > __capacity)
            __rehash(__capacity == 0 ? kFirstCapacity : 2 * __capacity);
        size_t i = __home(key);
        for (; __slots[i].key != K(); i = (i + 1) & __mask())
            if (__slots[i].key == key)
                return false;
        __slots[i].key = key;
        __slots[i].value = value;
        ++__size;
        return true;
    }

    // Removes the key's entry; false when it is absent.
    bool erase(K key)
    {
        if (__size == 0 || key == K())
            return false;
        size_t hole = __home(key);
        while (__slots[hole].key != key)
        {
            if (__slots[hole].key == K())
                return false;
            hole = (hole + 1) & __mask();
        }
        // Every later entry of the run whose home does not lie between the hole and itself
        // (cyclically) moves into the hole, so that a lookup never stops short of it.
        for (size_t i = (hole + 1) & __mask(); __slots[i].key != K(); i = (i + 1) & __mask())
        {
            const size_t home = __home(__slots[i].key);
            if (((i - home) & __mask()) >= ((i - hole) & __mask()))
            {
                __slots[hole] = __slots[i];
                hole = i;
            }
        }
        __slots[hole] = Slot();
        --__size;
        if (__capacity > kFirstCapacity && 8 * __size < __capacity)
            __rehash(__capacity / 2);
        return true;
    }

private:
    struct Slot
    {
        K key = K();
        V value = V();
    };

    static constexpr size_t kFirstCapacity = 64;

    size_t __mask() const { return __capacity - 1; }

    // Handles are aligned allocations: the low bits say little, so the product's high bits
    // choose the slot.
    size_t __home(K key) const
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & __mask();
    }

    void __rehash(size_t capacity)
    {
        std::unique_ptr<Slot[]> old = std::move(__slots);
        const size_t oldCapacity = __capacity;
        __slots.reset(new Slot[capacity]);
        __capacity = capacity;
        for (size_t j = 0; j < oldCapacity; ++j)
        {
            if (old[j].key == K())
                continue;
            size_t i = __home(old[j].key);
            while (__slots[i].key != K())
                i = (i + 1) & __mask();
            __slots[i] = old[j];
        }
    }

    std::unique_ptr<Slot[]> __slots;
    size_t __capacity = 0;
    size_t __size = 0;
};

} // namespace utils
} // namespace orv
