// The record of one window behind its public handles: its kind, its platform window (owned),
// the handles of the widgets added to it, its tab order, the attached flyout of a panel, and
// the window's own handle that widgets and flyouts point to.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Flyout;
class TabOrder;
class Widget;
class Window;

class __IntWindowData
{
public:
    __IntWindowData();
    // Clears the window of its widgets and of its flyout, releases the widget handles, then
    // deletes the platform window of its kind and the own handle.
    virtual ~__IntWindowData();

    // 1 panel, 2 modal dialog, 3 control bar, 4 floating dialog; 0 none.
    int kind;
    // The platform object of the kind (pui::Panel, pui::ModalDialog, pui::ControlBar,
    // pui::FloatingDialog), owned.
    void* platformWindow;
    std::vector<std::shared_ptr<Widget>> widgets;
    // Made by the typed constructor, deleted by the last release.
    TabOrder* tabOrder;
    // A panel's attached flyout (a handle of the record's own, never released).
    Flyout* flyout;
    // The window's own handle: counts nothing and releases nothing; widgets and flyouts point
    // to it instead of to a caller's handle, which may be a temporary.
    Window* self;

    // Deletes the platform window of the kind (null stays null) and clears the pointer. What
    // the platform window owns and public handles still name goes with it cleanly: a panel's
    // flyout menu leaves the attached flyout, a dialog's standard buttons leave the handles
    // that okButton() and cancelButton() gave out.
    void __deletePlatformWindow();

private:
    __IntWindowData(const __IntWindowData&) = delete;
    __IntWindowData& operator=(const __IntWindowData&) = delete;
};

} // namespace core
} // namespace orv
