// A stand-in for IOKit's HID manager: the keyboards of the machine as a test plays them. A
// manager matches devices by dictionaries ("PrimaryUsage" 6 keyboards, 7 keypads); once it is
// scheduled on a run loop, opened and given an input-value callback, every key value a test
// injects reaches the callback on that run loop's thread.
//
// Rules (platform/cocoa/README.md, Keyboards):
// - injectKey may be called from any thread; the value is handed to the thread of each open
//   manager that matches keyboards (usage page 7, usage = the key's HID usage; value 1 down,
//   0 up) and the call returns at once.
// - A manager closed or released hears nothing more. failNextCreate makes the next
//   IOHIDManagerCreate answer null.
// - The input-value callback sits in a slot (Slot.h), with its context: a registration that a
//   refusal picks is refused (the callback before stays), and a callback forgotten (with
//   whoever registered it, wherever its manager is held) hears nothing more, not even the
//   values already on their way to it. The callback runs in the name of whoever registered it.
// - The values and their elements that injectKey makes are the frameworks' own.
#pragma once

#include "platform/cocoa/Collections.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"

#include <cstdint>
#include <functional>

namespace cocoa
{

constexpr const char* const kIOHIDPrimaryUsageKey = "PrimaryUsage";
constexpr uint32_t kHIDPage_KeyboardOrKeypad = 7;
constexpr int kIOReturnSuccess = 0;
constexpr int kIOReturnError = int(0xE00002BC);

// Opaque types of IOKit: nobody derives from them.
class HIDElement final : public Object
{
public:
    ~HIDElement() override;
    HIDElement(uint32_t usagePage, uint32_t usage) : __page(usagePage), __usage(usage) {}
    uint32_t usagePage() const { return __page; }
    uint32_t usage() const { return __usage; }

private:
    uint32_t __page;
    uint32_t __usage;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class HIDValue final : public Object
{
public:
    HIDValue(HIDElement* element, int64_t value);
    ~HIDValue() override;
    // Null once the element went (Census.h).
    HIDElement* element() const { return __element; }
    int64_t integerValue() const { return __value; }

    // Lets go of an element that goes (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    // Retained.
    HIDElement* __element;
    int64_t __value;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class HIDManager;
typedef HIDManager* IOHIDManagerRef;
typedef HIDValue* IOHIDValueRef;
typedef HIDElement* IOHIDElementRef;
typedef void (*IOHIDValueCallback)(void* context, int result, void* sender, IOHIDValueRef value);

class HIDManager : public Object
{
public:
    ~HIDManager() override;

    // Tests: a key of the keyboard goes down (value 1) or up (0), or any other value.
    static void injectKey(uint32_t usage, int64_t value);
    static void injectValue(uint32_t usagePage, uint32_t usage, int64_t value);
    // Managers that are open now.
    static int openManagers();
    // Managers alive now.
    static int liveManagers();
    static void failNextCreate();
    // Forgets the input-value callback of every live manager whose callback (or who
    // registered it) the predicate picks, as registering none would: the values on their way
    // to it are dropped as they come. The predicate must not call the HID functions. Answers
    // how many were forgotten.
    static size_t forgetCallbacksWhere(
        const std::function<bool(IOHIDValueCallback, const Provenance&)>& picked);

    // Lets go of a run loop that goes (Census.h); the callback is forgotten as every slot is.
    size_t __letGoOf(const Going& going) override;

private:
    friend IOHIDManagerRef IOHIDManagerCreate(void*, uint32_t);
    friend void IOHIDManagerSetDeviceMatchingMultiple(IOHIDManagerRef, Array*);
    friend void IOHIDManagerScheduleWithRunLoop(IOHIDManagerRef, RunLoop*, const RunLoopMode&);
    friend void IOHIDManagerUnscheduleFromRunLoop(IOHIDManagerRef, RunLoop*, const RunLoopMode&);
    friend int IOHIDManagerOpen(IOHIDManagerRef, uint32_t);
    friend int IOHIDManagerClose(IOHIDManagerRef, uint32_t);
    friend void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef, IOHIDValueCallback, void*);

    // The input-value callback with its context: a slot of the manager's, filled and read under
    // the managers' lock, emptied under the slots' own (forgetSlotsWhere) too.
    class __CallbackSlot final : public Slot
    {
    public:
        explicit __CallbackSlot(const Object* holder);
        ~__CallbackSlot() override;

        // Keeps the callback and its context (a null callback empties the slot), handed in
        // so; false, with the slot as it was, when the hand-in is refused.
        bool set(IOHIDValueCallback callback, void* context, const Provenance& handedIn);
        void clear() { set(nullptr, nullptr, Provenance{}); }

        // What it holds now, and which filling that is: each has its own number.
        struct Now
        {
            IOHIDValueCallback callback = nullptr;
            void* context = nullptr;
            Provenance handedIn;
            uint64_t filling = 0;
        };
        Now now() const;

        // What the slot's memory holds (Layout.h).
        void __layout(Layout& layout) const;

    private:
        Kept __takeOut() override;

        IOHIDValueCallback __callback = nullptr;
        void* __context = nullptr;
        Provenance __handedIn;
        uint64_t __filling = 0;
    };

    HIDManager();
    // Whether the matching dictionaries ask for keyboards (usage 6) or keypads (7).
    static bool __matchKeyboards(const Array* matching);

    // What the matching dictionaries asked for, read as they were set: none of them is kept.
    bool __matchesKeyboards;
    // Retained: a thread's loop may be its user's.
    RunLoop* __loop;
    RunLoopMode __mode;
    bool __open;
    __CallbackSlot __callback;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

IOHIDManagerRef IOHIDManagerCreate(void* allocator, uint32_t options);
void IOHIDManagerSetDeviceMatchingMultiple(IOHIDManagerRef manager, Array* matching);
void IOHIDManagerScheduleWithRunLoop(IOHIDManagerRef manager, RunLoop* loop,
                                     const RunLoopMode& mode);
void IOHIDManagerUnscheduleFromRunLoop(IOHIDManagerRef manager, RunLoop* loop,
                                       const RunLoopMode& mode);
int IOHIDManagerOpen(IOHIDManagerRef manager, uint32_t options);
int IOHIDManagerClose(IOHIDManagerRef manager, uint32_t options);
void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef manager, IOHIDValueCallback callback,
                                            void* context);
int64_t IOHIDValueGetIntegerValue(IOHIDValueRef value);
IOHIDElementRef IOHIDValueGetElement(IOHIDValueRef value);
uint32_t IOHIDElementGetUsagePage(IOHIDElementRef element);
uint32_t IOHIDElementGetUsage(IOHIDElementRef element);

// Core Foundation's type identities, as far as HID objects go.
unsigned long CFGetTypeID(const Object* object);
unsigned long IOHIDElementGetTypeID();
unsigned long IOHIDManagerGetTypeID();

} // namespace cocoa
