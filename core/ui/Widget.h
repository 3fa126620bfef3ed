// The public handle of one widget and the base of every public widget class (buttons, labels,
// text fields, lists …). Copies share one reference-counted record that owns the platform
// widget; the framework's widget registry maps the platform widget's ID to the record, so that
// a platform widget met in a callback becomes a handle on the same record again.
//
// Concrete classes construct through _bind (a new platform widget, registered), copy and
// assign through the base's sharing, and answer their own clone and duplicate. Every operation
// of an empty handle answers its empty value.
#pragma once

#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"

#include <cstdint>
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
class Widget;
}

namespace core
{

class Window;
class __IntWidgetContainer;

// The public widget type codes.
enum WidgetType : int32_t
{
    UnknownWidgetType = 0,
    BoxWidgetType = 10,
    ButtonWidgetType = 20,
    CheckboxWidgetType = 30,
    ColumnViewWidgetType = 40,
    ComboBoxWidgetType = 50,
    ColorWellWidgetType = 60,
    CustomWidgetWidgetType = 70,
    DividerWidgetType = 80,
    HierarchicalColumnViewWidgetType = 85,
    HierarchicalViewWidgetType = 90,
    LabelWidgetType = 100,
    ListViewWidgetType = 110,
    PopupMenuWidgetType = 120,
    RadioButtonWidgetType = 130,
    SliderWidgetType = 140,
    StepperWidgetType = 150,
    TextFieldWidgetType = 160,
    TextViewWidgetType = 170,
    WebViewWidgetType = 180
};

class Widget
{
public:
    virtual ~Widget();

    virtual Widget* clone() const = 0;
    virtual Widget* duplicate() const = 0;
    virtual cocoa::View* platformWidget() const;
    virtual bool isEmpty() const;
    // Equal when both lack a record (or data, or a platform widget), or name the same
    // platform widget (by ID).
    virtual bool operator==(const Widget& other) const;
    virtual bool operator!=(const Widget& other) const;
    virtual WidgetType type() const;
    // The window the widget was added to (its own handle, not owned), or null.
    virtual Window* window() const;
    virtual Rect frame() const;
    virtual void setFrame(const Rect& frame);
    virtual void offset(double dx, double dy);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void setOrigin(const Point& origin);
    virtual void setSize(const Size& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void blur() const;
    virtual std::string tooltip() const;
    virtual void setTooltip(const std::string& tooltip);
    virtual void update();
    // Does nothing: the concrete classes' own assignment shares records.
    virtual Widget& operator=(const Widget& other);

    // Whether the view is one of the framework's Cocoa classes.
    static bool isCoreWidget(cocoa::View* view);
    // A new handle (of the right class) on the last clicked, value-changing or value-changed
    // platform widget, sharing its record; null when there is none.
    static std::unique_ptr<Widget> lastClickedWidget();
    static std::unique_ptr<Widget> lastValueChangingWidget();
    static std::unique_ptr<Widget> lastValueChangedWidget();
    // A new handle (of the right class) on the platform widget, sharing its record; null for
    // null or when none can be made.
    static std::unique_ptr<Widget> __handleOn(pui::Widget* widget);
    // The same, as a handle of the class asked for (null when it is another).
    template <class Handle> static std::unique_ptr<Handle> __handleAs(pui::Widget* widget)
    {
        std::unique_ptr<Widget> handle = __handleOn(widget);
        if (dynamic_cast<Handle*>(handle.get()) == nullptr)
            return nullptr;
        return std::unique_ptr<Handle>(static_cast<Handle*>(handle.release()));
    }

    // The platform widget, or null.
    pui::Widget* _impl() const;
    // The shared record (the bridges and the windows use it).
    __IntWidgetContainer* __container() const { return __data; }
    // Gives up this handle's record and shares the container (count + 1).
    void __adopt(__IntWidgetContainer* container);
    // Sets the window of the record (the windows' own handles).
    void __setWindow(Window* window) const;

protected:
    // A fresh record with count 1 and no data: an empty handle.
    Widget();
    // Shares the other handle's record (a fresh empty one when it has none).
    Widget(const Widget& other);

    // Value construction: when the plug-in objects and the globals record exist, wraps the new
    // platform widget in the record and registers it under its ID; otherwise deletes it.
    void _bind(pui::Widget* widget);
    // The sharing assignment of the concrete classes.
    void _assign(const Widget& other);
    // A new handle of the concrete class (made by the caller) over a copy of the platform
    // widget, registered under the copy's own ID; the caller checked the copy's class.
    static Widget* _duplicated(Widget* fresh, pui::Widget* copy);
    // duplicate() of a concrete class: a new handle on a copy of the platform widget, or null
    // for an empty handle, a platform widget of another class, or once the user-interface
    // layer (and with it the registry) is gone.
    template <class Handle, class Platform> Handle* _duplicateAs() const
    {
        Platform* platform = dynamic_cast<Platform*>(_impl());
        if (platform == nullptr || !_registryLive())
            return nullptr;
        return static_cast<Handle*>(_duplicated(new Handle(), new Platform(*platform)));
    }
    // Whether the plug-in objects and the framework's globals record exist.
    static bool _registryLive();

    __IntWidgetContainer* __data;

private:
    // Steps 2 to 4 of a release; false (nothing done) without the plug-in objects.
    bool __release();
};

// The platform widget behind the handle, or null.
pui::Widget* __accessImpl(const Widget& widget);

// A new empty handle of the class that the platform widget's type names, and the widget's
// container (registered, or a new one around a new record); false, nothing made, without the
// plug-in objects, for null or for a type no public class stands for yet.
bool __pubWidgetFromIntWidget(pui::Widget* widget, Widget*& handle, __IntWidgetContainer*& container);

} // namespace core
} // namespace orv
