/*
 * Wraps cocoa::Button so that a click ends with its window in front and the button as first
 * responder. Drawing is skipped when there is no UI plug-in or while the view is hidden.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonBase.h"

#include "orv_pui/Sources/BasePlugin.h"
#include "platform/cocoa/Window.h"

k9m33mCocoaButtonBase::k9m33mCocoaButtonBase(cocoa::NSRect frame) : cocoa::Button(frame) {}

void k9m33mCocoaButtonBase::mouseDown(cocoa::Event* event)
{
    // The action may close the window; keep this view alive through the focus handling.
    retain();
    cocoa::Button::mouseDown(event);
    if (cocoa::Window* w = window())
    {
        // The window is focused only after the base tracking returns. The view may no longer have
        // a window by then, which is why the pointer is checked.
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}

// A button has focus when it is the first responder of its own window. With no window it never has
// focus.
bool k9m33mCocoaButtonBase::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

void k9m33mCocoaButtonBase::drawRect(cocoa::NSRect dirtyRect)
{
    if (orv::pui::BasePlugin::puiInstance() == nullptr || isHiddenOrHasHiddenAncestor())
        return;
    cocoa::Button::drawRect(dirtyRect);
}
