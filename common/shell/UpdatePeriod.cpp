/*
 * Converts between update periods and their entry keys. Both directions scan the same four-row
 * table.
 */
#include "common/shell/UpdatePeriod.h"

#include "common/strings/SharedConstants.h"

namespace orv
{
namespace common
{

namespace
{

struct PeriodKey
{
    UpdatePeriod period;
    const char* key;
};

// In the order the keys are tried.
const PeriodKey periodKeys[] = {{UpdatePeriodAtLaunch, updatePeriodAtLaunchEntryKey},
                                {UpdatePeriodDaily, updatePeriodDailyEntryKey},
                                {UpdatePeriodWeekly, updatePeriodWeeklyEntryKey},
                                {UpdatePeriodMonthly, updatePeriodMonthlyEntryKey}};

} // namespace

std::string updatePeriodToEntryKey(UpdatePeriod period)
{
    for (const PeriodKey& entry : periodKeys)
        if (entry.period == period)
            return entry.key;
    // Reached for UpdatePeriodUnknown, or for any value cast from another number, such as 25.
    return std::string();
}

UpdatePeriod entryKeyToUpdatePeriod(const std::string& key)
{
    // Example: "UpdateWeekly" gives UpdatePeriodWeekly, but "updateweekly" and "UpdateWeekly "
    // both fall through to UpdatePeriodUnknown.
    for (const PeriodKey& entry : periodKeys)
        if (key == entry.key)
            return entry.period;
    return UpdatePeriodUnknown;
}

} // namespace common
} // namespace orv
