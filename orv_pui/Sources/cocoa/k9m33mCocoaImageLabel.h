// The Cocoa view of an image label: an image view that always paints the theme background
// (lighter under the mouse when the label highlights), shows the rollover image while the mouse
// is over an enabled label that has one, and runs the label's click on every mouse-up.
#pragma once

#include "platform/cocoa/ImageView.h"

namespace orv
{
namespace pui
{
class Label;
}
} // namespace orv

class k9m33mCocoaImageLabel : public cocoa::ImageView
{
public:
    explicit k9m33mCocoaImageLabel(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaImageLabel"; }

    orv::pui::Label* labelWidget() const { return __label; }
    void setLabelWidget(orv::pui::Label* label) { __label = label; }
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }
    bool hasFocus() const;

    bool acceptsFirstMouse(cocoa::Event* event) override;
    void drawRect(cocoa::NSRect dirtyRect) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;

private:
    orv::pui::Label* __label;
    bool __mouseOver;
};
