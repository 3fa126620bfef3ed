#include "platform/cocoa/Slot.h"

#include "platform/cocoa/ClosedCode.h"

#include <map>

namespace cocoa
{

namespace
{

// The filled slots by their numbers, which count up as slots are filled; never freed, as slots
// of objects that outlive the process's statics empty themselves at exit.
struct Registry
{
    std::mutex mutex;
    std::map<uint64_t, Slot*> filled;
    // Slots kept unrun whose holders are yet to hear of it, by the number they were filled
    // under; a slot destroyed meanwhile leaves.
    std::map<uint64_t, Slot*> hooksDue;
    uint64_t next = 1;
};

Registry& registry()
{
    static Registry* one = new Registry;
    return *one;
}

} // namespace

std::unique_lock<std::mutex> Slot::__lock()
{
    return std::unique_lock<std::mutex>(registry().mutex);
}

SlotContent Slot::content() const
{
    std::unique_lock<std::mutex> lock = __lock();
    return __content;
}

bool Slot::__refused(const Provenance& handedIn)
{
    return HandInRefusal::refuses(handedIn);
}

Slot::~Slot()
{
    std::unique_lock<std::mutex> lock = __lock();
    __unfill();
    if (__hookDue != 0)
        registry().hooksDue.erase(__hookDue);
}

void Slot::__fill(SlotContent content)
{
    Registry& slots = registry();
    if (__serial != 0)
        slots.filled.erase(__serial);
    __serial = slots.next++;
    __content = content;
    slots.filled.emplace(__serial, this);
}

void Slot::__unfill()
{
    if (__serial == 0)
        return;
    registry().filled.erase(__serial);
    __serial = 0;
    __content = SlotContent{};
}

std::vector<SlotContent> filledSlots()
{
    std::unique_lock<std::mutex> lock = Slot::__lock();
    std::vector<SlotContent> contents;
    contents.reserve(registry().filled.size());
    for (const auto& entry : registry().filled)
        contents.push_back(entry.second->__content);
    return contents;
}

struct Slot::Seen
{
    uint64_t serial;
    Slot* slot;
    SlotContent content;
};

std::vector<Slot::Seen> Slot::__chosen(const std::function<bool(const SlotContent&)>& picked)
{
    std::vector<Seen> seen;
    {
        std::unique_lock<std::mutex> lock = Slot::__lock();
        seen.reserve(registry().filled.size());
        for (const auto& entry : registry().filled)
            seen.push_back(Seen{entry.first, entry.second, entry.second->__content});
    }
    // The predicate may call anything, slots included: it is asked outside the lock.
    std::vector<Seen> chosen;
    for (const Seen& slot : seen)
        if (picked(slot.content))
            chosen.push_back(slot);
    return chosen;
}

size_t keepSlotsWhere(const std::function<bool(const SlotContent&)>& picked)
{
    size_t kept = 0;
    for (const Slot::Seen& choice : Slot::__chosen(picked))
    {
        Slot::Kept held;
        {
            std::unique_lock<std::mutex> lock = Slot::__lock();
            auto it = registry().filled.find(choice.serial);
            if (it == registry().filled.end() || it->second != choice.slot)
                continue;
            Slot* slot = it->second;
            held = slot->__takeOut();
            slot->__unfill();
            if (slot->__whenForgotten)
            {
                slot->__hookDue = choice.serial;
                registry().hooksDue.emplace(choice.serial, slot);
            }
        }
        ++kept;
        ClosedCode::keep(std::move(held),
                         {choice.content.heldClass, choice.content.callableType,
                          choice.content.function, choice.content.handedIn.caller},
                         choice.content.what != nullptr ? choice.content.what
                                                        : "what a library object held");
    }
    // Only once every slot is empty do the holders hear of it, one at a time, so that none lets
    // go of what another slot kept; a holder that an earlier one destroyed hears nothing.
    for (;;)
    {
        std::function<void()> hook;
        {
            std::unique_lock<std::mutex> lock = Slot::__lock();
            auto& due = registry().hooksDue;
            if (due.empty())
                break;
            Slot* slot = due.begin()->second;
            due.erase(due.begin());
            slot->__hookDue = 0;
            hook = slot->__whenForgotten;
        }
        hook();
    }
    return kept;
}

size_t forgetSlotsWhere(const std::function<bool(const SlotContent&)>& picked)
{
    const std::vector<Slot::Seen> chosen = Slot::__chosen(picked);
    size_t forgotten = 0;
    for (const Slot::Seen& choice : chosen)
    {
        Slot::Kept kept;
        std::function<void()> hook;
        {
            std::unique_lock<std::mutex> lock = Slot::__lock();
            // What an earlier forgetting let go of may have emptied, refilled or destroyed it:
            // only the filling the predicate saw is forgotten.
            auto it = registry().filled.find(choice.serial);
            if (it == registry().filled.end() || it->second != choice.slot)
                continue;
            Slot* slot = it->second;
            kept = slot->__takeOut();
            slot->__unfill();
            hook = slot->__whenForgotten;
        }
        ++forgotten;
        // The holder is told while what the slot kept is still there; both may run anyone's
        // code (a drag ends, a view is released), so the lock is not held.
        if (hook)
            hook();
        kept.reset();
    }
    return forgotten;
}

} // namespace cocoa
