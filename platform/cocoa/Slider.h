// A slider of the headless stand-in: a value between a minimum and a maximum, set from the
// mouse along the view's width, with a cell that draws the bar and the knob.
//
// Rules (platform/cocoa/README.md, Controls):
// - A mouse-down sets the value from the mouse's x along the width (0 at the left edge, the
//   full range at the right), then sends the action; every drag while the button is held does
//   the same; the mouse-up ends the tracking without an action. A disabled slider takes none.
// - Values set are kept within the range.
// - The cell draws the bar, then the knob, inside the frame it is given.
#pragma once

#include "platform/cocoa/Control.h"

namespace cocoa
{

class SliderCell : public Cell
{
public:
    // The bar (drawBarInside) in the lower half's track, then the knob (drawKnob) at the value.
    void drawWithFrame(NSRect frame, View* view) override;
    virtual void drawBarInside(NSRect rect, bool flipped);
    virtual void drawKnob(NSRect knobRect);

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;
};

class Slider : public Control
{
public:
    explicit Slider(NSRect frame);
    const char* className() const override { return "NSSlider"; }
    bool isFlipped() const override { return true; }

    double minValue() const { return __min; }
    void setMinValue(double value);
    double maxValue() const { return __max; }
    void setMaxValue(double value);
    double doubleValue() const { return __value; }
    void setDoubleValue(double value);
    bool isTracking() const { return __tracking; }

    bool acceptsFirstResponder() const override { return isEnabled(); }
    void mouseDown(Event* event) override;
    void mouseDragged(Event* event) override;
    void mouseUp(Event* event) override;
    Cell* cellClass() const override;

private:
    void __track(Event* event);

    // Numbers only: nothing of anyone's besides what a control holds.
    double __min;
    double __max;
    double __value;
    bool __tracking;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
