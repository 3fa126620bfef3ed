// The Cocoa view of the framework's box and divider, drawn in the theme's greys (y upwards):
// a divider as two parallel lines, an outer and an inner one; a framed box as two nested
// frames with a gap in their top lines for the title, which the title cell draws 8 in from the
// left in the window's font.
#pragma once

#include "platform/cocoa/Box.h"

namespace orv
{
namespace pui
{
class Box;
}
} // namespace orv

class k9m33mCocoaBox : public cocoa::Box
{
public:
    explicit k9m33mCocoaBox(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaBox"; }

    orv::pui::Box* boxWidget() const { return __box; }
    void setBoxWidget(orv::pui::Box* box) { __box = box; }
    void drawRect(cocoa::NSRect dirtyRect) override;

private:
    orv::pui::Box* __box;
};
