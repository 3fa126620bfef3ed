// The runtime services that lean on the host: whether it can open a browser, and the context a
// probe's callback runs in. A plug-in object over the simulated host provides the facade.
#include "aip/plugin/Suite.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/net/InternetPing.h"
#include "core/plugin/Runtime.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv
{
namespace core
{
namespace
{

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class RuntimeWithPluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        record = host.driver().attach("Runtime", quietEntry, "/plugins/Runtime.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Runtime"));
        ASSERT_NE(globals(), nullptr);
    }
    void TearDown() override
    {
        // The shut-down frees what the base made (facade, localizer) and releases the suites.
        plugin->shutdown();
        aip::Suite::releaseAll();
        plugin.reset();
        cocoa::RunLoop::mainRunLoop()->reset();
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
};

TEST_F(RuntimeWithPluginTest, BrowserAvailableIsTheHostsAnswer)
{
    EXPECT_TRUE(browserAvailable());
    host.application().browserAvailable = false;
    EXPECT_FALSE(browserAvailable());
}

// What a probe's callback saw of the host and of the probe.
struct Seen
{
    explicit Seen(host::Host* host) : host(host) {}

    host::Host* host;
    InternetPing* probe = nullptr;
    int calls = 0;
    size_t depth = 0;
    bool onMainThread = false;
    bool reached = false;
    std::string address;
    std::string error;
    void call()
    {
        ++calls;
        depth = host->contexts().depth();
        onMainThread = cocoa::RunLoop::isMainThread();
        reached = probe->reached();
        address = probe->address();
        error = probe->error();
    }
};

// Outside any host message, the probe's callbacks run on the main thread inside a context of
// the plug-in, whichever thread the probe runs on, and the context is popped afterwards.
TEST_F(RuntimeWithPluginTest, ProbeCallbacksRunOnTheMainThreadInsideAPushedContext)
{
    const size_t before = host.contexts().depth();
    for (bool asynchronous : {false, true})
        for (const char* name : {"127.0.0.1", "no-such-host.invalid"})
        {
            SCOPED_TRACE(std::string(name) + (asynchronous ? " async" : " sync"));
            Seen seen{&host};
            const __Callback<Seen> call(&seen, &Seen::call);
            std::unique_ptr<InternetPing> probe(asynchronous ? InternetPing::Async(name, call, call)
                                                             : new InternetPing(name, call, call));
            seen.probe = probe.get();
            ASSERT_EQ(probe->asynchronous(), asynchronous);
            probe->run();
            cocoa::RunLoop::mainRunLoop()->runUntil([&] { return !probe->running(); }, 20.0);
            ASSERT_EQ(seen.calls, 1);
            EXPECT_TRUE(seen.onMainThread);
            EXPECT_EQ(seen.depth, before + 1);
            EXPECT_EQ(host.contexts().depth(), before);
        }
}

// While the user interface pumps events in a nested loop of its own, a probe's callback is put
// off until that loop has ended: the probe's run is over by then, and the callback still reads
// the results of its own run.
TEST_F(RuntimeWithPluginTest, ProbeCallbacksWaitForTheNestedEventLoopToEnd)
{
    pui::Globals* ui = plugin->puiGlobals();
    ASSERT_NE(ui, nullptr);
    const size_t before = host.contexts().depth();
    for (const char* name : {"127.0.0.1", "no-such-host.invalid"})
    {
        SCOPED_TRACE(name);
        Seen seen{&host};
        const __Callback<Seen> call(&seen, &Seen::call);
        InternetPing probe(name, call, call);
        seen.probe = &probe;
        ui->inNestedEventLoop = true;
        probe.run();
        EXPECT_FALSE(probe.running());
        EXPECT_FALSE(cocoa::RunLoop::mainRunLoop()->runUntil([&] { return seen.calls > 0; }, 0.1))
            << "ran inside the nested loop";

        ui->inNestedEventLoop = false;
        ASSERT_TRUE(cocoa::RunLoop::mainRunLoop()->runUntil([&] { return seen.calls > 0; }, 5.0));
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.depth, before + 1);
        const bool reply = std::string(name) == "127.0.0.1";
        EXPECT_EQ(seen.reached, reply) << seen.error;
        EXPECT_EQ(seen.address, reply ? name : "");
        EXPECT_EQ(seen.error.empty(), reply);
        EXPECT_FALSE(probe.reached()) << "the results belong to the callback only";
    }
}

} // namespace
} // namespace core
} // namespace orv
