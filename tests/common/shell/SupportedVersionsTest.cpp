// The list of supported host versions that the unsupported-version alert shows.
#include "common/shell/SupportedVersions.h"

#include <gtest/gtest.h>

namespace orv
{
namespace common
{
namespace
{

TEST(SupportedVersions, NamesJoinedWithCommasAndAnAndBeforeTheLast)
{
    struct Case
    {
        int16_t min, max;
        const char* text;
    };
    const Case cases[] = {
        {23, 27, "CC 2019, 2020, 2021, 2022, and 2023"},
        {26, 27, "2022, and 2023"},
        {23, 23, "CC 2019"},
        {16, 18, "CS6, CC 2013, and CC 2014"},
        {20, 21, "CC 2015.3, and CC 2017"},
        // Versions without a release name are left out, never shown as an empty entry.
        {26, 30, "2022, and 2023"},
        {10, 16, "CS6"},
        {28, 30, ""},
        // An empty range.
        {27, 23, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(supportedVersionsText(c.min, c.max), c.text) << c.min << " to " << c.max;
}

} // namespace
} // namespace common
} // namespace orv
