/*
 * Handles the radio button view's hover behaviour. Entering and leaving swap the widget's over and
 * normal theme images on image buttons. Under background rollover they instead ask for a repaint,
 * so the cell redraws a lighter face. Moving the mouse schedules the widget's hover text, and
 * leaving cancels it. The cell reads the mouse-over flag set here when it draws.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButton.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/RadioButton.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButtonCell.h"
#include "platform/cocoa/Image.h"

namespace
{

// True when either the image IDs or the vector IDs carry their flag.
bool backgroundRollover(const orv::pui::RadioButton* button)
{
    return button->allImageIDs().flag || button->allVectorIDs().flag;
}

} // namespace

k9m33mCocoaRadioButton::k9m33mCocoaRadioButton(cocoa::NSRect frame)
    : k9m33mCocoaButtonBase(frame), __rb(nullptr), __mouseOver(false)
{
}

void k9m33mCocoaRadioButton::setRadioButtonWidget(orv::pui::RadioButton* button)
{
    __rb = button;
    static_cast<k9m33mCocoaRadioButtonCell*>(cell())->setRadioButtonWidget(button);
}

cocoa::Cell* k9m33mCocoaRadioButton::cellClass() const
{
    return new k9m33mCocoaRadioButtonCell;
}

void k9m33mCocoaRadioButton::mouseEntered(cocoa::Event* event)
{
    // Set first, so any drawing from here on already sees the hover.
    __mouseOver = true;
    k9m33mCocoaButtonBase::mouseEntered(event);
    if (__rb == nullptr)
        return;
    if (__rb->enabled() && __rb->hasAnyOverImageOrVector())
    {
        cocoa::Image* image = __rb->__themeImage(true, __rb->__pixelScale(), nullptr);
        if (image == nullptr)
            return;
        setImage(image);
        // Released once it is set, as the cell also does with the images that __themeImage
        // returns.
        image->release();
    }
    // Without an over image, a background-rollover button shows hover only through the cell's
    // lighter face, so it needs a repaint.
    if (!__rb->hasAnyOverImageOrVector() && backgroundRollover(__rb))
        setNeedsDisplay(true);
}

void k9m33mCocoaRadioButton::mouseExited(cocoa::Event* event)
{
    __mouseOver = false;
    k9m33mCocoaButtonBase::mouseExited(event);
    if (__rb == nullptr)
        return;
    if (__rb->enabled() && __rb->hasAnyImageOrVector())
    {
        cocoa::Image* image = __rb->__themeImage(false, __rb->__pixelScale(), nullptr);
        if (image == nullptr)
            return;
        setImage(image);
        image->release();
    }
    if (!__rb->hasAnyImageOrVector() && backgroundRollover(__rb))
        setNeedsDisplay(true);
    k9m33mCocoaHelpManager::cancelFor(this, __rb->tooltip());
}

void k9m33mCocoaRadioButton::mouseMoved(cocoa::Event* event)
{
    k9m33mCocoaButtonBase::mouseMoved(event);
    if (__rb != nullptr)
        k9m33mCocoaHelpManager::scheduleFor(this, __rb->tooltip());
}
