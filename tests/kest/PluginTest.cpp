// The product's plug-in object in process: the host's stroke and type units as the shell's
// units, from each code the host keeps and from a missing or unknown one.
#include "core/plugin/Plugin.h"
#include "common/measure/Units.h"
#include "kest/Plugin.h"
#include "support/DispatchHarness.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace kest
} // namespace orv
