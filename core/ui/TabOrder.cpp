/*
 * Implements the shared tab-order handle. Each handle points at one container, and the container's
 * count tracks the handles on it. The container's data pairs a list of cloned widget handles with
 * the platform order. Pushes and pops act on both at the same end, so the list's front and back
 * name the platform order's front and back. Construction registers the container in the globals'
 * tab-order registry, and the last release erases it. Without globals a handle has a container
 * without data, and every query answers its empty value.
 */
#include "core/ui/TabOrder.h"

#include "core/plugin/Globals.h"
#include "core/ui/IntTabOrderContainer.h"
#include "core/ui/IntTabOrderData.h"
#include "core/ui/Widget.h"
#include "orv_pui/Sources/TabOrder.h"
#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace core
{

TabOrder::TabOrder() : __data(new __IntTabOrderContainer)
{
    // The count is set before the globals check, so even an order without data has a counted
    // container that copies share.
    __data->count = 1;
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    __data->data = new __IntTabOrderData;
    __data->data->order = new pui::TabOrder;
    // Registered under the container's id; operator== compares orders by this same id.
    globals->tabOrderRegistry.insert(__data->id, __data);
}

TabOrder::TabOrder(const TabOrder& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

TabOrder::~TabOrder()
{
    __release();
}

void TabOrder::__release()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr)
        return;
    __IntTabOrderContainer* container = __data;
    __data = nullptr;
    // Post-decrement compares the count before it falls: with count 2 the record stays at 1, while
    // with count 1 this was the last handle, so the registry entry goes and the container is
    // deleted.
    if (container->count-- <= 1)
    {
        globals->tabOrderRegistry.erase(container->id);
        delete container;
    }
}

TabOrder& TabOrder::operator=(const TabOrder& other)
{
    // Assignment is skipped without globals, when either side has no container, or when both
    // already share one; in each case this handle stays on its old record.
    if (&other == this || core::globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __IntTabOrderContainer* shared = other.__data;
    // The new share is taken first because __release clears __data; __data is set only after the
    // old record has been let go.
    ++shared->count;
    __release();
    __data = shared;
    return *this;
}

bool TabOrder::operator==(const TabOrder& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    // Two orders with data are equal only when they share one container id; two orders without
    // data count as equal.
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    return __data->id == other.__data->id;
}

bool TabOrder::operator!=(const TabOrder& other) const
{
    return !(*this == other);
}

bool TabOrder::hasWidget(const Widget& widget) const
{
    if (__data == nullptr || __data->data == nullptr)
        return false;
    return __data->data->order->hasWidget(__accessImpl(widget));
}

std::vector<std::shared_ptr<Widget>> TabOrder::widgets() const
{
    if (__data == nullptr || __data->data == nullptr)
        return {};
    return std::vector<std::shared_ptr<Widget>>(__data->data->widgets.begin(), __data->data->widgets.end());
}

std::shared_ptr<Widget> TabOrder::front() const
{
    if (__data == nullptr || __data->data == nullptr || __data->data->widgets.empty())
        return nullptr;
    return __data->data->widgets.front();
}

std::shared_ptr<Widget> TabOrder::back() const
{
    if (__data == nullptr || __data->data == nullptr || __data->data->widgets.empty())
        return nullptr;
    return __data->data->widgets.back();
}

void TabOrder::__push(bool front, const Widget& widget)
{
    if (__data == nullptr || __data->data == nullptr)
        return;
    pui::Widget* platform = __accessImpl(widget);
    pui::TabOrder* order = __data->data->order;
    // A widget without a platform widget, or one already in the order, is ignored, so each
    // platform widget appears at most once.
    if (platform == nullptr || order->hasWidget(platform))
        return;
    // The list keeps its own clone, sharing the widget's record, so the entry stays valid after
    // the caller's handle is gone.
    std::shared_ptr<Widget> copy(widget.clone());
    if (front)
    {
        __data->data->widgets.push_front(copy);
        order->pushFront(platform);
    }
    else
    {
        __data->data->widgets.push_back(copy);
        order->pushBack(platform);
    }
}

void TabOrder::pushFront(const Widget& widget)
{
    __push(true, widget);
}

void TabOrder::pushBack(const Widget& widget)
{
    __push(false, widget);
}

bool TabOrder::__pop(bool front, std::unique_ptr<Widget>& out)
{
    if (__data == nullptr || __data->data == nullptr || __data->data->widgets.empty())
        return false;
    pui::TabOrder* order = __data->data->order;
    // The platform order is popped first; the stored entry at the same end must name the popped
    // platform widget before out is filled and the entry dropped.
    pui::Widget* popped = front ? order->popFront() : order->popBack();
    std::shared_ptr<Widget>& entry = front ? __data->data->widgets.front() : __data->data->widgets.back();
    if (popped == nullptr || !entry || __accessImpl(*entry) != popped)
        return false;
    // out gets a fresh clone because the list's shared_ptr is released by the pop below.
    out.reset(entry->clone());
    if (front)
        __data->data->widgets.pop_front();
    else
        __data->data->widgets.pop_back();
    return true;
}

bool TabOrder::popFront(std::unique_ptr<Widget>& out)
{
    return __pop(true, out);
}

bool TabOrder::popBack(std::unique_ptr<Widget>& out)
{
    return __pop(false, out);
}

void TabOrder::focusNext(const Widget& current)
{
    if (__data != nullptr && __data->data != nullptr)
        __data->data->order->focusNext(__accessImpl(current));
}

void TabOrder::focusPrevious(const Widget& current)
{
    if (__data != nullptr && __data->data != nullptr)
        __data->data->order->focusPrevious(__accessImpl(current));
}

} // namespace core
} // namespace orv
