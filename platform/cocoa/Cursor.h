// Mouse pointers of the headless stand-in (AppKit's cursors) and the Core Graphics events that
// read the mouse position and post synthetic clicks. Nothing moves on a screen: the current
// cursor and every posted event are kept for tests to read.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"

#include <cstdint>
#include <vector>

namespace cocoa
{

class Image;

class Cursor : public Object
{
public:
    // initWithImage:hotSpot: (the image is retained). Owned by the caller.
    Cursor(Image* image, NSPoint hotSpot);
    ~Cursor() override;

    // Null once its image went (Census.h): the cursor shows none.
    Image* image() const { return __image; }
    NSPoint hotSpot() const { return __hotSpot; }

    // Makes the cursor the current one (the application keeps a reference, in a slot:
    // Slot.h); refused, with the current one staying, while a refusal picks the caller.
    [[gnu::noinline]] void set();
    // The current cursor: the one last set, or the arrow. Not owned by the caller.
    static Cursor* currentCursor();
    // The cursor on the screen, which here is the current one. Not owned by the caller.
    static Cursor* currentSystemCursor();
    // The system's arrow (its image is 16 × 16 points, hot spot (4, 4)). Shared.
    static Cursor* arrowCursor();
    // How many times set() ran (tests).
    static long setCount();
    // Tests: the arrow becomes current again and the count goes back to 0.
    static void reset();

    // Lets go of an image that goes (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    // Retained.
    Image* __image;
    NSPoint __hotSpot;

public:
    // Lists every member above that holds or names another's (Census.h). The current cursor is
    // a slot of no holder's, listed as such (Slot.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// Core Graphics events. Locations are in global display coordinates: origin at the top left
// of the main screen, y downwards.
enum CGEventType : uint32_t
{
    kCGEventNull = 0,
    kCGEventLeftMouseDown = 1,
    kCGEventLeftMouseUp = 2
};
enum CGEventTapLocation : uint32_t
{
    kCGHIDEventTap = 0,
    kCGSessionEventTap = 1,
    kCGAnnotatedSessionEventTap = 2
};
enum CGMouseButton : uint32_t
{
    kCGMouseButtonLeft = 0,
    kCGMouseButtonRight = 1,
    kCGMouseButtonCenter = 2
};
constexpr uint64_t kCGEventFlagMaskNonCoalesced = 0x100;

// An opaque type of Core Graphics: nobody derives from it. Values only.
class CGEvent final : public Object
{
public:
    ~CGEvent() override;
    uint32_t type = kCGEventNull;
    CGPoint location{0, 0};
    uint32_t button = 0;
    uint64_t flags = 0;

    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// A new event (owned by the caller) at the mouse's position; the source is ignored.
CGEvent* CGEventCreate(void* source);
CGPoint CGEventGetLocation(CGEvent* event);
CGEvent* CGEventCreateMouseEvent(void* source, uint32_t type, CGPoint location, uint32_t button);
void CGEventSetFlags(CGEvent* event, uint64_t flags);
// Records a copy of the event with the tap location (see postedCGEvents).
void CGEventPost(uint32_t tap, CGEvent* event);
void CFRelease(Object* object);

struct PostedCGEvent
{
    uint32_t tap;
    uint32_t type;
    CGPoint location;
    uint32_t button;
    uint64_t flags;
};
std::vector<PostedCGEvent> postedCGEvents();
void clearPostedCGEvents();

} // namespace cocoa
