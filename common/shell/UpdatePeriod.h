// How often the automatic update check runs, and the entry keys that stand for a period both
// in the plug-in's preferences ("AutoUpdatePeriod") and as the row ids of the period popup.
// The keys are case-sensitive and compared byte for byte.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

enum UpdatePeriod : int32_t
{
    UpdatePeriodUnknown = 0,
    UpdatePeriodAtLaunch = 10,
    UpdatePeriodDaily = 20,
    UpdatePeriodWeekly = 30,
    UpdatePeriodMonthly = 40
};

// The period's entry key; empty for any other value, 0 included.
std::string updatePeriodToEntryKey(UpdatePeriod period);
// The period whose entry key is exactly the text; UpdatePeriodUnknown when none is (blanks are
// not trimmed).
UpdatePeriod entryKeyToUpdatePeriod(const std::string& key);

} // namespace common
} // namespace orv
