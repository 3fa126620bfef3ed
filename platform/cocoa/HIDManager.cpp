#include "platform/cocoa/HIDManager.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace cocoa
{

namespace
{

std::mutex managersMutex;
std::vector<HIDManager*>& liveList()
{
    static std::vector<HIDManager*>* list = new std::vector<HIDManager*>;
    return *list;
}
std::atomic<bool> failCreate{false};

const unsigned long elementTypeID = 0x4849440001;
const unsigned long managerTypeID = 0x4849440002;

} // namespace

HIDValue::HIDValue(HIDElement* element, int64_t value) : __element(retained(element)), __value(value)
{
}

HIDValue::~HIDValue()
{
    releaseAndClear(__element);
}

HIDManager::HIDManager()
    : __matchesKeyboards(false), __loop(nullptr), __open(false), __callback(nullptr),
      __context(nullptr)
{
    std::lock_guard<std::mutex> lock(managersMutex);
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
    std::lock_guard<std::mutex> lock(managersMutex);
    for (HIDManager* manager : liveList())
    {
        if (!manager->__open || manager->__loop == nullptr || manager->__callback == nullptr ||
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
        std::shared_ptr<Held> held(new Held{manager, new HIDValue(element, value)});
        element->release();
        manager->__loop->performBlockFor(
            manager->__callbackHandedIn,
            [held] {
                HIDManager* target = held->manager;
                IOHIDValueCallback callback = nullptr;
                void* context = nullptr;
                {
                    std::lock_guard<std::mutex> lock(managersMutex);
                    if (target->__open)
                    {
                        callback = target->__callback;
                        context = target->__context;
                    }
                }
                if (callback != nullptr)
                    callback(context, kIOReturnSuccess, target, held->value);
            },
            0.0, {manager->__mode});
    }
}

int HIDManager::openManagers()
{
    std::lock_guard<std::mutex> lock(managersMutex);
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
    std::lock_guard<std::mutex> lock(managersMutex);
    size_t forgotten = 0;
    for (HIDManager* manager : liveList())
        if (manager->__callback != nullptr &&
            picked(manager->__callback, manager->__callbackHandedIn))
        {
            manager->__callback = nullptr;
            manager->__context = nullptr;
            ++forgotten;
        }
    return forgotten;
}

IOHIDManagerRef IOHIDManagerCreate(void*, uint32_t)
{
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
    manager->__open = false;
    return kIOReturnSuccess;
}

void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef manager, IOHIDValueCallback callback,
                                            void* context)
{
    if (manager == nullptr)
        return;
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    // Asked under the lock, so that a callback is either refused here or registered before
    // whoever refuses it looks at the managers.
    std::lock_guard<std::mutex> lock(managersMutex);
    if (HandInRefusal::refuses(handedIn))
        return;
    manager->__callback = callback;
    manager->__context = context;
    manager->__callbackHandedIn = handedIn;
}

int64_t IOHIDValueGetIntegerValue(IOHIDValueRef value)
{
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
