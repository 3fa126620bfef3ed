/*
 * Implements the framework's window content view. It accepts the first click, brings its window
 * forward on a press, fills dirty rectangles with the host panel background, and turns each
 * setNeedsDisplay into one for its whole subtree.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"

k9m33mCocoaView::k9m33mCocoaView(cocoa::NSRect frame) : cocoa::View(frame) {}

bool k9m33mCocoaView::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

void k9m33mCocoaView::mouseDown(cocoa::Event* event)
{
    // The base handles the press before the window is made key and brought to the front.
    cocoa::View::mouseDown(event);
    if (window() != nullptr)
        window()->makeKeyAndOrderFront(nullptr);
}

void k9m33mCocoaView::drawRect(cocoa::NSRect dirtyRect)
{
    cocoa::View::drawRect(dirtyRect);
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || facade == nullptr)
        return;
    facade->uiThemeColor(orv::aip::Illustrator::ThemeWindowType_Panel,
                         orv::aip::Illustrator::ThemeComponentType_Background)
        .toNSColor()
        ->set();
    cocoa::NSRectFill(dirtyRect);
}

void k9m33mCocoaView::setNeedsDisplay(bool flag)
{
    cocoa::View::setNeedsDisplay(flag);
    // Only the flag passes down; every descendant is marked, however deep.
    __setNeedsDisplayRecursive(flag, this);
}

void k9m33mCocoaView::__setNeedsDisplayRecursive(bool flag, cocoa::View* view)
{
    // Marking may change the subviews; take the list anew at every step.
    for (size_t i = 0; i < view->subviews().size(); ++i)
    {
        cocoa::View* sub = view->subviews()[i];
        // Each child is marked first and then walked, depth first.
        sub->setNeedsDisplay(flag);
        __setNeedsDisplayRecursive(flag, sub);
    }
}
