// The cell of the framework's combo box: the field over the theme's field background with its
// text in the field text colour, a button area with a chevron at the right, and a frame in the
// highlight colour while the combo box has the focus and is enabled.
#pragma once

#include "platform/cocoa/ComboBox.h"

namespace orv
{
namespace pui
{
class ComboBox;
}
} // namespace orv

class k9m33mCocoaComboBoxCell : public cocoa::ComboBoxCell
{
public:
    void setComboBoxWidget(orv::pui::ComboBox* comboBox) { __cb = comboBox; }
    orv::pui::ComboBox* comboBoxWidget() const { return __cb; }

    cocoa::NSRect titleRectForBounds(cocoa::NSRect bounds) const override;
    void drawInteriorWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    void drawWithFrame(cocoa::NSRect frame, cocoa::View* view) override;

private:
    orv::pui::ComboBox* __cb = nullptr;
};
