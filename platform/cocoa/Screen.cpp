/*
 * Keeps the process's screens in one list behind one mutex. screens() fills the list on first use
 * with a single 1920 × 1080 screen at scale 1. mainScreen() takes the front of the list.
 * setScreens releases the old screens and makes new ones, and setScreenFrames and resetScreens
 * both go through it. Screens are always made inside an OwnerScope with a null owner.
 */
#include "platform/cocoa/Screen.h"

#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <mutex>

namespace cocoa
{

namespace
{

std::mutex screensMutex;

std::vector<Screen*>& machineScreens()
{
    // Allocated on the heap and never deleted, so the list is not destroyed along with the other
    // statics.
    static std::vector<Screen*>* screens = nullptr;
    if (screens == nullptr)
        screens = new std::vector<Screen*>;
    return *screens;
}

// Set by the first screens() call or by any setScreens; after that, screens() no longer makes the
// default screen, so an empty list set by a test stays empty.
bool screensMade = false;

} // namespace

void Screen::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Screen, __frame, __scale);
}

Screen::Screen(CGRect frame, double scale) : __frame(frame), __scale(scale) {}

std::vector<Screen*> Screen::screens()
{
    std::lock_guard<std::mutex> lock(screensMutex);
    if (!screensMade)
    {
        // The machine's, whoever asks first.
        OwnerScope frameworks(nullptr);
        machineScreens().push_back(new Screen(CGRectMake(0, 0, 1920, 1080), 1.0));
        screensMade = true;
    }
    return machineScreens();
}

Screen* Screen::mainScreen()
{
    // screens() returns a copy taken under the lock; its pointers stay valid until the next
    // setScreens releases them.
    std::vector<Screen*> all = screens();
    return all.empty() ? nullptr : all.front();
}

void Screen::setScreenFrames(const std::vector<CGRect>& frames)
{
    setScreens(frames, std::vector<double>(frames.size(), 1.0));
}

void Screen::resetScreens()
{
    setScreens({CGRectMake(0, 0, 1920, 1080)}, {1.0});
}

void Screen::setScreens(const std::vector<CGRect>& frames, const std::vector<double>& scales)
{
    std::lock_guard<std::mutex> lock(screensMutex);
    // The old screens are released before the list is cleared, so pointers handed out earlier stop
    // being valid here.
    for (Screen* screen : machineScreens())
        screen->release();
    machineScreens().clear();
    // The machine's, whoever sets them.
    OwnerScope frameworks(nullptr);
    for (size_t i = 0; i < frames.size(); ++i)
        machineScreens().push_back(new Screen(frames[i], i < scales.size() ? scales[i] : 1.0));
    screensMade = true;
}

Screen::~Screen() = default;

} // namespace cocoa
