/*
 * Draws a themed box in one of two forms. When the attached Box is a line, it draws a divider.
 * Otherwise it draws a titled frame whose title font is chosen by window type. Colours come from
 * the Illustrator panel theme, lightened more in dark mode. Nothing is drawn without the UI
 * plug-in or the facade, or while the view or an ancestor is hidden.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaBox.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Box.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"

namespace
{

using orv::aip::Illustrator;

void strokeLine(double x0, double y0, double x1, double y1)
{
    cocoa::BezierPath::strokeLine(cocoa::NSMakePoint(x0, y0), cocoa::NSMakePoint(x1, y1));
}

} // namespace

k9m33mCocoaBox::k9m33mCocoaBox(cocoa::NSRect frame) : cocoa::Box(frame), __box(nullptr) {}

void k9m33mCocoaBox::drawRect(cocoa::NSRect dirtyRect)
{
    Illustrator* facade = Illustrator::instance();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || facade == nullptr ||
        isHiddenOrHasHiddenAncestor())
        return;
    const bool dark = facade->uiThemeDark();
    orv::aip::Color outer = facade->uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                                 Illustrator::ThemeComponentType_Shade);
    orv::aip::Color inner = facade->uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                                 Illustrator::ThemeComponentType_Frame);
    // In dark mode the outer shade is lightened by 1.0 and the inner frame by 3.0. In light mode
    // only the inner frame is lightened, by 0.4.
    if (dark)
    {
        outer.lighten(1.0);
        inner.lighten(3.0);
    }
    else
        inner.lighten(0.4);

    if (__box != nullptr && __box->isLine())
    {
        const bool horizontal = __box->horizontal();
        // The divider is drawn from the dirty rectangle narrowed to 1 point. For example, a
        // horizontal dirty rectangle (0, 0, 100, 5) gives an outer line (0, 0, 100, 1).
        cocoa::NSRect line = dirtyRect;
        if (horizontal)
            line.size.height = 1;
        else
            line.size.width = 1;
        outer.toNSColor()->set();
        cocoa::NSFrameRect(line);
        // The inner line is moved by 1 on both axes and shortened by 2 along its length. For
        // example, (0, 0, 100, 1) becomes (1, 1, 98, 1).
        cocoa::NSRect second = line;
        if (horizontal)
        {
            second.origin.x += 1;
            second.size.width -= 2;
            second.origin.y += 1;
        }
        else
        {
            second.origin.y += 1;
            second.size.height -= 2;
            second.origin.x += 1;
        }
        inner.toNSColor()->set();
        cocoa::NSFrameRect(second);
        return;
    }

    const orv::aip::Color ink = facade->uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                                     Illustrator::ThemeComponentType_Text);
    // Kind 0 is used when no box or window is attached. Window types 2 and 4 take the modal plain
    // font, and every other type takes the panel plain font.
    const int kind =
        __box != nullptr && __box->window() != nullptr ? __box->window()->windowType() : 0;
    cocoa::AttributedString title;
    title.string = this->title();
    title.font =
        kind == 2 || kind == 4 ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac();
    title.hasColor = true;
    title.color = cocoa::RGBA{ink.r, ink.g, ink.b, ink.a};
    title.alignment = cocoa::TextAlignmentLeft;
    titleCell()->setAttributedStringValue(title);

    const cocoa::NSRect b = bounds();
    const double X = b.origin.x, Y = b.origin.y, W = b.size.width, H = b.size.height;
    // The point size sets the height of the top line, with 12 used when there is no font. t is the
    // title's width, which sizes the gap left in the top line.
    const double p = title.font != nullptr ? title.font->pointSize() : 12;
    const double t = titleCell()->cellSizeForBounds(b).width;
    // Worked example: with Y 0, H 30 and p 12, Yt = 30 - 8 - 1 = 21. The top line then runs from X
    // to X+8, leaves a gap, and resumes at X+8+t+3.
    const double Yt = Y + H - (p * 0.5 + 2) - 1;
    outer.toNSColor()->setStroke();
    strokeLine(X, Y, X, Yt);
    strokeLine(X, Yt, X + 8, Yt);
    strokeLine(X + 8 + t + 3, Yt, X + W, Yt);
    strokeLine(X + W, Yt, X + W, Y);
    strokeLine(X + W, Y, X, Y);
    // The inner frame is 1 point inside the outer one on the left, right and bottom. Its top line
    // lies at Yt+1. Its gap starts at X1+7, which equals X+8, so both gaps line up.
    const double X1 = X + 1, W1 = W - 2, Y1 = Y + 1, Yt1 = Y1 + (Yt - Y);
    inner.toNSColor()->setStroke();
    strokeLine(X1, Y1, X1, Yt1);
    strokeLine(X1, Yt1, X1 + 7, Yt1);
    strokeLine(X1 + 7 + t + 3, Yt1, X1 + W1, Yt1);
    strokeLine(X1 + W1, Yt1, X1 + W1, Y1);
    strokeLine(X1 + W1, Y1, X1, Y1);
    // The title cell draws starting 8 points in from the left, which matches where the gap begins.
    titleCell()->drawInteriorWithFrame(cocoa::NSMakeRect(X + 8, Y, W, H), this);
}
