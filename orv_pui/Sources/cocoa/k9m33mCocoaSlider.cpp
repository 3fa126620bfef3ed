/*
 * Draws the slider in the theme's colours and tracks its focus and press. The view's drawRect
 * paints the track and a ringed knob, scaled by the interface factor. The cell's methods draw an
 * unscaled bar and a round knob that turns grey without focus. mouseDown sets the pressed flag and
 * makes the window key with this view as its focus; mouseUp and losing focus clear the flag. Focus
 * and the pressed flag together decide the ring's colour.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaSlider.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

namespace
{

using orv::aip::Illustrator;

bool drawing()
{
    return orv::pui::BasePlugin::puiInstance() != nullptr && Illustrator::instance() != nullptr;
}

// The track's grey.
cocoa::Color* trackGrey()
{
    // A darker grey in a dark theme, always as fully opaque device white.
    const double level = Illustrator::instance()->uiThemeDark() ? 0.45 : 0.56;
    return cocoa::Color::colorWithDeviceWhite(level, 1);
}

orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}

double rounded(double value)
{
    return double(orv::utils::round(value));
}

} // namespace

void k9m33mCocoaSliderCell::drawWithFrame(cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return;
    const auto* slider = dynamic_cast<const cocoa::Slider*>(controlView());
    // The value is used as a fraction of the knob's travel, and is 0 when the control view isn't a
    // slider.
    const double v = slider != nullptr ? slider->doubleValue() : 0;
    const double width = frame.size.width;
    drawBarInside(cocoa::NSMakeRect(0, 5, width - 12, 4), view != nullptr && view->isFlipped());
    // The knob's left edge runs from 0 to width − 21: at width 100 and value 0.25 it is 0.25 × 79
    // = 19.75 before rounding.
    drawKnob(cocoa::NSMakeRect(rounded(v * (width - 12 - 9)), 3, 9, 11));
}

void k9m33mCocoaSliderCell::drawBarInside(cocoa::NSRect rect, bool)
{
    if (!drawing())
        return;
    trackGrey()->set();
    // Fills the rect minus one unit at top and bottom, so a 4-high bar leaves 2 rows.
    cocoa::NSRectFill(
        cocoa::NSMakeRect(rect.origin.x, rect.origin.y + 1, rect.size.width, rect.size.height - 2));
}

void k9m33mCocoaSliderCell::drawKnob(cocoa::NSRect knobRect)
{
    if (!drawing())
        return;
    // Two units higher, three wider and one taller than the knob rect; it serves both as the clip
    // and as the oval.
    const cocoa::NSRect area = cocoa::NSMakeRect(knobRect.origin.x, knobRect.origin.y - 2,
                                                 knobRect.size.width + 3, knobRect.size.height + 1);
    cocoa::GraphicsContext::saveGraphicsState();
    cocoa::NSRectClip(area);
    orv::aip::Color knob = theme(Illustrator::ThemeComponentType_Highlight);
    const auto* slider = dynamic_cast<const k9m33mCocoaSlider*>(controlView());
    if (slider != nullptr && !slider->hasFocus())
    {
        // The standard luma weights turn the highlight into a grey of the same brightness.
        const double grey = 0.2989 * knob.r + 0.587 * knob.g + 0.114 * knob.b;
        knob.r = knob.g = knob.b = grey;
    }
    knob.toNSColor()->setFill();
    cocoa::BezierPath::ovalInRect(area).fill();
    cocoa::GraphicsContext::restoreGraphicsState();
}

k9m33mCocoaSlider::k9m33mCocoaSlider(cocoa::NSRect frame)
    : cocoa::Slider(frame), __slider(nullptr), __mouseDown(false)
{
}

bool k9m33mCocoaSlider::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

bool k9m33mCocoaSlider::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

void k9m33mCocoaSlider::mouseDown(cocoa::Event* event)
{
    __mouseDown = true;
    // Holds a reference to this view across the base handling and the focus change.
    retain();
    cocoa::Slider::mouseDown(event);
    if (cocoa::Window* w = window())
    {
        // Focus moves to the slider only after the base handling of the press.
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    release();
}

void k9m33mCocoaSlider::mouseUp(cocoa::Event* event)
{
    __mouseDown = false;
    cocoa::Slider::mouseUp(event);
}

bool k9m33mCocoaSlider::resignFirstResponder()
{
    const bool answer = cocoa::Slider::resignFirstResponder();
    // The ring returns to its plain colour once focus is gone, even if a press was still noted.
    __mouseDown = false;
    return answer;
}

void k9m33mCocoaSlider::drawRect(cocoa::NSRect)
{
    if (!drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const double s = facade->uiScalingFactor();
    const bool dark = facade->uiThemeDark();
    const double w = frame().size.width;
    const double h = frame().size.height;
    const double v = doubleValue();
    cocoa::GraphicsContext::saveGraphicsState();
    cocoa::NSRectClip(cocoa::NSMakeRect(0, 0, w, h));
    trackGrey()->set();
    // A track 3·s high, starting 2·s above the middle.
    cocoa::NSRectFill(cocoa::NSMakeRect(0, h / 2 - 2 * s, w, 3 * s));
    // At s = 1, w = 120 and value 1, the knob starts at 108 and ends at the right edge.
    const double x = rounded(v * (w - 12 * s));
    const orv::aip::Color background = theme(Illustrator::ThemeComponentType_Background);
    orv::aip::Color ring = background;
    if (hasFocus() || __mouseDown)
        ring = theme(Illustrator::ThemeComponentType_Highlight);
    else if (dark)
        ring.lighten(1.0);
    else
        ring.darken(0.6);
    const cocoa::NSRect knob = cocoa::NSMakeRect(x, h / 2 - 6 * s, 12 * s, 12 * s);
    ring.toNSColor()->setFill();
    cocoa::BezierPath::ovalInRect(knob).fill();
    background.toNSColor()->setFill();
    // Filling the inner circle with the background leaves a ring 2·s wide.
    cocoa::BezierPath::ovalInRect(cocoa::NSInsetRect(knob, 2 * s, 2 * s)).fill();
    cocoa::GraphicsContext::restoreGraphicsState();
}

cocoa::Cell* k9m33mCocoaSlider::cellClass() const
{
    return new k9m33mCocoaSliderCell;
}
