// The cell of the framework's popup menu: a bezel in the theme's background (darker or
// lighter), outlined in the highlight colour while focused, with a small arrow, and the title
// in the window's font and the theme's text colour.
#pragma once

#include "platform/cocoa/PopUpButton.h"

namespace orv
{
namespace pui
{
class PopupMenu;
}
} // namespace orv

class k9m33mCocoaPopupMenuCell : public cocoa::PopUpButtonCell
{
public:
    k9m33mCocoaPopupMenuCell();
    void setPopupMenuWidget(orv::pui::PopupMenu* popup) { __pm = popup; }

    cocoa::NSRect titleRectForBounds(cocoa::NSRect bounds) const override;
    void drawBezelWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    cocoa::NSRect drawTitle(const cocoa::AttributedString& title, cocoa::NSRect frame,
                            cocoa::View* view) override;

private:
    orv::pui::PopupMenu* __pm;
};
