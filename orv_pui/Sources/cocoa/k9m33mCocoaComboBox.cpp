/*
 * Adapts the combo box view to the framework. becomeFirstResponder restyles the window's field
 * editor from the host theme and scale, then installs one key monitor shared by all combo boxes
 * and records the served widget in the globals. keyMonitor reads that widget back on each key
 * press. __removeKeypressMonitor clears the monitor and the widget slot together, when editing
 * ends or, from the destructor, when the served box goes.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaComboBox.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/ComboBox.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/TabOrder.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaComboBoxCell.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"

namespace
{

// The field editor's insets (width, height) by window kind and scaling factor.
cocoa::NSSize insetFor(int kind, double s)
{
    // Maps the scaling factor to a table row, largest scales first. s = 2 is above 1.76 and gives
    // band 1; s = 1 falls through to band 5.
    const int band = s > 2.01 ? 0 : s > 1.76 ? 1 : s > 1.51 ? 2 : s > 1.26 ? 3 : s > 1.01 ? 4 : 5;
    static const double dialog[6][2] = {{-2, 3.5}, {-2, 3},      {-2, 2},
                                        {-1.5, 1}, {-1.5, -0.5}, {-2, -1.5}};
    static const double panel[6][2] = {{-2, 5}, {-2, 5}, {-2, 3}, {-1.5, 2}, {-1.5, 1}, {-1, -0.5}};
    // Kinds 2 and 4 use the dialog table, kinds 1, 3 and -1 the panel table, and any other kind a
    // fixed (-2, 0). For example, kind 1 at s = 2 gets (-2, 5).
    if (kind == 2 || kind == 4)
        return cocoa::NSMakeSize(dialog[band][0], dialog[band][1]);
    if (kind == 1 || kind == 3 || kind == -1)
        return cocoa::NSMakeSize(panel[band][0], panel[band][1]);
    return cocoa::NSMakeSize(-2, 0);
}

// Tab and Back-tab move the focus along the served combo box's tab order and go no further;
// every other key goes on unchanged.
cocoa::Event* keyMonitor(cocoa::Event* event)
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    orv::pui::Widget* served = globals != nullptr ? globals->comboBoxKeyMonitorWidget : nullptr;
    orv::pui::TabOrder* order = served != nullptr ? served->tabOrder() : nullptr;
    // Without globals, a served widget or its tab order, every key passes through.
    if (order == nullptr)
        return event;
    const std::string& characters = event->characters();
    if (characters == cocoa::BackTabCharacter)
    {
        order->focusPrevious(served);
        // A local monitor that returns nullptr swallows the event, so the field never receives the
        // key.
        return nullptr;
    }
    if (characters == cocoa::TabCharacter)
    {
        order->focusNext(served);
        return nullptr;
    }
    return event;
}

} // namespace

k9m33mCocoaComboBox::k9m33mCocoaComboBox(cocoa::NSRect frame)
    : cocoa::ComboBox(frame), __cb(nullptr)
{
}

k9m33mCocoaComboBox::~k9m33mCocoaComboBox()
{
    // A combo box that goes while it is edited leaves no monitor behind.
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    // Only the served combo box removes the monitor, so a box freed while another is edited leaves
    // that monitor in place.
    if (globals != nullptr && __cb != nullptr && globals->comboBoxKeyMonitorWidget == __cb)
        __removeKeypressMonitor();
}

void k9m33mCocoaComboBox::setComboBoxWidget(orv::pui::ComboBox* comboBox)
{
    __cb = comboBox;
    static_cast<k9m33mCocoaComboBoxCell*>(cell())->setComboBoxWidget(comboBox);
}

cocoa::Cell* k9m33mCocoaComboBox::cellClass() const
{
    return new k9m33mCocoaComboBoxCell;
}

void k9m33mCocoaComboBox::removeFromSuperview()
{
    // The delegate is detached while the view leaves its superview, so ending the edit there
    // reaches no delegate. The retain keeps the view alive until the delegate is restored.
    cocoa::TextFieldDelegate* kept = delegate();
    setDelegate(nullptr);
    retain();
    cocoa::ComboBox::removeFromSuperview();
    setDelegate(kept);
    release();
}

bool k9m33mCocoaComboBox::becomeFirstResponder()
{
    const bool accepted = cocoa::ComboBox::becomeFirstResponder();
    if (!accepted || orv::pui::BasePlugin::puiInstance() == nullptr)
        return accepted;
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    // Without globals the focus is still accepted, but nothing is styled or monitored.
    if (globals == nullptr)
        return true;
    cocoa::Window* w = window();
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (__cb != nullptr && __cb->window() != nullptr && w != nullptr && facade != nullptr)
    {
        // While text is edited, the window's first responder is its field editor rather than this
        // view; only that editor is restyled.
        auto* editor = dynamic_cast<cocoa::TextView*>(w->firstResponder());
        if (editor != nullptr && editor == w->fieldEditor(false, nullptr))
        {
            const double s = facade->uiScalingFactor();
            editor->setBackgroundColor(
                facade
                    ->uiThemeColor(orv::aip::Illustrator::ThemeWindowType_Panel,
                                   orv::aip::Illustrator::ThemeComponentType_FieldBackground)
                    .toNSColor());
            if (auto* clip = dynamic_cast<cocoa::ClipView*>(editor->superview()))
            {
                cocoa::NSRect f = clip->frame();
                // Narrows the clip view by 20·s − 20: nothing at s = 1, 20 points at s = 2.
                f.size.width -= 20 * s - 20;
                clip->setFrame(f);
            }
            editor->setTextContainerInset(insetFor(__cb->window()->windowType(), s));
        }
    }
    // The monitor is installed only when neither it nor a served widget is recorded. A second
    // combo box taking focus meanwhile leaves the first one's monitor in place.
    if (globals->comboBoxKeyMonitor == nullptr && globals->comboBoxKeyMonitorWidget == nullptr &&
        __cb != nullptr)
    {
        globals->comboBoxKeyMonitorWidget = __cb;
        globals->comboBoxKeyMonitor =
            cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
                cocoa::EventMaskKeyDown, keyMonitor);
    }
    // Any accepted focus returns true, whether or not styling or the monitor took place.
    return true;
}

void k9m33mCocoaComboBox::textDidEndEditing(cocoa::TextView* editor)
{
    __removeKeypressMonitor();
    cocoa::ComboBox::textDidEndEditing(editor);
}

void k9m33mCocoaComboBox::__removeKeypressMonitor()
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    // When the plugin or the globals are gone, both slots are left as they were.
    if (orv::pui::BasePlugin::puiInstance() == nullptr || globals == nullptr)
        return;
    if (globals->comboBoxKeyMonitor != nullptr)
        cocoa::Application::sharedApplication()->removeMonitor(globals->comboBoxKeyMonitor);
    globals->comboBoxKeyMonitor = nullptr;
    globals->comboBoxKeyMonitorWidget = nullptr;
}

bool k9m33mCocoaComboBox::hasFocus() const
{
    cocoa::Window* w = window();
    if (w == nullptr)
        return false;
    auto* editor = dynamic_cast<cocoa::TextView*>(w->firstResponder());
    // The delegate check separates this combo box's edit from another control using the same field
    // editor.
    return editor != nullptr && editor == w->fieldEditor(false, nullptr) &&
           editor->delegate() == this;
}

void k9m33mCocoaComboBox::drawRect(cocoa::NSRect)
{
    cocoa::GraphicsContext::saveGraphicsState();
    // The cell is drawn over the view's whole bounds, built from the frame size, whatever the
    // dirty rectangle, and clipped to them.
    const cocoa::NSRect whole = cocoa::NSMakeRect(0, 0, frame().size.width, frame().size.height);
    cocoa::NSRectClip(whole);
    cell()->drawWithFrame(whole, this);
    cocoa::GraphicsContext::restoreGraphicsState();
}
