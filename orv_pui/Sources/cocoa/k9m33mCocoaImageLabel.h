// The Cocoa view of an image label: an image view that always paints the theme background
// (lighter under the mouse when the label highlights), shows the rollover image while the mouse
// is over an enabled label that has one, and runs the label's click on every mouse-up.
#pragma once

#include "platform/cocoa/ImageView.h"

namespace orv
{
namespace pui
{
class Label;
}
} // namespace orv

class k9m33mCocoaImageLabel : public cocoa::ImageView
{
public:
    explicit k9m33mCocoaImageLabel(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaImageLabel"; }

    orv::pui::Label* labelWidget() const { return __label; }
    void setLabelWidget(orv::pui::Label* label) { __label = label; }
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }
    bool hasFocus() const;

    bool acceptsFirstMouse(cocoa::Event* event) override;
    void drawRect(cocoa::NSRect dirtyRect) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;
    // Schedules the label's hover help.
    void mouseMoved(cocoa::Event* event) override;

    // A draggable label drags its drag data (or its text) as a string, a copy within the
    // application only; a droppable one takes a string from anywhere but itself.
    void mouseDragged(cocoa::Event* event) override;
    unsigned long draggingSessionSourceOperationMask(cocoa::DraggingSession* session, long context) override;
    bool ignoreModifierKeysForDraggingSession(cocoa::DraggingSession* session) override;
    unsigned long draggingEntered(cocoa::DraggingInfo* info) override;
    bool prepareForDragOperation(cocoa::DraggingInfo* info) override;
    bool performDragOperation(cocoa::DraggingInfo* info) override;

private:
    orv::pui::Label* __label;
    bool __mouseOver;
};
