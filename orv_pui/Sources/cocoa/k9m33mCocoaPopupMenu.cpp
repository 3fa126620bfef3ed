/*
 * Keeps a themed pop-up button tied to its widget and runs a shared key monitor around its
 * keyboard focus. setPopupMenuWidget stores the widget in both the view and its cell. A click
 * tracks the menu, then brings the window forward and makes the button first responder. Accepting
 * first responder installs a single key-down monitor in the shared globals, and that monitor moves
 * first responder to the superview on the next key press. Resigning or destruction removes the
 * monitor through removeMonitor.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaPopupMenu.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaPopupMenuCell.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Window.h"

namespace
{
// Clears both shared fields even when no monitor was registered, so a later becomeFirstResponder
// finds the slot free.
void removeMonitor(orv::pui::Globals* globals)
{
    if (globals->popupMenuKeyMonitor != nullptr)
        cocoa::Application::sharedApplication()->removeMonitor(globals->popupMenuKeyMonitor);
    globals->popupMenuKeyMonitor = nullptr;
    globals->popupMenuKeyMonitorWidget = nullptr;
}
} // namespace

k9m33mCocoaPopupMenu::k9m33mCocoaPopupMenu(cocoa::NSRect frame, bool pullsDown)
    : cocoa::PopUpButton(frame, pullsDown), __pm(nullptr)
{
}

k9m33mCocoaPopupMenu::~k9m33mCocoaPopupMenu()
{
    if (orv::pui::Globals* globals = orv::pui::liveGlobals())
        removeMonitor(globals);
}

void k9m33mCocoaPopupMenu::setPopupMenuWidget(orv::pui::PopupMenu* popup)
{
    __pm = popup;
    static_cast<k9m33mCocoaPopupMenuCell*>(cell())->setPopupMenuWidget(popup);
}

cocoa::Cell* k9m33mCocoaPopupMenu::cellClass() const
{
    return new k9m33mCocoaPopupMenuCell;
}

void k9m33mCocoaPopupMenu::mouseDown(cocoa::Event* event)
{
    // Holds a reference across the base tracking loop and the focus calls, so the object stays
    // alive even if it is released meanwhile.
    retain();
    cocoa::PopUpButton::mouseDown(event);
    if (cocoa::Window* w = window())
    {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}

bool k9m33mCocoaPopupMenu::becomeFirstResponder()
{
    const bool accepted = cocoa::PopUpButton::becomeFirstResponder();
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    // Installs a monitor only when the globals record no monitor and no owning widget and this
    // view has a widget set, so only one button holds the monitor at a time.
    if (accepted && globals != nullptr && globals->popupMenuKeyMonitor == nullptr &&
        globals->popupMenuKeyMonitorWidget == nullptr && __pm != nullptr)
    {
        globals->popupMenuKeyMonitorWidget = __pm;
        k9m33mCocoaPopupMenu* button = this;
        globals->popupMenuKeyMonitor =
            cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
                cocoa::EventMaskKeyDown, [button](cocoa::Event* event) -> cocoa::Event* {
                    if (button->window() != nullptr)
                        button->window()->makeFirstResponder(button->superview());
                    // Returns the event unchanged, so the key press still reaches the new first
                    // responder.
                    return event;
                });
    }
    return accepted;
}

bool k9m33mCocoaPopupMenu::resignFirstResponder()
{
    const bool accepted = cocoa::PopUpButton::resignFirstResponder();
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (accepted && globals != nullptr)
        removeMonitor(globals);
    return accepted;
}

bool k9m33mCocoaPopupMenu::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}
