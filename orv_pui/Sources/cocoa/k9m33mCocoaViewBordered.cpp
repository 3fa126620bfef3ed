/*
 * Draws a bordered content view: the panel background comes from the base, then a frame line is
 * added while the host exists.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaViewBordered.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "platform/cocoa/Color.h"

k9m33mCocoaViewBordered::k9m33mCocoaViewBordered(cocoa::NSRect frame) : k9m33mCocoaView(frame) {}

void k9m33mCocoaViewBordered::drawRect(cocoa::NSRect dirtyRect)
{
    k9m33mCocoaView::drawRect(dirtyRect);
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || facade == nullptr)
        return;
    (facade->uiThemeDark() ? cocoa::Color::blackColor() : cocoa::Color::darkGrayColor())->set();
    // The line follows frame(), the rectangle in the superview's coordinates.
    cocoa::NSFrameRect(frame());
}
