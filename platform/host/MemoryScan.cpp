#include "platform/host/MemoryScan.h"

#include "platform/cocoa/Census.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>

// The sanitizer allocator's own interface (its header is not shipped with this compiler).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace orv
{
namespace host
{

#if defined(__SANITIZE_ADDRESS__)

namespace
{

// How many owned blocks deep a holder is followed, and the largest block read whole: larger ones
// are pictures and texts, not holders.
const int kDepth = 6;
const size_t kLargestBlock = 1 << 20;

struct Target
{
    uintptr_t first;
    uintptr_t last;
    std::string what;
};


class Scan
{
public:
    Scan(std::vector<Target> targets, std::unordered_set<uintptr_t> objects,
         std::vector<std::pair<uintptr_t, uintptr_t>> notFollowed)
        : __targets(std::move(targets)), __objects(std::move(objects)),
          __notFollowed(std::move(notFollowed))
    {
        std::sort(__targets.begin(), __targets.end(),
                  [](const Target& a, const Target& b) { return a.first < b.first; });
    }

    void holder(const cocoa::Object* object)
    {
        void* start = nullptr;
        size_t size = 0;
        char name[8];
        const char* kind = __asan_locate_address(const_cast<cocoa::Object*>(object), name,
                                                 sizeof name, &start, &size);
        // Only an object that is a heap block of its own is read whole: another (a static, a
        // member of something bigger) has no length the allocator knows.
        if (kind == nullptr || std::strcmp(kind, "heap") != 0 || start != object)
            return;
        __holder = object;
        __visited.clear();
        __block(reinterpret_cast<uintptr_t>(start), size, 0, "");
    }

    std::vector<std::string> found;

private:
    const Target* __targetHolding(uintptr_t value) const
    {
        auto it = std::upper_bound(__targets.begin(), __targets.end(), value,
                                   [](uintptr_t v, const Target& t) { return v < t.first; });
        if (it == __targets.begin())
            return nullptr;
        --it;
        return value < it->last ? &*it : nullptr;
    }

    void __block(uintptr_t first, size_t size, int depth, const std::string& path)
    {
        if (size > kLargestBlock)
            return;
        for (uintptr_t at = (first + 7) & ~uintptr_t(7); at + sizeof(uintptr_t) <= first + size;
             at += sizeof(uintptr_t))
        {
            // The unused tail of a vector and what was freed are marked: a word there is stale.
            if (__asan_region_is_poisoned(reinterpret_cast<void*>(at), sizeof(uintptr_t)) !=
                nullptr)
                continue;
            uintptr_t value;
            std::memcpy(&value, reinterpret_cast<const void*>(at), sizeof value);
            if (value < 4096)
                continue;
            const std::string where = path + "+" + std::to_string(at - first);
            if (const Target* target = __targetHolding(value))
            {
                found.push_back(cocoa::Census::className(__holder) + " at " + where + " holds an address in " +
                                target->what);
                continue;
            }
            if (depth >= kDepth || __objects.count(value) != 0 || __ignored(value) ||
                !__visited.insert(value).second)
                continue;
            const void* block = reinterpret_cast<const void*>(value);
            if (__sanitizer_get_ownership(block) == 0)
                continue;
            __block(value, __sanitizer_get_allocated_size(block), depth + 1, where + " ->");
        }
    }

    bool __ignored(uintptr_t value) const
    {
        for (const auto& range : __notFollowed)
            if (value >= range.first && value < range.second)
                return true;
        return false;
    }

    std::vector<Target> __targets;
    const std::unordered_set<uintptr_t> __objects;
    // The census's own records, which name every object: never a holder's.
    const std::vector<std::pair<uintptr_t, uintptr_t>> __notFollowed;
    std::unordered_set<uintptr_t> __visited;
    const cocoa::Object* __holder = nullptr;
};

} // namespace

bool MemoryScan::available()
{
    return true;
}

std::vector<std::string> MemoryScan::find(const std::vector<const cocoa::Object*>& objects,
                                          const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges)
{
    std::vector<Target> targets;
    for (const cocoa::Object* object : objects)
    {
        void* start = nullptr;
        size_t size = 0;
        char name[8];
        const char* kind = __asan_locate_address(const_cast<cocoa::Object*>(object), name,
                                                 sizeof name, &start, &size);
        const uintptr_t first = reinterpret_cast<uintptr_t>(object);
        if (kind != nullptr && std::strcmp(kind, "heap") == 0 && start == object)
            targets.push_back(Target{first, first + size, "an object that survived the close"});
        else
            targets.push_back(
                Target{first, first + sizeof(void*), "an object that survived the close"});
    }
    for (const auto& range : ranges)
        targets.push_back(Target{range.first, range.second, "the closed code"});
    std::unordered_set<uintptr_t> census;
    for (const cocoa::Census::Entry& entry : cocoa::Census::entries())
        census.insert(reinterpret_cast<uintptr_t>(entry.object));
    Scan scan(std::move(targets), std::move(census), cocoa::Census::__recordMemory());
    const cocoa::HeldObjects everyone = cocoa::Census::gather();
    for (const cocoa::Object* holder : everyone)
        scan.holder(holder);
    return scan.found;
}

#else

bool MemoryScan::available()
{
    return false;
}

std::vector<std::string> MemoryScan::find(const std::vector<const cocoa::Object*>&,
                                          const std::vector<std::pair<uintptr_t, uintptr_t>>&)
{
    return {};
}

#endif

} // namespace host
} // namespace orv
