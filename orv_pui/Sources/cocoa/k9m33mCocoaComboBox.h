// The Cocoa view of the framework's combo box: a combo box whose cell draws the field, the
// button area and the chevron in the host's theme. While its text is edited it styles the
// window's field editor for the window kind and scale and, with a key monitor (one for all
// combo boxes), moves the focus along the combo box's tab order on Tab and Back-tab, which
// then never reach the field. The monitor goes when the editing ends or the combo box goes;
// taking the view out of its window reports no value.
#pragma once

#include "platform/cocoa/ComboBox.h"

namespace orv
{
namespace pui
{
class ComboBox;
}
} // namespace orv

class k9m33mCocoaComboBox : public cocoa::ComboBox
{
public:
    // initWithFrame:
    explicit k9m33mCocoaComboBox(cocoa::NSRect frame);
    ~k9m33mCocoaComboBox() override;
    const char* className() const override { return "k9m33mCocoaComboBox"; }

    orv::pui::ComboBox* comboBoxWidget() const { return __cb; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setComboBoxWidget(orv::pui::ComboBox* comboBox);
    cocoa::Cell* cellClass() const override;

    // Taking the view out of its window ends an edit without a value report.
    void removeFromSuperview() override;
    bool becomeFirstResponder() override;
    void textDidEndEditing(cocoa::TextView* editor) override;
    // The window's first responder is its field editor, editing this view.
    bool hasFocus() const;
    void drawRect(cocoa::NSRect dirtyRect) override;
    // Removes the key monitor of combo boxes, whichever combo box installed it.
    void __removeKeypressMonitor();

private:
    orv::pui::ComboBox* __cb;
};
