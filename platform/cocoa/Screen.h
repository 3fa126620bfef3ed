// The screens of the headless stand-in's machine: by default one main screen of 1920 × 1080
// points at the origin. Tests set other frames, or none at all for a machine without a screen.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"

#include <vector>

namespace cocoa
{

class Screen : public Object
{
public:
    // The screen with the key window; here always the first screen. Null without screens.
    // Not owned by the caller; valid until the screens are set again.
    static Screen* mainScreen();
    static std::vector<Screen*> screens();
    // Tests: replaces the machine's screens, the first becoming the main screen.
    static void setScreenFrames(const std::vector<CGRect>& frames);

    // In points, in the global screen coordinates (origin at the bottom left of the main
    // screen).
    CGRect frame() const { return __frame; }

private:
    explicit Screen(CGRect frame);

    CGRect __frame;
};

} // namespace cocoa
