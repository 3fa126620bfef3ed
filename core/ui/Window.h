// The public handle of a window and the abstract base of Panel and ModalDialog. Copies of a
// derived handle share one reference-counted record (keyed by a window ID in the framework's
// window registry) that owns the platform window, the handles of the widgets added to it and
// the window's tab order. The last handle's release deletes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class TabOrder;
class Widget;
class WidgetGroup;
class __IntWindowContainer;

enum WindowType : int32_t
{
    WindowTypeUnknown = 0,
    WindowTypeControlBar = 10,
    WindowTypeModalDialog = 20,
    WindowTypePanel = 30,
    WindowTypeFloatingDialog = 40
};

class Window
{
public:
    virtual ~Window();

    virtual Window* clone() const = 0;
    // No record, no data or no platform window.
    virtual bool isEmpty() const;
    // Kind 1 → 30, 2 → 20, 3 → 10, 4 → 40; otherwise 0.
    virtual WindowType windowType() const;
    // Equal when both lack a record or data, or when the window IDs are equal.
    virtual bool operator==(const Window& other) const;
    virtual bool operator!=(const Window& other) const;
    virtual bool visible() const = 0;
    virtual void show() = 0;
    // The handles of the widgets added, in order (shared, not copied).
    virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    // Lists a clone of the widget and records this window in its record; false for a widget
    // already listed or without a record. Derived windows then add the platform widget.
    virtual bool addWidget(const Widget& widget);
    virtual bool removeWidget(const Widget& widget);
    // Each widget of the group in order; stops at the first refused (false).
    virtual bool addWidgetGroup(const WidgetGroup& group);
    virtual bool removeWidgetGroup(const WidgetGroup& group);
    // Owned by the window record; callers fill it.
    virtual TabOrder* tabOrder() const;
    virtual void update() const = 0;
    // The platform window's scaling factor; 1 without one.
    virtual double scalingFactor() const;
    // Does nothing: the derived classes share records in their own assignment.
    virtual Window& operator=(const Window& other);

    // The window ID of the record, empty without one.
    std::string __windowID() const;
    __IntWindowContainer* __container() const { return __data; }
    // The window's own handle kept by its record (made on first use), which widgets and
    // flyouts point to; null without data.
    Window* __selfHandle() const;
    // A handle that neither counts nor releases (the record's own).
    bool __isWeak() const { return __weak; }

protected:
    // A fresh record with count 1, no data, not registered.
    Window();
    // Typed construction: with the plug-in objects, data of the kind with a new tab order,
    // entered in the window registry.
    explicit Window(WindowType type);
    // The base's own copy: a fresh record without data (derived handles share instead).
    Window(const Window& other);

    // Derived copy and assignment: share the other's record (count + 1).
    void _share(const Window& other);
    void _assign(const Window& other);
    // The release of the record: steps 1 to 3 (the last handle erases the registry entry,
    // deletes the tab order and the record). False without the plug-in objects.
    bool _release();
    // The platform window when the data has the kind, else null.
    void* _platformWindow(int kind) const;

    __IntWindowContainer* __data;
    bool __weak;
};

// The text size of controls made for a kind of window: 10 points in panels and control bars,
// 12 in modal and floating dialogs, 11 otherwise.
double __textSizeForWindowType(WindowType type);

} // namespace core
} // namespace orv
