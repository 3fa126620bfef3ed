/*
 * Draws the pop-up button's cell in the host's panel theme colors, sized by the host's UI scaling
 * factor. titleRectForBounds narrows the title area to leave room for the arrow.
 * drawBezelWithFrame fills and outlines the box and strokes the arrow. drawTitle swaps the font
 * and color of the title, then hands it to the base cell. Both drawing methods do nothing unless
 * the plugin instance and the host instance both exist.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaPopupMenuCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"
#include "utils/Numeric.h"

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

k9m33mCocoaPopupMenuCell::k9m33mCocoaPopupMenuCell() : __pm(nullptr) {}

cocoa::NSRect k9m33mCocoaPopupMenuCell::titleRectForBounds(cocoa::NSRect bounds) const
{
    cocoa::NSRect rect = cocoa::PopUpButtonCell::titleRectForBounds(bounds);
    Illustrator* facade = Illustrator::instance();
    const double s = facade != nullptr ? facade->uiScalingFactor() : 1.0;
    // Reserves 20 points times the scale for the arrow: a width of 100, an origin x of 5 and a
    // scale of 2 give 100 - 40 - 5 = 55.
    rect.size.width = bounds.size.width - 20 * s - rect.origin.x;
    return rect;
}

void k9m33mCocoaPopupMenuCell::drawBezelWithFrame(cocoa::NSRect frame, cocoa::View*)
{
    if (!drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const bool dark = facade->uiThemeDark();
    const double s = facade->uiScalingFactor();
    cocoa::GraphicsContext::saveGraphicsState();
    // With a scale of 1 and a 120 by 22 frame at the origin, r is (2, -1, 116, 22); the clip keeps
    // the fill and outline inside it until the state is restored.
    const cocoa::NSRect r = cocoa::NSMakeRect(frame.origin.x + 2 * s, frame.origin.y - s,
                                              frame.size.width - 4 * s, frame.size.height);
    cocoa::NSRectClip(r);
    orv::aip::Color face = theme(Illustrator::ThemeComponentType_Background);
    if (dark)
        face.darken(0.2);
    else
        face.lighten(0.15);
    face.toNSColor()->set();
    cocoa::NSRectFill(r);
    // The outline uses the highlight color only when the widget has focus and is enabled;
    // otherwise the background color is lightened in dark themes or darkened in light ones.
    const bool focused = __pm != nullptr && __pm->hasFocus() && __pm->enabled();
    orv::aip::Color outline = theme(focused ? Illustrator::ThemeComponentType_Highlight
                                            : Illustrator::ThemeComponentType_Background);
    if (!focused)
    {
        if (dark)
            outline.lighten(0.3);
        else
            outline.darken(0.2);
    }
    outline.toNSColor()->set();
    cocoa::NSFrameRect(r);
    const double a = double(orv::utils::round(10 * s));
    const double b = double(orv::utils::round(4 * s));
    const double c = double(orv::utils::round(2 * s));
    // With a scale of 1, cx = 116 - 10 = 106 and cy = 22 / 2 - 1 = 10, so the arrow runs through
    // (102, 8), (106, 12) and (110, 8).
    const double cx = (frame.size.width - 4 * s) - a;
    const double cy = frame.size.height / 2 - 1;
    cocoa::BezierPath arrow;
    arrow.moveToPoint(cocoa::NSMakePoint(cx - b, cy - c));
    arrow.lineToPoint(cocoa::NSMakePoint(cx, cy + c));
    arrow.lineToPoint(cocoa::NSMakePoint(cx + b, cy - c));
    arrow.setLineWidth(s);
    const bool enabled = controlView() != nullptr && controlView()->isEnabled();
    theme(enabled ? Illustrator::ThemeComponentType_Text : Illustrator::ThemeComponentType_DisabledText)
        .toNSColor()
        ->setStroke();
    arrow.stroke();
    cocoa::GraphicsContext::restoreGraphicsState();
}

cocoa::NSRect k9m33mCocoaPopupMenuCell::drawTitle(const cocoa::AttributedString& title,
                                                  cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return frame;
    cocoa::AttributedString themed = title;
    // Window types 2 and 4 get the modal font; a missing widget or window gives 0, which selects
    // the panel font.
    const int kind = __pm != nullptr && __pm->window() != nullptr ? __pm->window()->windowType() : 0;
    themed.font = kind == 2 || kind == 4 ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac();
    const bool enabled = controlView() != nullptr && controlView()->isEnabled();
    const orv::aip::Color color =
        theme(enabled ? Illustrator::ThemeComponentType_Text : Illustrator::ThemeComponentType_DisabledText);
    themed.hasColor = true;
    themed.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    cocoa::PopUpButtonCell::drawTitle(themed, frame, view);
    // Returns the given frame rather than the base cell's result.
    return frame;
}
