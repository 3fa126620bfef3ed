/*
 * Keeps one key monitor for all checkboxes in the user-interface globals. Becoming first responder
 * installs it only when neither the monitor nor its widget slot is recorded. Resigning, or freeing
 * any checkbox view, removes it through removeCheckboxMonitor. The widget slot is filled before
 * the monitor and both are cleared together, so the two fields are read as a pair.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaCheckbox.h"

#include "orv_pui/Sources/Checkbox.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCheckboxCell.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Window.h"

namespace
{

void removeCheckboxMonitor(orv::pui::Globals* globals)
{
    // Both fields are cleared even when no monitor was set, so a half-recorded pair never blocks
    // the next install.
    if (globals->checkboxKeyMonitor != nullptr)
        cocoa::Application::sharedApplication()->removeMonitor(globals->checkboxKeyMonitor);
    globals->checkboxKeyMonitor = nullptr;
    globals->checkboxKeyMonitorWidget = nullptr;
}

} // namespace

k9m33mCocoaCheckbox::k9m33mCocoaCheckbox(cocoa::NSRect frame)
    : k9m33mCocoaButtonBase(frame), __cb(nullptr)
{
}

k9m33mCocoaCheckbox::~k9m33mCocoaCheckbox()
{
    if (orv::pui::Globals* globals = orv::pui::liveGlobals())
        removeCheckboxMonitor(globals);
}

void k9m33mCocoaCheckbox::setCheckboxWidget(orv::pui::Checkbox* checkbox)
{
    __cb = checkbox;
    static_cast<k9m33mCocoaCheckboxCell*>(cell())->setCheckboxWidget(checkbox);
}

cocoa::Cell* k9m33mCocoaCheckbox::cellClass() const
{
    return new k9m33mCocoaCheckboxCell;
}

void k9m33mCocoaCheckbox::mouseDown(cocoa::Event* event)
{
    // A mixed box is set to off before tracking, so the base class's click turns it on. Mixed is
    // then disallowed, so later clicks never cycle back to mixed.
    if (state() == cocoa::ControlStateValueMixed)
        setState(cocoa::ControlStateValueOff);
    setAllowsMixedState(false);
    k9m33mCocoaButtonBase::mouseDown(event);
}

bool k9m33mCocoaCheckbox::becomeFirstResponder()
{
    const bool accepted = k9m33mCocoaButtonBase::becomeFirstResponder();
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    // The monitor is installed only when the base class accepted, globals exist, nothing is
    // recorded yet and the view has a widget. In every other case the base result passes through
    // unchanged.
    if (!accepted || globals == nullptr || globals->checkboxKeyMonitor != nullptr ||
        globals->checkboxKeyMonitorWidget != nullptr || __cb == nullptr)
        return accepted;
    globals->checkboxKeyMonitorWidget = __cb;
    // The view outlives the monitor: its dealloc removes it.
    k9m33mCocoaCheckbox* view = this;
    globals->checkboxKeyMonitor =
        cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
            cocoa::EventMaskKeyDown,
            [view](cocoa::Event* event) -> cocoa::Event*
            {
                if (cocoa::Window* w = view->window())
                    w->makeFirstResponder(view->superview());
                return event;
            });
    return accepted;
}

bool k9m33mCocoaCheckbox::resignFirstResponder()
{
    const bool accepted = k9m33mCocoaButtonBase::resignFirstResponder();
    if (accepted)
        if (orv::pui::Globals* globals = orv::pui::liveGlobals())
            removeCheckboxMonitor(globals);
    return accepted;
}
