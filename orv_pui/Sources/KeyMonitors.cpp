#include "orv_pui/Sources/KeyMonitors.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
#include "utils/Map.h"

#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

namespace orv
{
namespace pui
{

namespace
{

typedef std::pair<VirtualKey, KeyMonitorDirection> MonitorKey;

// One keyboard thread: asked to stop by the main thread, which also stops its run loop once
// the thread has registered it. Fields other than the thread itself are guarded by
// stateMutex.
struct KeyThread
{
    std::thread thread;
    bool stopRequested = false;
    bool finished = false;
    cocoa::RunLoop* loop = nullptr;
};

std::mutex stateMutex;
// Main thread only (the records' fields are under stateMutex).
std::vector<std::shared_ptr<KeyThread>> keyThreads;

// The maps live in the unit's own storage rather than on the heap, so that a bundle that is
// unloaded leaves nothing behind.
utils::Map<VirtualKey, bool> keyStateStorage;
utils::Map<MonitorKey, KeyMonitorMetadata> keyMonitorStorage;

} // namespace

// The unit's state. The maps are touched on the main thread only: the keyboard thread hands
// every key value over to the main thread before it looks at them.
uint32_t keyMonitorLastID = 0;
utils::Map<VirtualKey, bool>* __keyStateMap = &keyStateStorage;
// Null once every monitor has been cleaned up.
utils::Map<MonitorKey, KeyMonitorMetadata>* __keyMonitorMap = &keyMonitorStorage;
bool __keyMonitorLockInit = false;
pthread_mutex_t __keyMonitorLock;
// Of the thread that runs now (null when none), written by that thread under stateMutex.
cocoa::IOHIDManagerRef __keyMonitor = nullptr;
cocoa::RunLoop* __keyMonitorRunLoop = nullptr;

namespace
{

// On the main thread, for each key value.
void handleKeyValue(uint32_t usagePage, uint32_t usage, int64_t value)
{
    aip::Illustrator* host = aip::Illustrator::instance();
    if (host == nullptr || !cocoa::Application::sharedApplication()->isActive())
        return;
    if (value > 1 || (usagePage != 6 && usagePage != 7))
        return;
    const bool down = value == 1;
    const VirtualKey key = __enumVirtKeyForPlatVirtKey(usage);
    if (key == NoKey)
        return;
    __keyStateMap->erase(key);
    __keyStateMap->insert(key, down);
    if (__keyMonitorMap == nullptr)
        return;
    KeyMonitorMetadata monitor;
    if (!__keyMonitorMap->find(MonitorKey(key, down ? KeyDown : KeyUp), monitor))
        return;
    if (monitor.id == 0 || monitor.callback == nullptr)
        return;
    // The bridge runs it as every callback of the framework: in a pushed host context.
    k9m33mCocoaCallback* bridge = new k9m33mCocoaCallback(monitor.callback->clone());
    bridge->execute(nullptr);
    bridge->release();
}

void __hidKeyboardCallback(void*, int, void*, cocoa::IOHIDValueRef value)
{
    try
    {
        const int64_t integer = cocoa::IOHIDValueGetIntegerValue(value);
        cocoa::IOHIDElementRef element = cocoa::IOHIDValueGetElement(value);
        if (element == nullptr || cocoa::CFGetTypeID(element) != cocoa::IOHIDElementGetTypeID())
            return;
        const uint32_t page = cocoa::IOHIDElementGetUsagePage(element);
        const uint32_t usage = cocoa::IOHIDElementGetUsage(element);
        // The host-active test, the key state and the monitors all live on the main thread.
        cocoa::RunLoop::performOnMainThread([=] { handleKeyValue(page, usage, integer); }, true);
    }
    catch (...)
    {
    }
}

cocoa::Dictionary* __hidCreateFilter(int32_t usage)
{
    cocoa::Dictionary* filter = cocoa::Dictionary::create();
    cocoa::Number* number = cocoa::Number::create(int64_t(usage));
    filter->setValue(cocoa::kIOHIDPrimaryUsageKey, number);
    number->release();
    return filter;
}

void __addKeyMonitorCocoa(std::shared_ptr<KeyThread> self)
{
    pthread_mutex_lock(&__keyMonitorLock);
    try
    {
        cocoa::IOHIDManagerRef manager = cocoa::IOHIDManagerCreate(nullptr, 0);
        if (manager != nullptr && cocoa::CFGetTypeID(manager) == cocoa::IOHIDManagerGetTypeID())
        {
            cocoa::Dictionary* keyboards = __hidCreateFilter(6);
            cocoa::Dictionary* keypads = __hidCreateFilter(7);
            cocoa::Array* matching = cocoa::Array::create();
            matching->append(keyboards);
            matching->append(keypads);
            keyboards->release();
            keypads->release();
            cocoa::IOHIDManagerSetDeviceMatchingMultiple(manager, matching);
            matching->release();

            cocoa::RunLoop* loop = cocoa::RunLoop::currentRunLoop();
            bool stop = false;
            {
                std::lock_guard<std::mutex> lock(stateMutex);
                stop = self->stopRequested;
                if (!stop)
                {
                    self->loop = loop;
                    __keyMonitor = manager;
                    __keyMonitorRunLoop = loop;
                }
            }
            if (!stop)
            {
                cocoa::IOHIDManagerScheduleWithRunLoop(manager, loop, cocoa::DefaultRunLoopMode);
                cocoa::IOHIDManagerOpen(manager, 0);
                cocoa::IOHIDManagerRegisterInputValueCallback(manager, __hidKeyboardCallback, nullptr);
                // A stop asked for before the loop first ran is a perform queued on it, so it
                // is never missed.
                for (;;)
                {
                    loop->run();
                    std::lock_guard<std::mutex> lock(stateMutex);
                    if (self->stopRequested)
                        break;
                }
                cocoa::IOHIDManagerClose(manager, 0);
            }
            std::lock_guard<std::mutex> lock(stateMutex);
            self->loop = nullptr;
            if (__keyMonitor == manager)
            {
                __keyMonitor = nullptr;
                __keyMonitorRunLoop = nullptr;
            }
        }
        if (manager != nullptr)
            manager->release();
    }
    catch (...)
    {
    }
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        self->finished = true;
    }
    pthread_mutex_unlock(&__keyMonitorLock);
}

// Main thread: asks a thread to end (stopping its run loop when it has one).
void requestStop(KeyThread& thread)
{
    std::lock_guard<std::mutex> lock(stateMutex);
    thread.stopRequested = true;
    if (cocoa::RunLoop* loop = thread.loop)
        loop->performBlock([loop] { loop->stop(); });
}

// Main thread: joins the threads that have ended.
void reapThreads()
{
    for (auto it = keyThreads.begin(); it != keyThreads.end();)
    {
        bool finished = false;
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            finished = (*it)->finished;
        }
        if (finished)
        {
            (*it)->thread.join();
            it = keyThreads.erase(it);
        }
        else
            ++it;
    }
}

void __setupKeyMonitor()
{
    if (__keyMonitorMap == nullptr || __keyMonitorMap->size() != 1)
        return;
    reapThreads();
    if (!__keyMonitorLockInit)
    {
        pthread_mutex_init(&__keyMonitorLock, nullptr);
        __keyMonitorLockInit = true;
    }
    std::shared_ptr<KeyThread> thread = std::make_shared<KeyThread>();
    thread->thread = std::thread(__addKeyMonitorCocoa, thread);
    keyThreads.push_back(thread);
}

void __destroyKeyMonitor()
{
    if (__keyMonitorMap != nullptr && !__keyMonitorMap->empty())
        return;
    for (const std::shared_ptr<KeyThread>& thread : keyThreads)
        requestStop(*thread);
    reapThreads();
}

uint32_t add(VirtualKey key, KeyMonitorDirection direction, utils::Callback* callback)
{
    if (__keyMonitorMap == nullptr || callback == nullptr || __keyMonitorMap->contains(MonitorKey(key, direction)))
        return 0;
    const uint32_t id = ++keyMonitorLastID;
    __keyMonitorMap->insert(MonitorKey(key, direction), KeyMonitorMetadata{id, direction, callback});
    __setupKeyMonitor();
    return id;
}

bool get(VirtualKey key, KeyMonitorDirection direction, KeyMonitorMetadata& monitor)
{
    KeyMonitorMetadata found;
    if (__keyMonitorMap == nullptr || !__keyMonitorMap->find(MonitorKey(key, direction), found) ||
        found.direction != direction)
        return false;
    monitor = found;
    return true;
}

void remove(uint32_t id, KeyMonitorDirection direction)
{
    if (__keyMonitorMap == nullptr)
        return;
    for (auto it = __keyMonitorMap->begin(); it != __keyMonitorMap->end(); ++it)
        if (it->second.id == id && it->second.direction == direction)
        {
            delete it->second.callback;
            __keyMonitorMap->erase(it);
            break;
        }
    __destroyKeyMonitor();
}

} // namespace

uint32_t addKeyDownMonitor(VirtualKey key, utils::Callback* callback)
{
    return add(key, KeyDown, callback);
}

uint32_t addKeyUpMonitor(VirtualKey key, utils::Callback* callback)
{
    return add(key, KeyUp, callback);
}

bool getKeyDownMonitor(VirtualKey key, KeyMonitorMetadata& monitor)
{
    return get(key, KeyDown, monitor);
}

bool getKeyUpMonitor(VirtualKey key, KeyMonitorMetadata& monitor)
{
    return get(key, KeyUp, monitor);
}

void removeKeyDownMonitor(uint32_t id)
{
    remove(id, KeyDown);
}

void removeKeyUpMonitor(uint32_t id)
{
    remove(id, KeyUp);
}

bool keyIsDown(VirtualKey key, bool& down)
{
    if (__keyMonitorMap == nullptr || (!__keyMonitorMap->contains(MonitorKey(key, KeyDown)) &&
                                       !__keyMonitorMap->contains(MonitorKey(key, KeyUp))))
        return false;
    bool state = false;
    if (!__keyStateMap->find(key, state))
        return false;
    down = state;
    return true;
}

void cleanupAllKeyMonitors()
{
    if (__keyMonitorMap != nullptr)
    {
        for (auto& entry : *__keyMonitorMap)
            delete entry.second.callback;
        __keyMonitorMap->clear();
        __keyMonitorMap = nullptr;
    }
    // The keyboard thread ends too. It may be waiting for the main thread to take a key value,
    // so the main loop turns until the thread is done.
    for (const std::shared_ptr<KeyThread>& thread : keyThreads)
        requestStop(*thread);
    cocoa::RunLoop::mainRunLoop()->runUntil(
        [] {
            std::lock_guard<std::mutex> lock(stateMutex);
            for (const std::shared_ptr<KeyThread>& thread : keyThreads)
                if (!thread->finished)
                    return false;
            return true;
        },
        5.0);
    reapThreads();
    // A thread stuck beyond that is left to end on its own rather than hang the host.
    for (const std::shared_ptr<KeyThread>& thread : keyThreads)
        thread->thread.detach();
    keyThreads.clear();
}

void __startKeyMonitors()
{
    if (__keyMonitorMap == nullptr)
        __keyMonitorMap = &keyMonitorStorage;
    keyMonitorLastID = 0;
    __keyStateMap->clear();
}

bool __keyMonitorThreadRunning()
{
    std::lock_guard<std::mutex> lock(stateMutex);
    for (const std::shared_ptr<KeyThread>& thread : keyThreads)
        if (!thread->finished)
            return true;
    return false;
}

VirtualKey __enumVirtKeyForPlatVirtKey(uint32_t usage)
{
    if (usage < 4 || usage > 231)
        return NoKey;
    if (usage <= 29)
        return VirtualKey(2110 + 10 * int32_t(usage - 4));
    if (usage <= 38)
        return VirtualKey(2020 + 10 * int32_t(usage - 30));
    if (usage == 39)
        return Digit0Key;
    if (usage >= 58 && usage <= 69)
        return VirtualKey(500 + 10 * int32_t(usage - 58));
    if (usage >= 104 && usage <= 111)
        return VirtualKey(620 + 10 * int32_t(usage - 104));
    if (usage >= 89 && usage <= 97)
        return VirtualKey(810 + 10 * int32_t(usage - 89));
    switch (usage)
    {
    case 0xE3:
    case 0xE7:
        return CommandKey;
    case 0xE2:
    case 0xE6:
        return OptionKey;
    case 0xE0:
    case 0xE4:
        return ControlKey;
    case 0xE1:
    case 0xE5:
        return ShiftKey;
    case 0x39:
        return CapsLockKey;
    case 0x2B:
        return TabKey;
    case 0x2C:
        return SpaceKey;
    // The main keyboard's Return key reports Enter too, as Return (0x9E) and keypad Enter do.
    case 0x28:
    case 0x58:
    case 0x9E:
        return EnterKey;
    case 0x29:
        return EscapeKey;
    case 0x53:
        return ClearKey;
    case 0x2A:
        return DeleteKey;
    case 0x4C:
        return ForwardDeleteKey;
    case 0x52:
        return UpArrowKey;
    case 0x51:
        return DownArrowKey;
    case 0x50:
        return LeftArrowKey;
    case 0x4F:
        return RightArrowKey;
    case 0x4A:
        return HomeKey;
    case 0x4D:
        return EndKey;
    case 0x4B:
        return PageUpKey;
    case 0x4E:
        return PageDownKey;
    case 0x75:
        return HelpKey;
    case 0x62:
        return Keypad0Key;
    case 0x63:
        return KeypadDecimalKey;
    case 0x57:
        return KeypadPlusKey;
    case 0x56:
        return KeypadMinusKey;
    case 0x55:
        return KeypadMultiplyKey;
    case 0x54:
        return KeypadDivideKey;
    case 0x38:
        return SlashKey;
    case 0x31:
        return BackslashKey;
    case 0x36:
        return CommaKey;
    case 0x37:
        return PeriodKey;
    case 0x33:
        return SemicolonKey;
    case 0x2D:
        return MinusKey;
    case 0x2E:
        return EqualKey;
    case 0x2F:
        return LeftBracketKey;
    case 0x30:
        return RightBracketKey;
    case 0x35:
        return GraveKey;
    case 0x34:
        return QuoteKey;
    default:
        return NoKey;
    }
}

} // namespace pui
} // namespace orv
