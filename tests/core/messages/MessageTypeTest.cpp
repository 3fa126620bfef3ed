/*
 * Checks the conversion between numeric message types and the host's caller and selector string
 * pairs. For a table value the forward function writes the pair; for any other value it returns
 * false and leaves the strings untouched. The reverse lookup works on a table and a filled flag
 * owned by the caller: it builds the whole reverse table on its first call and afterwards uses the
 * table as it stands. The reverse conversion used by plug-ins is checked to refuse every pair
 * while no plug-in object exists.
 */
#include "core/messages/MessageType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using namespace orv::core;

// Every value that has a pair: 10 to 960 in steps of ten, and 81.
std::set<int32_t> tableValues()
{
    // The 96 values from the loop plus 81 make the 97 entries the table is expected to hold.
    std::set<int32_t> values{81};
    for (int32_t v = 10; v <= 960; v += 10)
        values.insert(v);
    return values;
}

TEST(MessageTypeTest, EveryTypeRoundTripsThroughItsPair)
{
    // filled and table are shared across the loop, so only the first lookup builds the reverse
    // table.
    bool filled = false;
    __MessageTypeTable table;
    std::set<std::pair<std::string, std::string>> pairs;
    for (int32_t value : tableValues())
    {
        std::string caller, selector;
        ASSERT_TRUE(__pubMessageTypeToIntMessageType(MessageType(value), caller, selector))
            << value;
        EXPECT_FALSE(caller.empty());
        EXPECT_FALSE(selector.empty());
        pairs.insert({caller, selector});

        // Seeded with another value so that a lookup which wrote nothing would fail the
        // comparison.
        MessageType back = CustomMessageType;
        ASSERT_TRUE(__lookUpMessageType(filled, table, caller, selector, back)) << value;
        EXPECT_EQ(back, value) << caller << " / " << selector;
    }
    EXPECT_EQ(pairs.size(), 97u); // no pair serves two types
    EXPECT_EQ(table.size(), 97u); // and the reverse table holds exactly those
    EXPECT_EQ(__messageTypeCount, 97);
}

TEST(MessageTypeTest, ValuesOutsideTheTableLeaveTheStringsAlone)
{
    // Zero, negatives, values between the steps of ten and values past 960 have no pair.
    for (int32_t value : {0, -10, 15, 5, 82, 970, 1000, -1})
    {
        std::string caller = "keep caller", selector = "keep selector";
        EXPECT_FALSE(__pubMessageTypeToIntMessageType(MessageType(value), caller, selector))
            << value;
        EXPECT_EQ(caller, "keep caller");
        EXPECT_EQ(selector, "keep selector");
    }
}

TEST(MessageTypeTest, PairsAreMatchedExactly)
{
    struct Case
    {
        const char* caller;
        const char* selector;
        int32_t expected; // 0: not in the table
    };
    // Matching is exact: case, surrounding spaces and the order of caller and selector all count,
    // and a pair is found only under the spelling the table stores, as the two 530 rows show. One
    // selector may serve several callers, as AI Update and AI Get Parameters do.
    const Case cases[] = {
        {"AI Preference", "Preference Dialog Upadate", 530},
        {"AI Preference", "Preference Dialog Update", 0},
        {"AI Menu", "AI Go", 270},
        {"ai menu", "ai go", 0},
        {"AI Menu", "AI Go ", 0},
        {" AI Menu", "AI Go", 0},
        {"AI Menu", "AI Update", 280},
        {"AI Plugin Group", "AI Update", 400},
        {"AI File Format", "AI Set Parameters", 81},
        {"AI File Format", "AI Get Parameters", 80},
        {"AI Filter", "AI Get Parameters", 120},
        {"AI Tool", "AI Alternate Selection Tool DeActivate", 670},
        {"AI Toolbox", "AI Toolbox Alternate Tool Action Selected", 770},
        {"SP Interface", "Startup", 0},
        {"AI Go", "AI Menu", 0},
        {"", "", 0},
    };
    bool filled = false;
    __MessageTypeTable table;
    for (const Case& c : cases)
    {
        // 12345 is no table value, so an unchanged type shows that a miss wrote nothing.
        MessageType type = MessageType(12345);
        const bool found = __lookUpMessageType(filled, table, c.caller, c.selector, type);
        EXPECT_EQ(found, c.expected != 0) << c.caller << " / " << c.selector;
        EXPECT_EQ(type, found ? c.expected : 12345) << c.caller << " / " << c.selector;
    }
}

TEST(MessageTypeTest, TheReverseTableIsFilledOnceEvenByAMiss)
{
    bool filled = false;
    __MessageTypeTable table;
    MessageType type = CustomMessageType;
    // Even a miss builds the whole table and sets the flag.
    EXPECT_FALSE(__lookUpMessageType(filled, table, "No Such", "Pair", type));
    EXPECT_TRUE(filled);
    EXPECT_EQ(table.size(), 97u);

    // A filled flag means the table is taken as it stands: nothing is inserted again.
    table.erase(__MessageTypePair("AI Menu", "AI Go"));
    EXPECT_FALSE(__lookUpMessageType(filled, table, "AI Menu", "AI Go", type));
    // The erased pair stays missing: the lookup fails, the size stays at 96 and type keeps its
    // earlier value.
    EXPECT_EQ(table.size(), 96u);
    EXPECT_EQ(type, CustomMessageType);
}

TEST(MessageTypeTest, ReverseConversionNeedsThePluginObject)
{
    // No plug-in object exists in this process: every pair is refused, those of the table too.
    MessageType type = CustomMessageType;
    EXPECT_FALSE(__intMessageTypeToPubMessageType("AI Menu", "AI Go", type));
    EXPECT_FALSE(__intMessageTypeToPubMessageType("AI Timer", "AI Go", type));
    // A refused conversion leaves the output as it was.
    EXPECT_EQ(type, CustomMessageType);
}

} // namespace
