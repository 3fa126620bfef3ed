// The content view of borderless pop-up panels: a k9m33mCocoaView with a frame line, black in
// a dark host theme and dark grey in a light one.
#pragma once

#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"

class k9m33mCocoaViewBordered : public k9m33mCocoaView
{
public:
    explicit k9m33mCocoaViewBordered(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaViewBordered"; }
    void drawRect(cocoa::NSRect dirtyRect) override;
};
