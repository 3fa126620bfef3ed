// The host-side dispatcher of a started base: its notifier registry with the automatic
// document and layer subscriptions, the timer route, the pair callbacks with their record
// copies, and the notification filters.
#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/dispatch/Notifier.h"
#include "aip/plugin/Suite.h"
#include "aip/dispatch/Timer.h"
#include "core/Core.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Notifiers.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AITimer.h"
#include "utils/Callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv
{
namespace aip
{
namespace
{

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class Counter
{
public:
    void run() { ++runs; }
    int runs = 0;
};

class HostDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = host.driver().attach("My Plugin", quietEntry, "/plugins/My Plugin.aip");
        base = new BasePlugin(plugin->ref(), "Kestrin");
        ASSERT_EQ(base->startup(), 0);
        router = base->dispatcher();
    }

    void TearDown() override
    {
        base->shutdown();
        Suite::releaseAll();
        delete base;
    }

    utils::Callback* counting(Counter& counter)
    {
        return new utils::__Callback<Counter>(&counter, &Counter::run);
    }

    int notify(Notifier* n, const char* type)
    {
        AINotifierMessage message = {};
        message.notifier = n != nullptr ? n->notifierHandle() : nullptr;
        message.type = type;
        return router->message("AI Notifier", "AI Notify", &message);
    }

    bool activeAtHost(const std::string& name)
    {
        host::NotifierRecord* record = host.notifiers().byName(name);
        return record != nullptr && record->active;
    }

    host::Host host;
    host::PluginRecord* plugin = nullptr;
    BasePlugin* base = nullptr;
    Dispatcher* router = nullptr;
};

TEST_F(HostDispatcherTest, AutomaticDocumentSubscriptionComesBackWhenItsReplacementLeaves)
{
    const std::string automatic = __docChangedNotifierID + "My_Plugin.aip";
    ASSERT_NE(router->notifierByName(automatic), nullptr);

    Counter counter;
    router->registerNotifier(
        new Notifier("Mine", "AI Document Changed Notifier", counting(counter)));
    EXPECT_EQ(router->notifierByType("AI Document Changed Notifier")->name(), "Mine");
    EXPECT_EQ(router->notifierByName(automatic), nullptr);
    // Switched off, so that it cannot swallow a change before the new one sees it.
    EXPECT_FALSE(activeAtHost(automatic));

    delete router->unregisterNotifierByName("Mine");
    Notifier* back = router->notifierByName(automatic);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->callback(), nullptr);
    EXPECT_FALSE(activeAtHost("Mine"));

    // The application's own notifications stay registered whatever is asked.
    EXPECT_EQ(router->unregisterNotifierByType("AI Application Started Notifier"), nullptr);
    EXPECT_EQ(router->unregisterNotifierByName(__appStartedNotifierID + "My_Plugin.aip"), nullptr);
    EXPECT_NE(router->notifierByName(__appStartedNotifierID + "My_Plugin.aip"), nullptr);
}

TEST_F(HostDispatcherTest, NotificationFilters)
{
    Counter closed, changed, layer;
    Notifier* closedNotifier =
        new Notifier("Closed", "AI Document Closed Notifier", counting(closed));
    Notifier* changedNotifier =
        new Notifier("Changed", "AI Document Changed Notifier", counting(changed));
    Notifier* layerNotifier = new Notifier("Layer", "AI Current Layer Notifier", counting(layer));
    router->registerNotifier(closedNotifier);
    router->registerNotifier(changedNotifier);
    router->registerNotifier(layerNotifier);

    // No document: the closed notification passes, the changed one is dropped (0).
    EXPECT_EQ(notify(closedNotifier, "AI Document Closed Notifier"), 0);
    EXPECT_EQ(notify(changedNotifier, "AI Document Changed Notifier"), 0);
    EXPECT_EQ(closed.runs, 1);
    EXPECT_EQ(changed.runs, 0);
    EXPECT_EQ(router->lastNotifierData()->type, "AI Document Changed Notifier");

    // Without a document there is no current layer: nothing passes.
    EXPECT_EQ(notify(layerNotifier, "AI Current Layer Notifier"), 0);
    EXPECT_EQ(layer.runs, 0);

    host.documents().create("A");
    EXPECT_EQ(notify(changedNotifier, "AI Document Changed Notifier"), 0);
    EXPECT_EQ(notify(changedNotifier, "AI Document Changed Notifier"), 0);
    EXPECT_EQ(changed.runs, 1);
    // The new document's layer is new once.
    EXPECT_EQ(notify(layerNotifier, "AI Current Layer Notifier"), 0);
    EXPECT_EQ(notify(layerNotifier, "AI Current Layer Notifier"), 0);
    EXPECT_EQ(layer.runs, 1);
    // A handle nobody registered.
    EXPECT_EQ(notify(nullptr, "AI Document Closed Notifier"), 1);
}

TEST_F(HostDispatcherTest, TimerRoute)
{
    Counter counter;
    Timer* timer = new Timer("Tick", 0.5, counting(counter));
    router->registerTimer(timer);
    AITimerMessage message = {};
    message.timer = timer->timerHandle();

    EXPECT_EQ(router->message("AI Timer", "AI Go", nullptr), 0);
    EXPECT_EQ(router->message("AI Timer", "AI Go", &message), 0);
    EXPECT_EQ(counter.runs, 1);
    timer->setActive(false);
    EXPECT_EQ(router->message("AI Timer", "AI Go", &message), 1);
    EXPECT_EQ(counter.runs, 1);
    message.timer = nullptr;
    EXPECT_EQ(router->message("AI Timer", "AI Go", &message), 1);

    // A second timer of the same name takes the place of the first, which leaves the registry
    // and stays its owner's to delete.
    Timer* again = new Timer("Tick", 1.0, nullptr);
    router->registerTimer(again);
    EXPECT_EQ(router->timer("Tick"), again);
    EXPECT_EQ(router->takeTimer(timer), nullptr);
    delete timer;
}

// Changes the menu item of the dispatcher's copy while it runs.
class Rewriter
{
public:
    void run()
    {
        seen = router->lastMessage()->data;
        if (seen != nullptr)
            static_cast<AIMenuMessage*>(seen)->menuItem = replacement;
    }
    Dispatcher* router = nullptr;
    void* seen = nullptr;
    AIMenuItemHandle replacement = nullptr;
};

TEST_F(HostDispatcherTest, PairCallbacksWithRecordCopies)
{
    Rewriter rewriter;
    rewriter.router = router;
    rewriter.replacement = reinterpret_cast<AIMenuItemHandle>(0x1234);
    router->registerMessageCallback("AI Menu", "AI Custom",
                                    new utils::__Callback<Rewriter>(&rewriter, &Rewriter::run));
    AIMenuMessage menu = {};
    EXPECT_EQ(router->message("AI Menu", "AI Custom", &menu), 0);
    ASSERT_NE(rewriter.seen, nullptr);
    EXPECT_EQ(menu.menuItem, rewriter.replacement) << "the copy is written back";

    // A caller without a copy table: the callback runs on no copy.
    router->registerMessageCallback("AI Live Effect", "AI Live Effect Unknown",
                                    new utils::__Callback<Rewriter>(&rewriter, &Rewriter::run));
    EXPECT_EQ(router->message("AI Live Effect", "AI Live Effect Unknown", &menu), 0);
    EXPECT_EQ(rewriter.seen, nullptr);
    // A null record still reaches the callback.
    EXPECT_EQ(router->message("AI Live Effect", "AI Live Effect Unknown", nullptr), 0);

    // Notifications never take the callback route.
    Counter counter;
    router->registerMessageCallback("AI Notifier", "AI Notify", counting(counter));
    AINotifierMessage note = {};
    note.type = "AI Document Closed Notifier";
    EXPECT_EQ(router->message("AI Notifier", "AI Notify", &note), 1);
    EXPECT_EQ(counter.runs, 0);
    EXPECT_EQ(router->message("ORV Other", "Nothing", nullptr), 1);

    delete router->unregisterMessageCallback("AI Menu", "AI Custom");
    EXPECT_EQ(router->message("AI Menu", "AI Custom", &menu), 1);
}

} // namespace
} // namespace aip
} // namespace orv
