/*
 * Wraps a host panel. The constructors create it through the panel suite, set its icons, size
 * limits and notification procedures, wrap a content view in a Window, and register the Panel in
 * the globals' panels list. The host calls the static notifiers with only its panel ref;
 * __fromHost maps that ref back to a live Panel, which then runs its stored show, hide, resize or
 * flyout callbacks through runInContext. A PopupMenu given as the flyout menu is mirrored into a
 * host flyout menu whose item numbers are the row index plus 1, and check marks are read and
 * written on those items.
 */
#include "orv_pui/Sources/Panel.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/SharedNames.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/sdk/SPAlloc.h"
#include "utils/Numeric.h"

#include <map>
#include <vector>

namespace orv
{
namespace pui
{

namespace
{

// The host interface scale factor, or 1.0 without a host facade instance.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

// Each suite is acquired only while its global is still null; the Unicode string suite is acquired
// only when asked for, and the destructor does not ask.
void acquireSuites(bool unicode)
{
    if (__orvplugin_sAIPanel == nullptr)
        aip::Suite::Acquire(kAIPanelSuite, kAIPanelSuiteVersion, __orvplugin_sAIPanel);
    if (__orvplugin_sAIPanelFlyoutMenu == nullptr)
        aip::Suite::Acquire(kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion,
                            __orvplugin_sAIPanelFlyoutMenu);
    if (unicode && __orvplugin_sAIUnicodeString == nullptr)
        aip::Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
}

// One theme's icon list: scale 1, then scale 2 and 3 as far as they are given.
std::vector<int32_t> iconList(int16_t scale1, int16_t scale2, int16_t scale3)
{
    // A zero scale-2 ID ends the list: (10, 0, 30) gives just {10}, because the scale-3 ID is then
    // never looked at.
    if (scale2 == 0)
        return {scale1};
    if (scale3 == 0)
        return {scale1, scale2};
    return {scale1, scale2, scale3};
}

// The list in a block of the host's, as the suite wants it; the caller deletes the block.
AIPanelIconResourceIDs inBlock(const std::vector<int32_t>& ids)
{
    // If allocation fails, the list stays {0, null}; the count is set only once the block exists.
    AIPanelIconResourceIDs list{0, nullptr};
    list.ids = static_cast<int32_t*>(ai::SPAlloc::AllocateBlock(ids.size() * sizeof(int32_t)));
    if (list.ids == nullptr)
        return list;
    list.count = uint32_t(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        list.ids[i] = ids[i];
    return list;
}

} // namespace

// Registration comes last. If host creation fails, __window stays null, but the panel is still
// registered.
Panel::Panel(const std::string& title, const aip::Size& size, bool resizableWidth,
             bool resizableHeight, const PanelImageIDs& ids)
    : __hostPanel(nullptr), __window(nullptr), __flyoutShowingCallback(nullptr),
      __flyoutSelectionCallback(nullptr), __flyoutMenu(nullptr), __hostFlyoutMenu(nullptr),
      __showCallback(nullptr), __hideCallback(nullptr), __resizeCallback(nullptr),
      __resizableWidth(resizableWidth), __resizableHeight(resizableHeight), __size(size)
{
    // __constructCommon must run first, because __constructMac needs the host panel it creates.
    __constructCommon(title, size, resizableWidth, resizableHeight, &ids, nullptr);
    __constructMac();
    if (__window != nullptr)
        __window->setWindowType(1);
    if (Globals* globals = liveGlobals())
        globals->panels.push_back(this);
}

Panel::Panel(const std::string& title, const aip::Size& size, bool resizableWidth,
             bool resizableHeight, const PanelVectorIDs& ids)
    : __hostPanel(nullptr), __window(nullptr), __flyoutShowingCallback(nullptr),
      __flyoutSelectionCallback(nullptr), __flyoutMenu(nullptr), __hostFlyoutMenu(nullptr),
      __showCallback(nullptr), __hideCallback(nullptr), __resizeCallback(nullptr),
      __resizableWidth(resizableWidth), __resizableHeight(resizableHeight), __size(size)
{
    __constructCommon(title, size, resizableWidth, resizableHeight, nullptr, &ids);
    __constructMac();
    if (__window != nullptr)
        __window->setWindowType(1);
    if (Globals* globals = liveGlobals())
        globals->panels.push_back(this);
}

void Panel::__constructCommon(const std::string& title, const aip::Size& size, bool resizableWidth,
                              bool resizableHeight, const PanelImageIDs* ids,
                              const PanelVectorIDs* vectors)
{
    acquireSuites(true);
    const aip::BasePlugin* plugin = aip::BasePlugin::instance();
    // Without the suite or the plugin instance, no host panel is made, and every later host call
    // is skipped because __hostPanel stays null.
    if (__orvplugin_sAIPanel == nullptr || plugin == nullptr)
        return;
    const ai::UnicodeString name = aip::stdStringToUString(title);
    // No user data: the host keeps a panel whose destroy it refused, and what it keeps must
    // name nothing of ours (the procedures find the panel among the live ones, __fromHost).
    if (__orvplugin_sAIPanel->Create(plugin->pluginRef(), name, name, 1, size.toAISize(),
                                     resizableWidth || resizableHeight, nullptr, nullptr,
                                     __hostPanel) != kNoErr)
    {
        // A failed create leaves __hostPanel null, so the rest of the setup and every later host
        // call are skipped.
        __hostPanel = nullptr;
        return;
    }
    if (ids != nullptr)
    {
        // Icon slots 0, 2 and 3 make the light list, and slots 5, 7 and 8 make the dark list; the
        // other slots are not read here.
        AIPanelIconResourceIDs light = inBlock(iconList(ids->ids[0], ids->ids[2], ids->ids[3]));
        AIPanelIconResourceIDs dark = inBlock(iconList(ids->ids[5], ids->ids[7], ids->ids[8]));
        __orvplugin_sAIPanel->SetIconResourceIDs(__hostPanel, light, dark);
        // Both blocks are freed as soon as the icons are set.
        ai::SPAlloc::DeleteBlock(light.ids);
        ai::SPAlloc::DeleteBlock(dark.ids);
    }
    if (vectors != nullptr)
        __orvplugin_sAIPanel->SetSVGResourceIDs(__hostPanel, vectors->light, vectors->dark);
    // The requested size becomes the minimum. The maximum grows only along resizable axes, to 6000
    // wide or 3000 high, so a fixed axis stays at the requested size.
    __orvplugin_sAIPanel->SetMinimumSize(__hostPanel, size.toAISize());
    AISize maximum = size.toAISize();
    if (resizableWidth)
        maximum.width = 6000;
    if (resizableHeight)
        maximum.height = 3000;
    __orvplugin_sAIPanel->SetMaximumSize(__hostPanel, maximum);
    // The host reports visibility, resize and flyout events to these static procedures, which find
    // the panel again through __fromHost.
    __orvplugin_sAIPanel->SetVisibilityChangedNotifyProc(__hostPanel, __visibilityNotifier);
    __orvplugin_sAIPanel->SetSizeChangedNotifyProc(__hostPanel, __resizeNotifier);
    __orvplugin_sAIPanel->SetFlyoutMenuProc(__hostPanel, __flyoutSelectionNotifier);
    __orvplugin_sAIPanel->SetFlyoutMenuPreVisibilityProc(__hostPanel, __flyoutShowingNotifier);
}

void Panel::__constructMac()
{
    // Needs a host panel; without one, __window stays null and the Panel only keeps __size.
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr)
        return;
    AIPanelPlatformWindow hostView = nullptr;
    if (__orvplugin_sAIPanel->GetPlatformWindow(__hostPanel, hostView) != kNoErr)
        hostView = nullptr;
    // Starts from the requested size, which GetSize may replace with the host's current size.
    AISize size{__size.width, __size.height};
    __orvplugin_sAIPanel->GetSize(__hostPanel, size);
    const double s = scaling();
    // The view is sized in Cocoa points: 200×300 at scale 1.5 becomes 300×450, each number
    // rounded.
    k9m33mCocoaView* content = new k9m33mCocoaView(cocoa::NSMakeRect(
        0, 0, double(utils::round(size.width * s)), double(utils::round(size.height * s))));
    if (auto* view = static_cast<cocoa::View*>(hostView))
        view->addSubview(content);
    // Each new panel is placed 30 points further right and down than the globals' stored position,
    // which is then updated. Without globals, the panel goes to 200,200.
    aip::Point position(200, 200);
    if (Globals* globals = liveGlobals())
    {
        globals->nextPanelPosition = aip::Point(globals->nextPanelPosition.x + 30,
                                                globals->nextPanelPosition.y + 30);
        position = globals->nextPanelPosition;
    }
    __orvplugin_sAIPanel->SetPosition(__hostPanel, position.toAIPoint());
    // The panel keeps its own reference of the content view for as long as it holds the
    // window: without the host's view (one the host could not hand over) nothing else would.
    __window = new Window(content);
}

Panel::~Panel()
{
    __destructCommon();
}

// Unregisters first, so __fromHost cannot return this panel to a notification that arrives during
// teardown.
void Panel::__destructCommon()
{
    if (Globals* globals = liveGlobals())
        globals->panels.remove(this);
    // Acquires only the panel and flyout suites, which are all the destroy calls below use.
    acquireSuites(false);
    if (__hostFlyoutMenu != nullptr && __orvplugin_sAIPanelFlyoutMenu != nullptr)
        __orvplugin_sAIPanelFlyoutMenu->Destroy(__hostFlyoutMenu);
    __hostFlyoutMenu = nullptr;
    __deleteFlyoutMenu();
    // Each owned callback is deleted and its field nulled.
    for (utils::Callback** callback :
         {&__flyoutSelectionCallback, &__flyoutShowingCallback, &__showCallback, &__hideCallback,
          &__resizeCallback})
    {
        delete *callback;
        *callback = nullptr;
    }
    // The content view is taken before the Window is deleted, and released last, after the host
    // panel has been destroyed.
    k9m33mCocoaView* content = __window != nullptr ? __window->platformWindow() : nullptr;
    // The content leaves the host's view before the panel is destroyed: a host that refuses
    // keeps its panel, which must not keep views whose code goes with this bundle.
    if (content != nullptr)
        content->removeFromSuperview();
    if (__hostPanel != nullptr && __orvplugin_sAIPanel != nullptr)
        __orvplugin_sAIPanel->Destroy(__hostPanel);
    __hostPanel = nullptr;
    delete __window;
    __window = nullptr;
    cocoa::releaseAndClear(content);
}

// Does nothing without the suite or a host panel.
void Panel::show()
{
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr)
        __orvplugin_sAIPanel->Show(__hostPanel, true);
}

void Panel::hide()
{
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr)
        return;
    __orvplugin_sAIPanel->Show(__hostPanel, false);
    __orvplugin_sAIPanel->Show(__hostPanel, false);
}

// Reports false when the suite or the host panel is missing, or when IsShown fails and leaves the
// 0 in place.
bool Panel::visible() const
{
    AIBoolean shown = 0;
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr)
        __orvplugin_sAIPanel->IsShown(__hostPanel, shown);
    return shown != 0;
}

void Panel::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

// Decides from what the host reports through visible(), not from any stored flag.
void Panel::toggleVisibility()
{
    if (visible())
        hide();
    else
        show();
}

// Empty when there is no host panel or GetTitle fails.
std::string Panel::title() const
{
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr)
        return std::string();
    ai::UnicodeString title;
    if (__orvplugin_sAIPanel->GetTitle(__hostPanel, title) != kNoErr)
        return std::string();
    return aip::uStringToStdString(title);
}

void Panel::setTitle(const std::string& title)
{
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr)
        __orvplugin_sAIPanel->SetTitle(__hostPanel, aip::stdStringToUString(title));
}

// Without the host's view, returns the stored __size at the origin. Otherwise the origin is the
// Cocoa window's origin, unscaled, and the size is the content view's frame divided by the scale:
// 480×600 at scale 2 gives 240×300. Without a content view, the size is 0×0.
aip::Rect Panel::frame() const
{
    AIPanelPlatformWindow hostView = nullptr;
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr ||
        __orvplugin_sAIPanel->GetPlatformWindow(__hostPanel, hostView) != kNoErr ||
        hostView == nullptr)
        return aip::Rect(0, 0, __size.width, __size.height);
    auto* view = static_cast<cocoa::View*>(hostView);
    aip::Point origin(0, 0);
    if (view->window() != nullptr)
        origin = aip::Point(view->window()->frame().origin.x, view->window()->frame().origin.y);
    const double s = scaling();
    aip::Size size(0, 0);
    if (__window != nullptr && __window->platformWindow() != nullptr)
    {
        const cocoa::NSRect content = __window->platformWindow()->frame();
        size = aip::Size(content.size.width / s, content.size.height / s);
    }
    return aip::Rect(origin, size);
}

// The size is stored even without a host panel, so the fallback in frame() reflects it.
void Panel::setFrame(const aip::Rect& frame)
{
    __size = frame.size;
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr)
        return;
    __orvplugin_sAIPanel->SetSize(__hostPanel, __size.toAISize());
    __orvplugin_sAIPanel->SetPosition(__hostPanel, aip::Point(frame.origin).toAIPoint());
}

void Panel::setSize(const aip::Size& size)
{
    __size = size;
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr)
        __orvplugin_sAIPanel->SetSize(__hostPanel, __size.toAISize());
}

// Keeps the height that frame() reports, which may differ from the stored __size.
void Panel::setWidth(double width)
{
    aip::Rect f = frame();
    setSize(aip::Size(width, f.size.height));
}

// Keeps the width that frame() reports.
void Panel::setHeight(double height)
{
    aip::Rect f = frame();
    setSize(aip::Size(f.size.width, height));
}

// Falls back to the current frame size when the host cannot report a minimum.
aip::Size Panel::minimumSize() const
{
    AISize size{0, 0};
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr ||
        __orvplugin_sAIPanel->GetMinimumSize(__hostPanel, size) != kNoErr)
        return frame().size;
    return aip::Size(size.width, size.height);
}

// Falls back to the current frame size when the host cannot report a maximum.
aip::Size Panel::maximumSize() const
{
    AISize size{0, 0};
    if (__orvplugin_sAIPanel == nullptr || __hostPanel == nullptr ||
        __orvplugin_sAIPanel->GetMaximumSize(__hostPanel, size) != kNoErr)
        return frame().size;
    return aip::Size(size.width, size.height);
}

// Limits change only for panels resizable along some axis; the others keep the limits set at
// creation.
void Panel::setMinimumSize(const aip::Size& size)
{
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr &&
        (__resizableWidth || __resizableHeight))
        __orvplugin_sAIPanel->SetMinimumSize(__hostPanel, size.toAISize());
}

void Panel::setMaximumSize(const aip::Size& size)
{
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr &&
        (__resizableWidth || __resizableHeight))
        __orvplugin_sAIPanel->SetMaximumSize(__hostPanel, size.toAISize());
}

// Needs the Window; the contains check keeps a widget from being added twice.
void Panel::addWidget(Widget* widget)
{
    if (widget == nullptr || __window == nullptr)
        return;
    if (!__window->widgetList()->contains(widget))
        __window->addWidget(widget);
}

// Removes the widget only if the Window lists it.
void Panel::removeWidget(Widget* widget)
{
    if (widget == nullptr || __window == nullptr)
        return;
    if (__window->widgetList()->contains(widget))
        __window->removeWidget(widget);
}

// Null when no Window exists.
utils::List<Widget*>* Panel::widgetList() const
{
    return __window != nullptr ? __window->widgetList() : nullptr;
}

void Panel::update() const
{
    if (__window != nullptr)
        __window->update();
}

double Panel::scalingFactor() const
{
    return __window != nullptr ? __window->scalingFactor() : 1.0;
}

// The destructor deletes the stored show, hide and resize callbacks, so the panel owns each one it
// holds.
void Panel::setShowCallback(utils::Callback* callback)
{
    replaceCallback(__showCallback, callback);
}

void Panel::setHideCallback(utils::Callback* callback)
{
    replaceCallback(__hideCallback, callback);
}

void Panel::setResizeCallback(utils::Callback* callback)
{
    replaceCallback(__resizeCallback, callback);
}

// Iterates over a copy of the globals' list; panels without a Window are skipped.
void Panel::__allAdjustBrightness()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    const utils::List<Panel*> panels = globals->panels;
    for (Panel* panel : panels)
        if (panel != nullptr && panel->__window != nullptr)
            panel->__window->adjustBrightness();
}

Panel* Panel::__fromHost(AIPanelRef ref)
{
    // The host's panel is looked for among the live panels, never taken from the host: a host
    // that refused a destroy keeps the panel and calls its procedures after ours has gone, and
    // a call that would unhook them may be refused as well.
    Globals* globals = liveGlobals();
    if (globals == nullptr || ref == nullptr)
        return nullptr;
    // Returns the first registered panel holding this ref, and null when none does.
    for (Panel* panel : globals->panels)
        if (panel != nullptr && panel->__hostPanel == ref)
            return panel;
    return nullptr;
}

void Panel::__visibilityNotifier(AIPanelRef ref, AIBoolean visible)
{
    Panel* panel = __fromHost(ref);
    if (panel == nullptr)
        return;
    // True visibility runs the show callback, false runs the hide callback.
    runInContext(visible ? panel->__showCallback : panel->__hideCallback);
}

// Sizes the content view to its superview's frame; the origin is not changed.
void Panel::__moveViewToUpperLeft()
{
    if (__window == nullptr || __window->platformWindow() == nullptr)
        return;
    cocoa::View* content = __window->platformWindow();
    if (content->superview() != nullptr)
        content->setFrameSize(content->superview()->frame().size);
}

// The view is fitted first, so that frame() reads the new size. __size is updated only while the
// panel is visible, so a hidden panel keeps its last shown or set size.
void Panel::__resizeNotifier(AIPanelRef ref)
{
    Panel* panel = __fromHost(ref);
    if (panel == nullptr)
        return;
    panel->__moveViewToUpperLeft();
    if (panel->visible())
        panel->__size = panel->frame().size;
    if (panel->__resizeCallback != nullptr)
        runInContext(panel->__resizeCallback);
}

// ---- flyout menus -------------------------------------------------------------------------

void Panel::__appendFlyoutItems()
{
    // Item numbers start at 1 and advance for every row, null rows included, so row i is item i +
    // 1, which checkFlyoutEntry and the selection notifier rely on.
    uint32_t number = 1;
    for (BaseEntryData* row : *__flyoutMenu->entries())
    {
        if (row == nullptr)
        {
            ++number;
            continue;
        }
        // Separator-valued rows become separators; every other row becomes an item with its text
        // and enabled state.
        if (row->value() == aip::menuItemSeparator)
            __orvplugin_sAIPanelFlyoutMenu->AppendSeparator(__hostFlyoutMenu, number);
        else
        {
            __orvplugin_sAIPanelFlyoutMenu->AppendItem(__hostFlyoutMenu, number,
                                                       aip::stdStringToUString(row->value()));
            __orvplugin_sAIPanelFlyoutMenu->SetItemEnabled(__hostFlyoutMenu, number, row->enabled());
        }
        ++number;
    }
}

// entriesOwned is cleared around the delete and then restored to its earlier value, so the delete
// runs with the flag false.
void Panel::__deleteFlyoutMenu()
{
    if (__flyoutMenu == nullptr)
        return;
    // The rows belong to the public rows that made them, not to the menu.
    Globals* globals = liveGlobals();
    const bool owned = globals != nullptr && globals->entriesOwned;
    if (globals != nullptr)
        globals->entriesOwned = false;
    delete __flyoutMenu;
    if (globals != nullptr)
        globals->entriesOwned = owned;
    __flyoutMenu = nullptr;
}

// Takes ownership of the menu, deleting the previous one unless it is the same pointer. A non-null
// menu replaces the host menu with a fresh one built from its rows; a null menu leaves the
// existing host menu, which is still handed to the panel.
void Panel::setFlyoutMenu(PopupMenu* menu)
{
    if (menu != __flyoutMenu)
        __deleteFlyoutMenu();
    __flyoutMenu = menu;
    if (menu != nullptr && __orvplugin_sAIPanelFlyoutMenu != nullptr)
    {
        // A menu made before is given back rather than lost.
        if (__hostFlyoutMenu != nullptr)
            __orvplugin_sAIPanelFlyoutMenu->Destroy(__hostFlyoutMenu);
        // A failed create leaves no host menu, so the panel is given null.
        if (__orvplugin_sAIPanelFlyoutMenu->Create(__hostFlyoutMenu) != kNoErr)
            __hostFlyoutMenu = nullptr;
        if (__hostFlyoutMenu != nullptr)
            __appendFlyoutItems();
    }
    if (__orvplugin_sAIPanel != nullptr && __hostPanel != nullptr)
        __orvplugin_sAIPanel->SetFlyoutMenu(__hostPanel, __hostFlyoutMenu);
}

// Refreshes the PopupMenu, then rebuilds the host menu. Marks are collected before the items are
// removed, because removing the items loses them.
void Panel::updateFlyoutMenu()
{
    if (__flyoutMenu == nullptr)
        return;
    __flyoutMenu->update();
    if (__hostFlyoutMenu == nullptr || __orvplugin_sAIPanelFlyoutMenu == nullptr)
        return;
    // Marks follow the entry IDs, read at the rows' present positions (the first row of an ID
    // wins), and come back in ascending ID order.
    std::map<std::string, bool> marks;
    const utils::Vector<BaseEntryData*>& rows = *__flyoutMenu->entries();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr)
            marks.insert({rows[i]->entryID(), flyoutEntryChecked(int(i))});
    uint32_t count = 0;
    __orvplugin_sAIPanelFlyoutMenu->GetItemCount(__hostFlyoutMenu, count);
    // Removes items from the last number down to 1; a count of 0 skips the loop.
    for (uint32_t number = count; number >= 1; --number)
        __orvplugin_sAIPanelFlyoutMenu->RemoveItem(__hostFlyoutMenu, number);
    __appendFlyoutItems();
    // Marks are reapplied by entry ID, so a mark follows its entry when rows move; an ID whose
    // first row is now a separator gets no mark.
    for (const auto& mark : marks)
        checkFlyoutEntry(mark.first, mark.second);
}

// Reports false for an out-of-range row, a missing host menu, a failed read, or any mark other
// than a check. Row 0 reads item 1.
bool Panel::flyoutEntryChecked(int index) const
{
    if (__flyoutMenu == nullptr || index < 0 || size_t(index) >= __flyoutMenu->entries()->size() ||
        __hostFlyoutMenu == nullptr || __orvplugin_sAIPanelFlyoutMenu == nullptr)
        return false;
    int32_t mark = 0;
    if (__orvplugin_sAIPanelFlyoutMenu->GetItemMark(__hostFlyoutMenu, uint32_t(index + 1), mark) != kNoErr)
        return false;
    return mark == kAIPanelFlyoutMenuItemMark_CHECK;
}

// Refuses out-of-range rows and separators, and reports whether the host accepted the mark.
bool Panel::checkFlyoutEntry(int index, bool checked)
{
    if (__flyoutMenu == nullptr || index < 0 || size_t(index) >= __flyoutMenu->entries()->size() ||
        __hostFlyoutMenu == nullptr || __orvplugin_sAIPanelFlyoutMenu == nullptr)
        return false;
    // The item of the row is number index + 1, for the separator test as for every other call.
    AIBoolean separator = 1;
    if (__orvplugin_sAIPanelFlyoutMenu->GetItemIsSeparator(__hostFlyoutMenu, uint32_t(index + 1),
                                                           separator) != kNoErr ||
        separator)
        return false;
    return __orvplugin_sAIPanelFlyoutMenu->SetItemMark(
               __hostFlyoutMenu, uint32_t(index + 1),
               checked ? kAIPanelFlyoutMenuItemMark_CHECK : kAIPanelFlyoutMenuItemMark_NONE) == kNoErr;
}

// Uses the first row with the ID; an unknown ID reads as unchecked.
bool Panel::flyoutEntryChecked(const std::string& entryID) const
{
    if (__flyoutMenu == nullptr)
        return false;
    const utils::Vector<BaseEntryData*>& rows = *__flyoutMenu->entries();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr && rows[i]->entryID() == entryID)
            return flyoutEntryChecked(int(i));
    return false;
}

// Marks the first row with the ID; an unknown ID returns false.
bool Panel::checkFlyoutEntry(const std::string& entryID, bool checked)
{
    if (__flyoutMenu == nullptr)
        return false;
    const utils::Vector<BaseEntryData*>& rows = *__flyoutMenu->entries();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr && rows[i]->entryID() == entryID)
            return checkFlyoutEntry(int(i), checked);
    return false;
}

// Ignored while no flyout menu is set, so this must be called after setFlyoutMenu.
void Panel::setFlyoutShowingCallback(utils::Callback* callback)
{
    if (__flyoutMenu == nullptr)
        return;
    replaceCallback(__flyoutShowingCallback, callback);
}

// Also ignored until a flyout menu is set.
void Panel::setFlyoutSelectionCallback(utils::Callback* callback)
{
    if (__flyoutMenu == nullptr)
        return;
    replaceCallback(__flyoutSelectionCallback, callback);
}

// Item 0 names no row and is ignored. Item n selects row n - 1 before the callback runs, so the
// callback can read the current index.
void Panel::__flyoutSelectionNotifier(AIPanelRef ref, uint32_t itemNumber)
{
    if (itemNumber == 0)
        return;
    Panel* panel = __fromHost(ref);
    if (panel == nullptr || panel->__flyoutMenu == nullptr)
        return;
    panel->__flyoutMenu->setCurrentIndex(int32_t(itemNumber) - 1);
    if (panel->__flyoutSelectionCallback != nullptr)
        runInContext(panel->__flyoutSelectionCallback);
}

// Nothing runs without a live panel, a flyout menu and a showing callback.
void Panel::__flyoutShowingNotifier(AIPanelRef ref)
{
    Panel* panel = __fromHost(ref);
    if (panel == nullptr || panel->__flyoutMenu == nullptr || panel->__flyoutShowingCallback == nullptr)
        return;
    runInContext(panel->__flyoutShowingCallback);
}

} // namespace pui
} // namespace orv
