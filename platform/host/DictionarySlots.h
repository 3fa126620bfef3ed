// The entries of a simulated dictionary in the order of their first storing: each slot holds
// its key, its entry and the sequence number it was stored under, which iterators keep as
// their place.
//
// The slots lie in one array in sequence order, so that reading a small dictionary (a group
// record of three keys, read for every group on every rebuild of a panel) touches one block:
// a key is found by walking the slots, and past kScannedSlots by an index of keys kept beside
// them. A sequence number is found by a binary search.
//
// Rules: a key is in at most one slot; sequence numbers only grow; erasing keeps the order of
// the rest. The host's thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct _t_AIDictKeyOpaque;

namespace orv
{
namespace host
{

struct EntryRecord;

class DictionarySlots
{
public:
    struct Slot
    {
        const _t_AIDictKeyOpaque* key;
        EntryRecord* entry;
    };
    // The sequence number and the slot, as a map of sequence numbers would hold them.
    using value_type = std::pair<uint64_t, Slot>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = std::vector<value_type>::iterator;

    static constexpr size_t kScannedSlots = 16;

    bool empty() const { return __slots.empty(); }
    size_t size() const { return __slots.size(); }
    iterator begin() { return __slots.begin(); }
    iterator end() { return __slots.end(); }
    const_iterator begin() const { return __slots.begin(); }
    const_iterator end() const { return __slots.end(); }

    // The slot of the key; end() when the key has none.
    iterator findKey(const _t_AIDictKeyOpaque* key)
    {
        if (__slots.size() <= kScannedSlots)
            return std::find_if(__slots.begin(), __slots.end(),
                                [key](const value_type& slot) { return slot.second.key == key; });
        const auto indexed = __index.find(key);
        return indexed == __index.end() ? end() : find(indexed->second);
    }
    const_iterator findKey(const _t_AIDictKeyOpaque* key) const
    {
        return const_cast<DictionarySlots*>(this)->findKey(key);
    }

    // The slot stored under the sequence number; end() when there is none.
    iterator find(uint64_t sequence)
    {
        const iterator at = lower_bound(sequence);
        return at != end() && at->first == sequence ? at : end();
    }
    const_iterator find(uint64_t sequence) const
    {
        return const_cast<DictionarySlots*>(this)->find(sequence);
    }
    // The first slot stored under the sequence number or later.
    iterator lower_bound(uint64_t sequence)
    {
        return std::lower_bound(__slots.begin(), __slots.end(), sequence,
                                [](const value_type& slot, uint64_t s) { return slot.first < s; });
    }
    const_iterator lower_bound(uint64_t sequence) const
    {
        return const_cast<DictionarySlots*>(this)->lower_bound(sequence);
    }
    // The first slot stored after the sequence number.
    const_iterator upper_bound(uint64_t sequence) const
    {
        return std::upper_bound(__slots.begin(), __slots.end(), sequence,
                                [](uint64_t s, const value_type& slot) { return s < slot.first; });
    }

    // A new last slot for a key that has none.
    void append(const _t_AIDictKeyOpaque* key, EntryRecord* entry)
    {
        const uint64_t sequence = __nextSequence++;
        __slots.push_back(value_type(sequence, Slot{key, entry}));
        if (__slots.size() > kScannedSlots)
        {
            if (__index.empty())
                for (const value_type& slot : __slots)
                    __index.emplace(slot.second.key, slot.first);
            else
                __index.emplace(key, sequence);
        }
    }

    void erase(iterator slot)
    {
        if (!__index.empty())
            __index.erase(slot->second.key);
        __slots.erase(slot);
        if (__slots.size() <= kScannedSlots)
            __index.clear();
    }

    // Hands every slot over, leaving none (sequence numbers go on growing).
    std::vector<value_type> takeAll()
    {
        __index.clear();
        return std::exchange(__slots, {});
    }

private:
    std::vector<value_type> __slots;
    // Key to sequence number, kept only while there are more than kScannedSlots slots.
    std::unordered_map<const _t_AIDictKeyOpaque*, uint64_t> __index;
    uint64_t __nextSequence = 1;
};

} // namespace host
} // namespace orv
