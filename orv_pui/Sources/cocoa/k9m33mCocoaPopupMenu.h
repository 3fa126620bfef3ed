// The Cocoa view of the framework's popup menu: a pop-up button whose cell draws it in the
// host's theme. A click leaves it the keyboard focus until the next key press, which a key
// monitor hands to the button's superview.
#pragma once

#include "platform/cocoa/PopUpButton.h"

namespace orv
{
namespace pui
{
class PopupMenu;
}
} // namespace orv

class k9m33mCocoaPopupMenu : public cocoa::PopUpButton
{
public:
    // initWithFrame:pullsDown:
    k9m33mCocoaPopupMenu(cocoa::NSRect frame, bool pullsDown);
    ~k9m33mCocoaPopupMenu() override;
    const char* className() const override { return "k9m33mCocoaPopupMenu"; }

    orv::pui::PopupMenu* popupMenuWidget() const { return __pm; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setPopupMenuWidget(orv::pui::PopupMenu* popup);
    cocoa::Cell* cellClass() const override;

    void mouseDown(cocoa::Event* event) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool acceptsFirstResponder() const override { return isEnabled(); }
    bool hasFocus() const;

private:
    orv::pui::PopupMenu* __pm;
};
