// The product's plug-in object in process: the host's stroke and type units as the shell's
// units, from each code the host keeps and from a missing or unknown one; and the shell's
// usage-data timer, which sends the panel's counters only while the person consents.
#include "core/plugin/Plugin.h"
#include "common/measure/Units.h"
#include "common/net/Metrics.h"
#include "common/shell/ShellFixture.h"
#include "kest/Panel.h"
#include "kest/Plugin.h"
#include "support/DispatchHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orv
{
namespace kest
{
namespace
{

class KestPluginTest : public dispatchtest::DispatchHarness
{
protected:
    void SetUp() override
    {
        DispatchHarness::SetUp();
        // Made as the framework's pluginSetup makes it; its life-cycle steps are not run.
        start([] { Plugin::create(core::Plugin::instance()); }, [] { Plugin::destroy(); });
        ASSERT_NE(Plugin::instance(), nullptr);
    }
};

struct UnitsCase
{
    int hostCode;
    common::Units stroke;
    common::Units type;
};

// Type sizes have no picas or centimetres: the host's codes 3 and 4 are points there.
const UnitsCase unitsCases[] = {
    {0, common::Units_Inches, common::Units_Inches},
    {1, common::Units_Millimeters, common::Units_Millimeters},
    {2, common::Units_Points, common::Units_Points},
    {3, common::Units_Picas, common::Units_Points},
    {4, common::Units_Centimeters, common::Units_Points},
    {5, common::Units_Points, common::Units_Points},
    {6, common::Units_Pixels, common::Units_Pixels},
    {7, common::Units_Points, common::Units_Points},
    {-1, common::Units_Points, common::Units_Points},
};

TEST_F(KestPluginTest, HostUnitsBecomeTheShellsUnits)
{
    for (const UnitsCase& c : unitsCases)
    {
        SCOPED_TRACE(c.hostCode);
        host.preferences().setInteger("", "strokeUnits", c.hostCode);
        host.preferences().setInteger("", "text/units", c.hostCode);
        EXPECT_EQ(Plugin::instance()->aiStrokeUnitsPref(), c.stroke);
        EXPECT_EQ(Plugin::instance()->aiTypeUnitsPref(), c.type);
    }
    // The two preferences are read apart.
    host.preferences().setInteger("", "strokeUnits", 1);
    host.preferences().setInteger("", "text/units", 6);
    EXPECT_EQ(Plugin::instance()->aiStrokeUnitsPref(), common::Units_Millimeters);
    EXPECT_EQ(Plugin::instance()->aiTypeUnitsPref(), common::Units_Pixels);
}

TEST_F(KestPluginTest, HostUnitsThatCannotBeReadArePoints)
{
    host.preferences().remove("", "strokeUnits");
    host.preferences().remove("", "text/units");
    EXPECT_EQ(Plugin::instance()->aiStrokeUnitsPref(), common::Units_Points);
    EXPECT_EQ(Plugin::instance()->aiTypeUnitsPref(), common::Units_Points);
    // A preference of another kind is no unit code.
    host.preferences().setReal("", "strokeUnits", 1.0);
    host.preferences().setBoolean("", "text/units", true);
    EXPECT_EQ(Plugin::instance()->aiStrokeUnitsPref(), common::Units_Points);
    EXPECT_EQ(Plugin::instance()->aiTypeUnitsPref(), common::Units_Points);
}

using Endpoint = orvtest::MakerServers::Endpoint;

// The whole product started in process from a plug-ins folder of the host, with the maker's
// servers on the loopback interface.
class KestPluginUsageDataTest : public common::test::ShellTest
{
protected:
    void SetUp() override
    {
        const std::filesystem::path plugins = std::filesystem::path(home.path()) / "plugins";
        std::filesystem::create_directories(plugins / "Kestrin.aip" / "Contents");
        pluginPath = (plugins / "Kestrin.aip").string();
        ShellTest::SetUp();
        host.application().setFolder(1, plugins.string());
    }

    // Starts the product as the framework does, with the consent given and a counter due.
    void startProduct()
    {
        common::test::writeFile(makerFile(), prefsText("\"SendUsageData\": true"));
        common::test::writeFile(metricsFile(), R"({"Kestrin": {"VisToggle": 100}})");
        start([] { Plugin::create(core::Plugin::instance())->startup(); },
              []
              {
                  Plugin::instance()->preShutdown();
                  Plugin::instance()->shutdown();
                  Plugin::destroy();
              });
        ASSERT_TRUE(Plugin::instance()->startupSucceeded());
        Plugin::instance()->postStartup();
        ASSERT_TRUE(Plugin::instance()->postStartupSucceeded());
        ASSERT_NE(Panel::instance(), nullptr);
        ASSERT_TRUE(settle([] { return common::Metrics::instance()->sessionStarted(); }));
    }

    // Another plug-in of the maker changes the shared consent in its file.
    void storeConsent(bool send)
    {
        common::test::writeFile(
            makerFile(), prefsText(std::string("\"SendUsageData\": ") + (send ? "true" : "false")));
    }
};

TEST_F(KestPluginUsageDataTest, TheTimerSendsTheCountersOnlyWithTheConsentOnFile)
{
    startProduct();
    storeConsent(false);
    wait(65);
    pump([] { return false; }, 0.5);
    EXPECT_EQ(servers.count(Endpoint::Event), 0u) << "consent withdrawn: nothing leaves";

    storeConsent(true);
    wait(30);
    EXPECT_TRUE(settle([this] { return servers.count(Endpoint::Event) == 1; }));
}

} // namespace
} // namespace kest
} // namespace orv
