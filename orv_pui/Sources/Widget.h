// The platform object behind every public widget handle: it owns one Cocoa view and keeps the
// widget's type, ID, frame, text, enabled and visible state and tooltip, converts between the
// host's interface points and Cocoa points (× the interface scaling factor, rounded half away
// from zero), and knows its window and tab order. The concrete widgets (buttons, labels,
// lists …) derive from it and from the behaviour mix-ins, create their Cocoa view and copy
// their size-compensation rectangle into it.
//
// A widget that goes clears every pointer the user-interface state keeps to it (the last
// widget of each event kind, the key monitor of a focused control), so that no accessor of the
// last clicked widget ever reaches a freed widget.
#pragma once

#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "platform/cocoa/Geometry.h"

#include <memory>
#include <string>

namespace cocoa
{
class View;
}

namespace orv
{
namespace pui
{

class TabOrder;
class Window;

class Widget
{
public:
    enum Type
    {
        BoxType = 10,
        ButtonType = 20,
        CheckboxType = 30,
        ColumnViewType = 40,
        ComboBoxType = 50,
        ColorWellType = 60,
        CustomWidgetType = 70,
        HierColumnViewType = 75,
        HierarchicalViewType = 80,
        LabelType = 90,
        ListViewType = 100,
        PopupMenuType = 110,
        RadioButtonType = 120,
        SliderType = 130,
        StepperType = 140,
        TextFieldType = 150,
        TextViewType = 160,
        WebViewType = 180
    };

    // Acquires "AI Context Suite" when not yet held; the concrete class then makes the view.
    Widget(Type type, const aip::Rect& frame, const std::string& text);
    // Releases the view and leaves the tab order.
    virtual ~Widget();

    virtual Widget* clone() const = 0;
    virtual Type type() const;
    virtual cocoa::View* platformWidget() const;
    virtual Window* window() const;
    virtual std::string getID() const;
    // The Cocoa frame in interface points (each component divided by the scaling factor and
    // rounded) minus the size compensation.
    virtual aip::Rect frame() const;
    // Stores the frame plus the compensation; the view takes it × the scaling factor, rounded.
    virtual void setFrame(const aip::Rect& frame);
    virtual void move(const aip::Point& origin);
    virtual void offset(double dx, double dy);
    // Empty in the base: concrete classes read their control.
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void setOrigin(const aip::Point& origin);
    virtual void setSize(const aip::Size& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void blur() const;
    virtual void update() const;
    virtual TabOrder* tabOrder() const;
    virtual std::string tooltip() const;
    virtual void setTooltip(const std::string& tooltip);
    virtual std::string _getOrMakeID() const;
    // The Cocoa frame in interface points, the compensation left in.
    virtual aip::Rect _uiFrame() const;
    virtual void _setFont();
    virtual void _addToWindow(Window* window);
    virtual void _removeFromWindow(Window* window);
    virtual void _adjustBrightness();

    // Called by the tab order's push, pop and destructor.
    void __setTabOrder(TabOrder* order);
    // Set by the platform window when it removes the widget.
    void __setWindow(Window* window) { __window = window; }
    // Only the tab-order part of the destructor, for concrete destructors.
    void __destructCommon();

    // Whether the view is one of the framework's own Cocoa classes.
    static bool isOrvaneWidget(cocoa::View* view);

    // Expires when the widget goes; callers that run user code keep one to know whether the
    // widget survived it.
    std::weak_ptr<int> lifeToken() const { return __life; }

protected:
    // The view (retained; released by the destructor) and the class's compensation, set by
    // the concrete class.
    void _setView(cocoa::View* view);
    void _setSizeCompensation(const aip::Rect& compensation) { __sizeCompensation = compensation; }
    const aip::Rect& _sizeCompensation() const { return __sizeCompensation; }
    double _scale() const;
    // The Cocoa frame of a frame in interface points: each component × the interface scaling
    // factor, rounded half away from zero.
    static cocoa::NSRect _cocoaFrame(const aip::Rect& frame);
    // Replaces every tracking area of the view by one over its bounds that hears the mouse
    // enter, leave and move while the application is active (0x43).
    void _resetTrackingArea();

    cocoa::View* __view;
    mutable std::string __id;
    Type __type;
    Window* __window;
    aip::Rect __frame;
    std::string __text;
    bool __enabled;
    bool __visible;
    std::string __tooltip;
    aip::Rect __sizeCompensation;
    TabOrder* __tabOrder;

private:
    std::shared_ptr<int> __life;

    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
};

} // namespace pui
} // namespace orv
