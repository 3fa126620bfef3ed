// The base of the framework's button-like Cocoa views: a click brings the window to the front
// with the button as its keyboard focus, and nothing is drawn without the UI plug-in object or
// while the button or one of its ancestors is hidden.
#pragma once

#include "platform/cocoa/Button.h"

class k9m33mCocoaButtonBase : public cocoa::Button
{
public:
    explicit k9m33mCocoaButtonBase(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaButtonBase"; }

    // NSButton's tracking (which may send the action), then key window and first responder.
    void mouseDown(cocoa::Event* event) override;
    bool hasFocus() const;
    void drawRect(cocoa::NSRect dirtyRect) override;
};
