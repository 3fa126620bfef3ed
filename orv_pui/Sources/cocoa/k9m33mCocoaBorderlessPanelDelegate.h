// The delegate of a borderless pop-up panel's window: losing key status hides the pop-up (and
// the pop-up it was opened from), unless the pop-up asked to keep it once or a colour picker
// opened from it is showing.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{
class BorderlessPanel;
}
} // namespace orv

class k9m33mCocoaBorderlessPanelDelegate : public cocoa::Object, public cocoa::WindowDelegate
{
public:
    // initWithBP: (not retained).
    explicit k9m33mCocoaBorderlessPanelDelegate(orv::pui::BorderlessPanel* panel);
    orv::pui::BorderlessPanel* panel() const { return __panel; }
    void windowDidBecomeKey(cocoa::Window* window) override;
    void windowDidResignKey(cocoa::Window* window) override;
    bool windowShouldClose(cocoa::Window* window) override;

private:
    orv::pui::BorderlessPanel* __panel;
};
