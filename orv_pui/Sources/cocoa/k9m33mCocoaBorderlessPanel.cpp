/*
 * Passes its construction arguments unchanged to cocoa::Window and answers true to becoming the
 * key window and the main window.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanel.h"

k9m33mCocoaBorderlessPanel::k9m33mCocoaBorderlessPanel(cocoa::NSRect contentRect, unsigned long styleMask,
                                                       unsigned long backing, bool defer)
    : cocoa::Window(contentRect, styleMask, backing, defer)
{
}

bool k9m33mCocoaBorderlessPanel::canBecomeKeyWindow() const
{
    return true;
}

bool k9m33mCocoaBorderlessPanel::canBecomeMainWindow() const
{
    return true;
}
