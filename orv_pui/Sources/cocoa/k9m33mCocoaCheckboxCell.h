// The cell of the framework's checkbox: draws the box in the theme's colours (a rounded
// square at x = 2·s·s, y = 3·s of side 12·s, s the interface scaling factor: filled with a
// check mark when on, filled with a bar when mixed, outlined when off; the highlight colour
// while focused) and the title left-aligned in the window's font and the theme's text colour.
// Cocoa's own check box image is never drawn.
#pragma once

#include "platform/cocoa/Button.h"

namespace orv
{
namespace pui
{
class Checkbox;
}
} // namespace orv

class k9m33mCocoaCheckboxCell : public cocoa::ButtonCell
{
public:
    k9m33mCocoaCheckboxCell();
    void setCheckboxWidget(orv::pui::Checkbox* checkbox) { __cb = checkbox; }

    void drawImage(cocoa::Image* image, cocoa::NSRect frame, cocoa::View* view) override;
    cocoa::NSRect drawTitle(const cocoa::AttributedString& title, cocoa::NSRect frame,
                            cocoa::View* view) override;

private:
    orv::pui::Checkbox* __cb;
};
