/*
 * Implements the shared widget handle. Each handle points at a counted container whose data holds
 * the platform widget and the window it was added to. The globals' widget registry maps the
 * platform widget's ID to that container. _bind fills and registers a new record, copies and
 * _assign share it, and the last __release erases the registry entry and deletes the container
 * with row ownership switched off. Going the other way, __pubWidgetFromIntWidget picks the public
 * class for a platform widget's type and finds its container, and handleOn makes the new handle
 * share it through __adopt.
 */
#include "core/ui/Widget.h"

#include "core/controls/Box.h"
#include "core/controls/Button.h"
#include "core/controls/Checkbox.h"
#include "core/controls/ColorWell.h"
#include "core/controls/CustomWidget.h"
#include "core/controls/Divider.h"
#include "core/controls/Label.h"
#include "core/controls/RadioButton.h"
#include "core/controls/Slider.h"
#include "core/controls/Stepper.h"
#include "core/controls/TextField.h"
#include "core/controls/TextView.h"
#include "core/controls/WebView.h"
#include "core/lists/ColumnView.h"
#include "core/lists/ComboBox.h"
#include "core/lists/HierarchicalColumnView.h"
#include "core/lists/HierarchicalView.h"
#include "core/lists/PopupMenu.h"
#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "orv_pui/Sources/Box.h"
#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"
#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace core
{

namespace
{

// While a record is freed, platform list widgets must not free the rows that public rows own.
struct RowOwnershipOff
{
    // Saves the four row-ownership flags of the platform globals, clears them for the guard's
    // lifetime and puts the saved values back on destruction.
    pui::Globals* ui;
    bool entries, tree, column, treeColumn;
    explicit RowOwnershipOff(pui::Globals* globals) : ui(globals)
    {
        entries = ui->entriesOwned;
        tree = ui->treeEntriesOwned;
        column = ui->columnEntriesOwned;
        treeColumn = ui->treeColumnEntriesOwned;
        ui->entriesOwned = ui->treeEntriesOwned = ui->columnEntriesOwned =
            ui->treeColumnEntriesOwned = false;
    }
    ~RowOwnershipOff()
    {
        // The record may have gone with the plug-in meanwhile.
        if (pui::liveGlobals() != ui)
            return;
        ui->entriesOwned = entries;
        ui->treeEntriesOwned = tree;
        ui->columnEntriesOwned = column;
        ui->treeColumnEntriesOwned = treeColumn;
    }
};

std::unique_ptr<Widget> handleOn(pui::Widget* platform)
{
    Widget* handle = nullptr;
    __IntWidgetContainer* container = nullptr;
    // Fails for null, for a platform type no public class stands for, or without the plug-in
    // objects.
    if (platform == nullptr || !__pubWidgetFromIntWidget(platform, handle, container))
        return nullptr;
    if (handle == nullptr || container == nullptr)
    {
        delete handle;
        // A container with a count under 1 belongs to no handle, so only such a container is freed
        // here; a registered one stays with its handles.
        if (container != nullptr && container->count < 1)
            delete container;
        return nullptr;
    }
    // __adopt takes a share of the found container and drops the handle's own fresh record, so the
    // new handle lands on the same record as the widget's other handles.
    handle->__adopt(container);
    return std::unique_ptr<Widget>(handle);
}

} // namespace

Widget::Widget() : __data(new __IntWidgetContainer)
{
    __data->count = 1;
}

// Delegating to Widget() first means a source without a record still leaves this handle with a
// fresh empty one; otherwise that fresh record is deleted at once, since it was never registered.
Widget::Widget(const Widget& other) : Widget()
{
    if (other.__data != nullptr)
    {
        delete __data;
        __data = other.__data;
        ++__data->count;
    }
}

Widget::~Widget()
{
    __release();
}

bool Widget::__release()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr)
        return false;
    // Row ownership is off while the container is freed, so deleting a list widget's record does
    // not also free the rows that public row handles own; the guard restores the flags when
    // __release returns.
    RowOwnershipOff rows(pui::liveGlobals());
    __IntWidgetContainer* container = __data;
    __data = nullptr;
    // The count is compared before it falls: only the handle that held the last share erases the
    // registry entry by the platform widget's ID and deletes the container.
    if (container->count-- <= 1)
    {
        if (container->data != nullptr && container->data->platformWidget != nullptr)
            globals->widgetRegistry.erase(container->data->platformWidget->getID());
        delete container;
    }
    return true;
}

void Widget::_bind(pui::Widget* widget)
{
    Globals* globals = core::globals();
    // Ownership of widget passes in either way: when it cannot be bound it is deleted and the
    // handle stays empty.
    if (globals == nullptr || widget == nullptr || __data == nullptr)
    {
        delete widget;
        return;
    }
    __IntWidgetData* data = new __IntWidgetData;
    data->platformWidget = widget;
    __data->data = data;
    // Registered under the platform widget's own ID, the key that __pubWidgetFromIntWidget looks
    // up later.
    globals->widgetRegistry.insert(widget->getID(), __data);
}

void Widget::_assign(const Widget& other)
{
    if (&other == this || core::globals() == nullptr || __data == nullptr ||
        other.__data == nullptr)
        return;
    // When both handles already share the record, taking the share before the release keeps the
    // count unchanged, for example 2 to 3 and back to 2, so the record never reaches zero in
    // between.
    __IntWidgetContainer* shared = other.__data;
    ++shared->count;
    __release();
    __data = shared;
}

void Widget::__adopt(__IntWidgetContainer* container)
{
    if (container == nullptr || container == __data)
        return;
    ++container->count;
    // The fresh record of a new handle never had data; it goes without touching a registry.
    if (__data != nullptr && __data->count <= 1 && __data->data == nullptr)
        delete __data;
    else
        __release();
    __data = container;
}

Widget* Widget::_duplicated(Widget* fresh, pui::Widget* copy)
{
    // _bind registers the copy under its own ID, so the duplicate is a separate record, not
    // another share of the original.
    fresh->_bind(copy);
    return fresh;
}

std::unique_ptr<Widget> Widget::__handleOn(pui::Widget* widget)
{
    return handleOn(widget);
}

bool Widget::_registryLive()
{
    return core::globals() != nullptr;
}

pui::Widget* Widget::_impl() const
{
    return __data != nullptr && __data->data != nullptr ? __data->data->platformWidget : nullptr;
}

void Widget::__setWindow(Window* window) const
{
    if (__data != nullptr && __data->data != nullptr)
        __data->data->window = window;
}

cocoa::View* Widget::platformWidget() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr ? widget->platformWidget() : nullptr;
}

bool Widget::isEmpty() const
{
    return _impl() == nullptr;
}

bool Widget::operator==(const Widget& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    pui::Widget* mine = __data->data->platformWidget;
    pui::Widget* theirs = other.__data->data->platformWidget;
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    return mine->getID() == theirs->getID();
}

bool Widget::operator!=(const Widget& other) const
{
    return !(*this == other);
}

WidgetType Widget::type() const
{
    pui::Widget* widget = _impl();
    if (widget == nullptr)
        return UnknownWidgetType;
    const int code = widget->type();
    // Platform codes that are multiples of ten from 10 to 70, and 180, equal the public codes, and
    // 75 maps to 85. From 80 to 160 the public code is ten higher: platform 80 gives 90
    // (HierarchicalViewWidgetType) and 160 gives 170 (TextViewWidgetType). Any other code, 170
    // included, gives UnknownWidgetType.
    if ((code >= 10 && code <= 70 && code % 10 == 0) || code == 180)
        return WidgetType(code);
    if (code == 75)
        return HierarchicalColumnViewWidgetType;
    if (code >= 80 && code <= 160 && code % 10 == 0)
        return WidgetType(code + 10);
    return UnknownWidgetType;
}

Window* Widget::window() const
{
    return __data != nullptr && __data->data != nullptr ? __data->data->window : nullptr;
}

Rect Widget::frame() const
{
    pui::Widget* widget = _impl();
    // Converts the platform frame into a public Rect; an empty handle answers a default Rect.
    return widget != nullptr ? __accessCtor(widget->frame()) : Rect();
}

void Widget::setFrame(const Rect& frame)
{
    if (pui::Widget* widget = _impl())
        widget->setFrame(*__accessImpl(frame));
}

void Widget::offset(double dx, double dy)
{
    if (pui::Widget* widget = _impl())
        widget->offset(dx, dy);
}

std::string Widget::text() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr ? widget->text() : std::string();
}

void Widget::setText(const std::string& text)
{
    if (pui::Widget* widget = _impl())
        widget->setText(text);
}

bool Widget::enabled() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr && widget->enabled();
}

void Widget::setEnabled(bool enabled)
{
    if (pui::Widget* widget = _impl())
        widget->setEnabled(enabled);
}

bool Widget::visible() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr && widget->visible();
}

void Widget::setVisible(bool visible)
{
    if (pui::Widget* widget = _impl())
        widget->setVisible(visible);
}

void Widget::setOrigin(const Point& origin)
{
    if (pui::Widget* widget = _impl())
        widget->setOrigin(*__accessImpl(origin));
}

void Widget::setSize(const Size& size)
{
    // The public size is unwrapped and converted to the platform's size type before it is applied.
    if (pui::Widget* widget = _impl())
        widget->setSize(aip::Size(*__accessImpl(size)));
}

void Widget::setWidth(double width)
{
    if (pui::Widget* widget = _impl())
        widget->setWidth(width);
}

void Widget::setHeight(double height)
{
    if (pui::Widget* widget = _impl())
        widget->setHeight(height);
}

bool Widget::hasFocus() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr && widget->hasFocus();
}

void Widget::focus() const
{
    if (pui::Widget* widget = _impl())
        widget->focus();
}

void Widget::blur() const
{
    if (pui::Widget* widget = _impl())
        widget->blur();
}

std::string Widget::tooltip() const
{
    pui::Widget* widget = _impl();
    return widget != nullptr ? widget->tooltip() : std::string();
}

void Widget::setTooltip(const std::string& tooltip)
{
    if (pui::Widget* widget = _impl())
        widget->setTooltip(tooltip);
}

void Widget::update()
{
    if (pui::Widget* widget = _impl())
        widget->update();
}

Widget& Widget::operator=(const Widget&)
{
    return *this;
}

bool Widget::isCoreWidget(cocoa::View* view)
{
    return view != nullptr && pui::Widget::isOrvaneWidget(view);
}

std::unique_ptr<Widget> Widget::lastClickedWidget()
{
    // Each of these three asks the platform class for its last widget and shares that widget's
    // record through handleOn; the result is null when there is none or no public class fits.
    return handleOn(pui::ClickWidget::lastClickedWidget());
}

std::unique_ptr<Widget> Widget::lastValueChangingWidget()
{
    return handleOn(pui::ValueChangingWidget::lastValueChangingWidget());
}

std::unique_ptr<Widget> Widget::lastValueChangedWidget()
{
    return handleOn(pui::ValueChangedWidget::lastValueChangedWidget());
}

pui::Widget* __accessImpl(const Widget& widget)
{
    return widget._impl();
}

bool __pubWidgetFromIntWidget(pui::Widget* widget, Widget*& handle,
                              __IntWidgetContainer*& container)
{
    handle = nullptr;
    container = nullptr;
    Globals* globals = core::globals();
    if (globals == nullptr || widget == nullptr)
        return false;
    // The switch chooses the public class only; the handle is created empty and gets its record
    // afterwards through __adopt.
    switch (widget->type())
    {
    case pui::Widget::ButtonType:
        handle = new Button();
        break;
    case pui::Widget::TextFieldType:
        handle = new TextField();
        break;
    case pui::Widget::ColumnViewType:
        handle = new ColumnView();
        break;
    case pui::Widget::ComboBoxType:
        handle = new ComboBox();
        break;
    case pui::Widget::HierColumnViewType:
        handle = new HierarchicalColumnView();
        break;
    // A list view's platform widget is a tree view: it comes back as a tree view handle.
    case pui::Widget::HierarchicalViewType:
        handle = new HierarchicalView();
        break;
    case pui::Widget::PopupMenuType:
        handle = new PopupMenu();
        break;
    case pui::Widget::CheckboxType:
        handle = new Checkbox();
        break;
    case pui::Widget::RadioButtonType:
        handle = new RadioButton();
        break;
    case pui::Widget::LabelType:
        handle = new Label();
        break;
    case pui::Widget::BoxType:
    {
        pui::Box* box = dynamic_cast<pui::Box*>(widget);
        // A box that the platform draws as a line comes back as a Divider; any other box, or one
        // that does not cast, comes back as a Box.
        if (box != nullptr && box->isLine())
            handle = new Divider();
        else
            handle = new Box();
        break;
    }
    case pui::Widget::SliderType:
        handle = new Slider();
        break;
    case pui::Widget::CustomWidgetType:
        handle = new CustomWidget();
        break;
    case pui::Widget::WebViewType:
        handle = new WebView();
        break;
    case pui::Widget::StepperType:
        handle = new Stepper();
        break;
    case pui::Widget::ColorWellType:
        handle = new ColorWell();
        break;
    case pui::Widget::TextViewType:
        handle = new TextView();
        break;
    default:
        // The public classes of the other widgets come with their own Parts.
        return false;
    }
    // A registered platform widget reuses its existing container, so the new handle will share the
    // record that owns it.
    if (!globals->widgetRegistry.find(widget->getID(), container))
    {
        // A platform widget nobody registered (a dialog's button, a pop-up's copy) stays its
        // maker's: the new record never frees it.
        container = new __IntWidgetContainer;
        container->data = new __IntWidgetData;
        container->data->platformWidget = widget;
        container->data->ownsPlatformWidget = false;
    }
    return true;
}

} // namespace core
} // namespace orv
