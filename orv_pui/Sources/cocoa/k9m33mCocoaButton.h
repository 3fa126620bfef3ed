// The Cocoa view of the framework's push button: a cancel button in a dialog also answers
// Escape; the mouse over the button shows its rollover image and shade and, after a second of
// rest, its hover text; a click during the framework's nested event loop runs the callback at
// once, inside the mouse tracking.
#pragma once

#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonBase.h"

namespace orv
{
namespace pui
{
class Button;
}
} // namespace orv

class k9m33mCocoaButton : public k9m33mCocoaButtonBase
{
public:
    // initWithFrame: no button yet, the mouse not over it.
    explicit k9m33mCocoaButton(cocoa::NSRect frame);
    ~k9m33mCocoaButton() override;
    const char* className() const override { return "k9m33mCocoaButton"; }

    orv::pui::Button* buttonWidget() const { return __button; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setButtonWidget(orv::pui::Button* button);
    cocoa::Cell* cellClass() const override;

    bool performKeyEquivalent(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseMoved(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;
    void mouseDown(cocoa::Event* event) override;
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }

private:
    orv::pui::Button* __button;
    bool __mouseOver;
};
