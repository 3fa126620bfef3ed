// The Cocoa view of a text label: a non-editable text field that paints the label's frame
// shape and its hover highlight, takes the label's text colour on every draw, and runs the
// label's click on every mouse-up.
#pragma once

#include "platform/cocoa/TextField.h"

namespace orv
{
namespace pui
{
class Label;
}
} // namespace orv

class k9m33mCocoaTextLabel : public cocoa::TextField
{
public:
    explicit k9m33mCocoaTextLabel(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaTextLabel"; }

    orv::pui::Label* labelWidget() const { return __label; }
    void setLabelWidget(orv::pui::Label* label) { __label = label; }
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }
    bool hasFocus() const;

    void drawRect(cocoa::NSRect dirtyRect) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;

private:
    orv::pui::Label* __label;
    bool __mouseOver;
};
