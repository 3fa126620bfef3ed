// A borderless pop-up panel: shows a host panel's widgets (the source panel, which stays
// hidden) in a borderless floating window next to a control, as a popover would. It clones
// every widget of the panel into its own window, forwards each event on a clone to the source
// widget (whose callbacks then run as for a click in the panel) and copies the state of every
// source widget back into the clones after each event.
//
// A pop-up opened from a modal dialog runs its own modal loop while shown. A pop-up hides when
// it loses key status (a click outside), unless it asked to keep it once; one opened from a
// control inside another pop-up hides that one with it. Every live pop-up is listed in the
// user-interface state.
//
// Coordinates: origin() and setOrigin() use Cocoa screen points (y up); size() and setSize()
// interface points (× the interface scaling factor on screen).
#pragma once

#include "aip/values/Point.h"
#include "aip/values/Size.h"
#include "utils/Map.h"
#include "utils/Vector.h"

#include <functional>

class k9m33mCocoaBorderlessPanel;
class k9m33mCocoaBorderlessPanelDelegate;

namespace orv
{
namespace pui
{

class BaseTreeColumnEntryData;
class BaseTreeEntryData;
class CustomWidget;
class Panel;
class Globals;
class RadioButtonGroup;
class TabOrder;
class Widget;
class Window;

class BorderlessPanel
{
public:
    static constexpr double widthAdjustment = 6;
    static constexpr double heightAdjustment = 6;

    // A hidden pop-up whose window's lower-left corner is at origin.
    BorderlessPanel(bool modal, const aip::Point& origin, const aip::Size& size);
    virtual ~BorderlessPanel();

    // Releases the clones and, for a panel, clones its widgets.
    void populateFromPanel(Panel* panel);
    k9m33mCocoaBorderlessPanel* platformBorderlessPanel() const { return __platformWindow; }
    bool visible() const;
    void show();
    void hide();
    // Ends editing in any clone that has the focus.
    void blurAllWidgets() const;
    // The window's top-left corner.
    aip::Point origin() const;
    void setOrigin(const aip::Point& topLeft);
    aip::Size size() const;
    // Keeps the bottom edge.
    void setSize(const aip::Size& size);
    double timeHidden() const { return __timeHidden; }
    void setTimeHidden(double time) { __timeHidden = time; }
    BorderlessPanel* dismissLater() const { return __dismissLater; }
    void setDismissLater(BorderlessPanel* parent) { __dismissLater = parent; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    Panel* sourcePanel() const { return __sourcePanel; }
    // The clone of a source widget, or null.
    Widget* cloneOf(Widget* source) const;

    static void allHide();
    static void __allAdjustBrightness();

    // The opening of a control's pop-up, as labels and custom widgets do it: toggles a shown
    // pop-up off, keeps a click that just hid it from reopening it (0.2 s), sizes the pop-up to
    // the panel, places its top-left corner at the anchor (a label: half its height below its
    // lower-left corner; a custom widget: 8 points below the point, in its own coordinates)
    // fitted into the screens horizontally, nests it in the pop-up the control sits in, fills
    // and shows it. A label first hides the other pop-ups.
    static void __openForControl(BorderlessPanel*& popup, Widget* control, Panel* linked,
                                 bool fromLabel, const aip::Point& point);
    // The clock of hiding times, in seconds.
    static double __now();

    // While true, the next loss of key status is ignored (and clears it).
    bool __skipResignKey;

private:
    BorderlessPanel(const BorderlessPanel&) = delete;
    BorderlessPanel& operator=(const BorderlessPanel&) = delete;

    void __releaseClones();
    void __releaseTabOrders();
    void __syncAllWidgets(bool resize);
    void __syncWidget(Widget* clone, Widget* source);
    // The forwarding frame: the clone the event kind names, and its source, when both are of
    // the type; then the event, a synchronisation, and the pop-up made key again.
    bool __forwardTarget(Widget* clone, int type, Widget*& source) const;
    void __forward(const std::function<void()>& event);
    // The controls beyond buttons, labels and fields (BorderlessPanelControls.cpp).
    Widget* __cloneControl(Widget* source);
    void __syncControl(Widget* clone, Widget* source);
    void __syncCustomWidget(CustomWidget* clone, CustomWidget* source);
    void __releaseRadioGroups();
    // Groups the clones of the radio buttons of each source group in a group of their own.
    void __rebuildRadioGroups();
    // The forwarding frame of custom widgets: the mouse state copied to the source, whose view
    // is lent to an off-screen window while hidden, the event, a synchronisation.
    void __forwardCustom(CustomWidget* Globals::*last, bool (CustomWidget::*trigger)());
    // Draws the source's picture into the current drawing of the clone's view.
    void __drawPicture(CustomWidget* source, CustomWidget* clone) const;
    void __genericCheckboxCB();
    void __genericColorWellCB();
    void __genericRadioButtonCB();
    void __genericSliderValChangingCB();
    void __genericSliderClickCB();
    void __genericStepperUpClickCB();
    void __genericStepperDownClickCB();
    void __genericCustomMouseOverCB();
    void __genericCustomMouseMoveCB();
    void __genericCustomMouseOutCB();
    void __genericCustomMouseDownCB();
    void __genericCustomMouseDragCB();
    void __genericCustomMouseUpCB();
    void __genericCustomDrawCB();
    void __customDrawCopyMac();
    void __genericTextViewValChangingCB();
    void __genericTextViewValChangedCB();
    void __genericButtonCB();
    void __genericLabelCB();
    void __genericPopupMenuCB();
    void __genericTextFieldValChangingCB();
    void __genericTextFieldValChangedCB();
    // The list kinds: column views, combo boxes, multi-column trees and trees
    // (BorderlessPanelLists.cpp).
    Widget* __cloneListWidget(Widget* source);
    void __syncListWidget(Widget* clone, Widget* source);
    void __genericColumnViewValChangedCB();
    void __genericColumnViewCellClickCB();
    void __genericComboBoxValChangedCB();
    void __genericComboBoxValChangingCB();
    void __genericHierColumnViewValChangedCB();
    void __genericHierColumnViewCellClickCB();
    void __genericHierColumnViewExpansionCB();
    void __genericHierarchicalViewValChangedCB();
    void __genericHierarchicalViewExpansionCB();
    // Deep copies of a row's children below its copy.
    void __copyHierColViewChildren(BaseTreeColumnEntryData* copy,
                                   BaseTreeColumnEntryData* source) const;
    void __copyHierViewChildren(BaseTreeEntryData* copy, BaseTreeEntryData* source) const;

    Window* __window;
    k9m33mCocoaBorderlessPanel* __platformWindow;
    Panel* __sourcePanel;
    bool __modal;
    aip::Point __lastOrigin;
    aip::Size __lastSize;
    utils::Map<Widget*, Widget*>* __widgetMap;
    utils::Vector<TabOrder*>* __tabOrders;
    utils::Vector<RadioButtonGroup*>* __radioGroups;
    CustomWidget* __customDrawSource;
    CustomWidget* __customDrawCopy;
    double __timeHidden;
    BorderlessPanel* __dismissLater;
    k9m33mCocoaBorderlessPanelDelegate* __delegate;
};

} // namespace pui
} // namespace orv
