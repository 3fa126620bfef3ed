#include "platform/cocoa/Screen.h"

#include <mutex>

namespace cocoa
{

namespace
{

std::mutex screensMutex;

std::vector<Screen*>& machineScreens()
{
    static std::vector<Screen*>* screens = nullptr;
    if (screens == nullptr)
        screens = new std::vector<Screen*>;
    return *screens;
}

bool screensMade = false;

} // namespace

Screen::Screen(CGRect frame) : __frame(frame) {}

std::vector<Screen*> Screen::screens()
{
    std::lock_guard<std::mutex> lock(screensMutex);
    if (!screensMade)
    {
        machineScreens().push_back(new Screen(CGRectMake(0, 0, 1920, 1080)));
        screensMade = true;
    }
    return machineScreens();
}

Screen* Screen::mainScreen()
{
    std::vector<Screen*> all = screens();
    return all.empty() ? nullptr : all.front();
}

void Screen::setScreenFrames(const std::vector<CGRect>& frames)
{
    std::lock_guard<std::mutex> lock(screensMutex);
    for (Screen* screen : machineScreens())
        screen->release();
    machineScreens().clear();
    for (const CGRect& frame : frames)
        machineScreens().push_back(new Screen(frame));
    screensMade = true;
}

} // namespace cocoa
