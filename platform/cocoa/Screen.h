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
    ~Screen() override;
    // The screen with the key window; here always the first screen. Null without screens.
    // Not owned by the caller; valid until the screens are set again.
    static Screen* mainScreen();
    static std::vector<Screen*> screens();
    // Tests: replaces the machine's screens, the first becoming the main screen; every screen
    // has a backing scale factor of 1.
    static void setScreenFrames(const std::vector<CGRect>& frames);
    // The same with a backing scale factor for each screen (as many as frames).
    static void setScreens(const std::vector<CGRect>& frames, const std::vector<double>& scales);
    // Back to the one main screen of 1920 × 1080 points at scale 1.
    static void resetScreens();

    // In points, in the global screen coordinates (origin at the bottom left of the main
    // screen).
    CGRect frame() const { return __frame; }
    // How many pixels a point has on this screen (1 or 2 on the machines the host runs on).
    double backingScaleFactor() const { return __scale; }

private:
    Screen(CGRect frame, double scale);

    CGRect __frame;
    double __scale;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
