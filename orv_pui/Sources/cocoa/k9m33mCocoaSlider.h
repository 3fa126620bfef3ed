// The Cocoa view of the framework's slider: draws its track and knob itself in the theme's
// colours (the knob's ring in the highlight colour while focused or pressed), takes the first
// click of an inactive window, and becomes its window's keyboard focus on a press.
#pragma once

#include "platform/cocoa/Slider.h"

namespace orv
{
namespace pui
{
class Slider;
}
} // namespace orv

class k9m33mCocoaSliderCell : public cocoa::SliderCell
{
public:
    // Bar and knob inside the frame, on the control view's focus.
    void drawWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    void drawBarInside(cocoa::NSRect rect, bool flipped) override;
    // The highlight colour, greyed while the view has no focus.
    void drawKnob(cocoa::NSRect knobRect) override;
};

class k9m33mCocoaSlider : public cocoa::Slider
{
public:
    explicit k9m33mCocoaSlider(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaSlider"; }

    orv::pui::Slider* sliderWidget() const { return __slider; }
    void setSliderWidget(orv::pui::Slider* slider) { __slider = slider; }
    bool mouseIsDown() const { return __mouseDown; }
    bool hasFocus() const;

    bool acceptsFirstMouse(cocoa::Event* event) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    bool resignFirstResponder() override;
    void drawRect(cocoa::NSRect dirtyRect) override;
    cocoa::Cell* cellClass() const override;

private:
    orv::pui::Slider* __slider;
    bool __mouseDown;
};
