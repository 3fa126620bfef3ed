#include "platform/cocoa/ClosedCode.h"

#include "platform/cocoa/Application.h"

#include <atomic>
#include <mutex>

namespace cocoa
{

namespace
{

struct ClosedRange
{
    ClosedCode::Range range;
    std::string whose;
};

// Never freed: what is kept must outlive every static destructor of the process.
struct Registry
{
    std::mutex mutex;
    std::vector<ClosedRange> ranges;
    std::vector<std::shared_ptr<void>> kept;
};

Registry& registry()
{
    static Registry* one = new Registry;
    return *one;
}

// Whether any code was closed: every release asks, and almost always none was.
std::atomic<bool> anyClosed{false};

const ClosedRange* rangeHolding(const Registry& closed, uintptr_t address)
{
    for (const ClosedRange& each : closed.ranges)
        if (address >= each.range.first && address < each.range.second)
            return &each;
    return nullptr;
}

} // namespace

void ClosedCode::add(const std::vector<Range>& ranges, const std::string& whose)
{
    if (ranges.empty())
        return;
    Registry& closed = registry();
    std::lock_guard<std::mutex> lock(closed.mutex);
    for (const Range& range : ranges)
        closed.ranges.push_back(ClosedRange{range, whose});
    anyClosed = true;
}

bool ClosedCode::holds(const void* address)
{
    if (!anyClosed)
        return false;
    Registry& closed = registry();
    std::lock_guard<std::mutex> lock(closed.mutex);
    return rangeHolding(closed, reinterpret_cast<uintptr_t>(address)) != nullptr;
}

std::string ClosedCode::whose(const void* address)
{
    if (!anyClosed)
        return std::string();
    Registry& closed = registry();
    std::lock_guard<std::mutex> lock(closed.mutex);
    const ClosedRange* range = rangeHolding(closed, reinterpret_cast<uintptr_t>(address));
    return range != nullptr ? range->whose : std::string();
}

void ClosedCode::keep(std::shared_ptr<void> held, std::initializer_list<const void*> addresses,
                      const std::string& what)
{
    std::string owner;
    for (const void* address : addresses)
        if (owner.empty())
            owner = whose(address);
    {
        Registry& closed = registry();
        std::lock_guard<std::mutex> lock(closed.mutex);
        closed.kept.push_back(std::move(held));
    }
    NSLog((owner.empty() ? std::string("closed code") : owner) + " left " + what +
          " as its bundle closed");
}

void ClosedCode::keepObject(Object* object)
{
    // Its holder gave up its last reference: nothing but this keeps it now.
    keep(std::shared_ptr<void>(static_cast<void*>(object), [](void*) {}),
         {*reinterpret_cast<const void* const*>(object)}, "an object");
}

size_t ClosedCode::keptCount()
{
    Registry& closed = registry();
    std::lock_guard<std::mutex> lock(closed.mutex);
    return closed.kept.size();
}

} // namespace cocoa
