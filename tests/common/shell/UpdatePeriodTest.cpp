// The update periods and the entry keys that store them in the preferences.
#include "common/shell/UpdatePeriod.h"

#include <gtest/gtest.h>

namespace orv
{
namespace common
{
namespace
{

// Each period is checked both ways, so a period must give its key and that key must give the same
// period back; a mapping that changed only one direction fails here.
TEST(UpdatePeriod, EachPeriodHasOneExactKey)
{
    const std::pair<UpdatePeriod, const char*> keys[] = {{UpdatePeriodAtLaunch, "UpdateAtLaunch"},
                                                         {UpdatePeriodDaily, "UpdateDaily"},
                                                         {UpdatePeriodWeekly, "UpdateWeekly"},
                                                         {UpdatePeriodMonthly, "UpdateMonthly"}};
    for (const auto& entry : keys)
    {
        EXPECT_EQ(updatePeriodToEntryKey(entry.first), entry.second);
        EXPECT_EQ(entryKeyToUpdatePeriod(entry.second), entry.first);
    }
}

// Any value outside the four periods gives an empty key. The key lookup is exact, so a case
// change, a leading or trailing space, a suffix or a bare "Daily" all give UpdatePeriodUnknown.
TEST(UpdatePeriod, AnythingElseHasNoKeyOrPeriod)
{
    for (int value : {0, 15, 50, -10})
        EXPECT_EQ(updatePeriodToEntryKey(static_cast<UpdatePeriod>(value)), "") << value;
    for (const char* text : {"updatedaily", "UpdateDaily ", " UpdateDaily", "", "Daily",
                             "UpdateDailyX", "UPDATEWEEKLY"})
        EXPECT_EQ(entryKeyToUpdatePeriod(text), UpdatePeriodUnknown) << "\"" << text << "\"";
}

} // namespace
} // namespace common
} // namespace orv
