/*
 * Turns the button into a colour well that never runs Cocoa's press tracking. A mouse-down only
 * takes focus, and the mouse-up fires the action through performClick. Dragging out writes the
 * widget's current colour as colour text and starts a string drag. draggingEntered checks an
 * incoming drag, prepareForDragOperation repeats that check, and performDragOperation hands the
 * text to the widget with the drop location. mouseDragged and performDragOperation do nothing
 * without the widget.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaColorWell.h"

#include "orv_pui/Sources/ColorText.h"
#include "orv_pui/Sources/ColorWell.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaColorWellCell.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Window.h"

k9m33mCocoaColorWell::k9m33mCocoaColorWell(cocoa::NSRect frame)
    : cocoa::Button(frame), __cw(nullptr)
{
}

void k9m33mCocoaColorWell::setColorWellWidget(orv::pui::ColorWell* colorWell)
{
    __cw = colorWell;
    static_cast<k9m33mCocoaColorWellCell*>(cell())->setColorWellWidget(colorWell);
}

cocoa::Cell* k9m33mCocoaColorWell::cellClass() const
{
    return new k9m33mCocoaColorWellCell;
}

bool k9m33mCocoaColorWell::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}

void k9m33mCocoaColorWell::mouseDown(cocoa::Event*)
{
    // No tracking of its own: the click comes from the mouse-up.
    if (cocoa::Window* w = window())
    {
        // The window is brought forward before the well becomes first responder, which is what
        // hasFocus reports.
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
}

void k9m33mCocoaColorWell::mouseDragged(cocoa::Event* event)
{
    // Base handling runs first. The drag starts only if the widget allows dragging and its colour
    // converts to text.
    cocoa::Button::mouseDragged(event);
    if (__cw == nullptr || !__cw->draggable())
        return;
    std::string text;
    if (!orv::pui::writeColorText(__cw->currentColor(), text))
        return;
    orv::pui::drag::beginStringDrag(this, event, text);
}

void k9m33mCocoaColorWell::mouseUp(cocoa::Event* event)
{
    cocoa::Button::mouseUp(event);
    // The click is sent only when both a target and an action are set.
    if (target() != nullptr && action() != nullptr)
        performClick(this);
}

unsigned long k9m33mCocoaColorWell::draggingSessionSourceOperationMask(cocoa::DraggingSession*,
                                                                       long context)
{
    return orv::pui::drag::copyWithinApplication(context);
}

bool k9m33mCocoaColorWell::ignoreModifierKeysForDraggingSession(cocoa::DraggingSession*)
{
    return true;
}

bool k9m33mCocoaColorWell::__dropContentSupported(const std::string& text) const
{
    return orv::pui::beginsAsColorText(text);
}

unsigned long k9m33mCocoaColorWell::draggingEntered(cocoa::DraggingInfo* info)
{
    std::string text;
    // The drag is accepted only when the helper offers a copy and the first dragged string begins
    // as colour text; anything else gets no operation.
    if (orv::pui::drag::offerCopy(this, __cw, info) != cocoa::DragOperationCopy ||
        !orv::pui::drag::firstString(info, text) || !__dropContentSupported(text))
        return cocoa::DragOperationNone;
    return cocoa::DragOperationCopy;
}

bool k9m33mCocoaColorWell::prepareForDragOperation(cocoa::DraggingInfo* info)
{
    // Repeats the entry checks just before the drop.
    return draggingEntered(info) == cocoa::DragOperationCopy;
}

bool k9m33mCocoaColorWell::performDragOperation(cocoa::DraggingInfo* info)
{
    std::string text;
    // The widget's droppable flag is checked only here at the drop, and the text is read again
    // rather than kept from draggingEntered.
    if (__cw == nullptr || !__cw->droppable() || !orv::pui::drag::firstString(info, text) ||
        !__dropContentSupported(text))
        return false;
    __cw->drop(text, orv::pui::drag::dropLocation(this, info));
    return true;
}
