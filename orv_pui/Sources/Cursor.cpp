#include "orv_pui/Sources/Cursor.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Screen.h"

namespace orv
{
namespace pui
{

namespace
{

double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

void post(uint32_t type, const aip::Point& point)
{
    cocoa::CGEvent* event = cocoa::CGEventCreateMouseEvent(nullptr, type, cocoa::CGPoint{point.x, point.y},
                                                            cocoa::kCGMouseButtonLeft);
    cocoa::CGEventSetFlags(event, cocoa::kCGEventFlagMaskNonCoalesced);
    cocoa::CGEventPost(cocoa::kCGSessionEventTap, event);
    cocoa::CFRelease(event);
}

} // namespace

Cursor::Cursor() : __ids{{0, 0, 0, 0, 0}}, __hotSpot(0, 0), __cursors{nullptr, nullptr, nullptr, nullptr} {}

Cursor::Cursor(const CursorImageIDs& ids, const aip::Point& hotSpot) : Cursor()
{
    __ids = ids;
    __hotSpot = hotSpot;
    if (BasePlugin::puiInstance() == nullptr)
        return;
    // Scales 1, 2, 3 and 4 come from positions 1, 3, 4 and 5.
    const int positions[4] = {0, 2, 3, 4};
    const cocoa::NSPoint spot = cocoa::NSMakePoint(hotSpot.x, hotSpot.y);
    for (int scale = 1; scale <= 4; ++scale)
    {
        const int16_t id = ids.ids[positions[scale - 1]];
        if (id == 0)
            break;
        double factor = 0;
        cocoa::Image* image = ImageWidget::getNSImageFromPNGI(id, scale, factor);
        if (image == nullptr)
            break;
        __cursors[scale - 1] = new cocoa::Cursor(image, spot);
        image->release();
    }
}

Cursor::Cursor(const Cursor& other) : Cursor()
{
    __copyFrom(other);
}

Cursor& Cursor::operator=(const Cursor& other)
{
    if (&other != this)
    {
        __releaseCursors();
        __copyFrom(other);
    }
    return *this;
}

void Cursor::__copyFrom(const Cursor& other)
{
    __ids = other.__ids;
    __hotSpot = other.__hotSpot;
    for (int i = 0; i < 4; ++i)
        if (other.__cursors[i] != nullptr)
            __cursors[i] = new cocoa::Cursor(other.__cursors[i]->image(), cocoa::NSMakePoint(__hotSpot.x, __hotSpot.y));
}

void Cursor::__releaseCursors()
{
    for (cocoa::Cursor*& cursor : __cursors)
        cocoa::releaseAndClear(cursor);
}

Cursor::~Cursor()
{
    __releaseCursors();
}

cocoa::Cursor* Cursor::platformCursor(int scale) const
{
    return scale >= 1 && scale <= 4 ? __cursors[scale - 1] : nullptr;
}

void Cursor::enable()
{
    cocoa::Cursor* scale1 = __cursors[0];
    const cocoa::NSPoint mouse = cocoa::Event::mouseLocation();
    cocoa::Screen* under = nullptr;
    for (cocoa::Screen* screen : cocoa::Screen::screens())
        if (cocoa::NSMouseInRect(mouse, screen->frame(), false))
        {
            under = screen;
            break;
        }
    if (under == nullptr)
    {
        if (scale1 != nullptr)
            scale1->set();
        return;
    }
    const double g = under->backingScaleFactor() * scaling();
    cocoa::Cursor* chosen = nullptr;
    double factor = 1;
    if (__cursors[3] != nullptr && g > 3.01)
    {
        chosen = __cursors[3];
        factor = g * 0.25;
    }
    else if (__cursors[2] != nullptr && g > 2.01)
    {
        chosen = __cursors[2];
        factor = g / 3;
    }
    else if (__cursors[1] != nullptr && g > 1.01)
    {
        chosen = __cursors[1];
        factor = g * 0.5;
    }
    if (chosen == nullptr)
    {
        if (scale1 != nullptr)
            scale1->set();
        return;
    }
    cocoa::Image* copy = chosen->image() != nullptr ? chosen->image()->copy() : nullptr;
    if (copy == nullptr)
    {
        if (scale1 != nullptr)
            scale1->set();
        return;
    }
    const cocoa::NSSize size = copy->size();
    copy->setSize(cocoa::NSMakeSize(size.width * factor, size.height * factor));
    cocoa::Cursor* scaled = new cocoa::Cursor(copy, cocoa::NSMakePoint(__hotSpot.x * factor, __hotSpot.y * factor));
    scaled->autorelease();
    scaled->set();
    copy->release();
}

Cursor* Cursor::CurrentCursor()
{
    Cursor* cursor = new Cursor();
    if (cocoa::Cursor* system = cocoa::Cursor::currentSystemCursor())
    {
        cursor->__cursors[0] = cocoa::retained(system);
        cursor->__hotSpot = aip::Point(system->hotSpot().x, system->hotSpot().y);
    }
    return cursor;
}

aip::Point Cursor::screenLoc()
{
    cocoa::CGEvent* event = cocoa::CGEventCreate(nullptr);
    const cocoa::CGPoint location = cocoa::CGEventGetLocation(event);
    cocoa::CFRelease(event);
    return aip::Point(location.x, location.y);
}

void Cursor::mouseDown(const aip::Point& point)
{
    post(cocoa::kCGEventLeftMouseDown, point);
}

void Cursor::mouseUp(const aip::Point& point)
{
    post(cocoa::kCGEventLeftMouseUp, point);
}

void Cursor::click(const aip::Point& point)
{
    mouseDown(point);
    mouseUp(point);
}

} // namespace pui
} // namespace orv
