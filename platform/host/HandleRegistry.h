// The host's objects that plug-ins name by opaque handles (notifiers, timers, menu items,
// documents …) live in registries of this kind: the handle is the object's address, and
// every lookup checks that the address names a live object of the registry, so that a stale
// or foreign handle is refused instead of followed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace orv
{
namespace host
{

template <class Record> class HandleRegistry
{
public:
    // Appends the record; the registry owns it.
    Record* add(std::unique_ptr<Record> record)
    {
        __records.push_back(std::move(record));
        return __records.back().get();
    }

    // The record a handle names, or null when it names none of this registry.
    Record* find(const void* handle) const
    {
        if (handle == nullptr)
            return nullptr;
        for (const auto& record : __records)
            if (record.get() == handle)
                return record.get();
        return nullptr;
    }

    // Deletes the record; false when the handle names none.
    bool remove(const void* handle)
    {
        auto it =
            std::find_if(__records.begin(), __records.end(),
                         [handle](const std::unique_ptr<Record>& r) { return r.get() == handle; });
        if (it == __records.end())
            return false;
        __records.erase(it);
        return true;
    }

    // Deletes every record the predicate picks.
    template <class Predicate> size_t removeIf(Predicate predicate)
    {
        size_t before = __records.size();
        __records.erase(std::remove_if(__records.begin(), __records.end(),
                                       [&](const std::unique_ptr<Record>& r)
                                       { return predicate(*r); }),
                        __records.end());
        return before - __records.size();
    }

    size_t size() const { return __records.size(); }
    Record* at(size_t index) const
    {
        return index < __records.size() ? __records[index].get() : nullptr;
    }
    // Position of a record in add order, or -1.
    long indexOf(const void* handle) const
    {
        for (size_t i = 0; i < __records.size(); ++i)
            if (__records[i].get() == handle)
                return static_cast<long>(i);
        return -1;
    }

    // A copy of the current records, for walks during which records may come or go.
    std::vector<Record*> snapshot() const
    {
        std::vector<Record*> out;
        out.reserve(__records.size());
        for (const auto& record : __records)
            out.push_back(record.get());
        return out;
    }

    void clear() { __records.clear(); }

private:
    std::vector<std::unique_ptr<Record>> __records;
};

} // namespace host
} // namespace orv
