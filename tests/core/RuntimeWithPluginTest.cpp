// The runtime services that lean on the host: whether it can open a browser, and the context a
// probe's callback runs in. A plug-in object over the simulated host provides the facade.
#include "aip/Suite.h"
#include "core/Callback.h"
#include "core/Globals.h"
#include "core/IntPluginSubclass.h"
#include "core/InternetPing.h"
#include "core/Runtime.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <memory>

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

// Outside any host message, the probe's callback still runs inside a context of the plug-in,
// and the context is popped afterwards.
TEST_F(RuntimeWithPluginTest, ProbeCallbacksRunInsideAPushedContext)
{
    struct Seen
    {
        host::Host* host;
        size_t depth = 0;
        int calls = 0;
        void call()
        {
            ++calls;
            depth = host->contexts().depth();
        }
    } seen{&host};
    const size_t before = host.contexts().depth();
    for (const char* name : {"127.0.0.1", "no-such-host.invalid"})
    {
        SCOPED_TRACE(name);
        seen.calls = 0;
        InternetPing probe(name, __Callback<Seen>(&seen, &Seen::call),
                           __Callback<Seen>(&seen, &Seen::call));
        probe.run();
        ASSERT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.depth, before + 1);
        EXPECT_EQ(host.contexts().depth(), before);
    }
}

} // namespace
} // namespace core
} // namespace orv
