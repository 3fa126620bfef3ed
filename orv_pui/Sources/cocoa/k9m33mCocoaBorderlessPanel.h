// The Cocoa window of a borderless pop-up panel: borderless, yet it takes the keyboard focus
// and may become the main window.
#pragma once

#include "platform/cocoa/Window.h"

class k9m33mCocoaBorderlessPanel : public cocoa::Window
{
public:
    k9m33mCocoaBorderlessPanel(cocoa::NSRect contentRect, unsigned long styleMask, unsigned long backing,
                               bool defer);
    const char* className() const override { return "k9m33mCocoaBorderlessPanel"; }
    bool canBecomeKeyWindow() const override;
    bool canBecomeMainWindow() const override;
};
