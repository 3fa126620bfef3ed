#include "orv_pui/Sources/CustomEventsWidget.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace pui
{

namespace
{
aip::Point unscaled(const aip::Point& point)
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    const double s = facade != nullptr ? facade->uiScalingFactor() : 1.0;
    return aip::Point(point.x / s, point.y / s);
}
} // namespace

CustomEventsWidget::CustomEventsWidget(int type)
    : __willTrackMouseDown(false), __trackingMouseDown(false), __mouseIsOver(false),
      __mouseDownPoint(0, 0), __latestPoint(0, 0), __modifiers(0), __customType(type),
      __clickDragState(0)
{
}

CustomEventsWidget::~CustomEventsWidget() {}

bool CustomEventsWidget::willTrackMouseDown() const
{
    return __willTrackMouseDown;
}

bool CustomEventsWidget::isTrackingMouseDown() const
{
    return __trackingMouseDown;
}

int CustomEventsWidget::getClickDragState() const
{
    return __clickDragState;
}

uint32_t CustomEventsWidget::getClickDragModifiers() const
{
    return __modifiers;
}

bool CustomEventsWidget::mouseIsOver() const
{
    return __mouseIsOver;
}

void CustomEventsWidget::mouseDown(const aip::Point& point, uint32_t modifiers)
{
    __mouseDownPoint = unscaled(point);
    __latestPoint = __mouseDownPoint;
    __modifiers = modifiers;
    _mouseDownTrigger();
    if (willTrackMouseDown())
    {
        __trackingMouseDown = true;
        __clickDragState = 0;
    }
}

void CustomEventsWidget::mouseMove(const aip::Point& point, uint32_t modifiers)
{
    __latestPoint = unscaled(point);
    __modifiers = modifiers;
    if (__trackingMouseDown)
    {
        if (__clickDragState == 0 &&
            (__latestPoint.x != __mouseDownPoint.x || __latestPoint.y != __mouseDownPoint.y))
            __clickDragState = 2;
        _mouseDragTrigger();
    }
    else
    {
        if (__clickDragState != 0)
            __clickDragState = 0;
        _mouseMoveTrigger();
    }
}

void CustomEventsWidget::mouseUp(uint32_t modifiers)
{
    __modifiers = modifiers;
    if (__trackingMouseDown)
    {
        if (__clickDragState == 0)
            __clickDragState = __latestPoint.x == __mouseDownPoint.x &&
                                       __latestPoint.y == __mouseDownPoint.y
                                   ? 1
                                   : 2;
        __trackingMouseDown = false;
    }
    else
        __clickDragState = 1;
    _mouseUpTrigger();
}

void CustomEventsWidget::getDragInfo(aip::Point& down, aip::Point& current, aip::Rect& frame) const
{
    down = __mouseDownPoint;
    current = __latestPoint;
    const Widget* widget = dynamic_cast<const Widget*>(this);
    frame = widget != nullptr ? widget->frame() : aip::Rect(0, 0, 0, 0);
}

void CustomEventsWidget::_doMouseDownTracking(bool track)
{
    __willTrackMouseDown = track;
}

bool CustomEventsWidget::_mouseDownTrigger()
{
    return false;
}

bool CustomEventsWidget::_mouseUpTrigger()
{
    return false;
}

bool CustomEventsWidget::_mouseMoveTrigger()
{
    return false;
}

bool CustomEventsWidget::_mouseDragTrigger()
{
    return false;
}

void CustomEventsWidget::__copyEventsState(const CustomEventsWidget& other)
{
    __willTrackMouseDown = other.__willTrackMouseDown;
    __trackingMouseDown = other.__trackingMouseDown;
    __mouseIsOver = other.__mouseIsOver;
    __mouseDownPoint = other.__mouseDownPoint;
    __latestPoint = other.__latestPoint;
    __modifiers = other.__modifiers;
    __clickDragState = other.__clickDragState;
}

bool CustomEventsWidget::_drawControl()
{
    return false;
}

} // namespace pui
} // namespace orv
