/*
 * The view of a framework push button. It forwards the widget pointer to its cell and adds three
 * behaviours. In dialogs, Escape triggers the cancel button. Entering and leaving with the mouse
 * swaps the themed image, redraws the rollover shade, and schedules or cancels hover help. A click
 * made while the nested event loop flag is set runs with that flag cleared and the callback's
 * delay turned off, and both are restored afterwards.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaButton.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonCell.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/RunLoop.h"

k9m33mCocoaButton::k9m33mCocoaButton(cocoa::NSRect frame)
    : k9m33mCocoaButtonBase(frame), __button(nullptr), __mouseOver(false)
{
}

// A pending request to show this button's help retains the view, so none is left here.
k9m33mCocoaButton::~k9m33mCocoaButton() {}

void k9m33mCocoaButton::setButtonWidget(orv::pui::Button* button)
{
    __button = button;
    // The cast relies on cellClass having created a k9m33mCocoaButtonCell, so the cell can draw
    // the focus and default marks for this button.
    static_cast<k9m33mCocoaButtonCell*>(cell())->setButtonWidget(button);
}

cocoa::Cell* k9m33mCocoaButton::cellClass() const
{
    return new k9m33mCocoaButtonCell;
}

// The Escape path applies only when all of these hold: the widget uses the cancel style, its
// window type is 2 or 4, the key characters include Escape, and the button is enabled with both a
// target and an action. Any other key falls through to the base class.
bool k9m33mCocoaButton::performKeyEquivalent(cocoa::Event* event)
{
    // In a dialog, Escape clicks the cancel button too.
    if (__button != nullptr && __button->style() == orv::pui::Button::CancelStyle &&
        __button->window() != nullptr &&
        (__button->window()->windowType() == 2 || __button->window()->windowType() == 4) &&
        event->characters().find(cocoa::EscapeCharacter) != std::string::npos &&
        target() != nullptr && action() != nullptr && isEnabled())
        return sendAction(action(), target());
    return k9m33mCocoaButtonBase::performKeyEquivalent(event);
}

void k9m33mCocoaButton::mouseEntered(cocoa::Event* event)
{
    __mouseOver = true;
    k9m33mCocoaButtonBase::mouseEntered(event);
    // hasAnyOverImageOrVector chooses the rollover image when there is one. When there is not, the
    // normal themed image is requested.
    if (__button != nullptr && __button->enabled() && __button->hasAnyImageOrVector())
    {
        cocoa::Image* image = __button->__themeImage(__button->hasAnyOverImageOrVector());
        if (image == nullptr)
            return;
        setImage(image);
        image->release();
    }
    setNeedsDisplay(true);
}

void k9m33mCocoaButton::mouseExited(cocoa::Event* event)
{
    __mouseOver = false;
    k9m33mCocoaButtonBase::mouseExited(event);
    if (__button != nullptr && __button->enabled() && __button->hasAnyImageOrVector())
    {
        cocoa::Image* image = __button->__themeImage(false);
        if (image == nullptr)
            return;
        setImage(image);
        image->release();
    }
    // The rollover shade must not stay after the mouse left.
    setNeedsDisplay(true);
    if (__button != nullptr)
        k9m33mCocoaHelpManager::cancelFor(this, __button->tooltip());
}

void k9m33mCocoaButton::mouseMoved(cocoa::Event* event)
{
    k9m33mCocoaButtonBase::mouseMoved(event);
    // Help is scheduled again on every mouse move while the pointer is over the button, and
    // mouseExited cancels it.
    if (__button != nullptr)
        k9m33mCocoaHelpManager::scheduleFor(this, __button->tooltip());
}

void k9m33mCocoaButton::mouseDown(cocoa::Event* event)
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (globals == nullptr || !globals->inNestedEventLoop)
    {
        k9m33mCocoaButtonBase::mouseDown(event);
        return;
    }
    // Inside the framework's own event loop the callback runs at once, during the tracking.
    globals->inNestedEventLoop = false;
    // The target is a k9m33mCocoaCallback only when the action was set up through that bridge. Any
    // other target keeps its own behaviour.
    k9m33mCocoaCallback* bridge = dynamic_cast<k9m33mCocoaCallback*>(target());
    const bool delayed = bridge != nullptr && bridge->delay();
    if (bridge != nullptr)
        bridge->setDelay(false);
    k9m33mCocoaButtonBase::mouseDown(event);
    // The globals are looked up again, since the action may have shut the plug-in down. The flag
    // is set back to true, which is the value it had on entry.
    if (orv::pui::Globals* after = orv::pui::liveGlobals())
        after->inNestedEventLoop = true;
    if (bridge != nullptr)
        bridge->setDelay(delayed);
}
