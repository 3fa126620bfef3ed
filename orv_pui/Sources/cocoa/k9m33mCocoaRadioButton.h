// The Cocoa view of the framework's radio button: an image button shows its rollover image
// (or, with background rollover, a lighter face) while the mouse is over it; every button shows
// its hover text after a second of rest. Only image buttons have the tracking area that brings
// these events.
#pragma once

#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonBase.h"

namespace orv
{
namespace pui
{
class RadioButton;
}
} // namespace orv

class k9m33mCocoaRadioButton : public k9m33mCocoaButtonBase
{
public:
    // initWithFrame: no radio button yet, the mouse not over it.
    explicit k9m33mCocoaRadioButton(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaRadioButton"; }

    orv::pui::RadioButton* radioButtonWidget() const { return __rb; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setRadioButtonWidget(orv::pui::RadioButton* button);
    cocoa::Cell* cellClass() const override;

    void mouseEntered(cocoa::Event* event) override;
    void mouseMoved(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }

private:
    orv::pui::RadioButton* __rb;
    bool __mouseOver;
};
