/*
 * Passes the control's AppKit mouse, draw and drag events on to its linked custom widget. The
 * press, move and release helpers turn an event into a view-local point and framework modifier
 * bits; moves and releases reach the widget only while it tracks a mouse-down. Entering and
 * leaving set the widget's mouse-over state and run its hover triggers. Drag source and
 * destination callbacks go through the drag support helpers. Most handlers do nothing while no
 * widget is linked.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaCustomControl.h"

#include "orv_plat/Sources/ModifierKey.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/CustomWidget.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Window.h"

namespace
{

// Converts the window location of the event into this flipped view's coordinates, so y grows
// downward from the top.
orv::aip::Point localPoint(const cocoa::View* view, const cocoa::Event* event)
{
    const cocoa::NSPoint local = view->convertPointFromBase(event->locationInWindow());
    return orv::aip::Point(local.x, local.y);
}

// Maps the event's flags onto the framework's modifier key bits.
uint32_t modifiers(const cocoa::Event* event)
{
    return orv::plat::modifierKeysFromEventFlags(event->modifierFlags());
}

} // namespace

k9m33mCocoaCustomControl::k9m33mCocoaCustomControl(cocoa::NSRect frame)
    : cocoa::Control(frame), __cw(nullptr)
{
}

// True only while the view is in a window and is that window's first responder.
bool k9m33mCocoaCustomControl::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

// A click in an inactive window reaches the widget at once, instead of only activating the window.
bool k9m33mCocoaCustomControl::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

void k9m33mCocoaCustomControl::__press(cocoa::Event* event, bool focus)
{
    // A plain NSControl does nothing of its own with the mouse: nothing is passed on.
    if (__cw == nullptr)
        return;
    // Holds a reference across the window calls and the widget's handler, so the view is not freed
    // before release even if one of them drops it elsewhere.
    retain();
    if (focus)
        if (cocoa::Window* w = window())
        {
            w->makeKeyAndOrderFront(nullptr);
            w->makeFirstResponder(this);
        }
    // The widget is checked again after the focus steps, which hand control to the window and its
    // responders.
    if (__cw != nullptr)
        __cw->mouseDown(localPoint(this, event), modifiers(event));
    release();
}

void k9m33mCocoaCustomControl::__move(cocoa::Event* event)
{
    if (__cw != nullptr && __cw->isTrackingMouseDown())
        __cw->mouseMove(localPoint(this, event), modifiers(event));
}

void k9m33mCocoaCustomControl::__release(cocoa::Event* event)
{
    if (__cw != nullptr && __cw->isTrackingMouseDown())
        __cw->mouseUp(modifiers(event));
}

void k9m33mCocoaCustomControl::mouseDown(cocoa::Event* event)
{
    // A left press takes the focus only if the widget asks for focus on click.
    __press(event, __cw != nullptr && __cw->focusesOnClick());
}

void k9m33mCocoaCustomControl::rightMouseDown(cocoa::Event* event)
{
    __press(event, true);
}

void k9m33mCocoaCustomControl::mouseDragged(cocoa::Event* event)
{
    __move(event);
    // Every drag event of a draggable widget passes its drag data to the helper, or its text when
    // the drag data is empty.
    if (__cw != nullptr && __cw->draggable())
        orv::pui::drag::beginStringDrag(this, event,
                                        __cw->dragData().empty() ? __cw->text() : __cw->dragData());
}

void k9m33mCocoaCustomControl::rightMouseDragged(cocoa::Event* event)
{
    __move(event);
}

void k9m33mCocoaCustomControl::mouseUp(cocoa::Event* event)
{
    __release(event);
}

void k9m33mCocoaCustomControl::rightMouseUp(cocoa::Event* event)
{
    __release(event);
}

void k9m33mCocoaCustomControl::mouseEntered(cocoa::Event*)
{
    if (__cw == nullptr)
        return;
    __cw->__setMouseOver(true);
    __cw->_mouseOverTrigger();
}

// Unlike __move, hover moves reach the widget even when it is not tracking a press.
void k9m33mCocoaCustomControl::mouseMoved(cocoa::Event* event)
{
    if (__cw != nullptr)
        __cw->mouseMove(localPoint(this, event), modifiers(event));
}

void k9m33mCocoaCustomControl::mouseExited(cocoa::Event*)
{
    if (__cw == nullptr)
        return;
    __cw->__setMouseOver(false);
    __cw->_mouseOutTrigger();
}

void k9m33mCocoaCustomControl::drawRect(cocoa::NSRect)
{
    // Drawing needs the plug-in object, a linked widget and a view that is shown along its whole
    // chain of ancestors.
    if (orv::pui::BasePlugin::puiInstance() != nullptr && __cw != nullptr &&
        !isHiddenOrHasHiddenAncestor())
        __cw->_drawControl();
}

unsigned long k9m33mCocoaCustomControl::draggingSessionSourceOperationMask(cocoa::DraggingSession*,
                                                                           long context)
{
    return orv::pui::drag::copyWithinApplication(context);
}

bool k9m33mCocoaCustomControl::ignoreModifierKeysForDraggingSession(cocoa::DraggingSession*)
{
    // Modifier keys never change the offered operation.
    return true;
}

unsigned long k9m33mCocoaCustomControl::draggingEntered(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::offerCopy(this, __cw, info);
}

unsigned long k9m33mCocoaCustomControl::draggingUpdated(cocoa::DraggingInfo* info)
{
    // The hover point is reported only while the helper offers an operation.
    const unsigned long answer = orv::pui::drag::offerCopy(this, __cw, info);
    if (answer != cocoa::DragOperationNone)
        __cw->potentialDrop(orv::pui::drag::dropLocation(this, info));
    return answer;
}

bool k9m33mCocoaCustomControl::prepareForDragOperation(cocoa::DraggingInfo* info)
{
    // Runs the entry check again and accepts the drop only for a copy.
    return draggingEntered(info) == cocoa::DragOperationCopy;
}

bool k9m33mCocoaCustomControl::performDragOperation(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::dropString(this, __cw, info);
}
