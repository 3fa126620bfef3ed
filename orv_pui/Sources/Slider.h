// The platform slider: a value from 0 to 1 picked by dragging a knob along a track. Every
// action of the Cocoa slider runs the value-changing processing (not the click callback); the
// view draws track and knob itself in the theme's colours. Its Cocoa view is a
// k9m33mCocoaSlider, 22 high.
#pragma once

#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"
#include "orv_pui/Sources/Widget.h"

class k9m33mCocoaSlider;

namespace orv
{
namespace pui
{

class Slider : public Widget, public ClickWidget, public ValueChangingWidget
{
public:
    Slider(const aip::Point& origin, double width, double value);
    // A copy at the source's place with its value and clones of both callbacks.
    Slider(const Slider& other);
    ~Slider() override;

    Widget* clone() const override;
    bool hasFocus() const override;
    // Nothing: the view reads the theme whenever it draws.
    void _adjustBrightness() override;

    // The Cocoa control's value.
    virtual double value() const;
    // Kept within 0 … 1.
    virtual void setValue(double value);
    utils::Callback* clickCallback() const override;
    // Also the double-click callback (one object).
    void setClickCallback(utils::Callback* callback) override;
    utils::Callback* doubleClickCallback() const override;
    void setDoubleClickCallback(utils::Callback* callback) override;
    // Makes the view's action run valueChanging.
    void _setupValueChangingCallback() override;

    k9m33mCocoaSlider* sliderView() const;

private:
    void __constructMac(const aip::Rect& frame);

    double __value;
};

} // namespace pui
} // namespace orv
