/*
 * Turns mouse events into the stepper widget's tracking and draws the stepper from the theme's
 * button colours. A press with either button brings the window forward with this view as its
 * focus. It also passes the point, in view coordinates, and the modifier keys to the widget's
 * mouseDown. A release reaches mouseUp only while the widget is tracking. Entering and leaving set
 * the widget's mouse-over flag, which picks the colour set, and request a repaint.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaStepper.h"

#include "aip/plugin/Illustrator.h"
#include "orv_plat/Sources/ModifierKey.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Stepper.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

namespace
{

double rounded(double value)
{
    return double(orv::utils::round(value));
}

} // namespace

k9m33mCocoaStepper::k9m33mCocoaStepper(cocoa::NSRect frame) : cocoa::Control(frame), __s(nullptr) {}

bool k9m33mCocoaStepper::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

bool k9m33mCocoaStepper::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

void k9m33mCocoaStepper::__press(cocoa::Event* event, bool right)
{
    // A plain NSControl does nothing of its own with a press: nothing is passed on.
    retain();
    cocoa::Window* w = window();
    // A right press takes focus even without a widget; a left press only with one.
    if (w != nullptr && (right || __s != nullptr))
    {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    // A disabled widget gets no press, though the window may still have come forward and taken
    // focus.
    if (__s != nullptr && __s->enabled())
    {
        // Converted from window to view coordinates; since the view is flipped, y grows downward.
        const cocoa::NSPoint local = convertPointFromBase(event->locationInWindow());
        __s->mouseDown(orv::aip::Point(local.x, local.y),
                       orv::plat::modifierKeysFromEventFlags(event->modifierFlags()));
    }
    release();
}

void k9m33mCocoaStepper::__release(cocoa::Event* event)
{
    // Only a press the widget is still tracking gets its release.
    if (__s != nullptr && __s->enabled() && __s->isTrackingMouseDown())
        __s->mouseUp(orv::plat::modifierKeysFromEventFlags(event->modifierFlags()));
}

void k9m33mCocoaStepper::mouseDown(cocoa::Event* event)
{
    __press(event, false);
}

void k9m33mCocoaStepper::rightMouseDown(cocoa::Event* event)
{
    __press(event, true);
}

void k9m33mCocoaStepper::mouseUp(cocoa::Event* event)
{
    __release(event);
}

void k9m33mCocoaStepper::rightMouseUp(cocoa::Event* event)
{
    __release(event);
}

void k9m33mCocoaStepper::mouseEntered(cocoa::Event*)
{
    if (__s != nullptr)
        __s->__setMouseOver(true);
    setNeedsDisplay(true);
}

void k9m33mCocoaStepper::mouseExited(cocoa::Event*)
{
    if (__s != nullptr)
        __s->__setMouseOver(false);
    setNeedsDisplay(true);
}

void k9m33mCocoaStepper::drawRect(cocoa::NSRect r)
{
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || facade == nullptr || __s == nullptr ||
        isHiddenOrHasHiddenAncestor())
        return;
    // Window kinds 2 and 4 use the dialog highlight and selector 0; every other kind, and no
    // window at all, use the panel ones.
    const int kind = __s->window() != nullptr ? __s->window()->windowType() : 0;
    const bool dialog = kind == 2 || kind == 4;
    const auto windowType = dialog ? orv::aip::Illustrator::ThemeWindowType_Dialog
                                   : orv::aip::Illustrator::ThemeWindowType_Panel;
    const AIUIThemeSelector selector = dialog ? 0 : 1;
    const orv::aip::Color focus =
        facade->uiThemeColor(windowType, orv::aip::Illustrator::ThemeComponentType_Highlight);
    // Disabled takes precedence over mouse-over, which takes precedence over enabled.
    const orv::pui::ColorThemeSet set = !__s->enabled()      ? orv::pui::ColorThemeSet_Disabled
                                        : __s->mouseIsOver() ? orv::pui::ColorThemeSet_MouseOver
                                                             : orv::pui::ColorThemeSet_Enabled;
    orv::pui::ColorTheme_Button colors;
    orv::pui::uiThemeGetButtonColors(selector, set, colors);
    const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    colors.color4.toNSColor()->set();
    cocoa::NSRectFill(r);
    // m is half the height, rounded, and the line at y + m divides the two halves.
    const double m = rounded(h / 2);
    colors.color2.toNSColor()->setStroke();
    cocoa::BezierPath::strokeLine(cocoa::NSMakePoint(x, y + m), cocoa::NSMakePoint(x + w, y + m));
    (hasFocus() ? focus : colors.color2).toNSColor()->set();
    cocoa::NSFrameRect(r);
    orv::aip::Color arrow = colors.color2;
    if (facade->uiThemeDark())
        arrow.lighten(0.3);
    else
        arrow.darken(0.3);
    const double s = facade->uiScalingFactor();
    // The arrow's half-width is a and its half-height is b: at s = 2, a = 8 and b = 4.
    const double a = rounded(4 * s), b = rounded(2 * s);
    // Each arrow is centred in its half: at height 22, m = 11, so cu = y + 5.5 and cd = y + 16.5.
    const double cx = x + w / 2, cu = y + m / 2, cd = y + m + m / 2;
    arrow.toNSColor()->setFill();
    cocoa::BezierPath up;
    // In a flipped view a smaller y is higher, so the apex at cu − b points up.
    up.moveToPoint(cocoa::NSMakePoint(cx - a, cu + b));
    up.lineToPoint(cocoa::NSMakePoint(cx, cu - b));
    up.lineToPoint(cocoa::NSMakePoint(cx + a, cu + b));
    up.closePath();
    up.fill();
    cocoa::BezierPath down;
    // The mirror image: the apex at cd + b points down.
    down.moveToPoint(cocoa::NSMakePoint(cx - a, cd - b));
    down.lineToPoint(cocoa::NSMakePoint(cx, cd + b));
    down.lineToPoint(cocoa::NSMakePoint(cx + a, cd - b));
    down.closePath();
    down.fill();
}
