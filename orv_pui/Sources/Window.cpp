/*
 * Container for one non-owned content view and a heap list of non-owned widget pointers. addWidget
 * and removeWidget put each widget's view into or out of the content view, keep the list in step
 * and set or clear the widget's window. Adding a box moves every non-box widget out and back in so
 * that it stays on top. The destructor clears the back pointer of each widget that still names
 * this window.
 */
#include "orv_pui/Sources/Window.h"

#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{

// The list is created in __constructCommon, and the type stays 0 until setWindowType.
Window::Window(k9m33mCocoaView* contentView) : __widgets(nullptr), __contentView(nullptr), __windowType(0)
{
    __constructCommon(contentView);
}

Window::~Window()
{
    __destructCommon();
}

void Window::__constructCommon(k9m33mCocoaView* contentView)
{
    __contentView = contentView;
    __widgets = new utils::List<Widget*>();
}

void Window::__destructCommon()
{
    if (__widgets != nullptr)
    {
        // Only widgets that still point at this window are reset; the widgets themselves are not
        // deleted.
        for (Widget* widget : *__widgets)
            if (widget != nullptr && widget->window() == this)
                widget->__setWindow(nullptr);
        __widgets->clear();
        delete __widgets;
        __widgets = nullptr;
    }
}

k9m33mCocoaView* Window::platformWindow() const
{
    return __contentView;
}

aip::Rect Window::frame() const
{
    if (__contentView == nullptr)
        return aip::Rect(0, 0, 0, 0);
    return aip::Rect(__contentView->frame());
}

void Window::addWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    // A box goes behind everything but the earlier boxes: the other widgets leave and come
    // back on top of it.
    utils::List<Widget*> above;
    if (widget->type() == Widget::BoxType)
    {
        // A copy is walked because removeWidget changes __widgets during the loop.
        const utils::List<Widget*> listed = *__widgets;
        for (Widget* other : listed)
            if (other != nullptr && other->type() != Widget::BoxType)
            {
                removeWidget(other);
                above.push_back(other);
            }
    }
    // The box is added before the others come back. E.g. a list [label, box1] plus box2 becomes
    // [box1, box2, label], with the label's view added last and so on top.
    widget->_addToWindow(this);
    // The contains check keeps a widget that is added twice from appearing twice in the list.
    if (!__widgets->contains(widget))
        __widgets->push_back(widget);
    for (Widget* other : above)
    {
        other->_addToWindow(this);
        __widgets->push_back(other);
    }
}

void Window::removeWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    // The widget is told first, while it is still listed and its view is still attached.
    widget->_removeFromWindow(this);
    __widgets->remove(widget);
    if (cocoa::View* view = widget->platformWidget())
        view->removeFromSuperview();
    widget->__setWindow(nullptr);
}

void Window::__forget(Widget* widget)
{
    // The widget is not called here, since the Widget destructor calls this while the widget is
    // going.
    __widgets->remove(widget);
}

utils::List<Widget*>* Window::widgetList() const
{
    return __widgets;
}

int Window::windowType() const
{
    return __windowType;
}

void Window::adjustBrightness()
{
    if (__widgets == nullptr)
        return;
    // A copy of the list is walked, not the list itself.
    const utils::List<Widget*> listed = *__widgets;
    for (Widget* widget : listed)
        if (widget != nullptr)
            widget->_adjustBrightness();
}

bool Window::visible() const
{
    return __contentView != nullptr && __contentView->window() != nullptr &&
           __contentView->window()->isVisible();
}

void Window::update() const
{
    if (__widgets == nullptr)
        return;
    for (Widget* widget : *__widgets)
        if (widget != nullptr)
            widget->update();
}

double Window::scalingFactor() const
{
    if (__contentView == nullptr || __contentView->window() == nullptr)
        return 1.0;
    // This is the Cocoa window's backing scale, not the host interface scaling that Widget uses.
    return __contentView->window()->backingScaleFactor();
}

} // namespace pui
} // namespace orv
