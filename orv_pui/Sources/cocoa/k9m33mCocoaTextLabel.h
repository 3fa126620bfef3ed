// The Cocoa view of a text label: a non-editable text field that paints the label's frame
// shape and its hover highlight, takes the label's text colour on every draw, and runs the
// label's click on every mouse-up.
#pragma once

#include "platform/cocoa/TextField.h"

namespace orv
{
namespace pui
{
class Label;
}
} // namespace orv

class k9m33mCocoaTextLabel : public cocoa::TextField
{
public:
    explicit k9m33mCocoaTextLabel(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaTextLabel"; }

    orv::pui::Label* labelWidget() const { return __label; }
    void setLabelWidget(orv::pui::Label* label) { __label = label; }
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool over) { __mouseOver = over; }
    bool hasFocus() const;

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
