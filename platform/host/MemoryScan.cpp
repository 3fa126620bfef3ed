#include "platform/host/MemoryScan.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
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

// How many owned blocks deep a word that no member declares is followed, and the largest block
// read whole: larger ones are pictures and texts, not holders.
const int kDepth = 6;
const size_t kLargestBlock = 1 << 20;

struct Target
{
    uintptr_t first;
    uintptr_t last;
    std::string what;
};

class Targets
{
public:
    explicit Targets(std::vector<Target> targets) : __targets(std::move(targets))
    {
        std::sort(__targets.begin(), __targets.end(),
                  [](const Target& a, const Target& b) { return a.first < b.first; });
    }
    const Target* holding(uintptr_t value) const
    {
        auto it = std::upper_bound(__targets.begin(), __targets.end(), value,
                                   [](uintptr_t v, const Target& t) { return v < t.first; });
        if (it == __targets.begin())
            return nullptr;
        --it;
        return value < it->last ? &*it : nullptr;
    }

private:
    std::vector<Target> __targets;
};

// The heap block that begins at the address, and its length; false for anything else (a static,
// a member of something bigger, a block that begins elsewhere). The allocator is asked, not the
// sanitizer's description of the address, which for a static reads what it kept of the globals
// of every module ever loaded, closed ones too.
bool heapBlockAt(const void* address, size_t& size)
{
    if (!__sanitizer_get_ownership(address))
        return false;
    size = __sanitizer_get_allocated_size(address);
    return true;
}

// The module that holds the address (where its first segment begins), or null.
const void* moduleOf(const void* address)
{
    Dl_info info;
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// The name of a member in a class's list of names ("__a, Layout::identity(__b), __c").
std::string memberName(const char* names, int index)
{
    if (index < 0 || names == nullptr)
        return "(its table)";
    const char* at = names;
    for (int i = 0; i < index && at != nullptr; ++i)
    {
        // Commas inside a call's parentheses belong to it.
        int depth = 0;
        while (*at != '\0' && (depth > 0 || *at != ','))
        {
            depth += *at == '(' ? 1 : *at == ')' ? -1 : 0;
            ++at;
        }
        at = *at == ',' ? at + 1 : nullptr;
    }
    if (at == nullptr)
        return "(a member)";
    std::string name;
    int depth = 0;
    while (*at != '\0' && (depth > 0 || *at != ','))
    {
        depth += *at == '(' ? 1 : *at == ')' ? -1 : 0;
        name += *at++;
    }
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first);
    const size_t open = name.find('(');
    if (open != std::string::npos && name.back() == ')')
        name = name.substr(open + 1, name.size() - open - 2);
    return name;
}

// Reads a library object's memory by the layout its classes declare (cocoa/Layout.h): each link
// whose address lies in a target is found, named by the member that holds it. A whole word of
// the library's part that no member declares is a member its class forgot: it is read as a
// word, and a heap block it points to is followed, a few blocks deep. Past the library's part,
// what a class outside the library adds is read word by word, and not followed: the library
// cannot know its types.
class Walk : public cocoa::Layout
{
public:
    Walk(const Targets& targets, std::unordered_set<uintptr_t> objects,
         std::vector<std::pair<uintptr_t, uintptr_t>> notFollowed)
        : __targets(targets), __objects(std::move(objects)), __notFollowed(std::move(notFollowed))
    {
    }

    void holder(const cocoa::Object* object)
    {
        __holder = object;
        __frames.clear();
        __frames.push_back(Frame(reinterpret_cast<uintptr_t>(object)));
        object->__layout(*this);
        Frame top = std::move(__frames.back());
        __frames.clear();
        __gaps(top);
        size_t size = 0;
        if (!heapBlockAt(object, size))
            return;
        // A class of the library declares all it is; one that declares less leaves a part of
        // itself unread by type.
        const void* table;
        std::memcpy(&table, object, sizeof table);
        if (size > top.extent && cocoa::Layout::isTheLibrarys(table))
            found.push_back(cocoa::Census::className(object) + " declares " +
                            std::to_string(top.extent) + " of its " + std::to_string(size) +
                            " bytes");
        for (uintptr_t at = top.start + ((top.extent + 7) & ~size_t(7)); at + 8 <= top.start + size;
             at += 8)
            __word(at, top.start, "at +" + std::to_string(at - top.start), false);
    }

    std::vector<std::string> found;

private:
    struct Frame
    {
        explicit Frame(uintptr_t start, size_t extent = 0) : start(start), extent(extent) {}
        uintptr_t start = 0;
        size_t extent = 0;
        std::vector<std::pair<uintptr_t, uintptr_t>> covered;
        const char* names = nullptr;
        int index = -2;
        int elements = 0;
        // The member that holds it, for a frame entered from one.
        std::string path;
    };

    void link(const void* at, const void* to, Kind) override
    {
        (void)at;
        if (const Target* target = __targets.holding(reinterpret_cast<uintptr_t>(to)))
            found.push_back(cocoa::Census::className(__holder) + " " + __path() +
                            " holds an address in " + target->what);
    }

    bool mayCall(const void* code) const override
    {
        return __targets.holding(reinterpret_cast<uintptr_t>(code)) == nullptr &&
               moduleOf(code) != nullptr;
    }

    void __class(const void* object, size_t size, const char* className, const char* names) override
    {
        Frame& frame = __frames.back();
        (void)object;
        frame.extent = std::max(frame.extent, size);
        frame.names = names;
        frame.index = -2;
        __className = className;
    }

    void __member(const void* at, size_t size, int index) override
    {
        Frame& frame = __frames.back();
        const uintptr_t first = reinterpret_cast<uintptr_t>(at);
        frame.covered.emplace_back(first, first + size);
        frame.index = index;
        if (__frames.size() == 1)
            __topClass = __className;
    }

    void __enter(const void* at, size_t size) override
    {
        const std::string path = __path();
        Frame frame(reinterpret_cast<uintptr_t>(at), size);
        frame.path = path;
        __frames.push_back(std::move(frame));
    }

    void __leave() override
    {
        Frame frame = std::move(__frames.back());
        __frames.pop_back();
        __gaps(frame);
    }

    void __element(bool entering) override { __frames.back().elements += entering ? 1 : -1; }

    // Where the walk is, for a person: "View::__subviews[]", "Control::__target.__object".
    std::string __path() const
    {
        std::string path;
        for (size_t i = 0; i < __frames.size(); ++i)
        {
            const Frame& frame = __frames[i];
            if (i == 0)
                path = std::string(__topClass != nullptr ? __topClass : "") + "::" +
                       memberName(frame.names, frame.index);
            else
                path = frame.path + "." + memberName(frame.names, frame.index);
            for (int e = 0; e < frame.elements; ++e)
                path += "[]";
        }
        return path;
    }

    // Every whole word of the frame that no member covers.
    void __gaps(Frame& frame)
    {
        for (uintptr_t at :
             cocoa::Layout::uncoveredWords(frame.start, frame.extent, std::move(frame.covered)))
            __word(at, frame.start,
                   (frame.path.empty() ? std::string() : frame.path + " ") + "at +" +
                       std::to_string(at - frame.start) + ", a word no member declares,",
                   true);
    }

    // A word read as a word; `follow`: a heap block it points to is read too.
    void __word(uintptr_t at, uintptr_t start, const std::string& where, bool follow)
    {
        (void)start;
        __visited.clear();
        __raw(at, sizeof(uintptr_t), 0, where, follow);
    }

    void __raw(uintptr_t first, size_t size, int depth, const std::string& where, bool follow)
    {
        if (size > kLargestBlock)
            return;
        for (uintptr_t at = (first + 7) & ~uintptr_t(7); at + sizeof(uintptr_t) <= first + size;
             at += sizeof(uintptr_t))
        {
            // What was freed is marked: a word there is stale.
            if (__asan_region_is_poisoned(reinterpret_cast<void*>(at), sizeof(uintptr_t)) !=
                nullptr)
                continue;
            uintptr_t value;
            std::memcpy(&value, reinterpret_cast<const void*>(at), sizeof value);
            if (value < 4096)
                continue;
            const std::string here =
                depth == 0 ? where : where + " ->+" + std::to_string(at - first);
            if (const Target* target = __targets.holding(value))
            {
                found.push_back(cocoa::Census::className(__holder) + " " + here +
                                " holds an address in " + target->what);
                continue;
            }
            if (!follow || depth >= kDepth || __objects.count(value) != 0 || __ignored(value) ||
                !__visited.insert(value).second)
                continue;
            const void* block = reinterpret_cast<const void*>(value);
            if (__sanitizer_get_ownership(block) == 0)
                continue;
            __raw(value, __sanitizer_get_allocated_size(block), depth + 1, here, follow);
        }
    }

    bool __ignored(uintptr_t value) const
    {
        for (const auto& range : __notFollowed)
            if (value >= range.first && value < range.second)
                return true;
        return false;
    }

    const Targets& __targets;
    const std::unordered_set<uintptr_t> __objects;
    // The census's own records, which name every object: never a holder's.
    const std::vector<std::pair<uintptr_t, uintptr_t>> __notFollowed;
    std::vector<Frame> __frames;
    std::unordered_set<uintptr_t> __visited;
    const cocoa::Object* __holder = nullptr;
    const char* __className = nullptr;
    const char* __topClass = nullptr;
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
        size_t size = 0;
        const uintptr_t first = reinterpret_cast<uintptr_t>(object);
        targets.push_back(Target{first, first + (heapBlockAt(object, size) ? size : sizeof(void*)),
                                 "an object that survived the close"});
    }
    for (const auto& range : ranges)
        targets.push_back(Target{range.first, range.second, "the closed code"});
    std::unordered_set<uintptr_t> census;
    for (const cocoa::Census::Entry& entry : cocoa::Census::entries())
        census.insert(reinterpret_cast<uintptr_t>(entry.object));
    const Targets sorted(std::move(targets));
    Walk walk(sorted, std::move(census), cocoa::Census::__recordMemory());
    const cocoa::HeldObjects everyone = cocoa::Census::gather();
    for (const cocoa::Object* holder : everyone)
        walk.holder(holder);
    return walk.found;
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
