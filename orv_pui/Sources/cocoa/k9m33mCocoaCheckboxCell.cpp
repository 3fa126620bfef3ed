/*
 * Draws the checkbox's box and title with the host facade's theme colours and scaling factor, in
 * place of the button cell's own image. Both draw methods return early while the plugin or the
 * facade is absent; drawTitle then returns the frame unchanged. The widget back-pointer set
 * through setCheckboxWidget supplies focus, enabled state and window kind. Without it, the box
 * uses the unfocused colours and the title uses the disabled colour and the panel font.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaCheckboxCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Checkbox.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"

namespace
{

using orv::aip::Illustrator;

orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}

bool drawing()
{
    return orv::pui::BasePlugin::puiInstance() != nullptr && Illustrator::instance() != nullptr;
}

} // namespace

k9m33mCocoaCheckboxCell::k9m33mCocoaCheckboxCell() : __cb(nullptr) {}

void k9m33mCocoaCheckboxCell::drawImage(cocoa::Image*, cocoa::NSRect, cocoa::View*)
{
    if (!drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const double s = facade->uiScalingFactor();
    const bool dark = facade->uiThemeDark();
    // Twice the square of s: the box moves further right at larger scales.
    const double x = 2 * s * s;
    const double y = 3 * s;
    const double side = 12 * s;
    const cocoa::NSRect box = cocoa::NSMakeRect(x, y, side, side);
    const orv::aip::Color background = theme(Illustrator::ThemeComponentType_Background);
    cocoa::GraphicsContext::saveGraphicsState();
    cocoa::NSRectClip(box);
    // The mark colour starts from the panel background. It takes the highlight when focused;
    // otherwise it is lightened in the dark theme and darkened in the light one.
    orv::aip::Color mark = background;
    if (__cb != nullptr && __cb->hasFocus())
        mark = theme(Illustrator::ThemeComponentType_Highlight);
    else if (dark)
        mark.lighten(1.0);
    else
        mark.darken(0.6);
    const cocoa::Button* button = dynamic_cast<const cocoa::Button*>(controlView());
    // A control view that is not a button counts as state 0, Cocoa's off value, and so gets the
    // outline.
    const long state = button != nullptr ? button->state() : 0;
    if (state == cocoa::ControlStateValueOn || state == cocoa::ControlStateValueMixed)
    {
        mark.toNSColor()->setFill();
        cocoa::BezierPath::roundedRect(box, 2 * s, 2 * s).fill();
        cocoa::BezierPath stroke;
        if (state == cocoa::ControlStateValueOn)
        {
            // The check mark is a polyline in fifths of the side, lowered by s. With s = 1 (x = 2,
            // y = 3, side = 12) it runs from (4.4, 9.2) to (6.8, 11.6) to (11.6, 6.8).
            stroke.moveToPoint(cocoa::NSMakePoint(x + side / 5, y + 3 * side / 5 - s));
            stroke.lineToPoint(cocoa::NSMakePoint(x + 2 * side / 5, y + 4 * side / 5 - s));
            stroke.lineToPoint(cocoa::NSMakePoint(x + 4 * side / 5, y + 2 * side / 5 - s));
        }
        else
        {
            stroke.moveToPoint(cocoa::NSMakePoint(x + side / 5, y + side / 2));
            stroke.lineToPoint(cocoa::NSMakePoint(x + 4 * side / 5, y + side / 2));
        }
        stroke.setLineWidth(2 * s);
        // The mark is stroked in the background colour over the filled box.
        background.toNSColor()->setStroke();
        stroke.stroke();
    }
    else if (state == cocoa::ControlStateValueOff)
    {
        // The outline is inset one point on each side and stroked s wide, so half the stroke stays
        // inside the clip while s is at most 2.
        cocoa::BezierPath outline = cocoa::BezierPath::roundedRect(
            cocoa::NSMakeRect(x + 1, y + 1, side - 2, side - 2), 2 * s, 2 * s);
        outline.setLineWidth(s);
        mark.toNSColor()->setStroke();
        outline.stroke();
    }
    cocoa::GraphicsContext::restoreGraphicsState();
}

cocoa::NSRect k9m33mCocoaCheckboxCell::drawTitle(const cocoa::AttributedString& title,
                                                 cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return frame;
    const double s = Illustrator::instance()->uiScalingFactor();
    cocoa::AttributedString themed = title;
    // Without a widget or its window, the kind is 0. Kinds 2 and 4 take the modal font and every
    // other kind takes the panel font.
    const int kind =
        __cb != nullptr && __cb->window() != nullptr ? __cb->window()->windowType() : 0;
    themed.font =
        kind == 2 || kind == 4 ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac();
    themed.alignment = cocoa::TextAlignmentLeft;
    const orv::aip::Color color =
        theme(__cb != nullptr && __cb->enabled() ? Illustrator::ThemeComponentType_Text
                                                 : Illustrator::ThemeComponentType_DisabledText);
    themed.hasColor = true;
    themed.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    // Above scale 1 the title moves right and narrows by 4·s·s to follow the box, which also moves
    // with s·s. At s = 2 that is 16 points.
    if (s > 1)
    {
        frame.origin.x += 4 * s * s;
        frame.size.width -= 4 * s * s;
    }
    cocoa::ButtonCell::drawTitle(themed, frame, view);
    // Returns the adjusted frame rather than whatever the base drawTitle returns.
    return frame;
}
