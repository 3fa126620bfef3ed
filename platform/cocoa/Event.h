// An input event of the headless stand-in, and the keyboard and mouse state of the moment.
// Events are made by the test driver (clicks, key presses) and made current by the
// application while they are dispatched; the state of the modifier keys and mouse buttons is
// whatever the driver last set, so code that asks for it sees exactly the state a test
// describes.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"

#include <cstdint>
#include <string>

namespace cocoa
{

class Window;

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

// The mask bit of an event type (1 << type), as local monitors and event queues take them.
constexpr uint64_t eventMaskFromType(EventType type)
{
    return uint64_t(1) << type;
}
constexpr uint64_t EventMaskLeftMouseDown = uint64_t(1) << EventTypeLeftMouseDown;   // 2
constexpr uint64_t EventMaskLeftMouseUp = uint64_t(1) << EventTypeLeftMouseUp;       // 4
constexpr uint64_t EventMaskLeftMouseDragged = uint64_t(1) << EventTypeLeftMouseDragged;
constexpr uint64_t EventMaskKeyDown = uint64_t(1) << EventTypeKeyDown; // 1024
constexpr uint64_t EventMaskKeyUp = uint64_t(1) << EventTypeKeyUp;
constexpr uint64_t EventMaskAny = ~uint64_t(0);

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
constexpr uint64_t EventModifierFlagDeviceIndependentFlagsMask = 0xffff0000ull;

// Characters that keys produce, as AppKit reports them.
constexpr const char* const ReturnCharacter = "\r";
constexpr const char* const EnterCharacter = "\x03";
constexpr const char* const TabCharacter = "\t";
constexpr const char* const BackTabCharacter = "\x19";
constexpr const char* const EscapeCharacter = "\x1b";
constexpr const char* const BackspaceCharacter = "\x7f";

class Event : public Object
{
public:
    ~Event() override;
    // A new event owned by the caller (retain count 1).
    Event(EventType type, long clickCount = 0, uint64_t modifierFlags = 0, long buttonNumber = 0);

    // A new mouse event (autoreleased) at a location in the base coordinates of the window
    // with that number (0: the screen).
    static Event* mouseEvent(EventType type, NSPoint location, uint64_t modifierFlags,
                             double timestamp, long windowNumber, long clickCount);
    // A new key event (autoreleased). characters is UTF-8.
    static Event* keyEvent(EventType type, NSPoint location, uint64_t modifierFlags,
                           double timestamp, long windowNumber, const std::string& characters,
                           const std::string& charactersIgnoringModifiers, unsigned short keyCode);

    EventType type() const { return __type; }
    // 1 for a single click, 2 for a double click …; 0 for events that are not clicks.
    long clickCount() const { return __clickCount; }
    uint64_t modifierFlags() const { return __modifierFlags; }
    // 0 left, 1 right, 2 middle, more for other buttons.
    long buttonNumber() const { return __buttonNumber; }
    // Mouse events: where, in the base coordinates of the event's window (the screen's when the
    // event has no window).
    NSPoint locationInWindow() const { return __location; }
    long windowNumber() const { return __windowNumber; }
    // The window of that number while it exists, else null.
    Window* window() const;
    double timestamp() const { return __timestamp; }
    // Key events: the text the key produced (UTF-8), and without the modifier keys' effect.
    const std::string& characters() const { return __characters; }
    const std::string& charactersIgnoringModifiers() const { return __charactersIgnoringModifiers; }
    unsigned short keyCode() const { return __keyCode; }

    // A new event with the same contents, owned by the caller.
    Event* copy() const;

    // The state of the moment, set by the driver: modifier keys held down (the bits above)
    // and mouse buttons held down (bit 0 left, bit 1 right, bit 2 middle …).
    static uint64_t currentModifierFlags();
    static void setCurrentModifierFlags(uint64_t flags);
    static unsigned long pressedMouseButtons();
    static void setPressedMouseButtons(unsigned long buttons);
    // Where the mouse is, in screen coordinates (origin at the bottom left of the main
    // screen); (0, 0) until the driver moves it.
    static NSPoint mouseLocation();
    static void setMouseLocation(NSPoint location);

private:
    // Values only (its window by number): an event lists nothing.
    EventType __type;
    long __clickCount;
    uint64_t __modifierFlags;
    long __buttonNumber;
    NSPoint __location;
    long __windowNumber;
    double __timestamp;
    std::string __characters;
    std::string __charactersIgnoringModifiers;
    unsigned short __keyCode;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
