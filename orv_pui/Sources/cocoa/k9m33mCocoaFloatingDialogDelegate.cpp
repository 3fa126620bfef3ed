/*
 * Passes a floating dialog window's delegate calls on to its linked dialog. Each handler checks
 * for the dialog first, and the key-status handlers run the focus or blur callback only when one
 * is set.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaFloatingDialogDelegate.h"

#include "orv_pui/Sources/FloatingDialog.h"
#include "orv_pui/Sources/WidgetCallbacks.h"

k9m33mCocoaFloatingDialogDelegate::k9m33mCocoaFloatingDialogDelegate(orv::pui::FloatingDialog* floater)
    : __floater(floater)
{
}

void k9m33mCocoaFloatingDialogDelegate::windowDidBecomeKey(cocoa::Window*)
{
    if (__floater != nullptr && __floater->focusCallback() != nullptr)
        orv::pui::runInContext(__floater->focusCallback());
}

void k9m33mCocoaFloatingDialogDelegate::windowDidResignKey(cocoa::Window*)
{
    if (__floater != nullptr && __floater->blurCallback() != nullptr)
        orv::pui::runInContext(__floater->blurCallback());
}

bool k9m33mCocoaFloatingDialogDelegate::windowShouldClose(cocoa::Window*)
{
    if (__floater != nullptr)
        __floater->__windowWillCloseMac();
    // Always allows the close once the dialog's close steps have run, and also when no dialog is
    // linked.
    return true;
}
