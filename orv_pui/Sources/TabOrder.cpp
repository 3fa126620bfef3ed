/*
 * Holds an ordered list of widgets for keyboard focus cycling and keeps each listed widget's
 * tab-order pointer set. focusNext and focusPrevious walk a copy of the list from the current
 * widget, skipping widgets that are null, disabled or hidden, and wrap around to the far end. Text
 * fields are focused by selecting all their text.
 */
#include "orv_pui/Sources/TabOrder.h"

#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/Widget.h"
#include "platform/cocoa/Font.h"

#include <vector>

namespace orv
{
namespace pui
{

namespace
{
bool usable(const Widget* widget)
{
    return widget != nullptr && widget->enabled() && widget->visible();
}
} // namespace

TabOrder::TabOrder() : __widgets(new utils::List<Widget*>()) {}

TabOrder::~TabOrder()
{
    // Clears only widgets that still point at this order, leaving any that another order now
    // holds.
    for (Widget* widget : *__widgets)
        if (widget != nullptr && widget->tabOrder() == this)
            widget->__setTabOrder(nullptr);
    delete __widgets;
}

bool TabOrder::hasWidget(Widget* widget) const
{
    return widget != nullptr && __widgets->contains(widget);
}

utils::List<Widget*>* TabOrder::widgets()
{
    return __widgets;
}

Widget* TabOrder::front() const
{
    return __widgets->empty() ? nullptr : __widgets->front();
}

Widget* TabOrder::back() const
{
    return __widgets->empty() ? nullptr : __widgets->back();
}

void TabOrder::pushFront(Widget* widget)
{
    // A widget that is already listed keeps its position.
    if (widget == nullptr || __widgets->contains(widget))
        return;
    __widgets->push_front(widget);
    widget->__setTabOrder(this);
}

void TabOrder::pushBack(Widget* widget)
{
    if (widget == nullptr || __widgets->contains(widget))
        return;
    __widgets->push_back(widget);
    widget->__setTabOrder(this);
}

Widget* TabOrder::popFront()
{
    if (__widgets->empty())
        return nullptr;
    Widget* widget = __widgets->front();
    __widgets->pop_front();
    if (widget != nullptr)
        widget->__setTabOrder(nullptr);
    return widget;
}

Widget* TabOrder::popBack()
{
    if (__widgets->empty())
        return nullptr;
    Widget* widget = __widgets->back();
    __widgets->pop_back();
    if (widget != nullptr)
        widget->__setTabOrder(nullptr);
    return widget;
}

void TabOrder::__focus(Widget* widget)
{
    if (TextField* field = dynamic_cast<TextField*>(widget))
    {
        const std::string text = field->text();
        // The range counts code points, not bytes: a text of two two-byte characters gives 0 to 2.
        // It replaces the call to focus().
        field->setSelectionRangeUTF32(0, long(cocoa::Font::codePoints(text)));
        return;
    }
    widget->focus();
}

void TabOrder::focusNext(Widget* current)
{
    // A copy, so focusing cannot disturb the walk.
    const utils::List<Widget*> listed = *__widgets;
    bool passed = false;
    for (Widget* widget : listed)
    {
        if (!passed)
        {
            // When current is not listed, this loop never passes it, and the wrap below picks the
            // first usable widget.
            passed = widget == current;
            continue;
        }
        if (usable(widget))
        {
            __focus(widget);
            return;
        }
    }
    // Wraps from the front; this may land on current itself when no other widget is usable.
    for (Widget* widget : listed)
        if (usable(widget))
        {
            __focus(widget);
            return;
        }
}

void TabOrder::focusPrevious(Widget* current)
{
    // A vector copy gives reverse iteration over the snapshot.
    const std::vector<Widget*> listed(__widgets->begin(), __widgets->end());
    bool passed = false;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
    {
        if (!passed)
        {
            passed = *it == current;
            continue;
        }
        if (usable(*it))
        {
            __focus(*it);
            return;
        }
    }
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        if (usable(*it))
        {
            __focus(*it);
            return;
        }
}

void TabOrder::__forget(Widget* widget)
{
    // Removes the widget without clearing its tab-order pointer.
    __widgets->remove(widget);
}

} // namespace pui
} // namespace orv
