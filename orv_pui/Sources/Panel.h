// The platform host panel: one of the host's dockable panels made through "AI Panel Suite",
// whose content view (a k9m33mCocoaView inside the host's view of the panel, wrapped in a
// platform window of type 1) holds the plug-in's widgets. It owns the show, hide and resize
// callbacks and the flyout menu with its host counterpart, and receives the host's four
// procedures (visibility, resize, flyout selection, flyout showing), each of which runs its
// callback with the host's application context pushed.
//
// A new panel cascades from (200, 200) by (30, 30); it can never be smaller than its creation
// size and grows to 6000 × 3000 points only in its resizable directions.
#pragma once

#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "platform/sdk/AIPanel.h"
#include "utils/Callback.h"
#include "utils/List.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace pui
{

class PopupMenu;
class Widget;
class Window;

// Ten PNG ids (five resolutions for the light theme, then five for the dark one) and two SVG
// ids (light, dark) of a panel's icon.
struct PanelImageIDs
{
    int16_t ids[10];
};

struct PanelVectorIDs
{
    int16_t light;
    int16_t dark;
};

class Panel
{
public:
    static constexpr double typicalWidth = 240.0;

    Panel(const std::string& title, const aip::Size& size, bool resizableWidth,
          bool resizableHeight, const PanelImageIDs& ids);
    Panel(const std::string& title, const aip::Size& size, bool resizableWidth,
          bool resizableHeight, const PanelVectorIDs& ids);
    virtual ~Panel();

    virtual void show();
    // Asks the host twice, as the host wants it.
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void toggleVisibility();
    virtual utils::List<Widget*>* widgetList() const;
    // Check marks of the flyout menu's items, by row position or by entry ID.
    virtual bool flyoutEntryChecked(int index) const;
    virtual bool checkFlyoutEntry(int index, bool checked);
    virtual bool flyoutEntryChecked(const std::string& entryID) const;
    virtual bool checkFlyoutEntry(const std::string& entryID, bool checked);

    AIPanelRef platformPanel() const { return __hostPanel; }
    std::string title() const;
    void setTitle(const std::string& title);
    // The host window's origin and the content view's size in points; without the host's view
    // (0, 0) and the size last set.
    aip::Rect frame() const;
    void setFrame(const aip::Rect& frame);
    void setSize(const aip::Size& size);
    void setWidth(double width);
    void setHeight(double height);
    aip::Size minimumSize() const;
    aip::Size maximumSize() const;
    void setMinimumSize(const aip::Size& size);
    void setMaximumSize(const aip::Size& size);
    bool resizableWidth() const { return __resizableWidth; }
    bool resizableHeight() const { return __resizableHeight; }
    // The size last set or seen while visible.
    aip::Size storedSize() const { return __size; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    double scalingFactor() const;
    Window* window() const { return __window; }

    utils::Callback* showCallback() const { return __showCallback; }
    utils::Callback* hideCallback() const { return __hideCallback; }
    utils::Callback* resizeCallback() const { return __resizeCallback; }
    // Each takes ownership, deleting the held callback unless it is the same.
    void setShowCallback(utils::Callback* callback);
    void setHideCallback(utils::Callback* callback);
    void setResizeCallback(utils::Callback* callback);

    // Flyout menus.
    PopupMenu* flyoutMenu() const { return __flyoutMenu; }
    // Builds the host menu from the popup's rows; the panel owns the popup from then on.
    void setFlyoutMenu(PopupMenu* menu);
    // Rebuilds the host menu from the rows, keeping check marks by entry ID.
    void updateFlyoutMenu();
    utils::Callback* flyoutShowingCallback() const { return __flyoutShowingCallback; }
    utils::Callback* flyoutSelectionCallback() const { return __flyoutSelectionCallback; }
    // Only while a flyout menu is held; otherwise ignored (the callback is not kept).
    void setFlyoutShowingCallback(utils::Callback* callback);
    void setFlyoutSelectionCallback(utils::Callback* callback);

    // Every panel with a window re-applies the theme to its widgets.
    static void __allAdjustBrightness();

    // The host's procedures.
    static void __visibilityNotifier(AIPanelRef panel, AIBoolean visible);
    static void __resizeNotifier(AIPanelRef panel);
    static void __flyoutSelectionNotifier(AIPanelRef panel, uint32_t itemNumber);
    static void __flyoutShowingNotifier(AIPanelRef panel);

private:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void __constructCommon(const std::string& title, const aip::Size& size, bool resizableWidth,
                           bool resizableHeight, const PanelImageIDs* ids, const PanelVectorIDs* vectors);
    void __constructMac();
    void __destructCommon();
    void __moveViewToUpperLeft();
    // Appends the rows of the platform menu to the host menu.
    void __appendFlyoutItems();
    // Deletes the platform menu without its rows, which public rows own.
    void __deleteFlyoutMenu();
    static Panel* __fromHost(AIPanelRef ref);

    AIPanelRef __hostPanel;
    Window* __window;
    utils::Callback* __flyoutShowingCallback;
    utils::Callback* __flyoutSelectionCallback;
    PopupMenu* __flyoutMenu;
    AIPanelFlyoutMenuRef __hostFlyoutMenu;
    utils::Callback* __showCallback;
    utils::Callback* __hideCallback;
    utils::Callback* __resizeCallback;
    bool __resizableWidth;
    bool __resizableHeight;
    aip::Size __size;
};

} // namespace pui
} // namespace orv
