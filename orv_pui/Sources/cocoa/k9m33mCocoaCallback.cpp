/*
 * Bridges Cocoa actions to a framework callback. While the framework's nested event loop is
 * running, execution is put off and retried every millisecond in the default and modal panel run
 * loop modes. When the loop has ended, the callback runs, either at once or after the configured
 * delay. If a context is wanted, the callback runs between pushContext and popContext on the
 * Illustrator facade.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Globals.h"
#include "platform/cocoa/RunLoop.h"

#include <cmath>

namespace
{

const double repostDelay = 0.001;

const std::vector<cocoa::RunLoopMode>& deferralModes()
{
    // The modal panel mode is included so that deferred calls still fire while a modal panel is
    // running.
    static const std::vector<cocoa::RunLoopMode> modes = {cocoa::DefaultRunLoopMode,
                                                          cocoa::ModalPanelRunLoopMode};
    return modes;
}

} // namespace

k9m33mCocoaCallback::k9m33mCocoaCallback(orv::utils::Callback* callback)
    : q9m33mtCocoaCallback(callback), __delay(false), __delayTime(0.0), __contextualize(true)
{
}

k9m33mCocoaCallback::k9m33mCocoaCallback(orv::utils::Callback* callback, double delay)
    : q9m33mtCocoaCallback(callback), __delay(true), __delayTime(std::fabs(delay)),
      __contextualize(true)
{
}

k9m33mCocoaCallback::~k9m33mCocoaCallback() {}

bool k9m33mCocoaCallback::__inNestedEventLoop()
{
    orv::pui::BasePlugin* plugin = orv::pui::BasePlugin::puiInstance();
    if (plugin == nullptr)
        return false;
    orv::pui::Globals* globals = plugin->puiGlobals();
    return globals != nullptr && globals->inNestedEventLoop;
}

void k9m33mCocoaCallback::__repost(cocoa::Selector selector, cocoa::Object* sender)
{
    cocoa::RunLoop::currentRunLoop()->performSelector(this, selector, sender, repostDelay,
                                                      deferralModes());
}

void k9m33mCocoaCallback::execute(cocoa::Object* sender)
{
    // Inside the framework's own event loop nothing runs yet, and the event is not copied:
    // the action is taken up again once that loop has ended.
    if (__inNestedEventLoop())
    {
        __repost(cocoa::selector(&k9m33mCocoaCallback::execute), sender);
        return;
    }
    q9m33mtCocoaCallback::execute(sender);
}

void k9m33mCocoaCallback::__execute(cocoa::Object* sender)
{
    // Without a delay, the callback runs in this same call. With a delay, it runs after
    // __delayTime seconds through the run loop.
    if (!__delay)
        __executeWithContext(sender);
    else
        cocoa::RunLoop::currentRunLoop()->performSelector(
            this, cocoa::selector(&k9m33mCocoaCallback::__executeWithContext), sender, __delayTime,
            deferralModes());
}

void k9m33mCocoaCallback::__executeWithContext(cocoa::Object* sender)
{
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (facade == nullptr || callback() == nullptr)
        return;
    // The check is repeated here because a delayed call may fire while a nested loop is running.
    if (__inNestedEventLoop())
    {
        __repost(cocoa::selector(&k9m33mCocoaCallback::__executeWithContext), sender);
        return;
    }
    // The flag is read once, so the pop always matches the push that came before the callback.
    const bool contextualized = __contextualize;
    if (contextualized)
        facade->pushContext();
    callback()->execute();
    // The callback may have shut the plug-in down, taking the facade with it.
    if (contextualized)
        if (orv::aip::Illustrator* after = orv::aip::Illustrator::instance())
            after->popContext();
}
