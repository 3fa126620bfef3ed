#include "platform/cocoa/Application.h"

#include "platform/cocoa/Event.h"

#include <atomic>

namespace cocoa
{

namespace
{
std::atomic<double> appKitVersion{2113.0};
} // namespace

Application::Application() : __currentEvent(nullptr) {}

Application::~Application()
{
    releaseAndClear(__currentEvent);
}

Application* Application::sharedApplication()
{
    // One per process, never freed, as the real shared application.
    static Application* application = new Application;
    return application;
}

Event* Application::currentEvent() const
{
    return __currentEvent;
}

void Application::setCurrentEvent(Event* event)
{
    if (event == __currentEvent)
        return;
    retained(event);
    releaseAndClear(__currentEvent);
    __currentEvent = event;
}

double Application::appKitVersionNumber()
{
    return appKitVersion.load();
}

void Application::setAppKitVersionNumber(double version)
{
    appKitVersion.store(version);
}

} // namespace cocoa
