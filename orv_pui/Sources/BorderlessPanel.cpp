/*
 * A borderless floating pop-up that shows working copies of a Panel's widgets. populateFromPanel
 * clones each source widget, records clone→source in __widgetMap, offsets each clone by (3, 3) and
 * adds it to the pop-up's Window. The callbacks set on the clones hand each click, text edit or
 * menu choice to the matching source inside __forward, which then re-syncs every clone from its
 * source and makes the pop-up key again. Every instance registers itself in the globals'
 * borderlessPanels list, which allHide, __allAdjustBrightness and __openForControl walk.
 * __openForControl toggles a pop-up for a label or control, sizes it from the linked panel and
 * places it on screen.
 */
#include "orv_pui/Sources/BorderlessPanel.h"

#include "aip/plugin/Illustrator.h"
#include "orv_plat/Sources/Runtime.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/CustomWidget.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "orv_pui/Sources/TabOrder.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanel.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanelDelegate.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaViewBordered.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv
{
namespace pui
{

namespace
{

// This factor converts between panel points and window frame points: sizes are multiplied by it
// going to the window and divided by it coming back. Without the host facade the factor is 1.0.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

// Null when the host facade is absent. Both the constructor and __allAdjustBrightness pass this
// value straight to setBackgroundColor.
cocoa::Color* panelBackground()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return nullptr;
    return facade
        ->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel, aip::Illustrator::ThemeComponentType_Background)
        .toNSColor();
}

double rounded(double value)
{
    return double(utils::round(value));
}

// The type of the callbacks set on cloned widgets. Each one is bound to this pop-up and to one of
// its __generic…CB members.
typedef utils::__Callback<BorderlessPanel> Forwarder;

} // namespace

// The pop-up registers in the global list before its window exists. The window frame is the size
// times the UI scaling, so 200×100 at a factor of 2 gives a 400×200 frame at the given origin.
BorderlessPanel::BorderlessPanel(bool modal, const aip::Point& origin, const aip::Size& size)
    : __skipResignKey(false), __window(nullptr), __platformWindow(nullptr), __sourcePanel(nullptr),
      __modal(modal), __lastOrigin(origin), __lastSize(size), __widgetMap(new utils::Map<Widget*, Widget*>()),
      __tabOrders(new utils::Vector<TabOrder*>()), __radioGroups(new utils::Vector<RadioButtonGroup*>()),
      __customDrawSource(nullptr), __customDrawCopy(nullptr), __timeHidden(0), __dismissLater(nullptr),
      __delegate(nullptr)
{
    if (Globals* globals = liveGlobals())
        globals->borderlessPanels.push_back(this);
    __delegate = new k9m33mCocoaBorderlessPanelDelegate(this);
    const double s = scaling();
    __platformWindow = new k9m33mCocoaBorderlessPanel(
        cocoa::NSMakeRect(origin.x, origin.y, size.width * s, size.height * s), cocoa::WindowStyleMaskBorderless,
        cocoa::BackingStoreBuffered, false);
    // The window floats above normal windows and hides when the application is deactivated. It is
    // not released on close, because the destructor releases it itself.
    __platformWindow->setLevel(cocoa::FloatingWindowLevel);
    __platformWindow->setReleasedWhenClosed(false);
    __platformWindow->setHidesOnDeactivate(true);
    __platformWindow->setHasShadow(true);
    __platformWindow->setDelegate(__delegate);
    __platformWindow->setBackgroundColor(panelBackground());
    cocoa::View* contentView = __platformWindow->contentView();
    // The bordered view takes the content view's frame, or a zero rect when there is none. The
    // view is released right after being added, so the superview's retain keeps it alive, and the
    // Window wraps it.
    k9m33mCocoaViewBordered* content =
        new k9m33mCocoaViewBordered(contentView != nullptr ? contentView->frame() : cocoa::NSMakeRect(0, 0, 0, 0));
    if (contentView != nullptr)
        contentView->addSubview(content);
    content->release();
    __window = new Window(content);
    // Type -1 marks a pop-up's window. __openForControl compares with this value to find the
    // pop-up that holds a control.
    __window->setWindowType(-1);
}

BorderlessPanel::~BorderlessPanel()
{
    // This releases the clones, tab orders and radio groups while __window still exists, because
    // __releaseClones reads its widget list.
    populateFromPanel(nullptr);
    if (Globals* globals = liveGlobals())
        globals->borderlessPanels.remove(this);
    // The delegate is detached before it is released, so the window cannot call into a freed
    // delegate.
    __platformWindow->setDelegate(nullptr);
    cocoa::releaseAndClear(__delegate);
    delete __window;
    __window = nullptr;
    // The window goes too rather than lingering off screen.
    __platformWindow->orderOut(nullptr);
    cocoa::releaseAndClear(__platformWindow);
    delete __widgetMap;
    delete __tabOrders;
    delete __radioGroups;
}

double BorderlessPanel::__now()
{
    // Compared with timeHidden() in __openForControl, so a request that comes within 0.2 of the
    // pop-up hiding is treated as a close.
    return cocoa::RunLoop::now();
}

bool BorderlessPanel::visible() const
{
    return __window != nullptr && __window->visible();
}

void BorderlessPanel::show()
{
    if (__platformWindow == nullptr)
        return;
    __platformWindow->makeKeyAndOrderFront(nullptr);
    __platformWindow->invalidateShadow();
    // For a modal pop-up, runModalForWindow does not return until the modal loop is stopped, for
    // example by abortModal in hide.
    if (__modal)
        cocoa::Application::sharedApplication()->runModalForWindow(__platformWindow);
}

void BorderlessPanel::blurAllWidgets() const
{
    for (const auto& entry : *__widgetMap)
        if (entry.first != nullptr && entry.first->hasFocus())
            entry.first->blur();
}

void BorderlessPanel::hide()
{
    if (__platformWindow == nullptr)
        return;
    // Any clone still editing is blurred before the window goes away.
    blurAllWidgets();
    // Only the pop-up's own loop ends: a dialog's loop below it goes on.
    cocoa::Application* app = cocoa::Application::sharedApplication();
    if (__modal && app->modalWindow() == __platformWindow)
        app->abortModal();
    __platformWindow->orderOut(nullptr);
}

aip::Point BorderlessPanel::origin() const
{
    // Without a window, the last stored top-left is returned.
    if (__platformWindow == nullptr)
        return __lastOrigin;
    const cocoa::NSRect frame = __platformWindow->frame();
    // Cocoa's frame origin is the bottom-left corner with y rising, so the top is origin.y plus
    // the height. A frame at (100, 300) with height 200 gives (100, 500).
    return aip::Point(frame.origin.x, frame.origin.y + frame.size.height);
}

void BorderlessPanel::setOrigin(const aip::Point& topLeft)
{
    __lastOrigin = topLeft;
    if (__platformWindow == nullptr)
        return;
    const cocoa::NSRect frame = __platformWindow->frame();
    // The stored top-left becomes a bottom-left by subtracting the scaled height. For a top of
    // 500, size().height of 100 and a factor of 2, the window's y is 300. The window size is kept.
    __platformWindow->setFrame(cocoa::NSMakeRect(topLeft.x, topLeft.y - scaling() * size().height,
                                                 frame.size.width, frame.size.height),
                               true);
}

aip::Size BorderlessPanel::size() const
{
    if (__platformWindow == nullptr)
        return __lastSize;
    const double s = scaling();
    const cocoa::NSRect frame = __platformWindow->frame();
    // A 400×200 frame at a factor of 2 reads back as 200×100.
    return aip::Size(rounded(frame.size.width / s), rounded(frame.size.height / s));
}

void BorderlessPanel::setSize(const aip::Size& size)
{
    // The content view below grows by the difference from the previously stored size, not from the
    // window's actual frame.
    const aip::Size previous = __lastSize;
    __lastSize = size;
    if (__platformWindow == nullptr)
        return;
    const double s = scaling();
    const cocoa::NSRect frame = __platformWindow->frame();
    // The bottom-left origin is kept, so the top edge moves. __syncAllWidgets calls setOrigin
    // afterwards to put the top back.
    __platformWindow->setFrame(cocoa::NSMakeRect(frame.origin.x, frame.origin.y, rounded(size.width * s),
                                                 rounded(size.height * s)),
                               true);
    if (__window != nullptr)
        if (cocoa::View* content = static_cast<cocoa::View*>(__window->platformWindow()))
        {
            const cocoa::NSRect current = content->frame();
            // For a previous size of 200×100, a new size of 220×100 and a factor of 2, the content
            // width grows by 40.
            content->setFrameSize(
                cocoa::NSMakeSize(current.size.width + rounded((size.width - previous.width) * s),
                                  current.size.height + rounded((size.height - previous.height) * s)));
        }
}

void BorderlessPanel::addWidget(Widget* widget)
{
    if (widget != nullptr && __window != nullptr)
        __window->addWidget(widget);
}

void BorderlessPanel::removeWidget(Widget* widget)
{
    if (widget != nullptr && __window != nullptr)
        __window->removeWidget(widget);
}

void BorderlessPanel::update() const
{
    if (__window != nullptr)
        __window->update();
}

Widget* BorderlessPanel::cloneOf(Widget* source) const
{
    // Linear search by source. Null when the source was not cloned.
    for (const auto& entry : *__widgetMap)
        if (entry.second == source)
            return entry.first;
    return nullptr;
}

void BorderlessPanel::allHide()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    // The walk runs over a copy, so changes to the registry during a hide do not disturb it.
    const utils::List<BorderlessPanel*> listed = globals->borderlessPanels;
    for (BorderlessPanel* panel : listed)
        if (panel != nullptr)
            panel->hide();
}

void BorderlessPanel::__allAdjustBrightness()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    // One colour is fetched and set on every registered window before each Window re-colours its
    // own widgets.
    cocoa::Color* background = panelBackground();
    for (BorderlessPanel* panel : globals->borderlessPanels)
        if (panel != nullptr && panel->__window != nullptr)
        {
            panel->__platformWindow->setBackgroundColor(background);
            panel->__window->adjustBrightness();
        }
}

// Releasing and cloning.

void BorderlessPanel::__releaseTabOrders()
{
    for (TabOrder* order : *__tabOrders)
    {
        if (order == nullptr)
            continue;
        // Each order is emptied before it is deleted. The widgets themselves stay; they belong to
        // the clone map.
        while (order->popBack() != nullptr)
        {
        }
        delete order;
    }
    __tabOrders->clear();
}

void BorderlessPanel::__releaseClones()
{
    __releaseTabOrders();
    __releaseRadioGroups();
    // __window must exist here; populateFromPanel, the caller shown, checks it first. The window's
    // list is copied because removeWidget changes it.
    const utils::List<Widget*> listed = *__window->widgetList();
    for (Widget* widget : listed)
        if (widget != nullptr)
            __window->removeWidget(widget);
    // The map lets go first: a clone that goes can hide a pop-up of its own, and the key
    // status that moves then may make this pop-up walk its clones.
    std::vector<Widget*> doomed;
    for (const auto& entry : *__widgetMap)
        if (entry.second != nullptr)
            doomed.push_back(entry.first);
    __widgetMap->clear();
    for (Widget* clone : doomed)
        delete clone;
}

void BorderlessPanel::populateFromPanel(Panel* panel)
{
    if (__window == nullptr)
        return;
    // The source panel is recorded even when null, so a later resize in __syncAllWidgets is
    // skipped after clearing.
    __sourcePanel = panel;
    __releaseClones();
    if (panel == nullptr)
        return;
    utils::List<Widget*>* widgets = panel->widgetList();
    if (widgets == nullptr || widgets->empty())
        return;
    for (Widget* source : *widgets)
    {
        if (source == nullptr)
            continue;
        Widget* clone = nullptr;
        // Buttons, labels, pop-up menus and text fields are cloned directly and given forwarding
        // callbacks. The list widgets and every other type go through their own cloning helpers.
        switch (source->type())
        {
        case Widget::ButtonType:
            if (Button* copy = dynamic_cast<Button*>(clone = source->clone()))
                copy->setClickCallback(new Forwarder(this, &BorderlessPanel::__genericButtonCB));
            break;
        case Widget::LabelType:
            if (Label* copy = dynamic_cast<Label*>(clone = source->clone()))
                copy->setClickCallback(new Forwarder(this, &BorderlessPanel::__genericLabelCB));
            break;
        case Widget::PopupMenuType:
            if (PopupMenu* copy = dynamic_cast<PopupMenu*>(clone = source->clone()))
                copy->setValueChangedCallback(new Forwarder(this, &BorderlessPanel::__genericPopupMenuCB));
            break;
        case Widget::ColumnViewType:
        case Widget::ComboBoxType:
        case Widget::HierColumnViewType:
        case Widget::HierarchicalViewType:
            clone = __cloneListWidget(source);
            break;
        case Widget::TextFieldType:
            if (TextField* copy = dynamic_cast<TextField*>(clone = source->clone()))
            {
                copy->setValueChangingCallback(new Forwarder(this, &BorderlessPanel::__genericTextFieldValChangingCB));
                copy->setValueChangedCallback(new Forwarder(this, &BorderlessPanel::__genericTextFieldValChangedCB));
            }
            break;
        default:
            clone = __cloneControl(source);
            break;
        }
        if (clone == nullptr)
            continue;
        // A clone of another type is dropped. __syncAllWidgets and __forwardTarget both require
        // matching types between clone and source.
        if (clone->type() != source->type())
        {
            delete clone;
            continue;
        }
        __widgetMap->insert(clone, source);
    }
    for (const auto& entry : *__widgetMap)
    {
        // __syncWidget sets the source's frame on the clone and then applies the same (3, 3)
        // offset, so the shift survives every sync.
        entry.first->offset(3, 3);
        __window->addWidget(entry.first);
    }
    // The first sync copies state and rebuilds tab orders and radio groups, but does not resize
    // the pop-up.
    __syncAllWidgets(false);
}

// Synchronisation.

void BorderlessPanel::__syncWidget(Widget* clone, Widget* source)
{
    // Custom widgets are synced entirely by their own helper, so none of the steps below apply to
    // them.
    if (clone->type() == Widget::CustomWidgetType)
    {
        __syncCustomWidget(dynamic_cast<CustomWidget*>(clone), dynamic_cast<CustomWidget*>(source));
        return;
    }
    aip::Rect frame = source->frame();
    clone->setFrame(frame);
    clone->offset(3, 3);
    const int type = clone->type();
    // Text is copied only for these types. List widgets and pop-up menus get their content from
    // the type-specific step.
    if (type == Widget::ButtonType || type == Widget::LabelType || type == Widget::TextFieldType ||
        type == Widget::BoxType || type == Widget::CheckboxType || type == Widget::RadioButtonType ||
        type == Widget::TextViewType)
        clone->setText(source->text());
    clone->setEnabled(source->enabled());
    clone->setVisible(source->visible());
    clone->setTooltip(source->tooltip());
    switch (type)
    {
    case Widget::ButtonType:
    {
        Button* copy = dynamic_cast<Button*>(clone);
        Button* original = dynamic_cast<Button*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        copy->setStyle(original->style());
        copy->setAllImageIDs(original->allImageIDs());
        copy->setAllVectorIDs(original->allVectorIDs());
        break;
    }
    case Widget::LabelType:
    {
        Label* copy = dynamic_cast<Label*>(clone);
        Label* original = dynamic_cast<Label*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        copy->setAlignment(original->alignment());
        copy->setBold(original->bold());
        copy->setItalic(original->italic());
        copy->setAllImageIDs(original->allImageIDs());
        copy->setAllVectorIDs(original->allVectorIDs());
        // Its links: the panel, and the copy of a field or view it stands for.
        __syncControl(clone, source);
        break;
    }
    case Widget::PopupMenuType:
    {
        PopupMenu* copy = dynamic_cast<PopupMenu*>(clone);
        PopupMenu* original = dynamic_cast<PopupMenu*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        // Each source row is cloned, so the clone's menu never shares a row with the source.
        utils::Vector<BaseEntryData*> rows;
        if (const utils::Vector<BaseEntryData*>* entries = original->entries())
            for (BaseEntryData* row : *entries)
                if (row != nullptr)
                    rows.push_back(row->clone());
        copy->clearEntries(true);
        copy->setEntries(rows, true);
        copy->setCurrentID(original->currentID());
        break;
    }
    case Widget::ColumnViewType:
    case Widget::ComboBoxType:
    case Widget::HierColumnViewType:
    case Widget::HierarchicalViewType:
        __syncListWidget(clone, source);
        break;
    case Widget::TextFieldType:
    {
        TextField* copy = dynamic_cast<TextField*>(clone);
        TextField* original = dynamic_cast<TextField*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        copy->setBold(original->bold());
        copy->setItalic(original->italic());
        copy->setAlignment(original->alignment());
        break;
    }
    default:
        __syncControl(clone, source);
        break;
    }
}

void BorderlessPanel::__syncAllWidgets(bool resize)
{
    // Tab orders and radio groups are rebuilt from scratch on every sync, after the releases here.
    __releaseTabOrders();
    __releaseRadioGroups();
    // Clones are gathered per tab order of their sources, in source order.
    std::map<TabOrder*, std::vector<Widget*>> orders;
    for (const auto& entry : *__widgetMap)
    {
        if (entry.second == nullptr)
            continue;
        if (TabOrder* order = entry.second->tabOrder())
            orders[order].push_back(entry.first);
        if (entry.first->type() == entry.second->type())
            __syncWidget(entry.first, entry.second);
    }
    if (resize && __sourcePanel != nullptr)
    {
        // The top-left is read before the resize and set again afterwards, because setSize keeps
        // the bottom-left corner.
        const aip::Point topLeft = origin();
        const aip::Size panelSize = __sourcePanel->storedSize();
        setSize(aip::Size(panelSize.width + widthAdjustment, panelSize.height + heightAdjustment));
        setOrigin(topLeft);
    }
    __rebuildRadioGroups();
    // The outer walk follows the map's ordering by TabOrder pointer; only the sequence inside each
    // order follows the source.
    for (const auto& noted : orders)
    {
        TabOrder* order = new TabOrder();
        std::vector<Widget*> clones = noted.second;
        // The source order's sequence, not the clones' addresses.
        if (utils::List<Widget*>* sources = noted.first->widgets())
        {
            std::vector<Widget*> sequence;
            for (Widget* source : *sources)
                if (Widget* clone = cloneOf(source))
                    if (std::find(clones.begin(), clones.end(), clone) != clones.end())
                        sequence.push_back(clone);
            clones = sequence;
        }
        for (Widget* clone : clones)
            order->pushBack(clone);
        __tabOrders->push_back(order);
    }
}

// Forwarding.

bool BorderlessPanel::__forwardTarget(Widget* clone, int type, Widget*& source) const
{
    // A forward happens only when the clone, its mapped source and the expected type all agree.
    if (clone == nullptr || clone->type() != type)
        return false;
    Widget* found = nullptr;
    if (!__widgetMap->find(clone, found) || found == nullptr || found->type() != type)
        return false;
    source = found;
    return true;
}

void BorderlessPanel::__forward(const std::function<void()>& event)
{
    // The flag is saved and restored rather than cleared, so a nested forward leaves an outer
    // forward's value intact.
    const bool skip = __skipResignKey;
    __skipResignKey = true;
    event();
    // A source's handler can change any widget, so every clone is re-synced and the pop-up resized
    // to the source panel.
    __syncAllWidgets(true);
    __skipResignKey = skip;
    if (__platformWindow != nullptr)
        __platformWindow->makeKeyAndOrderFront(nullptr);
}

void BorderlessPanel::__genericButtonCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->lastClickedWidget, Widget::ButtonType, source))
        return;
    Button* clone = dynamic_cast<Button*>(globals->lastClickedWidget);
    Button* original = dynamic_cast<Button*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    // The style is read before the click. The sync after the click copies the source's style,
    // which the handler may change.
    const Button::StyleType style = clone->style();
    __forward([original] { original->click(); });
    // A dialog's OK or Cancel button ends the pop-up.
    if (style == Button::CancelStyle || style == Button::DefaultStyle)
        hide();
}

void BorderlessPanel::__genericLabelCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->lastClickedWidget, Widget::LabelType, source))
        return;
    Label* original = dynamic_cast<Label*>(source);
    if (dynamic_cast<Label*>(globals->lastClickedWidget) == nullptr || original == nullptr)
        return;
    // A label that opens a panel: its copy opens its own pop-up here.
    if (original->linkedPanel() != nullptr)
        return;
    __forward([original] { original->click(); });
}

void BorderlessPanel::__genericPopupMenuCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->lastValueChangedWidget, Widget::PopupMenuType, source))
        return;
    PopupMenu* clone = dynamic_cast<PopupMenu*>(globals->lastValueChangedWidget);
    PopupMenu* original = dynamic_cast<PopupMenu*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward([clone, original] {
        // The clone's index is copied before valueChanged, so the source's handler sees the new
        // choice.
        original->setCurrentIndex(clone->currentIndex());
        original->valueChanged();
    });
}

void BorderlessPanel::__genericTextFieldValChangingCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->lastValueChangingWidget, Widget::TextFieldType, source))
        return;
    TextField* clone = dynamic_cast<TextField*>(globals->lastValueChangingWidget);
    TextField* original = dynamic_cast<TextField*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward([clone, original] {
        // The last typed character is set before the text and the notification, so the source's
        // handler can read both.
        NSTextFieldEventFriend::setLastCharTyped(original, clone->lastCharTyped());
        original->setText(clone->text());
        original->valueChanging();
    });
}

void BorderlessPanel::__genericTextFieldValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr || !__forwardTarget(globals->lastValueChangedWidget, Widget::TextFieldType, source))
        return;
    TextField* clone = dynamic_cast<TextField*>(globals->lastValueChangedWidget);
    TextField* original = dynamic_cast<TextField*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward([clone, original] {
        NSTextFieldEventFriend::setLastCharTyped(original, clone->lastCharTyped());
        original->setText(clone->text());
        original->valueChanged();
    });
}

// Opening from a control.

void BorderlessPanel::__openForControl(BorderlessPanel*& popup, Widget* control, Panel* linked, bool fromLabel,
                                       const aip::Point& point)
{
    Globals* globals = liveGlobals();
    if (globals == nullptr || control == nullptr || linked == nullptr)
        return;
    // A visible pop-up, or one hidden less than 0.2 ago, is only hidden. A second click on its
    // control therefore closes it instead of reopening it.
    if (popup != nullptr && (popup->visible() || __now() < popup->timeHidden() + 0.2))
    {
        popup->hide();
        return;
    }
    cocoa::View* view = control->platformWidget();
    Window* controlWindow = control->window();
    if (view != nullptr && view->window() != nullptr)
    {
        const aip::Rect panelFrame = linked->frame();
        const aip::Size size(panelFrame.size.width + widthAdjustment, panelFrame.size.height + heightAdjustment);
        if (popup != nullptr)
            popup->setSize(size);
        else
            popup = new BorderlessPanel(controlWindow != nullptr && controlWindow->windowType() == 2,
                                        aip::Point(0, 0), size);
        // The anchor in screen points.
        cocoa::NSPoint anchor;
        if (fromLabel)
        {
            // For a label, the anchor is the label's bounds origin on screen, lowered by half the
            // label's height. Otherwise it is the given point lowered by 8.
            const cocoa::NSRect inWindow = view->convertRectToView(view->bounds(), nullptr);
            anchor = view->window()
                         ->convertRectToScreen(cocoa::NSMakeRect(inWindow.origin.x, inWindow.origin.y, 1, 1))
                         .origin;
            anchor.y -= view->frame().size.height / 2;
        }
        else
        {
            const cocoa::NSRect inWindow = view->convertRectToView(cocoa::NSMakeRect(point.x, point.y, 1, 1), nullptr);
            anchor = view->window()->convertRectToScreen(inWindow).origin;
            anchor.y -= 8;
        }
        // Horizontally inside the union of the screens, 10 points from its edges.
        double left = 0;
        double width = 0;
        double height = 0;
        // The span starts at x = 0 with the reported width, and each screen widens it. With a
        // width of 1440 and a screen at x −1920 of width 1920, the span is −1920 to 1440.
        plat::screenDimensions(width, height);
        for (cocoa::Screen* screen : cocoa::Screen::screens())
        {
            const cocoa::NSRect frame = screen->frame();
            const double right = std::max(left + width, cocoa::NSMaxX(frame));
            left = std::min(left, cocoa::NSMinX(frame));
            width = right - left;
        }
        // With a right edge of 1440, a width of 300 and an anchor at 1300, the anchor moves to
        // 1130.
        if (anchor.x + size.width > left + width)
            anchor.x = left + width - size.width - 10;
        else if (anchor.x < left)
            anchor.x = left + 10;
        popup->setOrigin(aip::Point(anchor.x, anchor.y));
    }
    BorderlessPanel* parent = nullptr;
    // A control inside another pop-up (window type −1) gets that visible pop-up as parent. The
    // parent is flagged with __skipResignKey and later given to setDismissLater.
    if (controlWindow != nullptr && controlWindow->windowType() == -1)
    {
        for (BorderlessPanel* listed : globals->borderlessPanels)
            if (listed != nullptr && listed->visible() && listed->__window == controlWindow)
            {
                parent = listed;
                break;
            }
        if (parent != nullptr)
            parent->__skipResignKey = true;
    }
    // A label outside any pop-up first hides every visible pop-up, walking a copy of the list.
    if (parent == nullptr && fromLabel)
    {
        const utils::List<BorderlessPanel*> listed = globals->borderlessPanels;
        for (BorderlessPanel* other : listed)
            if (other != nullptr && other->visible())
                other->hide();
    }
    if (popup != nullptr)
    {
        // The clones are built before the window shows. For a modal pop-up, show returns only when
        // its loop ends, so setDismissLater runs after that.
        popup->populateFromPanel(linked);
        popup->show();
        popup->setDismissLater(parent);
    }
}

} // namespace pui
} // namespace orv
