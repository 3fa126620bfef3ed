// The Cocoa view of the framework's colour well: a button that never tracks a press. A
// mouse-down brings its window to the front with the well as the keyboard focus; the mouse-up
// clicks it (the widget opens the colour picker). Dragging it carries the colour as colour
// text (a copy, only inside the application); it takes colour text dropped from elsewhere.
#pragma once

#include "platform/cocoa/Button.h"

#include <string>

namespace orv
{
namespace pui
{
class ColorWell;
}
} // namespace orv

class k9m33mCocoaColorWell : public cocoa::Button
{
public:
    explicit k9m33mCocoaColorWell(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaColorWell"; }

    orv::pui::ColorWell* colorWellWidget() const { return __cw; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setColorWellWidget(orv::pui::ColorWell* colorWell);
    cocoa::Cell* cellClass() const override;
    bool hasFocus() const;

    void mouseDown(cocoa::Event* event) override;
    void mouseDragged(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    unsigned long draggingSessionSourceOperationMask(cocoa::DraggingSession* session,
                                                     long context) override;
    bool ignoreModifierKeysForDraggingSession(cocoa::DraggingSession* session) override;
    unsigned long draggingEntered(cocoa::DraggingInfo* info) override;
    bool prepareForDragOperation(cocoa::DraggingInfo* info) override;
    bool performDragOperation(cocoa::DraggingInfo* info) override;

private:
    // Whether a dropped string looks like colour text.
    bool __dropContentSupported(const std::string& text) const;

    orv::pui::ColorWell* __cw;
};
