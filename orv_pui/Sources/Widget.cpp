/*
 * Base class of every platform widget. It holds one retained Cocoa view and forwards enabled,
 * visible, tooltip and focus state to it. Frames convert between interface points and Cocoa
 * points: setFrame adds the size compensation and multiplies by the host's interface scaling
 * factor, and frame() divides by it and subtracts the compensation. On destruction the widget
 * unhooks itself from the shared Globals, the droppable-widget registry, its window's list and its
 * tab order before the view is removed and released. The ID is made lazily, and a shared life
 * token expires with the widget so that callers can detect its destruction.
 */
#include "orv_pui/Sources/Widget.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/Strings.h"
#include "orv_pui/Sources/DroppableWidget.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/TabOrder.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

#include <cstring>

namespace orv
{
namespace pui
{

namespace
{

double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    // Without a host facade the factor is 1.0, so the conversions only round.
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

double roundTo(double value)
{
    return double(utils::round(value));
}

// The framework's own Cocoa view classes, by name; a k9m33mCocoaView counts with every
// subclass.
const char* const orvaneClasses[] = {
    "k9m33mCocoaBox",          "k9m33mCocoaButton",           "k9m33mCocoaCheckbox",
    "k9m33mCocoaColorWell",    "k9m33mCocoaColumnOutlineView", "k9m33mCocoaColumnView",
    "k9m33mCocoaComboBox",     "k9m33mCocoaCustomControl",    "k9m33mCocoaHierarchyOutlineView",
    "k9m33mCocoaHierarchyView", "k9m33mCocoaHierColumnOutlineView", "k9m33mCocoaHierColumnView",
    "k9m33mCocoaImageLabel",   "k9m33mCocoaListView",         "k9m33mCocoaPopupMenu",
    "k9m33mCocoaRadioButton",  "k9m33mCocoaSlider",           "k9m33mCocoaStepper",
    "k9m33mCocoaTextLabel",    "k9m33mCocoaTextField",        "k9m33mCocoaTextView",
    "k9m33mCocoaWebView",      "k9m33mCocoaButtonBase",       "k9m33mCocoaView"};

} // namespace

// __view stays null until the concrete class calls _setView. __life is made here, and every token
// handed out by lifeToken expires when this member is destroyed with the widget.
Widget::Widget(Type type, const aip::Rect& frame, const std::string& text)
    : __view(nullptr), __type(type), __window(nullptr), __frame(frame), __text(text),
      __enabled(true), __visible(true), __sizeCompensation(0, 0, 0, 0), __tabOrder(nullptr),
      __life(std::make_shared<int>(0))
{
    // The suite is acquired only while the shared pointer is still null, so later widgets reuse
    // the first acquisition.
    if (__orvplugin_sAIContext == nullptr)
        aip::Suite::Acquire(kAIContextSuite, kAIContextSuiteVersion, __orvplugin_sAIContext);
}

Widget::~Widget()
{
    // Nothing may keep pointing here: the last widgets of every event kind, the key monitors
    // of focused controls and the drop targets.
    if (Globals* globals = liveGlobals())
    {
        // Pointers to the Globals members let one loop clear each one that names this widget.
        Widget** members[] = {&globals->lastClickedWidget, &globals->lastDoubleClickedWidget,
                              &globals->lastCellClickWidget, &globals->lastCellChangeWidget,
                              &globals->lastExpansionWidget, &globals->lastValueChangedWidget,
                              &globals->lastValueChangingWidget};
        for (Widget** member : members)
            if (*member == this)
                *member = nullptr;
        struct Monitor
        {
            cocoa::Object** monitor;
            Widget** widget;
        };
        const Monitor monitors[] = {
            {&globals->checkboxKeyMonitor, &globals->checkboxKeyMonitorWidget},
            {&globals->comboBoxKeyMonitor, &globals->comboBoxKeyMonitorWidget},
            {&globals->popupMenuKeyMonitor, &globals->popupMenuKeyMonitorWidget},
            {&globals->textFieldKeyMonitor, &globals->textFieldKeyMonitorWidget}};
        // A monitor is removed from the application only for the widget that installed it, and
        // both the monitor and widget pointers are then cleared.
        for (const Monitor& m : monitors)
            if (*m.widget == this)
            {
                if (*m.monitor != nullptr)
                    cocoa::Application::sharedApplication()->removeMonitor(*m.monitor);
                *m.monitor = nullptr;
                *m.widget = nullptr;
            }
    }
    // The widget unhooks itself from the registry, the window and the tab order before the view is
    // released.
    DroppableWidget::__forgetWidget(this);
    // A widget freed while still in a window must not stay in the window's list.
    if (__window != nullptr)
        __window->__forget(this);
    __destructCommon();
    if (__view != nullptr)
    {
        // The view leaves its superview before the widget's reference is released.
        __view->removeFromSuperview();
        cocoa::releaseAndClear(__view);
    }
}

void Widget::__destructCommon()
{
    if (__tabOrder != nullptr)
    {
        __tabOrder->__forget(this);
        __tabOrder = nullptr;
    }
}

void Widget::_setView(cocoa::View* view)
{
    // Retaining the new view before releasing the old keeps a call with the current view from
    // freeing it.
    cocoa::retained(view);
    cocoa::releaseAndClear(__view);
    __view = view;
}

double Widget::_scale() const
{
    return scaling();
}

cocoa::NSRect Widget::_cocoaFrame(const aip::Rect& frame)
{
    const double s = scaling();
    return cocoa::NSMakeRect(roundTo(frame.origin.x * s), roundTo(frame.origin.y * s),
                             roundTo(frame.size.width * s), roundTo(frame.size.height * s));
}

void Widget::_resetTrackingArea()
{
    if (__view == nullptr)
        return;
    // The list is copied first because removing areas changes the view's own list while it is
    // walked.
    const std::vector<cocoa::TrackingArea*> areas = __view->trackingAreas();
    for (cocoa::TrackingArea* area : areas)
        __view->removeTrackingArea(area);
    cocoa::TrackingArea* area =
        new cocoa::TrackingArea(__view->bounds(),
                                cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingMouseMoved |
                                    cocoa::TrackingActiveInActiveApp,
                                __view);
    __view->addTrackingArea(area);
    // The view's addTrackingArea holds the area, so the creation's reference is dropped here.
    area->release();
}

Widget::Type Widget::type() const
{
    return __type;
}

cocoa::View* Widget::platformWidget() const
{
    return __view;
}

Window* Widget::window() const
{
    return __window;
}

TabOrder* Widget::tabOrder() const
{
    return __tabOrder;
}

std::string Widget::getID() const
{
    return _getOrMakeID();
}

std::string Widget::_getOrMakeID() const
{
    // __id is mutable, so this const method generates the UUID once and returns the same value on
    // every later call.
    if (__id.empty())
        __id = plat::randomUUID();
    return __id;
}

aip::Rect Widget::_uiFrame() const
{
    if (__view == nullptr)
        return aip::Rect(0, 0, 0, 0);
    const cocoa::NSRect f = __view->frame();
    const double s = scaling();
    // Each Cocoa component is divided by the scale and rounded; e.g. with a scale of 2, a Cocoa x
    // of 40 gives 20.
    return aip::Rect(roundTo(f.origin.x / s), roundTo(f.origin.y / s), roundTo(f.size.width / s),
                     roundTo(f.size.height / s));
}

aip::Rect Widget::frame() const
{
    const aip::Rect ui = _uiFrame();
    // Example with compensation (-2, -2, 4, 4) and a scale of 1.5: setFrame(10, 10, 100, 20)
    // stores (8, 8, 104, 24) and gives the view (12, 12, 156, 36). _uiFrame divides back to (8, 8,
    // 104, 24), and this returns (10, 10, 100, 20).
    return aip::Rect(ui.origin.x - __sizeCompensation.origin.x,
                     ui.origin.y - __sizeCompensation.origin.y,
                     ui.size.width - __sizeCompensation.size.width,
                     ui.size.height - __sizeCompensation.size.height);
}

void Widget::setFrame(const aip::Rect& frame)
{
    // __frame is stored even when there is no view yet.
    __frame = aip::Rect(frame.origin.x + __sizeCompensation.origin.x,
                        frame.origin.y + __sizeCompensation.origin.y,
                        frame.size.width + __sizeCompensation.size.width,
                        frame.size.height + __sizeCompensation.size.height);
    if (__view == nullptr)
        return;
    const double s = scaling();
    __view->setFrame(cocoa::NSMakeRect(roundTo(__frame.origin.x * s), roundTo(__frame.origin.y * s),
                                       roundTo(__frame.size.width * s),
                                       roundTo(__frame.size.height * s)));
}

void Widget::move(const aip::Point& origin)
{
    // move, offset and the size setters read frame() and write through setFrame, so the
    // compensation is removed and added back exactly once.
    aip::Rect f = frame();
    f.origin = origin;
    setFrame(f);
}

void Widget::setOrigin(const aip::Point& origin)
{
    move(origin);
}

void Widget::offset(double dx, double dy)
{
    aip::Rect f = frame();
    f.origin.x += dx;
    f.origin.y += dy;
    setFrame(f);
}

void Widget::setSize(const aip::Size& size)
{
    aip::Rect f = frame();
    f.size = size;
    setFrame(f);
}

void Widget::setWidth(double width)
{
    aip::Rect f = frame();
    f.size.width = width;
    setFrame(f);
}

void Widget::setHeight(double height)
{
    aip::Rect f = frame();
    f.size.height = height;
    setFrame(f);
}

std::string Widget::text() const
{
    // The base answers empty whatever setText stored in __text.
    return std::string();
}

void Widget::setText(const std::string& text)
{
    __text = text;
}

bool Widget::enabled() const
{
    // A view that is not a Cocoa control, or no view at all, counts as enabled; the answer comes
    // from the control, not from __enabled.
    const cocoa::Control* control = dynamic_cast<const cocoa::Control*>(__view);
    return control == nullptr || control->isEnabled();
}

void Widget::setEnabled(bool enabled)
{
    __enabled = enabled;
    if (cocoa::Control* control = dynamic_cast<cocoa::Control*>(__view))
        control->setEnabled(enabled);
}

bool Widget::visible() const
{
    // Without a view the widget reports itself invisible, whatever __visible holds.
    return __view != nullptr && !__view->isHidden();
}

void Widget::setVisible(bool visible)
{
    __visible = visible;
    if (__view != nullptr)
        __view->setHidden(!visible);
}

std::string Widget::tooltip() const
{
    return __view != nullptr ? __view->toolTip() : std::string();
}

void Widget::setTooltip(const std::string& tooltip)
{
    __tooltip = tooltip;
    if (__view != nullptr)
        __view->setToolTip(tooltip);
}

bool Widget::hasFocus() const
{
    // The widget has focus only when its own view is its window's first responder.
    return __view != nullptr && __view->window() != nullptr &&
           __view->window()->firstResponder() == __view;
}

void Widget::focus() const
{
    if (__view == nullptr || __view->window() == nullptr)
        return;
    // The window is brought to the front and made key before the view is made first responder.
    __view->window()->makeKeyAndOrderFront(nullptr);
    __view->window()->makeFirstResponder(__view);
}

void Widget::blur() const
{
    if (__view == nullptr || __view->window() == nullptr)
        return;
    // Handing first responder to the superview takes focus away from this view.
    __view->window()->makeFirstResponder(__view->superview());
}

void Widget::update() const
{
    if (__view != nullptr)
        __view->setNeedsDisplay(true);
}

void Widget::_addToWindow(Window* window)
{
    // A null window is ignored, and the widget keeps the window it had.
    if (window == nullptr)
        return;
    __window = window;
    // The view goes into the content view only when both exist; the font and brightness are
    // applied after that.
    if (__view != nullptr && window->platformWindow() != nullptr)
        window->platformWindow()->addSubview(__view);
    _setFont();
    _adjustBrightness();
}

void Widget::_removeFromWindow(Window*) {}

void Widget::_adjustBrightness()
{
    update();
}

void Widget::_setFont()
{
    if (__window == nullptr)
        return;
    cocoa::Control* control = dynamic_cast<cocoa::Control*>(__view);
    if (control == nullptr)
        return;
    // These are the window type codes: -1 borderless pop-up, 1 panel and 3 control bar take the
    // panel font; 2 modal and 4 floating dialog take the modal font. Type 0, set at construction,
    // leaves the font as it is.
    switch (__window->windowType())
    {
    case -1:
    case 1:
    case 3:
        control->setFont(panelPlainFontMac());
        break;
    case 2:
    case 4:
        control->setFont(modalPlainFontMac());
        break;
    default:
        break;
    }
}

void Widget::__setTabOrder(TabOrder* order)
{
    __tabOrder = order;
}

bool Widget::isOrvaneWidget(cocoa::View* view)
{
    if (view == nullptr)
        return false;
    // The dynamic_cast covers k9m33mCocoaView and all its subclasses; the name list catches the
    // other classes by their exact class name.
    if (dynamic_cast<k9m33mCocoaView*>(view) != nullptr)
        return true;
    for (const char* name : orvaneClasses)
        if (std::strcmp(view->className(), name) == 0)
            return true;
    return false;
}

} // namespace pui
} // namespace orv
