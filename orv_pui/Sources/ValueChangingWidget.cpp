/*
 * Holds a widget's live-value callback. valueChanging records the widget in the shared globals,
 * then runs the owned callback, skipping it while it is already running. Unlike the
 * committed-value path, it moves no keyboard focus. The callback is deleted with the object, and
 * the Cocoa target is detached from it before being released.
 */
#include "orv_pui/Sources/ValueChangingWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"

namespace orv
{
namespace pui
{

ValueChangingWidget::ValueChangingWidget()
    : __valueChangingRunning(false), __valueChangingCallback(nullptr), __valueChangingTarget(nullptr)
{
}

ValueChangingWidget::~ValueChangingWidget()
{
    delete __valueChangingCallback;
    if (__valueChangingTarget != nullptr)
    {
        __valueChangingTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangingTarget);
    }
}

void ValueChangingWidget::valueChanging()
{
    if (__valueChangingRunning)
        return;
    // Null when the object is not also a Widget; that null is then recorded and passed on.
    Widget* widget = dynamic_cast<Widget*>(this);
    // Recorded even when no callback is set, so lastValueChangingWidget reflects every live
    // change.
    if (Globals* globals = liveGlobals())
        globals->lastValueChangingWidget = widget;
    if (__valueChangingCallback == nullptr)
        return;
    runGuarded(__valueChangingRunning, __valueChangingCallback, widget);
}

utils::Callback* ValueChangingWidget::valueChangingCallback() const
{
    return __valueChangingCallback;
}

void ValueChangingWidget::setValueChangingCallback(utils::Callback* callback)
{
    replaceCallback(__valueChangingCallback, callback);
}

void ValueChangingWidget::_setupValueChangingCallback() {}

Widget* ValueChangingWidget::lastValueChangingWidget()
{
    Globals* globals = liveGlobals();
    return globals != nullptr ? globals->lastValueChangingWidget : nullptr;
}

} // namespace pui
} // namespace orv
