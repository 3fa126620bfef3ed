/*
 * Paints a label's view from the label's own settings and the host panel theme, and routes mouse
 * and drag events back to the label. drawRect chooses the frame shape and the text colour on each
 * draw, then lets the base text field draw the text. The mouse-over flag, set by mouseEntered and
 * cleared by mouseExited, drives the rollover highlight. mouseMoved schedules the label's hover
 * help and mouseExited cancels it. Dragging and dropping go through the shared drag helpers, with
 * the label as the widget.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextLabel.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "platform/cocoa/Drag.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"

namespace
{
using orv::aip::Illustrator;

orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}
} // namespace

k9m33mCocoaTextLabel::k9m33mCocoaTextLabel(cocoa::NSRect frame)
    : cocoa::TextField(frame), __label(nullptr), __mouseOver(false)
{
}

// True only while this view itself is its window's first responder.
bool k9m33mCocoaTextLabel::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

void k9m33mCocoaTextLabel::drawRect(cocoa::NSRect dirtyRect)
{
    Illustrator* facade = Illustrator::instance();
    // Without a label or the host, the view draws as a plain text field with whatever colours it
    // already has.
    if (__label == nullptr || facade == nullptr || orv::pui::BasePlugin::puiInstance() == nullptr)
    {
        cocoa::TextField::drawRect(dirtyRect);
        return;
    }
    const bool dark = facade->uiThemeDark();
    orv::aip::Color light, darkColor;
    __label->frameColors(light, darkColor);
    const orv::aip::Color frameColor = dark ? darkColor : light;
    cocoa::NSRect shape = bounds();
    // A label with no framework window counts as kind 0.
    const int kind = __label->window() != nullptr ? __label->window()->windowType() : 0;
    // For window kinds 1, 3 and -1 the filled shape is 5 points shorter than the bounds, measured
    // from the bounds' origin; the rollover highlight still fills the full bounds.
    if (kind == 1 || kind == 3 || kind == -1)
        shape.size.height -= 5;
    switch (__label->frameShape())
    {
    case orv::pui::Label::NoFrameShape:
        // The rollover needs all three: the pointer inside, the label enabled, and background
        // rollover turned on.
        if (__mouseOver && __label->enabled() && __label->backgroundRollover())
        {
            orv::aip::Color highlight = theme(Illustrator::ThemeComponentType_Background);
            highlight.lighten(dark ? 0.3 : 0.2);
            highlight.toNSColor()->set();
            cocoa::NSRectFill(bounds());
            theme(Illustrator::ThemeComponentType_Frame).toNSColor()->set();
            // The frame line follows the dirty rectangle, which matches the whole view only when
            // the whole view is redrawn.
            cocoa::NSFrameRect(dirtyRect);
        }
        break;
    case orv::pui::Label::RectangleFrameShape:
        frameColor.toNSColor()->set();
        cocoa::NSRectFill(shape);
        break;
    case orv::pui::Label::RoundedRectangleFrameShape:
        frameColor.toNSColor()->set();
        // The corner radius is a quarter of the shape's height here and half of it for the
        // capsule, so a 20-point-high capsule has 10-point radii and fully round ends.
        cocoa::BezierPath::roundedRect(shape, shape.size.height / 4, shape.size.height / 4).fill();
        break;
    case orv::pui::Label::CapsuleFrameShape:
        frameColor.toNSColor()->set();
        cocoa::BezierPath::roundedRect(shape, shape.size.height / 2, shape.size.height / 2).fill();
        break;
    }
    orv::aip::Color text = theme(Illustrator::ThemeComponentType_Text);
    orv::aip::Color ownLight, ownDark;
    // The label's own text colours win over the disabled grey. That grey is a light grey on dark
    // themes and a dark grey on light ones.
    if (__label->textColors(ownLight, ownDark))
        text = dark ? ownDark : ownLight;
    else if (!__label->enabled())
        text = dark ? orv::aip::Color(0.67, 0.67, 0.67, 1) : orv::aip::Color(0.33, 0.33, 0.33, 1);
    // Setting the colour on every draw keeps it in step with theme changes without any
    // notification.
    setTextColor(text.toNSColor());
    // A label that opens a panel reads as a link.
    setUnderlined(__label->linkedPanel() != nullptr);
    cocoa::TextField::drawRect(dirtyRect);
}

void k9m33mCocoaTextLabel::mouseDown(cocoa::Event* event)
{
    // The window comes to the front only after the base has handled the press.
    cocoa::TextField::mouseDown(event);
    if (window() != nullptr)
        window()->makeKeyAndOrderFront(nullptr);
}

void k9m33mCocoaTextLabel::mouseUp(cocoa::Event* event)
{
    // The click runs on every mouse-up, wherever the pointer is when released and whether or not a
    // drag happened.
    cocoa::TextField::mouseUp(event);
    if (__label != nullptr)
        __label->click();
}

void k9m33mCocoaTextLabel::mouseEntered(cocoa::Event* event)
{
    // The flag is set before the base handler runs; a redraw is asked for only when the label uses
    // background rollover.
    __mouseOver = true;
    cocoa::TextField::mouseEntered(event);
    if (__label != nullptr && __label->backgroundRollover())
        setNeedsDisplay(true);
}

void k9m33mCocoaTextLabel::mouseExited(cocoa::Event* event)
{
    __mouseOver = false;
    cocoa::TextField::mouseExited(event);
    if (__label == nullptr)
        return;
    if (__label->backgroundRollover())
        setNeedsDisplay(true);
    // Pending help for the label's tooltip is cancelled on exit, even when rollover is off.
    k9m33mCocoaHelpManager::cancelFor(this, __label->tooltip());
}

void k9m33mCocoaTextLabel::mouseMoved(cocoa::Event* event)
{
    cocoa::TextField::mouseMoved(event);
    if (__label != nullptr)
        k9m33mCocoaHelpManager::scheduleFor(this, __label->tooltip());
}

void k9m33mCocoaTextLabel::mouseDragged(cocoa::Event* event)
{
    cocoa::TextField::mouseDragged(event);
    if (__label == nullptr || !__label->draggable())
        return;
    const std::string data = __label->dragData();
    // An empty drag data string falls back to the label's text.
    orv::pui::drag::beginStringDrag(this, event, data.empty() ? __label->text() : data);
}

unsigned long k9m33mCocoaTextLabel::draggingSessionSourceOperationMask(cocoa::DraggingSession*, long context)
{
    return orv::pui::drag::copyWithinApplication(context);
}

bool k9m33mCocoaTextLabel::ignoreModifierKeysForDraggingSession(cocoa::DraggingSession*)
{
    // Modifier keys do not change the drag operation.
    return true;
}

unsigned long k9m33mCocoaTextLabel::draggingEntered(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::offerCopy(this, __label, info);
}

bool k9m33mCocoaTextLabel::prepareForDragOperation(cocoa::DraggingInfo* info)
{
    // A drop is prepared only when the same check made on entering still offers a copy.
    return draggingEntered(info) == cocoa::DragOperationCopy;
}

bool k9m33mCocoaTextLabel::performDragOperation(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::dropString(this, __label, info);
}
