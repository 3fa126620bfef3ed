// The cell of the framework's colour well: the swatch filled with the colour (white crossed by
// three red diagonals for no paint), framed in black, veiled in half-transparent white while
// disabled and framed in the theme's highlight colour while focused.
#pragma once

#include "platform/cocoa/Button.h"

namespace orv
{
namespace pui
{
class ColorWell;
}
} // namespace orv

class k9m33mCocoaColorWellCell : public cocoa::ButtonCell
{
public:
    k9m33mCocoaColorWellCell();
    void setColorWellWidget(orv::pui::ColorWell* colorWell) { __cw = colorWell; }

    void drawWithFrame(cocoa::NSRect frame, cocoa::View* view) override;

private:
    orv::pui::ColorWell* __cw;
};
