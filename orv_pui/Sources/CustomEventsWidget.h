// Mouse tracking of custom-drawn widgets (the custom widget and the stepper): where the mouse
// went down and is now (in host points), the modifier keys of the last event, whether it is
// over the widget, and whether a press and release was a click (1) or a drag (2). The six
// triggers are hooks the concrete widget overrides; here they do nothing.
#pragma once

#include "aip/values/Point.h"
#include "aip/values/Rect.h"

#include <cstdint>

namespace orv
{
namespace pui
{

class CustomEventsWidget
{
public:
    // type: the widget type of the concrete class.
    explicit CustomEventsWidget(int type);
    virtual ~CustomEventsWidget();

    virtual bool willTrackMouseDown() const;
    virtual bool isTrackingMouseDown() const;
    // 0 none, 1 click, 2 drag.
    virtual int getClickDragState() const;
    virtual uint32_t getClickDragModifiers() const;
    // Points in Cocoa view coordinates; modifiers as orv::plat::ModifierKey bits.
    virtual void mouseDown(const aip::Point& point, uint32_t modifiers);
    virtual void mouseUp(uint32_t modifiers);
    virtual void mouseMove(const aip::Point& point, uint32_t modifiers);
    virtual bool mouseIsOver() const;
    // The mouse-down point, the latest point and the widget's frame.
    virtual void getDragInfo(aip::Point& down, aip::Point& current, aip::Rect& frame) const;
    virtual void _doMouseDownTracking(bool track);
    virtual bool _mouseDownTrigger();
    virtual bool _mouseUpTrigger();
    virtual bool _mouseMoveTrigger();
    virtual bool _mouseDragTrigger();
    virtual bool _drawControl();

    // Set by the widget's view as the mouse enters and leaves it.
    void __setMouseOver(bool over) { __mouseIsOver = over; }
    // The mouse state of another widget (all of it but the type), as pop-up mirrors forward
    // it between a copy and the widget it mirrors.
    void __copyEventsState(const CustomEventsWidget& other);

protected:
    bool __willTrackMouseDown;
    bool __trackingMouseDown;
    // Set and cleared by the concrete widget's view on mouse entry and exit.
    bool __mouseIsOver;
    aip::Point __mouseDownPoint;
    aip::Point __latestPoint;
    uint32_t __modifiers;
    int __customType;
    int __clickDragState;
};

} // namespace pui
} // namespace orv
