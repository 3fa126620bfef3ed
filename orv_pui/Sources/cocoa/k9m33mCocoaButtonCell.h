// The cell of the framework's push button: draws the face (the theme background lightened,
// more while the mouse is over an enabled button), the frame line in the frame grey, the focus
// and default marks, the title in the window's font and the theme's text colour, and the image.
#pragma once

#include "platform/cocoa/Button.h"

namespace cocoa
{
class Color;
}

namespace orv
{
namespace pui
{
class Button;
}
} // namespace orv

class k9m33mCocoaButtonCell : public cocoa::ButtonCell
{
public:
    k9m33mCocoaButtonCell();

    void setButtonWidget(orv::pui::Button* button) { __b = button; }
    orv::pui::Button* buttonWidget() const { return __b; }

    bool isBordered() const override { return true; }
    // The face colour (autoreleased).
    cocoa::Color* puiBackgroundColor() const;
    void drawBezelWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    cocoa::NSRect drawTitle(const cocoa::AttributedString& title, cocoa::NSRect frame,
                            cocoa::View* view) override;
    void drawImage(cocoa::Image* image, cocoa::NSRect frame, cocoa::View* view) override;

private:
    orv::pui::Button* __b;
};
