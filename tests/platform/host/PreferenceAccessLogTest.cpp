// The log of the preference suite's calls: it tells a null prefix from the empty one (the
// store does not), and leaves out calls that an injected fault stopped.
#include "HostTestSupport.h"

#include "platform/sdk/AIPreference.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

TEST_F(HostTest, PreferenceCallsAreLoggedWithThePrefixAsPassed)
{
    const AIPreferenceSuite& prefs =
        suite<AIPreferenceSuite>(kAIPreferenceSuite, kAIPreferenceSuiteVersion);
    host.preferences().clearAccesses();

    int32_t value = 0;
    prefs.PutIntegerPreference(nullptr, "strokeUnits", 2);
    prefs.GetIntegerPreference("", "strokeUnits", &value);
    prefs.GetStringPreference("Tool", "name", nullptr, 0);
    host.faults().failFunction(kAIPreferenceSuite, "RemovePreference");
    EXPECT_NE(prefs.RemovePreference(nullptr, "strokeUnits"), kNoErr);

    const std::vector<HostPreferences::Access>& log = host.preferences().accesses();
    ASSERT_EQ(log.size(), 3u) << "the failed removal did not run";
    EXPECT_EQ(log[0].function, "PutIntegerPreference");
    EXPECT_FALSE(log[0].prefixGiven);
    EXPECT_EQ(log[1].function, "GetIntegerPreference");
    EXPECT_TRUE(log[1].prefixGiven);
    EXPECT_EQ(log[1].prefix, "");
    EXPECT_EQ(log[2].function, "GetStringPreference");
    EXPECT_EQ(log[2].prefix, "Tool");
    EXPECT_EQ(log[2].suffix, "name");

    host.preferences().clearAccesses();
    EXPECT_TRUE(host.preferences().accesses().empty());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
