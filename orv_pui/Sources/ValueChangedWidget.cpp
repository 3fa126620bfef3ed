/*
 * Holds a widget's committed-value callback and dispatches it. valueChanged records the widget in
 * the shared globals, gives list-like views the keyboard focus and then runs the callback under
 * the re-entry flag. The callback is owned here and deleted with the object. The retained Cocoa
 * target is detached from it before it is released.
 */
#include "orv_pui/Sources/ValueChangedWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{

ValueChangedWidget::ValueChangedWidget()
    : __valueChangedRunning(false), __valueChangedCallback(nullptr), __valueChangedTarget(nullptr)
{
}

ValueChangedWidget::~ValueChangedWidget()
{
    delete __valueChangedCallback;
    if (__valueChangedTarget != nullptr)
    {
        // Detached first so that, should anything else still retain the target, it no longer
        // reaches the deleted callback.
        __valueChangedTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangedTarget);
    }
}

void ValueChangedWidget::valueChanged()
{
    // Without this check, a callback that causes another value change would run itself again.
    if (__valueChangedRunning)
        return;
    // The class is a mixin beside Widget, so the cross-cast finds the widget; the result is null
    // when the object is not one.
    Widget* widget = dynamic_cast<Widget*>(this);
    if (Globals* globals = liveGlobals())
        globals->lastValueChangedWidget = widget;
    // A choice in a list-like view makes that view the keyboard focus of its window.
    if (widget != nullptr)
    {
        const Widget::Type type = widget->type();
        cocoa::View* view = widget->platformWidget();
        if ((type == Widget::ListViewType || type == Widget::ColumnViewType ||
             type == Widget::HierarchicalViewType || type == Widget::HierColumnViewType) &&
            view != nullptr && view->window() != nullptr)
        {
            view->window()->makeKeyAndOrderFront(nullptr);
            view->window()->makeFirstResponder(view);
        }
    }
    if (__valueChangedCallback == nullptr)
        return;
    runGuarded(__valueChangedRunning, __valueChangedCallback, widget);
}

utils::Callback* ValueChangedWidget::valueChangedCallback() const
{
    return __valueChangedCallback;
}

void ValueChangedWidget::setValueChangedCallback(utils::Callback* callback)
{
    replaceCallback(__valueChangedCallback, callback);
}

void ValueChangedWidget::_setupValueChangedCallback() {}

Widget* ValueChangedWidget::lastValueChangedWidget()
{
    Globals* globals = liveGlobals();
    // Null when the globals are gone, since valueChanged then records nothing.
    return globals != nullptr ? globals->lastValueChangedWidget : nullptr;
}

} // namespace pui
} // namespace orv
