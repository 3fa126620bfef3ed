/*
 * Draws the radio button cell in the theme's panel colours. drawImage does most of the work: an
 * image button gets its face, image, border and veil and then returns, while a titled button gets
 * its round mark, clipped to the mark's square. drawBezelWithFrame fills the face in the same
 * lightened or darkened colour. drawTitle restyles the title, or draws none for an image button.
 * Hover comes from the owning view's mouse-over flag, and the chosen state comes from the view's
 * button state.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButtonCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/RadioButton.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButton.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Image.h"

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

bool hovered(const cocoa::View* view)
{
    const auto* button = dynamic_cast<const k9m33mCocoaRadioButton*>(view);
    return button != nullptr && button->mouseOver();
}

bool viewEnabled(const cocoa::View* view)
{
    const auto* control = dynamic_cast<const cocoa::Control*>(view);
    return control != nullptr && control->isEnabled();
}

// A view that isn't a button counts as state 0.
long cellState(const cocoa::View* view)
{
    const auto* button = dynamic_cast<const cocoa::Button*>(view);
    return button != nullptr ? button->state() : 0;
}

} // namespace

k9m33mCocoaRadioButtonCell::k9m33mCocoaRadioButtonCell() : __rb(nullptr) {}

void k9m33mCocoaRadioButtonCell::drawImage(cocoa::Image*, cocoa::NSRect frame, cocoa::View* view)
{
    if (__rb == nullptr || __rb->window() == nullptr || !drawing())
        return;
    Illustrator* facade = Illustrator::instance();
    const bool dark = facade->uiThemeDark();
    const double s = facade->uiScalingFactor();
    orv::aip::Color bg = theme(Illustrator::ThemeComponentType_Background);
    const long state = cellState(view);

    if (__rb->hasAnyImageOrVector())
    {
        const double ws = __rb->window()->scalingFactor();
        bg.toNSColor()->set();
        cocoa::NSRectFill(frame);
        const bool hover = hovered(view);
        const bool enabled = viewEnabled(view);
        // The lightened colour is not filled here: it becomes the backdrop passed to __themeImage,
        // and the base of the darker fill when chosen.
        if (enabled && hover)
            bg.lighten(dark ? 0.3 : 0.2);
        const orv::aip::Rect widget = __rb->frame();
        // The widget's frame scaled by s and placed at the origin; for example, a 20×20 widget at
        // s = 1.5 gives 30×30.
        const cocoa::NSRect whole =
            cocoa::NSMakeRect(0, 0, widget.size.width * s, widget.size.height * s);
        if (state == cocoa::ControlStateValueOn)
        {
            // Darkens after any hover lightening, so a chosen button under the mouse gets both.
            bg.darken(dark ? 0.5 : 0.4);
            bg.toNSColor()->set();
            cocoa::NSRectFill(whole);
        }
        cocoa::Image* image =
            __rb->__themeImage(hover && __rb->hasAnyOverImageOrVector(), ws * s, bg.toNSColor());
        if (image != nullptr)
        {
            // The image's size is already in view units.
            const cocoa::NSSize size = image->size();
            // Centred in whole: a 16×16 image in a 24×24 face is drawn at (4, 4), and the zero
            // source rect draws the whole image.
            image->drawInRect(
                cocoa::NSMakeRect(whole.size.width / 2 - size.width / 2,
                                  whole.size.height / 2 - size.height / 2, size.width, size.height),
                cocoa::NSMakeRect(0, 0, 0, 0), cocoa::CompositingOperationSourceOver, 1.0);
            image->release();
        }
        if (__rb->hasBorders() || (enabled && hover))
        {
            theme(Illustrator::ThemeComponentType_Frame).toNSColor()->set();
            cocoa::NSFrameRect(whole);
        }
        if (!enabled)
        {
            cocoa::Color::colorWithDeviceWhite(1, 0.5)->set();
            // SourceAtop paints only where something is already drawn, so the veil pales what is
            // there without covering transparent pixels.
            cocoa::NSRectFillUsingOperation(whole, cocoa::CompositingOperationSourceAtop);
        }
        // Image buttons end here and never get the round mark.
        return;
    }

    // Not 3·s: the mark moves further right at larger scales.
    const double x0 = 2 * s * s + 1;
    const cocoa::NSRect mark = cocoa::NSMakeRect(x0, 4 * s, 12 * s, 12 * s);
    cocoa::GraphicsContext::saveGraphicsState();
    cocoa::NSRectClip(mark);
    orv::aip::Color ink = bg;
    // A focused mark takes the highlight colour; otherwise it uses the background lightened by 1.0
    // in a dark theme or darkened by 0.6 in a light one.
    if (__rb->hasFocus())
        ink = theme(Illustrator::ThemeComponentType_Highlight);
    else if (dark)
        ink.lighten(1.0);
    else
        ink.darken(0.6);
    if (state == cocoa::ControlStateValueOff)
    {
        // Inset by one unit from the clipped square, so more of the stroke of width s stays inside
        // it.
        cocoa::BezierPath outline = cocoa::BezierPath::ovalInRect(
            cocoa::NSMakeRect(x0 + 1, 4 * s + 1, 12 * s - 2, 12 * s - 2));
        outline.setLineWidth(s);
        ink.toNSColor()->setStroke();
        outline.stroke();
    }
    else if (state == cocoa::ControlStateValueOn)
    {
        ink.toNSColor()->setFill();
        cocoa::BezierPath::ovalInRect(mark).fill();
        bg.toNSColor()->setFill();
        // A background-coloured dot inset 4·s on each side: at s = 1 the 12-unit disc leaves a
        // 4-unit dot.
        cocoa::BezierPath::ovalInRect(cocoa::NSInsetRect(mark, 4 * s, 4 * s)).fill();
    }
    else if (state == cocoa::ControlStateValueMixed)
    {
        ink.toNSColor()->setFill();
        cocoa::BezierPath::ovalInRect(mark).fill();
        cocoa::BezierPath bar;
        // A bar through the disc's middle at y = 10·s, running from a fifth to four fifths of its
        // width: at s = 1 that is x0 + 2.4 to x0 + 9.6.
        bar.moveToPoint(cocoa::NSMakePoint(x0 + 12 * s / 5, 10 * s));
        bar.lineToPoint(cocoa::NSMakePoint(x0 + 12 * s * 4 / 5, 10 * s));
        bar.setLineWidth(2 * s);
        bg.toNSColor()->setStroke();
        bar.stroke();
    }
    cocoa::GraphicsContext::restoreGraphicsState();
}

void k9m33mCocoaRadioButtonCell::drawBezelWithFrame(cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return;
    const bool dark = Illustrator::instance()->uiThemeDark();
    orv::aip::Color c = theme(Illustrator::ThemeComponentType_Background);
    bool hover = false;
    // Only image buttons lighten under the mouse, and hover stays false for the others, so a
    // titled button gets its border only from hasBorders.
    if (__rb != nullptr && __rb->hasAnyImageOrVector())
    {
        hover = hovered(view);
        if (viewEnabled(view) && hover)
            c.lighten(dark ? 0.3 : 0.2);
    }
    // The chosen darkening applies to titled and image buttons alike.
    if (cellState(view) == cocoa::ControlStateValueOn)
        c.darken(dark ? 0.5 : 0.4);
    c.toNSColor()->set();
    cocoa::NSRectFill(frame);
    if ((__rb != nullptr && __rb->hasBorders()) || (viewEnabled(view) && hover))
    {
        theme(Illustrator::ThemeComponentType_Frame).toNSColor()->set();
        cocoa::NSFrameRect(frame);
    }
}

cocoa::NSRect k9m33mCocoaRadioButtonCell::drawTitle(const cocoa::AttributedString& title,
                                                    cocoa::NSRect frame, cocoa::View* view)
{
    // Image buttons draw no title, and the frame comes back unchanged.
    if (!drawing() || (__rb != nullptr && __rb->hasAnyImageOrVector()))
        return frame;
    const double s = Illustrator::instance()->uiScalingFactor();
    cocoa::AttributedString themed;
    themed.string = title.string;
    themed.alignment = cocoa::TextAlignmentLeft;
    // Kind 0 when there is no widget or no window, which takes the panel font.
    const int kind =
        __rb != nullptr && __rb->window() != nullptr ? __rb->window()->windowType() : 0;
    themed.font =
        kind == 2 || kind == 4 ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac();
    // Without a widget, the title takes the disabled-text colour.
    const orv::aip::Color color =
        theme(__rb != nullptr && __rb->enabled() ? Illustrator::ThemeComponentType_Text
                                                 : Illustrator::ThemeComponentType_DisabledText);
    themed.hasColor = true;
    themed.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    // Moves the title past the mark, which shifts with s·s: at s = 2 the title starts 16 units
    // further right and loses that much width.
    if (s > 1)
    {
        frame.origin.x += 4 * s * s;
        frame.size.width -= 4 * s * s;
    }
    cocoa::ButtonCell::drawTitle(themed, frame, view);
    return frame;
}
