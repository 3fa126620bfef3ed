// The delegate of a floating dialog's window: key status runs the dialog's focus and blur
// callbacks (with the host's context pushed), the close button its close steps.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{
class FloatingDialog;
}
} // namespace orv

class k9m33mCocoaFloatingDialogDelegate : public cocoa::Object, public cocoa::WindowDelegate
{
public:
    // initWithFD: (not retained).
    explicit k9m33mCocoaFloatingDialogDelegate(orv::pui::FloatingDialog* floater);

    orv::pui::FloatingDialog* floater() const { return __floater; }
    void setFloater(orv::pui::FloatingDialog* floater) { __floater = floater; }

    void windowDidBecomeKey(cocoa::Window* window) override;
    void windowDidResignKey(cocoa::Window* window) override;
    bool windowShouldClose(cocoa::Window* window) override;

private:
    orv::pui::FloatingDialog* __floater;
};
