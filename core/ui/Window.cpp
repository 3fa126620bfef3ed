/*
 * Implements the shared window handle behind panels and dialogs. Each handle points at a counted
 * container whose data holds the kind code, the platform window, the tab order, the list of added
 * widgets and a lazily made self handle. The typed constructor registers the container in the
 * globals' window registry. The last counting release erases that entry and deletes the tab order.
 * Added widgets are stored as clones, and their records point back at the self handle, which is
 * weak so it never keeps the record alive.
 */
#include "core/ui/Window.h"

#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWindowContainer.h"
#include "core/ui/IntWindowData.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Widget.h"
#include "core/ui/WidgetGroup.h"
#include "orv_pui/Sources/ControlBar.h"
#include "orv_pui/Sources/FloatingDialog.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/Panel.h"

namespace orv
{
namespace core
{

Window::Window() : __data(new __IntWindowContainer), __weak(false)
{
    __data->count = 1;
}

// Without globals the handle keeps a fresh record without data, so it is empty and windowType
// answers WindowTypeUnknown.
Window::Window(WindowType type) : Window()
{
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    __IntWindowData* data = new __IntWindowData;
    data->tabOrder = new TabOrder;
    // Kind codes are 1 panel, 2 modal dialog, 3 control bar and 4 floating dialog; windowType and
    // scalingFactor read them back. Any other type leaves kind unset by this switch.
    switch (type)
    {
    case WindowTypeControlBar:
        data->kind = 3;
        break;
    case WindowTypeModalDialog:
        data->kind = 2;
        break;
    case WindowTypePanel:
        data->kind = 1;
        break;
    case WindowTypeFloatingDialog:
        data->kind = 4;
        break;
    default:
        break;
    }
    __data->data = data;
    globals->windowRegistry.insert(__data->winID(), __data);
}

// Copying gives a fresh empty record, not a share; _share is the step that joins another handle's
// record.
Window::Window(const Window&) : Window() {}

Window::~Window()
{
    _release();
}

bool Window::_release()
{
    // The record's own handle neither counts nor releases.
    if (__weak)
    {
        __data = nullptr;
        return true;
    }
    Globals* globals = core::globals();
    if (globals == nullptr)
    {
        // Without the plug-in only a record that was never registered is this handle's to
        // free; the registry's records went with the plug-in.
        if (__data != nullptr && __data->data == nullptr && __data->count-- <= 1)
            delete __data;
        __data = nullptr;
        return false;
    }
    __IntWindowContainer* container = __data;
    __data = nullptr;
    if (container == nullptr)
        return true;
    // On the last share the registry entry goes first, then the tab order the record owns, then
    // the container.
    if (container->count-- <= 1)
    {
        globals->windowRegistry.erase(container->winID());
        if (container->data != nullptr && container->data->tabOrder != nullptr)
        {
            delete container->data->tabOrder;
            container->data->tabOrder = nullptr;
        }
        delete container;
    }
    return true;
}

void Window::_share(const Window& other)
{
    if (other.__data == nullptr)
        return;
    // A plain delete with no registry step, so it fits only a record this handle made and never
    // registered, such as the one from Window().
    delete __data;
    __data = other.__data;
    ++__data->count;
}

void Window::_assign(const Window& other)
{
    if (&other == this || core::globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return;
    __IntWindowContainer* shared = other.__data;
    // The new share is taken before the old record is released; clearing __weak then makes this an
    // ordinary counting handle, even if it was a self handle.
    ++shared->count;
    _release();
    __data = shared;
    __weak = false;
}

void* Window::_platformWindow(int kind) const
{
    // Answers null when the record's kind differs from the kind asked for, so a caller never reads
    // the platform window as the wrong class.
    if (__data == nullptr || __data->data == nullptr || __data->data->kind != kind)
        return nullptr;
    return __data->data->platformWindow;
}

bool Window::isEmpty() const
{
    return __data == nullptr || __data->data == nullptr || __data->data->platformWindow == nullptr;
}

WindowType Window::windowType() const
{
    if (__data == nullptr || __data->data == nullptr)
        return WindowTypeUnknown;
    switch (__data->data->kind)
    {
    case 1:
        return WindowTypePanel;
    case 2:
        return WindowTypeModalDialog;
    case 3:
        return WindowTypeControlBar;
    case 4:
        return WindowTypeFloatingDialog;
    default:
        return WindowTypeUnknown;
    }
}

bool Window::operator==(const Window& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    return __data->winID() == other.__data->winID();
}

bool Window::operator!=(const Window& other) const
{
    return !(*this == other);
}

std::vector<std::shared_ptr<Widget>> Window::widgets() const
{
    if (__data == nullptr || __data->data == nullptr)
        return {};
    return __data->data->widgets;
}

bool Window::addWidget(const Widget& widget)
{
    if (__data == nullptr || __data->data == nullptr)
        return false;
    // Duplicates are rejected by operator==, which compares platform widget IDs, so two handles on
    // one widget count as one.
    for (const std::shared_ptr<Widget>& listed : __data->data->widgets)
        if (listed && *listed == widget)
            return false;
    __IntWidgetContainer* record = widget.__container();
    if (record == nullptr || record->data == nullptr)
        return false;
    // The widget names the record's own handle, never the caller's, which may be a temporary.
    widget.__setWindow(__selfHandle());
    // The stored clone shares the widget's record, so the window keeps the widget alive after the
    // caller's handle goes.
    __data->data->widgets.push_back(std::shared_ptr<Widget>(widget.clone()));
    return true;
}

bool Window::removeWidget(const Widget& widget)
{
    if (__data == nullptr || __data->data == nullptr)
        return false;
    std::vector<std::shared_ptr<Widget>>& list = __data->data->widgets;
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (!*it || !(**it == widget))
            continue;
        __IntWidgetContainer* record = widget.__container();
        if (record == nullptr || record->data == nullptr)
            return false;
        // The record's window is cleared before the entry is erased, since the erase may drop the
        // window's share of the record.
        widget.__setWindow(nullptr);
        list.erase(it);
        return true;
    }
    return false;
}

bool Window::addWidgetGroup(const WidgetGroup& group)
{
    if (__data == nullptr || __data->data == nullptr)
        return false;
    // group.widgets() is called again on each pass, so indices missing from a list that has shrunk
    // are skipped. The loop stops at the first widget that cannot be added, leaving earlier ones
    // in the window: with three members and the second already present, the first is added and
    // false is returned.
    const size_t count = group.widgets().size();
    for (size_t i = 0; i < count; ++i)
    {
        std::vector<std::shared_ptr<Widget>> members = group.widgets();
        if (i >= members.size() || !members[i])
            continue;
        if (!addWidget(*members[i]))
            return false;
    }
    return true;
}

bool Window::removeWidgetGroup(const WidgetGroup& group)
{
    if (__data == nullptr || __data->data == nullptr)
        return false;
    const size_t count = group.widgets().size();
    for (size_t i = 0; i < count; ++i)
    {
        std::vector<std::shared_ptr<Widget>> members = group.widgets();
        if (i >= members.size() || !members[i])
            continue;
        if (!removeWidget(*members[i]))
            return false;
    }
    return true;
}

TabOrder* Window::tabOrder() const
{
    return __data != nullptr && __data->data != nullptr ? __data->data->tabOrder : nullptr;
}

double Window::scalingFactor() const
{
    // Without a platform window the factor is 1.0; otherwise the kind code selects the platform
    // class to cast to.
    if (__data == nullptr || __data->data == nullptr || __data->data->platformWindow == nullptr)
        return 1.0;
    void* platform = __data->data->platformWindow;
    switch (__data->data->kind)
    {
    case 1:
        return static_cast<pui::Panel*>(platform)->scalingFactor();
    case 2:
        return static_cast<pui::ModalDialog*>(platform)->scalingFactor();
    case 3:
        return static_cast<pui::ControlBar*>(platform)->scalingFactor();
    case 4:
        return static_cast<pui::FloatingDialog*>(platform)->scalingFactor();
    default:
        return 1.0;
    }
}

Window& Window::operator=(const Window&)
{
    return *this;
}

std::string Window::__windowID() const
{
    return __data != nullptr ? __data->winID() : std::string();
}

Window* Window::__selfHandle() const
{
    if (__data == nullptr || __data->data == nullptr)
        return nullptr;
    if (__data->data->self == nullptr)
    {
        // A handle of the derived class on the same record that does not count.
        Window* own = clone();
        --__data->count;
        own->__weak = true;
        __data->data->self = own;
    }
    return __data->data->self;
}

double __textSizeForWindowType(WindowType type)
{
    // Control bars and panels get 10, both dialog kinds get 12, and any other type gets 11.
    switch (type)
    {
    case WindowTypeControlBar:
    case WindowTypePanel:
        return 10.0;
    case WindowTypeModalDialog:
    case WindowTypeFloatingDialog:
        return 12.0;
    default:
        return 11.0;
    }
}

} // namespace core
} // namespace orv
