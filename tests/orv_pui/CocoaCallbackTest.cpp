// The Cocoa event bridge: when a control's callback runs (at once, on a later pass, after a
// delay, under a modal loop, after the framework's nested loop), that it runs inside a host
// application context, and what it keeps of the triggering event.
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "core/plugin/IntPluginSubclass.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// What a control's callback saw when it ran.
struct Action
{
    void run()
    {
        ++runs;
        contextDepth.push_back(host::Host::instance()->contexts().depth());
    }
    int runs = 0;
    std::vector<size_t> contextDepth;
};

class CocoaCallbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(true);
        record = host.driver().attach("Bridge", quietEntry, "/plugins/Bridge.aip");
        plugin.reset(new core::__IntPluginSubclass(record->ref(), "Bridge"));
        ASSERT_NE(BasePlugin::puiInstance(), nullptr);
        ASSERT_NE(BasePlugin::puiInstance()->puiGlobals(), nullptr);
    }

    void TearDown() override
    {
        for (k9m33mCocoaCallback* bridge : bridges)
            bridge->release();
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(false);
        dropHostFacade();
        aip::Suite::releaseAll();
        plugin.reset();
    }

    k9m33mCocoaCallback* bridge(bool delayed, double delay = 0.0)
    {
        orv::utils::Callback* callback = new orv::utils::__Callback<Action>(&action, &Action::run);
        bridges.push_back(delayed ? new k9m33mCocoaCallback(callback, delay)
                                  : new k9m33mCocoaCallback(callback));
        return bridges.back();
    }

    void dropHostFacade()
    {
        aip::Globals* globals = plugin->globals();
        delete globals->localizer;
        globals->localizer = nullptr;
        delete globals->illustrator;
        globals->illustrator = nullptr;
    }

    void setNestedLoop(bool nested)
    {
        BasePlugin::puiInstance()->puiGlobals()->inNestedEventLoop = nested;
    }
    static void advance(double seconds, const cocoa::RunLoopMode& mode = cocoa::DefaultRunLoopMode)
    {
        cocoa::RunLoop::advance(seconds, mode);
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<core::__IntPluginSubclass> plugin;
    std::vector<k9m33mCocoaCallback*> bridges;
    Action action;
};

TEST_F(CocoaCallbackTest, WhenTheCallbackRuns)
{
    // A list view's bridge: during the action itself, inside one pushed context.
    bridge(false)->execute(nullptr);
    EXPECT_EQ(action.runs, 1);
    EXPECT_EQ(action.contextDepth, std::vector<size_t>{1});
    EXPECT_TRUE(host.contexts().balanced());

    // A checkbox's: delay 0, still on a later pass.
    bridge(true, 0.0)->execute(nullptr);
    EXPECT_EQ(action.runs, 1);
    advance(0.0001);
    EXPECT_EQ(action.runs, 2);

    // A push button's: a millisecond later (the sign of the delay does not matter).
    k9m33mCocoaCallback* button = bridge(true, -0.001);
    EXPECT_DOUBLE_EQ(button->delayTime(), 0.001);
    button->execute(nullptr);
    advance(0.0005);
    EXPECT_EQ(action.runs, 2);
    advance(0.001);
    EXPECT_EQ(action.runs, 3);
    EXPECT_EQ(action.contextDepth, (std::vector<size_t>{1, 1, 1}));
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(CocoaCallbackTest, DeferredCallbacksAlsoFireUnderAModalLoop)
{
    bridge(true, 0.001)->execute(nullptr);
    advance(0.01, cocoa::ModalPanelRunLoopMode);
    EXPECT_EQ(action.runs, 1);
}

TEST_F(CocoaCallbackTest, DelayCanBeSwitchedOffAndBackOn)
{
    k9m33mCocoaCallback* button = bridge(true, 0.001);
    button->setDelay(false);
    button->execute(nullptr);
    EXPECT_EQ(action.runs, 1) << "with the delay off the callback runs during the action";
    button->setDelay(true);
    EXPECT_DOUBLE_EQ(button->delayTime(), 0.001);
    button->execute(nullptr);
    EXPECT_EQ(action.runs, 1);
    advance(0.002);
    EXPECT_EQ(action.runs, 2);
}

TEST_F(CocoaCallbackTest, NestedLoopHoldsTheCallbackUntilItEnds)
{
    setNestedLoop(true);
    bridge(false)->execute(nullptr);
    bridge(true, 0.0)->execute(nullptr);
    advance(0.05);
    EXPECT_EQ(action.runs, 0);
    setNestedLoop(false);
    advance(0.002);
    EXPECT_EQ(action.runs, 2);
    advance(0.05);
    EXPECT_EQ(action.runs, 2) << "each callback runs once";

    // A deferred callback that falls due while the nested loop runs waits as well.
    bridge(true, 0.001)->execute(nullptr);
    setNestedLoop(true);
    advance(0.01);
    EXPECT_EQ(action.runs, 2);
    setNestedLoop(false);
    advance(0.002);
    EXPECT_EQ(action.runs, 3);
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(CocoaCallbackTest, KeepsACopyOfTheTriggeringEvent)
{
    k9m33mCocoaCallback* target = bridge(false);
    cocoa::Event* doubleClick = new cocoa::Event(cocoa::EventTypeLeftMouseDown, 2);
    cocoa::Application::sharedApplication()->setCurrentEvent(doubleClick);
    target->execute(nullptr);
    cocoa::Application::sharedApplication()->setCurrentEvent(nullptr);
    doubleClick->release();
    ASSERT_NE(target->event(), nullptr);
    EXPECT_NE(target->event(), doubleClick);
    EXPECT_EQ(target->event()->clickCount(), 2);

    // While the nested loop runs the action is only re-posted; the event is not replaced.
    setNestedLoop(true);
    target->execute(nullptr);
    EXPECT_EQ(target->event()->clickCount(), 2);
    setNestedLoop(false);
    advance(0.002);
    EXPECT_EQ(target->event(), nullptr) << "no event was being dispatched when it ran";
}

TEST_F(CocoaCallbackTest, WithoutContextualizingNothingIsPushed)
{
    k9m33mCocoaCallback* target = bridge(false);
    EXPECT_TRUE(target->contextualize());
    target->setContextualize(false);
    target->execute(nullptr);
    EXPECT_EQ(action.contextDepth, std::vector<size_t>{0});
}

TEST_F(CocoaCallbackTest, NothingRunsWithoutTheHostFacade)
{
    k9m33mCocoaCallback* delayed = bridge(true, 0.001);
    delayed->execute(nullptr);
    dropHostFacade();
    bridge(false)->execute(nullptr);
    advance(0.01);
    EXPECT_EQ(action.runs, 0);
}

} // namespace
} // namespace pui
} // namespace orv
