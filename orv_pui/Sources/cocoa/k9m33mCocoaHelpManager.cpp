/*
 * Hover help built on the system context-help tag. scheduleFor makes a request record and queues
 * show: one second ahead on the current run loop, after cancelling an equal pending request.
 * cancelFor hides the help and cancels that request. show: puts up the tag at the mouse and
 * installs a local left-click monitor; a click that hits the record's view queues fakeClick:,
 * which ends the help state and sends the control's action. hide closes the tag with a posted
 * click far off screen. The visible flag and the monitor are state shared by these steps.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"

#include "orv_pui/Sources/Globals.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <memory>

k9m33mCocoaHelpManagerData::k9m33mCocoaHelpManagerData() : __widget(nullptr) {}

k9m33mCocoaHelpManagerData::~k9m33mCocoaHelpManagerData()
{
    cocoa::releaseAndClear(__widget);
}

void k9m33mCocoaHelpManagerData::setWidget(cocoa::View* widget)
{
    // Retains the new view before releasing the old one, so setting the same view again cannot
    // free it in between.
    cocoa::retained(widget);
    cocoa::releaseAndClear(__widget);
    __widget = widget;
}

bool k9m33mCocoaHelpManagerData::isEqual(const cocoa::Object* other) const
{
    const auto* data = dynamic_cast<const k9m33mCocoaHelpManagerData*>(other);
    // Compares the view pointer and the text; the run loop matches the argument of a pending
    // request by isEqual:, which is how cancelPerformRequests finds an earlier record made for the
    // same view and text.
    return data != nullptr && data->__widget == __widget && data->__str == __str;
}

k9m33mCocoaHelpManager* k9m33mCocoaHelpManager::shared()
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (globals == nullptr)
        return nullptr;
    // Made lazily and kept in the globals, so every caller shares one manager for as long as the
    // globals live.
    if (globals->helpManager == nullptr)
        globals->helpManager = new k9m33mCocoaHelpManager;
    return globals->helpManager;
}

k9m33mCocoaHelpManager::k9m33mCocoaHelpManager() : __visible(false), __mouseMonitor(nullptr) {}

k9m33mCocoaHelpManager::~k9m33mCocoaHelpManager()
{
    __removeMonitor();
}

void k9m33mCocoaHelpManager::__removeMonitor()
{
    if (__mouseMonitor != nullptr)
    {
        cocoa::Application::sharedApplication()->removeMonitor(__mouseMonitor);
        __mouseMonitor = nullptr;
    }
}

void k9m33mCocoaHelpManager::show(cocoa::Object* argument)
{
    auto* data = dynamic_cast<k9m33mCocoaHelpManagerData*>(argument);
    // A second show: while the tag is up is ignored, as is an argument that is not a request
    // record.
    if (data == nullptr || __visible)
        return;
    __visible = true;
    if (__mouseMonitor == nullptr)
    {
        data->retain();
        // The monitor keeps the record for as long as it is installed.
        struct Held
        {
            k9m33mCocoaHelpManagerData* data;
            ~Held() { data->release(); }
        };
        // Every copy of the block shares the holder, so the record is released once when the last
        // copy is destroyed, after the monitor has been removed.
        std::shared_ptr<Held> held(new Held{data});
        __mouseMonitor = cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
            cocoa::EventMaskLeftMouseDown, [held](cocoa::Event* event) -> cocoa::Event* {
                cocoa::View* widget = held->data->widget();
                cocoa::Window* window = widget != nullptr ? widget->window() : nullptr;
                // Matches only a click in the view's own window whose hit-test lands on the view
                // itself, not on a subview.
                if (window != nullptr && event->window() == window && window->contentView() != nullptr &&
                    window->contentView()->hitTest(event->locationInWindow()) == widget)
                    if (k9m33mCocoaHelpManager* manager = k9m33mCocoaHelpManager::shared())
                        cocoa::RunLoop::currentRunLoop()->performSelector(
                            manager, cocoa::selector(&k9m33mCocoaHelpManager::fakeClick), widget,
                            0.001);
                return event;
            });
    }
    cocoa::HelpManager* help = cocoa::HelpManager::sharedHelpManager();
    // The text is tied to this object only long enough to show the tag at the mouse; the tag stays
    // up after the association is removed.
    help->setContextHelp(data->str(), this);
    help->showContextHelpForObject(this, cocoa::Event::mouseLocation());
    help->removeContextHelpForObject(this);
}

void k9m33mCocoaHelpManager::hide()
{
    if (!__visible)
        return;
    __visible = false;
    __removeMonitor();
    // A click far outside every window closes the tag.
    cocoa::Application* app = cocoa::Application::sharedApplication();
    // A point far outside every screen, so the posted press and release hit no window.
    const cocoa::NSPoint far = cocoa::NSMakePoint(-1000000, -1000000);
    app->postEvent(cocoa::Event::mouseEvent(cocoa::EventTypeLeftMouseDown, far, 0, 0, 0, 1), false);
    app->postEvent(cocoa::Event::mouseEvent(cocoa::EventTypeLeftMouseUp, far, 0, 0, 0, 1), false);
}

void k9m33mCocoaHelpManager::fakeClick(cocoa::Object* view)
{
    // Clears the help state and the monitor before sending the action, and only sends it when the
    // control has both a target and an action.
    __visible = false;
    __removeMonitor();
    auto* control = dynamic_cast<cocoa::Control*>(view);
    if (control != nullptr && control->target() != nullptr && control->action() != nullptr)
        control->sendAction(control->action(), control->target());
}

namespace
{
k9m33mCocoaHelpManagerData* requestFor(cocoa::View* view, const std::string& text)
{
    k9m33mCocoaHelpManagerData* data = new k9m33mCocoaHelpManagerData;
    data->setWidget(view);
    data->setStr(text);
    return data;
}
} // namespace

void k9m33mCocoaHelpManager::scheduleFor(cocoa::View* view, const std::string& text)
{
    k9m33mCocoaHelpManager* manager = shared();
    if (manager == nullptr || text.empty() || manager->visible())
        return;
    k9m33mCocoaHelpManagerData* data = requestFor(view, text);
    cocoa::RunLoop* loop = cocoa::RunLoop::currentRunLoop();
    // Cancelling first leaves at most one pending show: per view and text, so every mouse move
    // pushes the tag back a full second.
    loop->cancelPerformRequests(manager, cocoa::selector(&k9m33mCocoaHelpManager::show), data);
    loop->performSelector(manager, cocoa::selector(&k9m33mCocoaHelpManager::show), data, 1.0);
    // The run loop keeps its own reference to the record while the request is pending, so the
    // reference from requestFor is dropped here.
    data->release();
}

void k9m33mCocoaHelpManager::cancelFor(cocoa::View* view, const std::string& text)
{
    k9m33mCocoaHelpManager* manager = shared();
    if (manager == nullptr)
        return;
    // Hides the tag that shows, whichever control's request put it up.
    if (manager->visible())
        manager->hide();
    k9m33mCocoaHelpManagerData* data = requestFor(view, text);
    cocoa::RunLoop::currentRunLoop()->cancelPerformRequests(
        manager, cocoa::selector(&k9m33mCocoaHelpManager::show), data);
    data->release();
}
