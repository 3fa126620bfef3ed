/*
 * Keeps a widget's drop state and runs its two drop callbacks. potentialDrop and drop first note
 * the reached widget in a static shared by every droppable widget. They then skip a disabled
 * widget or a missing callback, hold the point (and the text) for the callback and run it through
 * runGuarded. Afterwards they clear what they held, unless the callback destroyed its widget.
 * Callbacks are owned and deleted with the object, and __forgetWidget clears a static that names a
 * widget.
 */
#include "orv_pui/Sources/DroppableWidget.h"

#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"

namespace orv
{
namespace pui
{

// Set before the enabled and callback checks, so a disabled or callbackless target is still named.
Widget* DroppableWidget::__lastPotentialDropWidget = nullptr;
Widget* DroppableWidget::__lastDropWidget = nullptr;

DroppableWidget::DroppableWidget()
    : __droppable(false), __potentialDropPoint(0, 0), __potentialDropRunning(false),
      __potentialDropCallback(nullptr), __droppedPoint(0, 0), __dropRunning(false),
      __dropCallback(nullptr)
{
}

DroppableWidget::~DroppableWidget()
{
    // Both are owned; replaceCallback installs them.
    delete __potentialDropCallback;
    delete __dropCallback;
}

bool DroppableWidget::droppable() const
{
    return __droppable;
}

void DroppableWidget::setDroppable(bool droppable)
{
    __droppable = droppable;
}

utils::Callback* DroppableWidget::potentialDropCallback() const
{
    return __potentialDropCallback;
}

void DroppableWidget::setPotentialDropCallback(utils::Callback* callback)
{
    replaceCallback(__potentialDropCallback, callback);
}

aip::Point DroppableWidget::potentialDropPoint() const
{
    return __potentialDropPoint;
}

void DroppableWidget::potentialDrop(const aip::Point& point)
{
    // A drag reaching the widget while its own callback runs is ignored, so the callback cannot
    // re-enter.
    if (__potentialDropRunning)
        return;
    // Null when the object is not also a Widget; it then counts as enabled and is recorded as
    // null.
    Widget* widget = dynamic_cast<Widget*>(this);
    __lastPotentialDropWidget = widget;
    if ((widget != nullptr && !widget->enabled()) || __potentialDropCallback == nullptr)
        return;
    // Taken before the call: if the callback destroys the widget, the token expires and the gone
    // object's members are left alone.
    std::weak_ptr<int> alive = widget != nullptr ? widget->lifeToken() : std::weak_ptr<int>();
    __potentialDropPoint = point;
    runGuarded(__potentialDropRunning, __potentialDropCallback, widget);
    // Back to the origin, so the point reads (0, 0) outside the callback.
    if (widget == nullptr || !alive.expired())
        __potentialDropPoint = aip::Point(0, 0);
}

utils::Callback* DroppableWidget::dropCallback() const
{
    return __dropCallback;
}

void DroppableWidget::setDropCallback(utils::Callback* callback)
{
    replaceCallback(__dropCallback, callback);
}

std::string DroppableWidget::droppedData() const
{
    return __droppedData;
}

aip::Point DroppableWidget::droppedPoint() const
{
    return __droppedPoint;
}

void DroppableWidget::drop(const std::string& data, const aip::Point& point)
{
    if (__dropRunning)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    __lastDropWidget = widget;
    if ((widget != nullptr && !widget->enabled()) || __dropCallback == nullptr)
        return;
    // Same order as potentialDrop: token first, then the text and point the callback reads.
    std::weak_ptr<int> alive = widget != nullptr ? widget->lifeToken() : std::weak_ptr<int>();
    __droppedData = data;
    __droppedPoint = point;
    runGuarded(__dropRunning, __dropCallback, widget);
    if (widget == nullptr || !alive.expired())
    {
        // The text is emptied and the point reset, so both hold only during the callback.
        __droppedData.clear();
        __droppedPoint = aip::Point(0, 0);
    }
}

Widget* DroppableWidget::lastDropWidget()
{
    return __lastDropWidget;
}

Widget* DroppableWidget::lastPotentialDropWidget()
{
    return __lastPotentialDropWidget;
}

void DroppableWidget::__forgetWidget(const Widget* widget)
{
    // Compares addresses only, so it may be called while the widget is being destroyed.
    if (__lastDropWidget == widget)
        __lastDropWidget = nullptr;
    if (__lastPotentialDropWidget == widget)
        __lastPotentialDropWidget = nullptr;
}

} // namespace pui
} // namespace orv
