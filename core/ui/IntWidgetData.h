// The record behind the public handles of one widget: the platform widget (owned unless a
// dialog owns it: its OK and Cancel buttons), the window the widget was added to, and a slot
// for the concrete class's own data.
#pragma once

namespace orv
{
namespace pui
{
class Widget;
}

namespace core
{

class Window;

class __IntWidgetData
{
public:
    __IntWidgetData();
    // Deletes the platform widget when it owns it.
    virtual ~__IntWidgetData();

    bool ownsPlatformWidget;
    pui::Widget* platformWidget;
    // The window's own handle (kept by the window record, never a caller's temporary); the
    // window clears it when it goes.
    Window* window;
    // The concrete class's data (radio groups, flyout rows …); freed here only through
    // freeExtra, which a class that wants it sets (run first, before the platform widget goes).
    void* extra;
    void (*freeExtra)(void* extra);

private:
    __IntWidgetData(const __IntWidgetData&) = delete;
    __IntWidgetData& operator=(const __IntWidgetData&) = delete;
};

} // namespace core
} // namespace orv
