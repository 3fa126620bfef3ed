/*
 * Delegate for a borderless panel's window. When the window resigns key, the panel is hidden,
 * along with any parent panel it was told to dismiss. This is skipped while a colour picker is
 * showing, and skipped once when the panel has set its skip flag.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanelDelegate.h"

#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Globals.h"

k9m33mCocoaBorderlessPanelDelegate::k9m33mCocoaBorderlessPanelDelegate(orv::pui::BorderlessPanel* panel)
    : __panel(panel)
{
}

void k9m33mCocoaBorderlessPanelDelegate::windowDidBecomeKey(cocoa::Window*) {}

void k9m33mCocoaBorderlessPanelDelegate::windowDidResignKey(cocoa::Window*)
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (__panel == nullptr || (globals != nullptr && globals->colorPickerShowing))
        return;
    // The skip flag is one-shot. It is cleared here, so the next time key is resigned the panel
    // hides again.
    if (__panel->__skipResignKey)
    {
        __panel->__skipResignKey = false;
        return;
    }
    // The panel and its parent record the same hide time.
    const double now = orv::pui::BorderlessPanel::__now();
    __panel->setTimeHidden(now);
    __panel->hide();
    if (orv::pui::BorderlessPanel* parent = __panel->dismissLater())
    {
        parent->setTimeHidden(now);
        parent->hide();
        // The parent link is cleared so that a later resignation does not hide the parent again.
        __panel->setDismissLater(nullptr);
    }
}

bool k9m33mCocoaBorderlessPanelDelegate::windowShouldClose(cocoa::Window*)
{
    return true;
}
