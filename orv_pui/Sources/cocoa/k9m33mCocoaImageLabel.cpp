/*
 * Each mouse handler first forwards the event to ImageView, then acts on the attached Label, and
 * skips the label's part while none is set. Mouse enter and exit set the hover flag that drawRect
 * reads for the shaded background, swap the rollover image in and out, and schedule or cancel the
 * label's help. Drag source and destination calls go to the shared drag helpers with this view and
 * its label.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaImageLabel.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Window.h"

namespace
{
using orv::aip::Illustrator;
}

// Until setLabelWidget is called, drawing shows only the image.
k9m33mCocoaImageLabel::k9m33mCocoaImageLabel(cocoa::NSRect frame)
    : cocoa::ImageView(frame), __label(nullptr), __mouseOver(false)
{
}

bool k9m33mCocoaImageLabel::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

// True lets the first click in an inactive window also reach mouseDown and mouseUp.
bool k9m33mCocoaImageLabel::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

void k9m33mCocoaImageLabel::drawRect(cocoa::NSRect dirtyRect)
{
    Illustrator* facade = Illustrator::instance();
    // Without a label, host or plugin instance, no background is painted beneath the image.
    if (__label != nullptr && facade != nullptr && orv::pui::BasePlugin::puiInstance() != nullptr)
    {
        const bool hover = __mouseOver && __label->enabled() && __label->backgroundRollover();
        orv::aip::Color background = facade->uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                                          Illustrator::ThemeComponentType_Background);
        if (hover)
            background.lighten(facade->uiThemeDark() ? 0.3 : 0.2);
        background.toNSColor()->set();
        cocoa::NSRectFill(bounds());
        if (hover)
        {
            facade->uiThemeColor(Illustrator::ThemeWindowType_Panel, Illustrator::ThemeComponentType_Frame)
                .toNSColor()
                ->set();
            cocoa::NSFrameRect(dirtyRect);
        }
    }
    cocoa::ImageView::drawRect(dirtyRect);
}

void k9m33mCocoaImageLabel::mouseDown(cocoa::Event* event)
{
    cocoa::ImageView::mouseDown(event);
    if (window() != nullptr)
        window()->makeKeyAndOrderFront(nullptr);
}

void k9m33mCocoaImageLabel::mouseUp(cocoa::Event* event)
{
    cocoa::ImageView::mouseUp(event);
    if (__label != nullptr)
        __label->click();
}

void k9m33mCocoaImageLabel::mouseEntered(cocoa::Event* event)
{
    __mouseOver = true;
    cocoa::ImageView::mouseEntered(event);
    if (__label == nullptr)
        return;
    if (__label->enabled() && __label->hasAnyOverImageOrVector())
    {
        cocoa::Image* image = __label->__themeImage(true);
        // With no rollover image the view is not redrawn either.
        if (image == nullptr)
            return;
        setImage(image);
        // The caller owns the returned image; the view drops its reference once it is set.
        image->release();
    }
    else if (__label->backgroundRollover())
        setNeedsDisplay(true);
}

void k9m33mCocoaImageLabel::mouseExited(cocoa::Event* event)
{
    __mouseOver = false;
    cocoa::ImageView::mouseExited(event);
    if (__label == nullptr)
        return;
    // Even when the normal image cannot be made, the hover shade and help go.
    if (__label->enabled() && __label->hasAnyImageOrVector())
        if (cocoa::Image* image = __label->__themeImage(false))
        {
            setImage(image);
            image->release();
        }
    // Redrawn unconditionally so drawRect, now seeing the hover flag false, clears the shade.
    setNeedsDisplay(true);
    k9m33mCocoaHelpManager::cancelFor(this, __label->tooltip());
}

void k9m33mCocoaImageLabel::mouseMoved(cocoa::Event* event)
{
    cocoa::ImageView::mouseMoved(event);
    if (__label != nullptr)
        k9m33mCocoaHelpManager::scheduleFor(this, __label->tooltip());
}

void k9m33mCocoaImageLabel::mouseDragged(cocoa::Event* event)
{
    cocoa::ImageView::mouseDragged(event);
    if (__label == nullptr || !__label->draggable())
        return;
    const std::string data = __label->dragData();
    // Empty drag data falls back to the label's text.
    orv::pui::drag::beginStringDrag(this, event, data.empty() ? __label->text() : data);
}

unsigned long k9m33mCocoaImageLabel::draggingSessionSourceOperationMask(cocoa::DraggingSession*, long context)
{
    return orv::pui::drag::copyWithinApplication(context);
}

bool k9m33mCocoaImageLabel::ignoreModifierKeysForDraggingSession(cocoa::DraggingSession*)
{
    return true;
}

unsigned long k9m33mCocoaImageLabel::draggingEntered(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::offerCopy(this, __label, info);
}

bool k9m33mCocoaImageLabel::prepareForDragOperation(cocoa::DraggingInfo* info)
{
    // Accepts the drop only when the same check as on entry offers a copy.
    return draggingEntered(info) == cocoa::DragOperationCopy;
}

bool k9m33mCocoaImageLabel::performDragOperation(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::dropString(this, __label, info);
}
