/*
 * Checks the mapping between numeric notifier types and host notifier names. Values below 1000
 * name events; values from 1000 up name commands, each carrying a Before or an After prefix. A
 * scan over a wide range proves that every name is unique and round-trips. The reverse lookup uses
 * a table and filled flag owned by the caller, builds the table once and answers 0 for any name it
 * does not hold; the version used by plug-ins answers 0 while no plug-in object exists.
 */
#include "core/messages/NotifierType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using namespace orv::core;

// Every command name is one of these prefixes followed by the command's title.
const std::string beforePrefix = "AI Command Notifier: Before ";
const std::string afterPrefix = "AI Command Notifier: After ";

// True when text begins with prefix; a prefix longer than text compares unequal.
bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(NotifierTypeTest, TheTableIsABijectionOf324Pairs)
{
    bool filled = false;
    __NotifierNameTable table;
    std::set<std::string> names;
    int events = 0, befores = 0, afters = 0;
    // -20 to 3300 covers every named value with a margin on both sides; an empty name marks a
    // value with no entry.
    for (int32_t value = -20; value <= 3300; ++value)
    {
        const std::string name = __pubNotifierTypeToIntNotifierType(NotifierType(value));
        if (name.empty())
            continue;
        EXPECT_TRUE(names.insert(name).second) << "name given twice: " << name;
        // filled and table persist across the loop, so the reverse table is built at the first
        // name and reused after that.
        EXPECT_EQ(__lookUpNotifierType(filled, table, name), value) << name;
        if (value < 1000)
            ++events;
        else if (startsWith(name, beforePrefix))
            ++befores;
        else if (startsWith(name, afterPrefix))
            ++afters;
        else
            ADD_FAILURE() << value << " is a command value without a command name: " << name;
    }
    // 101 + 111 + 112 = 324. One After more than Befores means one After has no Before to pair
    // with, such as 1540.
    EXPECT_EQ(events, 101);
    EXPECT_EQ(befores, 111);
    EXPECT_EQ(afters, 112);
    EXPECT_EQ(names.size(), 324u);
    EXPECT_EQ(table.size(), 324u); // the reverse table holds exactly the forward names

    // And the other way: every name of the reverse table gives itself back.
    for (const auto& entry : table)
        EXPECT_EQ(__pubNotifierTypeToIntNotifierType(entry.second), entry.first);
}

TEST(NotifierTypeTest, CommandNamesFollowTheBeforeAfterRule)
{
    // After = Before + 10, except for the three titles with values of their own.
    int paired = 0;
    for (int32_t value = 1000; value <= 3180; ++value)
    {
        const std::string name = __pubNotifierTypeToIntNotifierType(NotifierType(value));
        if (!startsWith(name, beforePrefix))
            continue;
        const std::string title = name.substr(beforePrefix.size());
        // Paste in Place pairs 1493 with 1494 and Paste in All Artboards pairs 1497 with 1498;
        // every other Before at v has its After at v + 10.
        const int32_t after = (title == "Paste in Place" || title == "Paste in All Artboards")
                                  ? value + 1
                                  : value + 10;
        EXPECT_EQ(__pubNotifierTypeToIntNotifierType(NotifierType(after)), afterPrefix + title)
            << title;
        ++paired;
    }
    // Every Before in the range is checked, so the count must match the 111 Befores of the full
    // scan.
    EXPECT_EQ(paired, 111);
}

TEST(NotifierTypeTest, ForwardNamesAtTheEdges)
{
    struct Case
    {
        int32_t value;
        const char* name;
    };
    // Values in gaps, such as 530 and 184 to 187, and the values 3181 and 3190 give an empty name,
    // while 3180 is still named.
    const Case cases[] = {
        {0, ""},
        {-1, ""},
        {530, ""},
        {184, ""},
        {185, ""},
        {186, ""},
        {187, ""},
        {3181, ""},
        {3190, ""},
        {11, "AI Art Objects Changed Notifier"},
        {80, "AI Art Symbol Set Changed Notifier"},
        {10, "AI Art Selection Changed Notifier"},
        {190, "AI Document Changed Notifier"},
        {930, "AI Slicing Changed"},
        {960, "AI Vectorize Update Notifier"},
        {1000, "AI Command Notifier: Before About Illustrator"},
        {1540, "AI Command Notifier: After Alt/Option Drag Copy"},
        {3180, "AI Command Notifier: After Rasterize 8 menu item"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(__pubNotifierTypeToIntNotifierType(NotifierType(c.value)), c.name) << c.value;
}

TEST(NotifierTypeTest, ReverseLookupIsExact)
{
    struct Case
    {
        const char* name;
        int32_t expected;
    };
    // Only the exact stored name matches: a change of case, a trailing space or a missing word is
    // a miss, and a Before is found only where the table holds one, as the 1540 rows show. Values
    // need not be multiples of ten, as 413, 1493 and 1497 show.
    const Case cases[] = {
        {"AI Command Notifier: After Alt/Option Drag Copy", 1540},
        {"AI Command Notifier: Before Alt/Option Drag Copy", 0},
        {"AI Command Notifier: Before Paste in Place", 1493},
        {"AI Command Notifier: After Paste in Place", 1494},
        {"AI Command Notifier: Before Paste in All Artboards", 1497},
        {"AI Command Notifier: After Paste in All Artboards", 1498},
        {"AI Application Started Notifier", 0},
        {"AI Document Changed Notifier", 190},
        {"AI document changed notifier", 0},
        {"AI Document Changed Notifier ", 0},
        {"AI Document Changed", 0},
        {"AI Slicing Changed", 930},
        {"AI Slicing Changed Notifier", 0},
        {"AI Art Symbol Set Detailed Change Notifier", 90},
        {"AI Document View Edges Visibility Change Notifier", 413},
        {"", 0},
    };
    bool filled = false;
    __NotifierNameTable table;
    for (const Case& c : cases)
        EXPECT_EQ(__lookUpNotifierType(filled, table, c.name), c.expected) << c.name;
}

TEST(NotifierTypeTest, TheReverseTableIsFilledOnce)
{
    bool filled = false;
    __NotifierNameTable table;
    // A miss still builds all 324 entries and sets the flag.
    EXPECT_EQ(__lookUpNotifierType(filled, table, "nothing"), 0);
    EXPECT_TRUE(filled);
    EXPECT_EQ(table.size(), 324u);
    // After the erase the lookup answers 0 and does not refill, since filled is already true.
    table.erase("AI Document Changed Notifier");
    EXPECT_EQ(__lookUpNotifierType(filled, table, "AI Document Changed Notifier"), 0);
    EXPECT_EQ(table.size(), 323u);
}

TEST(NotifierTypeTest, ReverseLookupNeedsThePluginObject)
{
    // Without a plug-in object even names the table holds answer 0.
    EXPECT_EQ(__intNotifierTypeToPubNotifierType("AI Document Changed Notifier"), 0);
    EXPECT_EQ(__intNotifierTypeToPubNotifierType("AI Art Objects Changed Notifier"), 0);
}

} // namespace
