/*
 * Makes autoreleased mouse and key events, copies them, and finds an event's window by its number
 * through the shared application. The current modifier flags, pressed buttons and mouse location
 * are process-wide state held here, readable and settable from any thread.
 */
#include "platform/cocoa/Event.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Layout.h"

#include <atomic>
#include <mutex>

namespace cocoa
{

namespace
{
// Flags and buttons each fit in one atomic word; the mouse point has two coordinates, so it sits
// behind a mutex to be read and written whole.
std::atomic<uint64_t> modifierState{0};
std::atomic<unsigned long> buttonState{0};
std::mutex mouseMutex;
NSPoint mousePoint{0, 0};
} // namespace

void Event::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Event, __type, __clickCount, __modifierFlags, __buttonNumber, __location,
               __windowNumber, __timestamp, __characters, __charactersIgnoringModifiers, __keyCode);
}

Event::Event(EventType type, long clickCount, uint64_t modifierFlags, long buttonNumber)
    : __type(type), __clickCount(clickCount), __modifierFlags(modifierFlags),
      __buttonNumber(buttonNumber), __location{0, 0}, __windowNumber(0), __timestamp(0),
      __keyCode(0)
{
}

Event* Event::mouseEvent(EventType type, NSPoint location, uint64_t modifierFlags,
                         double timestamp, long windowNumber, long clickCount)
{
    // Button numbers follow the event type: left events 0, right 1, other 2; key events always
    // carry 0.
    long button = 0;
    if (type == EventTypeRightMouseDown || type == EventTypeRightMouseUp ||
        type == EventTypeRightMouseDragged)
        button = 1;
    else if (type == EventTypeOtherMouseDown || type == EventTypeOtherMouseUp ||
             type == EventTypeOtherMouseDragged)
        button = 2;
    // Location, time and window number are set after construction, while click count and modifiers
    // go through the constructor.
    Event* event = new Event(type, clickCount, modifierFlags, button);
    event->__location = location;
    event->__timestamp = timestamp;
    event->__windowNumber = windowNumber;
    event->autorelease();
    return event;
}

Event* Event::keyEvent(EventType type, NSPoint location, uint64_t modifierFlags,
                       double timestamp, long windowNumber, const std::string& characters,
                       const std::string& charactersIgnoringModifiers, unsigned short keyCode)
{
    Event* event = new Event(type, 0, modifierFlags, 0);
    event->__location = location;
    event->__timestamp = timestamp;
    event->__windowNumber = windowNumber;
    event->__characters = characters;
    event->__charactersIgnoringModifiers = charactersIgnoringModifiers;
    event->__keyCode = keyCode;
    event->autorelease();
    return event;
}

Window* Event::window() const
{
    // Window number 0 means no window and answers null without asking the application.
    return __windowNumber == 0 ? nullptr
                               : Application::sharedApplication()->windowWithNumber(__windowNumber);
}

// Unlike the factories, the copy is not autoreleased, so the caller holds its one reference.
Event* Event::copy() const
{
    Event* event = new Event(__type, __clickCount, __modifierFlags, __buttonNumber);
    event->__location = __location;
    event->__windowNumber = __windowNumber;
    event->__timestamp = __timestamp;
    event->__characters = __characters;
    event->__charactersIgnoringModifiers = __charactersIgnoringModifiers;
    event->__keyCode = __keyCode;
    return event;
}

uint64_t Event::currentModifierFlags()
{
    return modifierState.load();
}

void Event::setCurrentModifierFlags(uint64_t flags)
{
    modifierState.store(flags);
}

unsigned long Event::pressedMouseButtons()
{
    return buttonState.load();
}

void Event::setPressedMouseButtons(unsigned long buttons)
{
    buttonState.store(buttons);
}

NSPoint Event::mouseLocation()
{
    // Answers a copy of the point taken under the lock, so a concurrent set never shows a
    // half-written point.
    std::lock_guard<std::mutex> lock(mouseMutex);
    return mousePoint;
}

void Event::setMouseLocation(NSPoint location)
{
    std::lock_guard<std::mutex> lock(mouseMutex);
    mousePoint = location;
}

Event::~Event() = default;

} // namespace cocoa
