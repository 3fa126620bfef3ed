// The Cocoa view of the framework's stepper: a flipped control drawn in the theme's button
// colours with a line between its halves and an arrow in each. A press with either button
// brings its window to the front with the stepper as its focus and reaches the stepper's
// mouse tracking; presses on a disabled stepper run nothing.
#pragma once

#include "platform/cocoa/Control.h"

namespace orv
{
namespace pui
{
class Stepper;
}
} // namespace orv

class k9m33mCocoaStepper : public cocoa::Control
{
public:
    explicit k9m33mCocoaStepper(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaStepper"; }
    bool isFlipped() const override { return true; }

    orv::pui::Stepper* stepperWidget() const { return __s; }
    void setStepperWidget(orv::pui::Stepper* stepper) { __s = stepper; }
    bool hasFocus() const;

    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(cocoa::Event* event) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    void rightMouseDown(cocoa::Event* event) override;
    void rightMouseUp(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;
    void drawRect(cocoa::NSRect dirtyRect) override;

private:
    void __press(cocoa::Event* event, bool right);
    void __release(cocoa::Event* event);

    orv::pui::Stepper* __s;
};
