// The Cocoa view of the framework's checkbox. A mouse-down on a mixed box first turns it off
// (and disallows the mixed state), so that the click turns it on. While the box is the first
// responder a key monitor makes its superview the first responder at the next key press
// anywhere, so that no key ever toggles it; the monitor is one for all checkboxes, kept in the
// user-interface state, and goes when a checkbox resigns or any checkbox view is freed.
#pragma once

#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonBase.h"

namespace orv
{
namespace pui
{
class Checkbox;
}
} // namespace orv

class k9m33mCocoaCheckbox : public k9m33mCocoaButtonBase
{
public:
    explicit k9m33mCocoaCheckbox(cocoa::NSRect frame);
    // dealloc: removes the checkbox key monitor, whichever checkbox installed it.
    ~k9m33mCocoaCheckbox() override;
    const char* className() const override { return "k9m33mCocoaCheckbox"; }

    orv::pui::Checkbox* checkboxWidget() const { return __cb; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setCheckboxWidget(orv::pui::Checkbox* checkbox);
    cocoa::Cell* cellClass() const override;

    void mouseDown(cocoa::Event* event) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

private:
    orv::pui::Checkbox* __cb;
};
