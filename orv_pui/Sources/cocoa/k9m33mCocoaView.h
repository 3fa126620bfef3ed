// The flipped content view of the framework's windows: the platform widgets' views go into it.
// It paints itself in the host theme's panel background, takes the keyboard focus and the first
// click, brings its window to the front when clicked, and marks its whole subtree for drawing
// when it is marked.
#pragma once

#include "platform/cocoa/View.h"

class k9m33mCocoaView : public cocoa::View
{
public:
    // initWithFrame:
    explicit k9m33mCocoaView(cocoa::NSRect frame);

    const char* className() const override { return "k9m33mCocoaView"; }
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(cocoa::Event* event) override;
    // A container: Tab passes over it to the controls inside.
    bool canBecomeKeyView() const override { return false; }
    void mouseDown(cocoa::Event* event) override;
    // Fills the dirty rectangle with the theme's panel background while the UI plug-in object
    // exists.
    void drawRect(cocoa::NSRect dirtyRect) override;
    void setNeedsDisplay(bool flag) override;

    // Sends setNeedsDisplay with the flag to every view below the view, at any depth.
    static void __setNeedsDisplayRecursive(bool flag, cocoa::View* view);
};
