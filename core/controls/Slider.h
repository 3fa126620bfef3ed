// The public handle of a slider: a value from 0 to 1 picked by dragging a knob along a track;
// every movement runs the value-changing callback.
#pragma once

#include "core/ui/Widget.h"

namespace orv
{
namespace pui
{
class Slider;
}

namespace core
{

class Callback;

class Slider : public Widget
{
public:
    Slider();
    Slider(const Slider& other);
    // A slider 22 high.
    Slider(const Point& origin, double value, double width);
    ~Slider() override;

    Slider* clone() const override;
    Slider* duplicate() const override;
    using Widget::operator=;
    virtual Slider& operator=(const Slider& other);
    virtual double value() const;
    // Kept within 0 … 1.
    virtual void setValue(double value);
    // Runs the value-changing callback as a movement of the knob would.
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(const Callback& callback);

private:
    pui::Slider* __slider() const;
};

} // namespace core
} // namespace orv
