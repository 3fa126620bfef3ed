/*
 * Draws a combo box cell in Illustrator's panel theme colours, with every size scaled by the UI
 * scaling factor. drawWithFrame first has drawInteriorWithFrame paint the field in a rectangle
 * that is shorter and narrower than the frame. It then paints the button strip at the right edge
 * (face, frame and chevron) and, while the linked combo box is focused and enabled, a highlight
 * frame around the whole cell. drawInteriorWithFrame fills and frames the field and draws the text
 * at the rectangle that titleRectForBounds gives. Neither draw method does anything unless both
 * the UI plug-in object and the Illustrator facade exist.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaComboBoxCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/ComboBox.h"
#include "platform/cocoa/Color.h"
#include "utils/Numeric.h"

namespace
{

using orv::aip::Illustrator;

// Every colour is looked up for the panel window type, so the cell matches the panel around it.
orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}

// Guard for both draw methods: without either object there is no theme or scaling factor to read.
bool drawing()
{
    return orv::pui::BasePlugin::puiInstance() != nullptr && Illustrator::instance() != nullptr;
}

// Scaled sizes are rounded so edges land on whole points; at scale 1.5, 18 * s = 27 and 2 * s = 3
// exactly, while at 1.25, 2 * s = 2.5 rounds by the utility's rule.
double rnd(double value)
{
    return double(orv::utils::round(value));
}

// The frame of the field and of the button area: 43/255 in a dark theme, 88/255 in a light one.
cocoa::Color* frameGrey(bool dark)
{
    return cocoa::Color::colorWithDeviceWhite(dark ? 0.16862745098039217 : 0.34509803921568627, 1);
}

} // namespace

// Widens the base title rectangle by 20 and centres one text line vertically; e.g. bounds height
// 22 and line height 16 give origin.y = bounds.y + 3. Without a font the 13-point system font's
// line height is used.
cocoa::NSRect k9m33mCocoaComboBoxCell::titleRectForBounds(cocoa::NSRect bounds) const
{
    cocoa::NSRect rect = cocoa::ComboBoxCell::titleRectForBounds(bounds);
    rect.size.width += 20;
    const double height = attributedStringValue().font != nullptr
                              ? attributedStringValue().font->lineHeight()
                              : cocoa::Font::systemFontOfSize(13)->lineHeight();
    rect.origin.y = bounds.origin.y + (bounds.size.height - height) * 0.5;
    rect.size.height += 8;
    return rect;
}

void k9m33mCocoaComboBoxCell::drawWithFrame(cocoa::NSRect f, cocoa::View* view)
{
    if (!drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const bool dark = facade->uiThemeDark();
    const double s = facade->uiScalingFactor();
    // The field loses 2 * s at the top and bottom and 18 * s on the right, where the button strip
    // drawn next is painted over it.
    drawInteriorWithFrame(cocoa::NSMakeRect(f.origin.x, f.origin.y + rnd(2 * s),
                                            f.size.width - rnd(18 * s), f.size.height - rnd(4 * s)),
                          view);
    // At scale 1 the strip is 20 points wide and as tall as the frame, measured from x = 0 of the
    // view.
    const cocoa::NSRect button =
        cocoa::NSMakeRect(f.size.width - rnd(20 * s), 0, rnd(20 * s), f.size.height);
    // The button face is the panel background darkened by 0.2 in a dark theme or lightened by 0.15
    // in a light one, so it stands apart from the panel.
    orv::aip::Color face = theme(Illustrator::ThemeComponentType_Background);
    if (dark)
        face.darken(0.2);
    else
        face.lighten(0.15);
    face.toNSColor()->set();
    cocoa::NSRectFill(button);
    frameGrey(dark)->set();
    cocoa::NSFrameRect(button);
    // The highlight frame needs a linked widget that is both focused and enabled; without a widget
    // no focus is shown.
    if (__cb != nullptr && __cb->hasFocus() && __cb->enabled())
    {
        theme(Illustrator::ThemeComponentType_Highlight).toNSColor()->set();
        cocoa::NSFrameRect(f);
    }
    // Chevron centred 10 * s in from the right edge at half height; at s = 1, width 100 and height
    // 22 its points are (86, 9), (90, 13) and (94, 9).
    const double c = f.size.width - rnd(10 * s);
    const double m = f.size.height * 0.5;
    cocoa::BezierPath chevron;
    chevron.moveToPoint(cocoa::NSMakePoint(c - rnd(4 * s), m - rnd(2 * s)));
    chevron.lineToPoint(cocoa::NSMakePoint(c, m + rnd(2 * s)));
    chevron.lineToPoint(cocoa::NSMakePoint(c + rnd(4 * s), m - rnd(2 * s)));
    chevron.setLineWidth(s);
    // Any view that is not a Control, as well as a disabled one, gets the disabled text colour.
    const auto* control = dynamic_cast<const cocoa::Control*>(view);
    theme(control != nullptr && control->isEnabled() ? Illustrator::ThemeComponentType_Text
                                                     : Illustrator::ThemeComponentType_DisabledText)
        .toNSColor()
        ->setStroke();
    chevron.stroke();
}

void k9m33mCocoaComboBoxCell::drawInteriorWithFrame(cocoa::NSRect f, cocoa::View*)
{
    if (!drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const bool dark = facade->uiThemeDark();
    const double s = facade->uiScalingFactor();
    // A negative inset grows the rectangle by 2 * s above and below, taking back the margin that
    // drawWithFrame removed; at s = 1 an 18-point-high f becomes 22.
    const cocoa::NSRect g = cocoa::NSInsetRect(f, 0, -2 * s);
    theme(Illustrator::ThemeComponentType_FieldBackground).toNSColor()->set();
    cocoa::NSRectFill(cocoa::NSMakeRect(g.origin.x, g.origin.y, g.size.width - s, g.size.height));
    frameGrey(dark)->set();
    cocoa::NSFrameRect(cocoa::NSMakeRect(g.origin.x, g.origin.y, g.size.width - 1, g.size.height));
    // The field background is already painted, so without a current context only the text is
    // skipped.
    cocoa::GraphicsContext* context = cocoa::GraphicsContext::currentContext();
    if (context == nullptr)
        return;
    // Recolours a local copy of the value, leaving the cell's own attributed string as it was.
    cocoa::AttributedString text = attributedStringValue();
    const orv::aip::Color color = theme(Illustrator::ThemeComponentType_FieldText);
    text.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    // The height is reset to one line, dropping the 8 points that titleRectForBounds adds.
    cocoa::NSRect title = titleRectForBounds(f);
    title.size.height = text.font != nullptr ? text.font->lineHeight()
                                             : cocoa::Font::systemFontOfSize(13)->lineHeight();
    context->drawText(text.string, title,
                      text.font != nullptr ? text.font : cocoa::Font::systemFontOfSize(13),
                      text.color, cocoa::TextAlignmentLeft, false);
}
