// The platform tab order: an ordered list of platform widgets (not owned, no duplicates) along
// which Tab and Backtab move the keyboard focus, skipping widgets that are disabled or hidden
// and wrapping around at either end. Each listed widget knows the order that pushed it last.
#pragma once

#include "utils/List.h"

namespace orv
{
namespace pui
{

class Widget;

class TabOrder
{
public:
    TabOrder();
    // Clears the back pointer of every listed widget that still points here.
    virtual ~TabOrder();

    bool hasWidget(Widget* widget) const;
    utils::List<Widget*>* widgets();
    // Null when the order is empty.
    Widget* front() const;
    Widget* back() const;
    // A null widget or one already listed is refused.
    void pushFront(Widget* widget);
    void pushBack(Widget* widget);
    // The widget taken off (its back pointer cleared), or null for an empty order.
    Widget* popFront();
    Widget* popBack();
    // Focuses the first usable widget after (before) current, wrapping around; a text field is
    // focused with all its text selected. Nothing when no widget is usable.
    void focusNext(Widget* current);
    void focusPrevious(Widget* current);

    // A widget that goes leaves the list.
    void __forget(Widget* widget);

private:
    TabOrder(const TabOrder&) = delete;
    TabOrder& operator=(const TabOrder&) = delete;

    void __focus(Widget* widget);

    utils::List<Widget*>* __widgets;
};

} // namespace pui
} // namespace orv
