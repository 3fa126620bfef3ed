// The Cocoa view of the framework's custom widget: a flipped control that hands every mouse
// event to the widget's mouse tracking (either button; a left press first takes the keyboard
// focus when the widget focuses on click, a right press always), runs the widget's drawing
// pass when asked to draw, drags a draggable widget's string and takes strings dropped on a
// droppable one, reporting the hover point while a drag rests over it.
#pragma once

#include "platform/cocoa/Control.h"

namespace orv
{
namespace pui
{
class CustomWidget;
}
} // namespace orv

class k9m33mCocoaCustomControl : public cocoa::Control
{
public:
    explicit k9m33mCocoaCustomControl(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaCustomControl"; }
    bool isFlipped() const override { return true; }

    orv::pui::CustomWidget* customWidget() const { return __cw; }
    void setCustomWidget(orv::pui::CustomWidget* widget) { __cw = widget; }
    bool hasFocus() const;

    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(cocoa::Event* event) override;
    void mouseDown(cocoa::Event* event) override;
    void mouseDragged(cocoa::Event* event) override;
    void mouseUp(cocoa::Event* event) override;
    void rightMouseDown(cocoa::Event* event) override;
    void rightMouseDragged(cocoa::Event* event) override;
    void rightMouseUp(cocoa::Event* event) override;
    void mouseEntered(cocoa::Event* event) override;
    void mouseMoved(cocoa::Event* event) override;
    void mouseExited(cocoa::Event* event) override;
    void drawRect(cocoa::NSRect dirtyRect) override;

    unsigned long draggingSessionSourceOperationMask(cocoa::DraggingSession* session,
                                                     long context) override;
    bool ignoreModifierKeysForDraggingSession(cocoa::DraggingSession* session) override;
    unsigned long draggingEntered(cocoa::DraggingInfo* info) override;
    unsigned long draggingUpdated(cocoa::DraggingInfo* info) override;
    bool prepareForDragOperation(cocoa::DraggingInfo* info) override;
    bool performDragOperation(cocoa::DraggingInfo* info) override;

private:
    void __press(cocoa::Event* event, bool focus);
    void __move(cocoa::Event* event);
    void __release(cocoa::Event* event);

    orv::pui::CustomWidget* __cw;
};
