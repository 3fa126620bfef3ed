// The cell of the framework's text field: the text centred vertically, drawn over the theme's
// field background in the theme's field text colour, and a frame line in the highlight colour
// while the field has the focus (a darker background colour otherwise).
#pragma once

#include "platform/cocoa/TextField.h"

namespace orv
{
namespace pui
{
class TextField;
}
} // namespace orv

class k9m33mCocoaTextFieldCell : public cocoa::TextFieldCell
{
public:
    k9m33mCocoaTextFieldCell();

    void setTextFieldWidget(orv::pui::TextField* field) { __tf = field; }
    cocoa::NSRect titleRectForBounds(cocoa::NSRect bounds) const override;
    void drawInteriorWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    void drawWithFrame(cocoa::NSRect frame, cocoa::View* view) override;

private:
    orv::pui::TextField* __tf;
};
