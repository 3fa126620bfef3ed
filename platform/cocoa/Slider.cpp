/*
 * A slider keeps its value clamped to its minimum and maximum and redraws on each change. A
 * mouse-down on an enabled slider starts tracking; that press and each drag map the mouse's x to a
 * value and send the action. SliderCell draws a thin bar and then a knob placed at the value's
 * fraction of the range.
 */
#include "platform/cocoa/Slider.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"

#include <algorithm>

namespace cocoa
{

void SliderCell::__layout(Layout& layout) const
{
    Cell::__layout(layout);
    ORV_LAYOUT(layout, SliderCell);
}

void SliderCell::drawWithFrame(NSRect frame, View*)
{
    const Slider* slider = dynamic_cast<const Slider*>(controlView());
    // The bar is 4 points high, centred vertically in the frame.
    drawBarInside(
        NSMakeRect(frame.origin.x, frame.origin.y + frame.size.height / 2 - 2, frame.size.width, 4),
        slider != nullptr && slider->isFlipped());
    double fraction = 0;
    // An empty or reversed range leaves the fraction at 0, so the knob sits at the left.
    if (slider != nullptr && slider->maxValue() > slider->minValue())
        fraction = (slider->doubleValue() - slider->minValue()) /
                   (slider->maxValue() - slider->minValue());
    // The 12-point knob travels width − 12: in a frame 112 wide, fraction 0.5 puts it at x 50.
    drawKnob(NSMakeRect(frame.origin.x + fraction * (frame.size.width - 12), frame.origin.y, 12,
                        frame.size.height));
}

void SliderCell::drawBarInside(NSRect rect, bool)
{
    Color::colorWithDeviceWhite(0.7, 1)->set();
    NSRectFill(rect);
}

void SliderCell::drawKnob(NSRect knobRect)
{
    Color::colorWithDeviceWhite(0.95, 1)->setFill();
    BezierPath::ovalInRect(knobRect).fill();
}

void Slider::__layout(Layout& layout) const
{
    Control::__layout(layout);
    ORV_LAYOUT(layout, Slider, __min, __max, __value, __tracking);
}

Slider::Slider(NSRect frame) : Control(frame), __min(0), __max(1), __value(0), __tracking(false) {}

void Slider::setMinValue(double value)
{
    __min = value;
    // Re-clamps the current value into the new range.
    setDoubleValue(__value);
}

void Slider::setMaxValue(double value)
{
    __max = value;
    setDoubleValue(__value);
}

void Slider::setDoubleValue(double value)
{
    // If the minimum exceeds the maximum, the minimum wins: with min 5 and max 1, any value
    // becomes 5.
    __value = std::max(__min, std::min(__max, value));
    setNeedsDisplay(true);
}

void Slider::__track(Event* event)
{
    const NSPoint local = convertPointFromBase(event->locationInWindow());
    const double width = frame().size.width;
    // Example: a width of 200 with the mouse at x 50 gives 0.25, so a range of 0…10 yields 2.5.
    // Points past either edge are clamped by setDoubleValue.
    setDoubleValue(__min + (width > 0 ? local.x / width : 0) * (__max - __min));
    sendAction(action(), target());
}

void Slider::mouseDown(Event* event)
{
    if (!isEnabled())
        return;
    __tracking = true;
    __track(event);
}

void Slider::mouseDragged(Event* event)
{
    if (__tracking)
        __track(event);
}

void Slider::mouseUp(Event*)
{
    // Ends tracking without sending an action.
    __tracking = false;
}

Cell* Slider::cellClass() const
{
    return new SliderCell;
}

} // namespace cocoa
