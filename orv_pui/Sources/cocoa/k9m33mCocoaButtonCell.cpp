/*
 * The cell of the framework's push button. Every drawing step first checks that the plug-in and
 * facade exist. It fills the face colour, chosen from the theme and the view's hover state, under
 * the bezel, the title and the image. It then draws the frame in a fixed grey, plus a highlight or
 * default ring whose width follows the UI scaling factor.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaButton.h"
#include "platform/cocoa/Color.h"

namespace
{

using orv::aip::Illustrator;

// This helper does not check the facade itself, so callers must check it first.
orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}

cocoa::Color* frameGrey(bool dark)
{
    // The frame grey is the device white level 115/255 in dark mode and 142/255 in light mode.
    return cocoa::Color::colorWithDeviceWhite(dark ? 115.0 / 255.0 : 142.0 / 255.0, 1);
}

bool drawing()
{
    return orv::pui::BasePlugin::puiInstance() != nullptr && Illustrator::instance() != nullptr;
}

// The title background leaves room on hosts from 25.3.0 on.
bool lateHost()
{
    Illustrator* facade = Illustrator::instance();
    const int major = facade->majorVersion();
    const int minor = facade->minorVersion();
    return major > 25 || (major == 25 && minor > 3) ||
           (major == 25 && minor == 3 && facade->revisionVersion() >= 0);
}

} // namespace

k9m33mCocoaButtonCell::k9m33mCocoaButtonCell() : __b(nullptr) {}

cocoa::Color* k9m33mCocoaButtonCell::puiBackgroundColor() const
{
    Illustrator* facade = Illustrator::instance();
    if (facade == nullptr)
        return cocoa::Color::whiteColor();
    orv::aip::Color face = theme(Illustrator::ThemeComponentType_Background);
    // Hover shading applies only when the control view is a k9m33mCocoaButton. Any other view
    // always gets the 0.1 lightening.
    const auto* view = dynamic_cast<const k9m33mCocoaButton*>(controlView());
    if (view != nullptr && view->isEnabled() && view->mouseOver())
        face.lighten(facade->uiThemeDark() ? 0.3 : 0.2);
    else
        face.lighten(0.1);
    return face.toNSColor();
}

void k9m33mCocoaButtonCell::drawBezelWithFrame(cocoa::NSRect frame, cocoa::View*)
{
    if (!drawing())
        return;
    const bool dark = Illustrator::instance()->uiThemeDark();
    const double s = Illustrator::instance()->uiScalingFactor();
    // The face is inset by 2 on the left and right only. For example, a frame (0, 0, 80, 22) gives
    // (2, 0, 76, 22).
    const cocoa::NSRect r = cocoa::NSMakeRect(frame.origin.x + 2, frame.origin.y,
                                              frame.size.width - 4, frame.size.height);
    puiBackgroundColor()->set();
    cocoa::NSRectFill(r);
    frameGrey(dark)->set();
    cocoa::NSFrameRect(r);
    if (__b == nullptr)
        return;
    const bool isDefault = __b->style() == orv::pui::Button::DefaultStyle;
    // The ring lies one scaling factor outside the face. At factor 2, the face (2, 0, 76, 22)
    // gives (0, -2, 80, 26).
    const cocoa::NSRect outer = cocoa::NSInsetRect(r, -s, -s);
    // A focused button gets the highlight colour, on the outer ring if it is the default button
    // and on the face edge otherwise. An unfocused default button gets a grey outer ring. Clipping
    // keeps each frame within its rectangle.
    if (__b->hasFocus())
    {
        const cocoa::NSRect q = isDefault ? outer : r;
        cocoa::GraphicsContext::saveGraphicsState();
        cocoa::NSRectClip(q);
        theme(Illustrator::ThemeComponentType_Highlight).toNSColor()->set();
        cocoa::NSFrameRect(q);
        cocoa::GraphicsContext::restoreGraphicsState();
    }
    else if (isDefault)
    {
        cocoa::GraphicsContext::saveGraphicsState();
        cocoa::NSRectClip(outer);
        frameGrey(dark)->set();
        cocoa::NSFrameRect(outer);
        cocoa::GraphicsContext::restoreGraphicsState();
    }
}

cocoa::NSRect k9m33mCocoaButtonCell::drawTitle(const cocoa::AttributedString& title,
                                               cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return frame;
    cocoa::NSRect background = frame;
    // On these hosts the title background is inset by 4 on each side. On older hosts it covers the
    // whole frame.
    if (lateHost())
        background = cocoa::NSMakeRect(frame.origin.x + 4, frame.origin.y, frame.size.width - 8,
                                       frame.size.height);
    puiBackgroundColor()->set();
    cocoa::NSRectFill(background);
    cocoa::AttributedString themed = title;
    const int kind = __b != nullptr && __b->window() != nullptr ? __b->window()->windowType() : 0;
    // Window types 2 and 4 use the modal plain font. All other window types, and a cell with no
    // button or window, use the panel plain font.
    themed.font = kind == 2 || kind == 4 ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac();
    themed.hasColor = true;
    const bool enabled = controlView() != nullptr && controlView()->isEnabled();
    const orv::aip::Color color =
        theme(enabled ? Illustrator::ThemeComponentType_Text : Illustrator::ThemeComponentType_DisabledText);
    themed.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    // The method returns the incoming frame unchanged, not the base class's result.
    cocoa::ButtonCell::drawTitle(themed, frame, view);
    return frame;
}

void k9m33mCocoaButtonCell::drawImage(cocoa::Image* image, cocoa::NSRect frame, cocoa::View* view)
{
    if (!drawing())
        return;
    puiBackgroundColor()->set();
    // The whole image frame is painted in the face colour first, so the image sits on the button
    // face.
    cocoa::NSRectFill(frame);
    cocoa::ButtonCell::drawImage(image, frame, view);
}
