// The host-side plug-in base: what its construction takes from the host, the instance it
// registers, its identity as the host knows it, and its logging streams.
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/cocoa/Bundle.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace aip
{
namespace
{

// Tests BasePlugin construction against a simulated host. SetUp attaches a plug-in record whose
// entry does nothing, and each test builds bases through make, which keeps them in bases. TearDown
// deletes those bases newest first, releasing every held suite just before the registered instance
// goes. It then restores sSPBasic and clears the menu suite global, so the next SetUp's check that
// the access suite is unset holds. The first test swaps in a copy of the host's basic suite whose
// AcquireSuite logs each request before forwarding it, which exposes the order in which
// construction acquires suites.
std::vector<std::string> gAcquired;
SPBasicSuite* gHostBasic = nullptr;
SPBasicSuite gRecording;

// Logs the suite name, a space and the version, e.g. "SP Access Suite 3", then forwards to the
// host's AcquireSuite so the base still receives working suites; gHostBasic must be set before the
// first call.
SPErr recordAcquire(const char* name, int32_t version, const void** suite)
{
    gAcquired.push_back(std::string(name) + " " + std::to_string(version));
    return gHostBasic->AcquireSuite(name, version, suite);
}

// Entry point handed to attach; it returns 0 for every call and ignores its arguments.
SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class BasePluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = host.driver().attach("My Plugin", quietEntry, "/plugins/My Plugin.aip");
        // Construction skips suites that are already held, so a global left set by an earlier test
        // would make results depend on test order.
        ASSERT_EQ(__orvplugin_sSPAccess, nullptr) << "an earlier test kept its suites";
    }

    void TearDown() override
    {
        // Bases are deleted newest first, and a test that deletes a base itself pops it first so
        // it is not deleted twice here.
        while (!bases.empty())
        {
            BasePlugin* last = bases.back();
            bases.pop_back();
            // Suites are released just before the instance base is deleted, the same order the
            // second test follows by hand.
            if (BasePlugin::instance() == last)
                Suite::releaseAll();
            delete last;
        }
        // The first test points sSPBasic at gRecording, so it is reset to the host's own suite
        // before the next test.
        sSPBasic = host.basicSuite();
        __orvplugin_sAIMenu = nullptr;
    }

    BasePlugin* make(host::PluginRecord* record, const std::string& name = "Kestrin")
    {
        // The base is owned by bases from here until TearDown, or until a test pops it and deletes
        // it itself.
        bases.push_back(new BasePlugin(record->ref(), name));
        return bases.back();
    }

    host::Host host;
    host::PluginRecord* plugin = nullptr;
    std::vector<BasePlugin*> bases;
    // Streams outlive the bases, which log into them when they are destroyed.
    std::ostringstream a, b;
};

TEST_F(BasePluginTest, ConstructionAcquiresTheBaseSuitesInOrderUnlessAlreadyHeld)
{
    gHostBasic = host.basicSuite();
    // Copies the whole host suite and replaces only AcquireSuite, so every other basic call still
    // reaches the host unchanged.
    gRecording = *gHostBasic;
    gRecording.AcquireSuite = recordAcquire;
    sSPBasic = &gRecording;
    gAcquired.clear();

    // A suite someone else already holds is left alone.
    const AIMenuSuite* held =
        static_cast<const AIMenuSuite*>(host.suites().table(kAIMenuSuite, kAIMenuSuiteVersion));
    // Marks the menu suite as already held, so construction must neither replace it nor count a
    // reference to it.
    __orvplugin_sAIMenu = held;
    BasePlugin* base = make(plugin);
    EXPECT_EQ(__orvplugin_sAIMenu, held);
    __orvplugin_sAIMenu = nullptr;

    const std::vector<std::string> expected = {
        "SP Access Suite 3",           "SP Blocks Suite 2",         "SP Plug-ins Suite 5",
        "SP Suites Suite 2",           "AI Cursor Snap Suite 1016", "AI Data Filter Suite 1008",
        "AI Document View Suite 1014", "AI Folders Suite 1005",     "AI Plugin Suite 1005",
        "AI Undo Suite 1009",          "AI User Suite 1016",        "AI Unicode String Suite 1008",
        "AI File Path Suite 1006"};
    // Only a prefix is compared, because construction may acquire further suites after these
    // thirteen.
    ASSERT_GE(gAcquired.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(gAcquired.begin(), gAcquired.begin() + expected.size()),
              expected);

    EXPECT_NE(__orvplugin_sSPAccess, nullptr);
    EXPECT_NE(__orvplugin_sAIFilePath, nullptr);
    EXPECT_FALSE(base->globals()->refMaps.suiteRefCounts.contains(
        Globals::SuiteKey(kAIMenuSuite, kAIMenuSuiteVersion)));

    EXPECT_TRUE(base->toolsSnapToArt() && base->toolsSnapToArtBounds() &&
                base->toolsSnapToArtboard() && base->toolsSnapToGrids());
    EXPECT_EQ(base->pluginRef(), plugin->ref());
    EXPECT_EQ(base->pluginName(), "Kestrin");
    EXPECT_FALSE(base->startingUp() || base->hasStartedUp() || base->hasShutdown());
    EXPECT_EQ(base->currentTool(), nullptr);
    EXPECT_EQ(base->preferences(), nullptr);
}

TEST_F(BasePluginTest, TheFirstBaseStaysTheInstanceWhateverHappensToALaterOne)
{
    BasePlugin* first = make(plugin);
    host::PluginRecord* other = host.driver().attach("Other", quietEntry, "/plugins/Other.aip");
    BasePlugin* second = make(other);
    EXPECT_EQ(BasePlugin::instance(), first);
    EXPECT_NE(second->globals(), nullptr);
    EXPECT_NE(second->globals(), first->globals());

    // The second base found the suites held already and counted nothing of its own.
    EXPECT_TRUE(second->globals()->suites.empty());

    // Popped from bases before the delete so TearDown does not delete it again.
    bases.pop_back();
    delete second;
    EXPECT_EQ(BasePlugin::instance(), first);
    EXPECT_NE(first->globals(), nullptr);

    std::ostringstream log;
    // Registered just before destruction so the destructor's messages land in log, which outlives
    // first.
    first->setLoggingStream("StartupLog", &log);
    Suite::releaseAll();
    bases.pop_back();
    delete first;
    EXPECT_EQ(BasePlugin::instance(), nullptr);
    EXPECT_EQ(log.str(), "Cleaning up globals\nSetting base plugin instance to NULL\n");
}

TEST_F(BasePluginTest, TheFirstStreamRegisteredUnderANameStays)
{
    BasePlugin* base = make(plugin);
    EXPECT_EQ(base->loggingStream("StartupLog"), nullptr);

    // The second registration under the same name is ignored, while a new name such as "Other" is
    // accepted.
    base->setLoggingStream("StartupLog", &a);
    base->setLoggingStream("StartupLog", &b);
    base->setLoggingStream("Other", &b);
    EXPECT_EQ(base->loggingStream("StartupLog"), &a);
    EXPECT_EQ(base->loggingStream("Other"), &b);
    // Names are matched case-sensitively.
    EXPECT_EQ(base->loggingStream("startuplog"), nullptr);
}

TEST_F(BasePluginTest, IdentityComesFromTheHost)
{
    BasePlugin* base = make(plugin);
    EXPECT_EQ(base->pluginFilePath(), "/plugins/My Plugin.aip");
    EXPECT_EQ(base->pluginFileName(), "My Plugin.aip");
    EXPECT_FALSE(base->pluginFileOnNetwork());

    base->setPluginName("Kestrin \xE3\x83\x86");
    EXPECT_EQ(base->pluginName(), "Kestrin \xE3\x83\x86");
    EXPECT_EQ(plugin->name(), "Kestrin \xE3\x83\x86");

    plugin->options = 6;
    EXPECT_EQ(base->options(), 6);
    base->setOptions(0x21);
    EXPECT_EQ(plugin->options, 0x21);
    host.faults().failFunction(kAIPluginSuite, "GetPluginOptions");
    EXPECT_EQ(base->options(), 0);

    const int64_t undos = host.application().undoCount;
    base->undo();
    EXPECT_EQ(host.application().undoCount, undos + 1);
}

TEST_F(BasePluginTest, ThePlatformBundleIsTheFolderAtThePluginsPath)
{
    cocoa::AutoreleasePool pool;
    BasePlugin* base = make(plugin);
    EXPECT_EQ(base->platformPlugin(), nullptr) << "no folder at /plugins/My Plugin.aip";

    char folder[] = "/tmp/aipbase-bundle-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    host::PluginRecord* real = host.driver().attach("Real", quietEntry, folder);
    cocoa::Bundle* bundle = make(real)->platformPlugin();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundlePath(), folder);
    rmdir(folder);
}

TEST_F(BasePluginTest, ABundleOnANetworkVolumeIsReportedSo)
{
    host::PluginRecord* remote =
        host.driver().attach("Remote", quietEntry, "/Network/Plugins/Remote.aip");
    BasePlugin* base = make(remote);
    EXPECT_TRUE(base->pluginFileOnNetwork());
    EXPECT_EQ(base->pluginFileName(), "Remote.aip");
}

} // namespace
} // namespace aip
} // namespace orv
