/*
 * Carries clicks from a Cocoa control to the user's callbacks: _setupClickCallback makes a
 * k9m33mCocoaCallback the control's target, the bridge calls __clickNotifierMac, and that picks
 * click or doubleClick from the current event. Both record the widget in the interface globals
 * before checking whether it is enabled and has a callback, then run the callback under a running
 * flag. The target and the retained control are let go together, on each new setup and on
 * destruction.
 */
#include "orv_pui/Sources/ClickWidget.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Event.h"

namespace orv
{
namespace pui
{

ClickWidget::ClickWidget()
    : __clickRunning(false), __clickCallback(nullptr), __doubleClickRunning(false),
      __doubleClickCallback(nullptr), __clickTarget(nullptr), __clickControl(nullptr)
{
}

ClickWidget::~ClickWidget()
{
    // Both slots are deleted, so a shared object must first be taken out of the double-click slot
    // with _unshareClickCallback.
    delete __clickCallback;
    delete __doubleClickCallback;
    __releaseClickTarget();
}

void ClickWidget::__releaseClickTarget()
{
    // The control does not retain its target: one that is still ours must not be sent an
    // action once the target is gone.
    if (__clickControl != nullptr && __clickControl->target() == __clickTarget)
    {
        __clickControl->setTarget(nullptr);
        __clickControl->setAction(nullptr);
    }
    cocoa::releaseAndClear(__clickControl);
    if (__clickTarget != nullptr)
    {
        // A deferred call may still be queued; it finds no callback to run.
        __clickTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__clickTarget);
    }
}

void ClickWidget::click()
{
    Globals* globals = liveGlobals();
    // Without live globals nothing happens, not even the record of the last click.
    if (__clickRunning || globals == nullptr)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    // Recorded before the enabled and callback checks, so a disabled widget still becomes the last
    // clicked one.
    globals->lastClickedWidget = widget;
    if ((widget != nullptr && !widget->enabled()) || __clickCallback == nullptr)
        return;
    runGuarded(__clickRunning, __clickCallback, widget);
}

utils::Callback* ClickWidget::clickCallback() const
{
    return __clickCallback;
}

void ClickWidget::setClickCallback(utils::Callback* callback)
{
    replaceCallback(__clickCallback, callback);
}

void ClickWidget::_setSharedClickCallback(utils::Callback* callback)
{
    // Emptied first: when the slots already share an object, replaceCallback deletes it, and the
    // double-click slot must not be left pointing at it.
    __doubleClickCallback = nullptr;
    replaceCallback(__clickCallback, callback);
    __doubleClickCallback = __clickCallback;
}

void ClickWidget::doubleClick()
{
    Globals* globals = liveGlobals();
    if (__doubleClickRunning || globals == nullptr)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    globals->lastDoubleClickedWidget = widget;
    if ((widget != nullptr && !widget->enabled()) || __doubleClickCallback == nullptr)
        return;
    runGuarded(__doubleClickRunning, __doubleClickCallback, widget);
}

utils::Callback* ClickWidget::doubleClickCallback() const
{
    return __doubleClickCallback;
}

void ClickWidget::setDoubleClickCallback(utils::Callback* callback)
{
    replaceCallback(__doubleClickCallback, callback);
}

void ClickWidget::_setupClickCallback(double delay)
{
    Widget* widget = dynamic_cast<Widget*>(this);
    cocoa::Control* control =
        widget != nullptr ? dynamic_cast<cocoa::Control*>(widget->platformWidget()) : nullptr;
    // A second setup first lets go of the previous target and control, so a control is not left
    // sending to a released target.
    __releaseClickTarget();
    __clickTarget = new k9m33mCocoaCallback(
        new utils::__Callback<ClickWidget>(this, &ClickWidget::__clickNotifierMac), delay);
    if (control != nullptr)
    {
        control->setTarget(__clickTarget);
        control->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
        // Retained so the target can still be taken back from the control when the widget goes.
        __clickControl = cocoa::retained(control);
    }
}

void ClickWidget::__clickNotifierMac()
{
    cocoa::Event* event = __clickTarget != nullptr ? __clickTarget->event() : nullptr;
    // A left-mouse-up with click count 2 runs doubleClick; a count of 1, another event type or no
    // event at all runs click.
    if (event != nullptr && event->type() == cocoa::EventTypeLeftMouseUp && event->clickCount() != 1)
        doubleClick();
    else
        click();
}

Widget* ClickWidget::lastClickedWidget()
{
    Globals* globals = liveGlobals();
    return globals != nullptr ? globals->lastClickedWidget : nullptr;
}

Widget* ClickWidget::lastDoubleClickedWidget()
{
    Globals* globals = liveGlobals();
    return globals != nullptr ? globals->lastDoubleClickedWidget : nullptr;
}

} // namespace pui
} // namespace orv
