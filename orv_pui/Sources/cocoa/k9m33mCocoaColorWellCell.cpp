/*
 * Paints the swatch over the whole cell frame from the widget's current colour, then layers the
 * black frame, the disabled veil and the focus frame on top, in that order. Nothing is drawn
 * without the plugin, the host facade or the widget back-pointer.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaColorWellCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/ColorWell.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Graphics.h"

using orv::aip::Illustrator;

k9m33mCocoaColorWellCell::k9m33mCocoaColorWellCell() : __cw(nullptr) {}

void k9m33mCocoaColorWellCell::drawWithFrame(cocoa::NSRect r, cocoa::View*)
{
    Illustrator* facade = Illustrator::instance();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || facade == nullptr || __cw == nullptr)
        return;
    const orv::aip::ArtColor color = __cw->currentColor();
    const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    // A no-paint colour gets a white fill and a line from corner (x + w, y) to corner (x, y + h),
    // plus two copies shifted one point either way.
    if (color.toAIColor().kind == kNoneColor)
    {
        cocoa::Color::whiteColor()->setFill();
        cocoa::NSRectFill(r);
        cocoa::Color::colorWithDeviceRed(1, 0, 1.0 / 15.0, 1)->setStroke();
        cocoa::BezierPath::strokeLine(cocoa::NSMakePoint(x + w, y), cocoa::NSMakePoint(x, y + h));
        cocoa::BezierPath::strokeLine(cocoa::NSMakePoint(x + w - 1, y),
                                      cocoa::NSMakePoint(x, y + h - 1));
        cocoa::BezierPath::strokeLine(cocoa::NSMakePoint(x + w, y + 1),
                                      cocoa::NSMakePoint(x + 1, y + h));
    }
    else
    {
        color.toNSColor()->setFill();
        cocoa::NSRectFill(r);
    }
    cocoa::Color::blackColor()->setFill();
    cocoa::NSFrameRect(r);
    if (!__cw->enabled())
    {
        cocoa::Color::colorWithDeviceWhite(1, 0.5)->setFill();
        // Source-atop lays the half-transparent white only over what is already painted within r.
        cocoa::NSRectFillUsingOperation(r, cocoa::CompositingOperationSourceAtop);
    }
    if (__cw->hasFocus())
    {
        cocoa::GraphicsContext::saveGraphicsState();
        // The highlight frame uses the fill colour, because NSFrameRect fills, and it covers the
        // black frame drawn before it.
        cocoa::NSRectClip(r);
        facade
            ->uiThemeColor(Illustrator::ThemeWindowType_Panel,
                           Illustrator::ThemeComponentType_Highlight)
            .toNSColor()
            ->setFill();
        cocoa::NSFrameRect(r);
        cocoa::GraphicsContext::restoreGraphicsState();
    }
}
