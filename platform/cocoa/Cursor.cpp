/*
 * Implements cursors and the Core Graphics event calls. The current cursor sits in one
 * process-wide retaining slot that belongs to no object; set() stores into it with the caller's
 * provenance and counts each accepted set, and reset() empties the slot and zeroes the count for
 * tests. Created events hold values only; posting copies those values into a list guarded by a
 * mutex, which tests read and clear.
 */
#include "platform/cocoa/Cursor.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/Slot.h"

#include <mutex>

namespace cocoa
{

namespace
{
// The current cursor, retained; empty: the arrow. A slot of no object's: the census looks at
// it among every filled slot (Census::check), and it is forgotten as every slot is.
RetainedSlot<Cursor>& current()
{
    // Made with new and never deleted, so the slot stays usable to the end of the process.
    static RetainedSlot<Cursor>* slot = new RetainedSlot<Cursor>(nullptr, "the current cursor");
    return *slot;
}
long sets = 0;
std::mutex postedMutex;
std::vector<PostedCGEvent> posted;
} // namespace

void Cursor::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__image, "Cursor::__image");
}

void Cursor::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Cursor, __image, __hotSpot);
}

Cursor::Cursor(Image* image, NSPoint hotSpot) : __image(retained(image)), __hotSpot(hotSpot) {}

Cursor::~Cursor()
{
    releaseAndClear(__image);
}

size_t Cursor::__letGoOf(const Going& going)
{
    // Only released, which calls nothing of it: both ways are the same.
    return Object::__letGoOf(going) + releaseIfGoing(going, __image);
}

void Cursor::set()
{
    // Setting the cursor that is already current skips the slot but still counts; when the slot
    // refuses, nothing changes and nothing is counted.
    if (current().get() != this &&
        !current().set(this, Provenance::here(__builtin_return_address(0))))
        return;
    ++sets;
}

Cursor* Cursor::arrowCursor()
{
    // Built once by the static initialiser and handed to the census as shared.
    static Cursor* arrow = [] {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        auto bitmap = Bitmap::make(16, 16);
        Image* image = Image::createWithBitmap(bitmap, NSMakeSize(16, 16));
        Cursor* cursor = new Cursor(image, NSMakePoint(4, 4));
        // The cursor retained the image, so the reference from createWithBitmap is dropped.
        image->release();
        Census::__shared(cursor);
        return cursor;
    }();
    return arrow;
}

Cursor* Cursor::currentCursor()
{
    Cursor* cursor = current().get();
    // An empty slot means the arrow.
    return cursor != nullptr ? cursor : arrowCursor();
}

Cursor* Cursor::currentSystemCursor()
{
    return currentCursor();
}

long Cursor::setCount()
{
    return sets;
}

void Cursor::reset()
{
    current().clear();
    sets = 0;
}

CGEvent* CGEventCreate(void*)
{
    CGEvent* event = new CGEvent;
    const NSPoint mouse = Event::mouseLocation();
    Screen* main = Screen::mainScreen();
    // With no main screen the height is 0, so y comes out as minus the mouse's y.
    const double height = main != nullptr ? NSMaxY(main->frame()) : 0;
    // Flips from bottom-left to top-left origin: mouse (10, 100) on a main screen whose top edge
    // is at 800 gives (10, 700).
    event->location = CGPointMake(mouse.x, height - mouse.y);
    return event;
}

CGPoint CGEventGetLocation(CGEvent* event)
{
    return event != nullptr ? event->location : CGPointMake(0, 0);
}

CGEvent* CGEventCreateMouseEvent(void*, uint32_t type, CGPoint location, uint32_t button)
{
    CGEvent* event = new CGEvent;
    event->type = type;
    event->location = location;
    event->button = button;
    return event;
}

void CGEventSetFlags(CGEvent* event, uint64_t flags)
{
    if (event != nullptr)
        event->flags = flags;
}

void CGEventPost(uint32_t tap, CGEvent* event)
{
    if (event == nullptr)
        return;
    std::lock_guard<std::mutex> lock(postedMutex);
    // Copies the values, so the event can be released right after posting.
    posted.push_back(PostedCGEvent{tap, event->type, event->location, event->button, event->flags});
}

void CFRelease(Object* object)
{
    if (object != nullptr)
        object->release();
}

std::vector<PostedCGEvent> postedCGEvents()
{
    std::lock_guard<std::mutex> lock(postedMutex);
    // Returns a copy taken under the lock, unaffected by later posts.
    return posted;
}

void clearPostedCGEvents()
{
    std::lock_guard<std::mutex> lock(postedMutex);
    posted.clear();
}

CGEvent::~CGEvent() = default;

void CGEvent::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, CGEvent, type, location, button, flags);
}

} // namespace cocoa
