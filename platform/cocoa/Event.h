// An input event of the headless stand-in, and the keyboard and mouse state of the moment.
// Events are made by the test driver (clicks, key presses) and made current by the
// application while they are dispatched; the state of the modifier keys and mouse buttons is
// whatever the driver last set, so code that asks for it sees exactly the state a test
// describes.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstdint>

namespace cocoa
{

// Values as AppKit numbers them.
enum EventType : unsigned long
{
    EventTypeLeftMouseDown = 1,
    EventTypeLeftMouseUp = 2,
    EventTypeRightMouseDown = 3,
    EventTypeRightMouseUp = 4,
    EventTypeMouseMoved = 5,
    EventTypeLeftMouseDragged = 6,
    EventTypeRightMouseDragged = 7,
    EventTypeMouseEntered = 8,
    EventTypeMouseExited = 9,
    EventTypeKeyDown = 10,
    EventTypeKeyUp = 11,
    EventTypeFlagsChanged = 12,
    EventTypeScrollWheel = 22,
    EventTypeOtherMouseDown = 25,
    EventTypeOtherMouseUp = 26,
    EventTypeOtherMouseDragged = 27,
};

// Modifier-key bits as AppKit numbers them.
enum EventModifierFlags : uint64_t
{
    EventModifierFlagCapsLock = 1ull << 16,
    EventModifierFlagShift = 1ull << 17,
    EventModifierFlagControl = 1ull << 18,
    EventModifierFlagOption = 1ull << 19,
    EventModifierFlagCommand = 1ull << 20,
    EventModifierFlagNumericPad = 1ull << 21,
    EventModifierFlagFunction = 1ull << 23,
};

class Event : public Object
{
public:
    // A new event owned by the caller (retain count 1).
    Event(EventType type, long clickCount = 0, uint64_t modifierFlags = 0, long buttonNumber = 0);

    EventType type() const { return __type; }
    // 1 for a single click, 2 for a double click …; 0 for events that are not clicks.
    long clickCount() const { return __clickCount; }
    uint64_t modifierFlags() const { return __modifierFlags; }
    // 0 left, 1 right, 2 middle, more for other buttons.
    long buttonNumber() const { return __buttonNumber; }

    // A new event with the same contents, owned by the caller.
    Event* copy() const;

    // The state of the moment, set by the driver: modifier keys held down (the bits above)
    // and mouse buttons held down (bit 0 left, bit 1 right, bit 2 middle …).
    static uint64_t currentModifierFlags();
    static void setCurrentModifierFlags(uint64_t flags);
    static unsigned long pressedMouseButtons();
    static void setPressedMouseButtons(unsigned long buttons);

private:
    EventType __type;
    long __clickCount;
    uint64_t __modifierFlags;
    long __buttonNumber;
};

} // namespace cocoa
