// The cell of the framework's radio button, drawing in the theme's colours instead of the
// system's look. A titled button gets a round mark at (2·s·s + 1, 4·s) of side 12·s (s the
// interface scaling factor): an outline when not chosen, a disc with a background-coloured dot
// when chosen, a disc with a bar when mixed; the highlight colour while focused; its title
// left-aligned in the window's font. An image button fills its face (lighter under the mouse,
// darker when chosen), draws its image centred, its border, and a half-white veil when
// disabled.
#pragma once

#include "platform/cocoa/Button.h"

namespace orv
{
namespace pui
{
class RadioButton;
}
} // namespace orv

class k9m33mCocoaRadioButtonCell : public cocoa::ButtonCell
{
public:
    k9m33mCocoaRadioButtonCell();
    void setRadioButtonWidget(orv::pui::RadioButton* button) { __rb = button; }

    void drawImage(cocoa::Image* image, cocoa::NSRect frame, cocoa::View* view) override;
    void drawBezelWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    cocoa::NSRect drawTitle(const cocoa::AttributedString& title, cocoa::NSRect frame,
                            cocoa::View* view) override;

private:
    orv::pui::RadioButton* __rb;
};
