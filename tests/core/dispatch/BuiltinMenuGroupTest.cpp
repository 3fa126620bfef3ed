/*
 * Checks the two-way mapping between built-in menu group numbers and their names. The forward
 * function gives a name or an empty string, and the reverse lookup fills a name table through a
 * flag and table the caller passes in. The public reverse function is expected to answer 0 when no
 * plug-in is running.
 */
#include "core/dispatch/BuiltinMenuGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace
{

using namespace orv::core;

TEST(BuiltinMenuGroupTest, TheTableIsABijectionOf95Pairs)
{
    // The flag and table go by reference to every lookup, which fills the table; afterwards it
    // holds every name.
    bool filled = false;
    __MenuGroupNameTable table;
    std::set<std::string> names;
    // Scanning -10 to 1000 covers every named value: only multiples of 10 have names, no name
    // repeats, and each name looks up to its own value.
    for (int32_t value = -10; value <= 1000; ++value)
    {
        const std::string name = __pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(value));
        if (name.empty())
            continue;
        EXPECT_EQ(value % 10, 0) << value;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(__lookUpMenuGroup(filled, table, name), value) << name;
    }
    EXPECT_EQ(names.size(), 95u);
    EXPECT_EQ(table.size(), 95u);
    for (const auto& entry : table)
        EXPECT_EQ(__pubMenuGroupToIntMenuGroup(entry.second), entry.first);
}

TEST(BuiltinMenuGroupTest, ForwardNamesAtTheEdges)
{
    struct Case
    {
        int32_t value;
        const char* name;
    };
    // The cases cover values outside the range (0, -10, 970), values that are not multiples of 10
    // (15, 965), and 880, a gap between named values.
    const Case cases[] = {
        {0, ""},
        {880, ""},
        {15, ""},
        {965, ""},
        {970, ""},
        {-10, ""},
        {10, "About"},
        {510, "ArtBoards"},
        {710, "Help Menu"},
        {770, "Window Utilities"},
        {870, "AIEdit Colors SubMenu Group"},
        {890, "Adobe Color Harmony Editor Menu Group"},
        {960, "WorkspacesPresetsMenuGroup"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(c.value)), c.name) << c.value;
}

TEST(BuiltinMenuGroupTest, ReverseLookupIsExact)
{
    bool filled = false;
    __MenuGroupNameTable table;
    EXPECT_EQ(__lookUpMenuGroup(filled, table, "Window Utilities"), 770);
    // The lookup is exact: a change of case, a trailing space or an empty name all give 0.
    EXPECT_EQ(__lookUpMenuGroup(filled, table, "window utilities"), 0);
    EXPECT_EQ(__lookUpMenuGroup(filled, table, "WINDOW UTILITIES"), 0);
    EXPECT_EQ(__lookUpMenuGroup(filled, table, "Artboards"), 0);
    EXPECT_EQ(__lookUpMenuGroup(filled, table, "Window Utilities "), 0);
    EXPECT_EQ(__lookUpMenuGroup(filled, table, ""), 0);

    // Every name in another case is refused.
    for (const auto& entry : table)
    {
        std::string upper = entry.first;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Names with no lower-case letters are unchanged by upper-casing and would still match, so
        // they are skipped.
        if (upper != entry.first)
        {
            EXPECT_EQ(__lookUpMenuGroup(filled, table, upper), 0) << upper;
        }
    }
}

TEST(BuiltinMenuGroupTest, ReverseLookupNeedsThePluginObject)
{
    EXPECT_EQ(__intMenuGroupToPubMenuGroup("Window Utilities"), 0);
}

} // namespace
