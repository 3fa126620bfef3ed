#include "platform/cocoa/Slot.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Era.h"

#include <map>
#include <memory>
#include <vector>

namespace cocoa
{

namespace
{

// A filled slot, with what it holds as it was filled: a listing reads this copy, never the slot,
// whose memory may have gone with a closed library.
struct Filled
{
    Slot* slot;
    SlotContent content;
};

// The filled slots by their numbers, which count up as slots are filled; never freed, as slots
// of objects that outlive the process's statics empty themselves at exit.
struct Registry
{
    std::mutex mutex;
    std::map<uint64_t, Filled> filled;
    uint64_t next = 1;
};

Registry& registry()
{
    static Registry* one = new Registry;
    return *one;
}

// What forgotten slots kept of closed code: never given back, reachable for the leak check.
void keepForGood(std::shared_ptr<void> kept)
{
    static std::mutex mutex;
    static std::vector<std::shared_ptr<void>>* keptForGood = new std::vector<std::shared_ptr<void>>;
    std::lock_guard<std::mutex> lock(mutex);
    keptForGood->push_back(std::move(kept));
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
}

void Slot::__fill(SlotContent content)
{
    Registry& slots = registry();
    if (__serial != 0)
        slots.filled.erase(__serial);
    __serial = slots.next++;
    __content = content;
    __content.era = currentEra();
    __content.slot = this;
    __content.holderRecord = __holderRecord;
    __ownerOfHeld.store(content.heldObject != nullptr ? content.heldOwner : content.handedIn.owner,
                        std::memory_order_release);
    slots.filled.emplace(__serial, Filled{this, __content});
}

void Slot::__unfill()
{
    if (__serial == 0)
        return;
    registry().filled.erase(__serial);
    __serial = 0;
    __content = SlotContent{};
    __ownerOfHeld.store(nullptr, std::memory_order_release);
}

std::vector<SlotContent> filledSlots()
{
    std::unique_lock<std::mutex> lock = Slot::__lock();
    std::vector<SlotContent> contents;
    contents.reserve(registry().filled.size());
    for (const auto& entry : registry().filled)
        contents.push_back(entry.second.content);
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
    // Only slots of holders this thread may touch: a holder another running thread made is that
    // thread's to use (its hook would run here while that thread runs the holder), and a closed
    // one would hear of it with its code gone. Asked by the holder's record while the slot is
    // filled, so that no holder is read.
    std::vector<Seen> seen;
    {
        std::unique_lock<std::mutex> lock = Slot::__lock();
        std::vector<const CensusRecord*> holders;
        holders.reserve(registry().filled.size());
        for (const auto& entry : registry().filled)
            holders.push_back(entry.second.content.holderRecord);
        const std::vector<bool> mayTouch = Census::__mayTouch(holders);
        seen.reserve(registry().filled.size());
        size_t next = 0;
        for (const auto& entry : registry().filled)
            if (mayTouch[next++])
                seen.push_back(Seen{entry.first, entry.second.slot, entry.second.content});
    }
    // The predicate may call anything, slots included: it is asked outside the lock.
    std::vector<Seen> chosen;
    for (const Seen& slot : seen)
        if (picked(slot.content))
            chosen.push_back(slot);
    return chosen;
}

size_t forgetSlotsWhere(const std::function<bool(const SlotContent&)>& picked,
                        bool keepWhatTheyKept)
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
            if (it == registry().filled.end() || it->second.slot != choice.slot)
                continue;
            Slot* slot = it->second.slot;
            kept = slot->__takeOut();
            slot->__unfill();
            hook = slot->__whenForgotten;
        }
        ++forgotten;
        // The holder is told while what the slot kept is still there; both may run anyone's
        // code (a drag ends, a view is released), so the lock is not held.
        if (hook)
            hook();
        if (keepWhatTheyKept && kept != nullptr)
            keepForGood(std::move(kept));
        kept.reset();
    }
    return forgotten;
}

size_t dropSlotsWithin(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges,
                       uint64_t filledBy)
{
    std::vector<const Object*> references;
    size_t dropped = 0;
    {
        std::unique_lock<std::mutex> lock = Slot::__lock();
        for (auto it = registry().filled.begin(); it != registry().filled.end();)
        {
            const uintptr_t at = reinterpret_cast<uintptr_t>(it->second.slot);
            bool within = false;
            if (it->second.content.era <= filledBy)
                for (const auto& range : ranges)
                    within = within || (at >= range.first && at < range.second);
            if (!within)
            {
                ++it;
                continue;
            }
            // The reference it kept is never given back, as what survives a close is kept.
            if (it->second.content.retained && it->second.content.heldObject != nullptr)
                references.push_back(it->second.content.heldObject);
            it = registry().filled.erase(it);
            ++dropped;
        }
    }
    static std::mutex keptMutex;
    static std::vector<const Object*>* kept = new std::vector<const Object*>;
    std::lock_guard<std::mutex> lock(keptMutex);
    kept->insert(kept->end(), references.begin(), references.end());
    return dropped;
}

template class CallableSlot<void()>;

} // namespace cocoa
