// The constants that the shell's parts share beside its texts: the maker's contact and server
// constants, the names of the maker's menu groups and preferences folder, the entry keys of
// the update periods, and the member names of the shell's preferences.
#pragma once

namespace orv
{
namespace common
{

inline constexpr char companyName[] = "Orvane";
inline constexpr char companyPhone[] = "(212) 555-0177";
inline constexpr char companyIntlPhone[] = "+1 212 555 0177";
inline constexpr char companyGeneralEmail[] = "info@orvane.example";
inline constexpr char companySupportEmail[] = "support@orvane.example";
inline constexpr char companyGeneralURL[] = "https://www.orvane.example";
inline constexpr char companySupportURL[] = "https://www.orvane.example/support";

// Host names only, as standard Base64 text; their users decode them and put "https://" in
// front. They read "keys.orvane.example", "metrics.orvane.example" and
// "updates.orvane.example".
inline constexpr char keysServerURL[] = "a2V5cy5vcnZhbmUuZXhhbXBsZQ==";
inline constexpr char metricsServerURL[] = "bWV0cmljcy5vcnZhbmUuZXhhbXBsZQ==";
inline constexpr char updatesServerURL[] = "dXBkYXRlcy5vcnZhbmUuZXhhbXBsZQ==";

inline constexpr char prefsMenuGroupName[] = "Orvane";
inline constexpr char helpMenuGroupName[] = "Orvane Help";
inline constexpr char prefsFolderName[] = "Orvane";

inline constexpr char updatePeriodAtLaunchEntryKey[] = "UpdateAtLaunch";
inline constexpr char updatePeriodDailyEntryKey[] = "UpdateDaily";
inline constexpr char updatePeriodWeeklyEntryKey[] = "UpdateWeekly";
inline constexpr char updatePeriodMonthlyEntryKey[] = "UpdateMonthly";

inline constexpr char __prefSendUsageDataKey[] = "SendUsageData";
inline constexpr char __prefAutoUpdateKey[] = "AutoUpdate";
inline constexpr char __prefAutoUpdatePeriodKey[] = "AutoUpdatePeriod";
// Used with the host's major version appended in decimal digits.
inline constexpr char __prefAutoUpdateLastTimeKey[] = "AutoUpdateLastTime";
inline constexpr char __prefAutoUpdateAllowChecking[] = "AutoUpdateAllowCheckForUpdates";

} // namespace common
} // namespace orv
