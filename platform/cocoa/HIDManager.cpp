/*
 * Keeps a list of every live HIDManager under one mutex and delivers injected key values to the
 * managers that are open, scheduled on a run loop, matching keyboards and holding a callback. The
 * configuration calls change a manager under managersMutex. injectValue builds an element and a
 * value for each eligible manager and posts a block onto that manager's loop. The block runs the
 * callback only if the same registration is still in place. The callback slot's filling number
 * changes on every accepted set and every take-out, which is how a stale delivery is told apart.
 * The census hooks report the retained loop and the slot, and release the loop when it goes.
 */
#include "platform/cocoa/HIDManager.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace cocoa
{

namespace
{

// Guards the live list and each manager's matching flag, loop, mode and open flag, as well as
// callback registration.
std::mutex managersMutex;
std::vector<HIDManager*>& liveList()
{
    // Allocated once and never deleted, so the list outlives static destruction.
    static std::vector<HIDManager*>* list = new std::vector<HIDManager*>;
    return *list;
}
// exchange clears the flag, so only the next IOHIDManagerCreate fails.
std::atomic<bool> failCreate{false};

// These are the fixed IDs answered by CFGetTypeID and the two GetTypeID calls.
const unsigned long elementTypeID = 0x4849440001;
const unsigned long managerTypeID = 0x4849440002;

} // namespace

void HIDElement::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, HIDElement, __page, __usage);
}

void HIDValue::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__element, "HIDValue::__element");
}

void HIDValue::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, HIDValue, __element, __value);
}

// The value retains the element, and the creator still has its own reference to release.
HIDValue::HIDValue(HIDElement* element, int64_t value) : __element(retained(element)), __value(value)
{
}

HIDValue::~HIDValue()
{
    releaseAndClear(__element);
}

size_t HIDValue::__letGoOf(const Going& going)
{
    // Only released, which calls nothing of it: both ways are the same.
    return Object::__letGoOf(going) + releaseIfGoing(going, __element);
}

HIDManager::__CallbackSlot::__CallbackSlot(const Object* holder)
    : Slot(holder, "a keyboard manager's input callback")
{
}

HIDManager::__CallbackSlot::~__CallbackSlot()
{
    clear();
}

bool HIDManager::__CallbackSlot::set(IOHIDValueCallback callback, void* context,
                                     const Provenance& handedIn)
{
    std::unique_lock<std::mutex> lock = __lock();
    // A null callback is never refused. A refused non-null callback leaves the previous
    // registration untouched and answers false.
    if (callback != nullptr && __refused(handedIn))
        return false;
    __callback = callback;
    __context = callback != nullptr ? context : nullptr;
    __handedIn = callback != nullptr ? handedIn : Provenance{};
    // Every accepted set changes __filling, so a block queued for the old registration stays
    // silent.
    ++__filling;
    if (callback == nullptr)
    {
        __unfill();
        return true;
    }
    SlotContent content;
    content.holder = holder();
    // A plain function: its type is the frameworks' own, the function the registrant's.
    content.callableType = &typeid(IOHIDValueCallback);
    content.function = reinterpret_cast<const void*>(callback);
    content.handedIn = handedIn;
    content.what = what();
    __fill(content);
    return true;
}

HIDManager::__CallbackSlot::Now HIDManager::__CallbackSlot::now() const
{
    std::unique_lock<std::mutex> lock = __lock();
    // All four fields are read together under the slot's lock, as one consistent snapshot.
    return Now{__callback, __context, __handedIn, __filling};
}

// The context is handed to the callback, never read.
void HIDManager::__CallbackSlot::__layout(Layout& layout) const
{
    Slot::__layout(layout);
    ORV_LAYOUT(layout, __CallbackSlot, __callback, __context, __handedIn, __filling);
}

Slot::Kept HIDManager::__CallbackSlot::__takeOut()
{
    // A function and a context: nothing to give back.
    __callback = nullptr;
    __context = nullptr;
    __handedIn = Provenance{};
    // A take-out also changes the filling, which cuts off blocks already on their way.
    ++__filling;
    return nullptr;
}

void HIDManager::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    // Held so that __loop is not swapped out while it is being reported.
    std::lock_guard<std::mutex> lock(managersMutex);
    holdings.retains(__loop, "HIDManager::__loop");
    holdings.slot(__callback, "HIDManager::__callback");
}

void HIDManager::__layout(Layout& layout) const
{
    Object::__layout(layout);
    std::lock_guard<std::mutex> lock(managersMutex);
    ORV_LAYOUT(layout, HIDManager, __matchesKeyboards, __loop, __mode, __open, __callback);
}

HIDManager::HIDManager()
    : __matchesKeyboards(false), __loop(nullptr), __open(false), __callback(this)
{
    std::lock_guard<std::mutex> lock(managersMutex);
    // Every manager is on the list from construction until its destructor takes it off.
    liveList().push_back(this);
}

HIDManager::~HIDManager()
{
    {
        std::lock_guard<std::mutex> lock(managersMutex);
        liveList().erase(std::remove(liveList().begin(), liveList().end(), this), liveList().end());
    }
    releaseAndClear(__loop);
}

size_t HIDManager::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // A loop that goes is left, as unscheduling does; it is only released, which calls nothing
    // of it, so both ways are the same. Released outside the lock: its end may use managers.
    RunLoop* left = nullptr;
    {
        std::lock_guard<std::mutex> lock(managersMutex);
        // std::mutex is not recursive, so a release that reached back into managers while the lock
        // was held would deadlock.
        if (going.goes(__loop))
            std::swap(left, __loop);
    }
    if (left != nullptr)
    {
        releaseOrKeep(left);
        ++let;
    }
    return let;
}

// Answers true when any entry is a Dictionary whose primary usage is a Number equal to 6 or 7.
// Other entries are skipped, and a null or empty array answers false.
bool HIDManager::__matchKeyboards(const Array* matching)
{
    if (matching == nullptr)
        return false;
    for (size_t i = 0; i < matching->count(); ++i)
    {
        Dictionary* filter = dynamic_cast<Dictionary*>(matching->at(i));
        Number* usage = filter != nullptr ? dynamic_cast<Number*>(filter->value(kIOHIDPrimaryUsageKey))
                                          : nullptr;
        if (usage != nullptr && (usage->intValue() == 6 || usage->intValue() == 7))
            return true;
    }
    return false;
}

void HIDManager::injectKey(uint32_t usage, int64_t value)
{
    injectValue(kHIDPage_KeyboardOrKeypad, usage, value);
}

void HIDManager::injectValue(uint32_t usagePage, uint32_t usage, int64_t value)
{
    // What is made here is the frameworks' own, whoever plays the key.
    OwnerScope frameworks(nullptr);
    std::lock_guard<std::mutex> lock(managersMutex);
    for (HIDManager* manager : liveList())
    {
        const HIDManager::__CallbackSlot::Now callback = manager->__callback.now();
        // A manager is skipped unless it is open, scheduled, holds a callback and matches
        // keyboards. Each manager that passes gets its own element and value.
        if (!manager->__open || manager->__loop == nullptr || callback.callback == nullptr ||
            !manager->__matchesKeyboards)
            continue;
        // The block may be dropped unrun when the manager's thread ends; the holder gives the
        // references back either way.
        struct Held
        {
            HIDManager* manager;
            HIDValue* value;
            ~Held()
            {
                value->release();
                manager->release();
            }
        };
        manager->retain();
        HIDElement* element = new HIDElement(usagePage, usage);
        HIDValue* made = new HIDValue(element, value);
        // The value has retained the element, so after this release the value holds the only
        // reference.
        element->release();
        // The block may be copied, but the shared_ptr runs Held's destructor once, when the last
        // copy goes.
        std::shared_ptr<Held> held(new Held{manager, made});
        // On its way to this registration of the callback only: one forgotten (or replaced)
        // meanwhile hears nothing of it.
        const uint64_t filling = callback.filling;
        manager->__loop->performBlockFor(
            callback.handedIn,
            [held, filling]
            {
                HIDManager* target = held->manager;
                HIDManager::__CallbackSlot::Now now;
                {
                    std::lock_guard<std::mutex> lock(managersMutex);
                    // If the manager was closed before the block ran, now stays empty and nothing
                    // is delivered.
                    if (target->__open)
                        now = target->__callback.now();
                }
                // For example, if the callback was registered at filling 3 and registered again as
                // 4 before the block runs, the new callback does not hear the old key.
                if (now.callback == nullptr || now.filling != filling)
                    return;
                // The callback runs outside the lock, so it may call the manager functions here,
                // which take managersMutex.
                OwnerScope registrant(now.handedIn.owner);
                now.callback(now.context, kIOReturnSuccess, target, held->value);
            },
            0.0, {manager->__mode}, {manager, made});
    }
}

int HIDManager::openManagers()
{
    std::lock_guard<std::mutex> lock(managersMutex);
    // The number of live managers whose open flag is set.
    return int(std::count_if(liveList().begin(), liveList().end(),
                             [](HIDManager* m) { return m->__open; }));
}

int HIDManager::liveManagers()
{
    std::lock_guard<std::mutex> lock(managersMutex);
    return int(liveList().size());
}

void HIDManager::failNextCreate()
{
    failCreate.store(true);
}

size_t HIDManager::forgetCallbacksWhere(
    const std::function<bool(IOHIDValueCallback, const Provenance&)>& picked)
{
    // The predicate runs with managersMutex held, so it must not call anything here that takes
    // that lock.
    std::lock_guard<std::mutex> lock(managersMutex);
    size_t forgotten = 0;
    for (HIDManager* manager : liveList())
    {
        const HIDManager::__CallbackSlot::Now now = manager->__callback.now();
        if (now.callback != nullptr && picked(now.callback, now.handedIn))
        {
            manager->__callback.clear();
            ++forgotten;
        }
    }
    return forgotten;
}

IOHIDManagerRef IOHIDManagerCreate(void*, uint32_t)
{
    // Only one create fails after failNextCreate. Otherwise a new manager is made and put on the
    // live list.
    if (failCreate.exchange(false))
        return nullptr;
    return new HIDManager;
}

void IOHIDManagerSetDeviceMatchingMultiple(IOHIDManagerRef manager, Array* matching)
{
    if (manager == nullptr)
        return;
    // What the dictionaries ask for is read now; nothing of the caller's is kept.
    const bool keyboards = HIDManager::__matchKeyboards(matching);
    std::lock_guard<std::mutex> lock(managersMutex);
    manager->__matchesKeyboards = keyboards;
}

void IOHIDManagerScheduleWithRunLoop(IOHIDManagerRef manager, RunLoop* loop, const RunLoopMode& mode)
{
    if (manager == nullptr)
        return;
    std::lock_guard<std::mutex> lock(managersMutex);
    // The new loop is retained before the old one is released, so scheduling again on the same
    // loop never drops its last reference.
    retained(loop);
    releaseAndClear(manager->__loop);
    manager->__loop = loop;
    manager->__mode = mode;
}

void IOHIDManagerUnscheduleFromRunLoop(IOHIDManagerRef manager, RunLoop*, const RunLoopMode&)
{
    if (manager == nullptr)
        return;
    std::lock_guard<std::mutex> lock(managersMutex);
    // Unschedules from whatever loop the manager has, ignoring the loop and mode arguments.
    releaseAndClear(manager->__loop);
}

int IOHIDManagerOpen(IOHIDManagerRef manager, uint32_t)
{
    if (manager == nullptr)
        return kIOReturnError;
    std::lock_guard<std::mutex> lock(managersMutex);
    manager->__open = true;
    return kIOReturnSuccess;
}

int IOHIDManagerClose(IOHIDManagerRef manager, uint32_t)
{
    if (manager == nullptr)
        return kIOReturnError;
    std::lock_guard<std::mutex> lock(managersMutex);
    // Closing keeps the callback and the loop. Deliveries stop because both injectValue and the
    // queued block check __open.
    manager->__open = false;
    return kIOReturnSuccess;
}

void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef manager, IOHIDValueCallback callback,
                                            void* context)
{
    if (manager == nullptr)
        return;
    // The registrant is known by the address this call returns to.
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    // Asked under the lock, so that a callback is either refused here or registered before
    // whoever refuses it looks at the managers. A refused one leaves the one before.
    std::lock_guard<std::mutex> lock(managersMutex);
    manager->__callback.set(callback, context, handedIn);
}

int64_t IOHIDValueGetIntegerValue(IOHIDValueRef value)
{
    // A null value answers 0. The accessors below likewise answer null or 0 for null input.
    return value != nullptr ? value->integerValue() : 0;
}

IOHIDElementRef IOHIDValueGetElement(IOHIDValueRef value)
{
    return value != nullptr ? value->element() : nullptr;
}

uint32_t IOHIDElementGetUsagePage(IOHIDElementRef element)
{
    return element != nullptr ? element->usagePage() : 0;
}

uint32_t IOHIDElementGetUsage(IOHIDElementRef element)
{
    return element != nullptr ? element->usage() : 0;
}

unsigned long CFGetTypeID(const Object* object)
{
    // Any other object, null included, answers 0.
    if (dynamic_cast<const HIDElement*>(object) != nullptr)
        return elementTypeID;
    if (dynamic_cast<const HIDManager*>(object) != nullptr)
        return managerTypeID;
    return 0;
}

unsigned long IOHIDElementGetTypeID()
{
    return elementTypeID;
}

unsigned long IOHIDManagerGetTypeID()
{
    return managerTypeID;
}

HIDElement::~HIDElement() = default;

} // namespace cocoa
