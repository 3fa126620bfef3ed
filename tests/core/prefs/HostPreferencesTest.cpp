// The host application's own preferences through the public host facade: what reaches the
// host's store (kinds, rounding, no prefix for the empty one), what comes back, and that every
// failure leaves the caller's value as it was.
#include "support/FacadeWithPluginFixture.h"

#include "aip/plugin/Suites.h"
#include "core/prefs/AiPreferences.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "platform/sdk/AIPreference.h"

#include <string>

namespace orv
{
namespace core
{
namespace
{

using HostKind = host::HostPreferences::Kind;

class HostPreferencesTest : public test::FacadeWithPluginTest
{
protected:
    // The EXPECTs record a test failure when the facade or its preferences object is missing,
    // before the dereference.
    ai::Preferences& prefs()
    {
        Illustrator* facade = Illustrator::instance();
        EXPECT_NE(facade, nullptr);
        EXPECT_NE(facade->preferences(), nullptr);
        return *facade->preferences();
    }

    // Reads the host's store directly, bypassing the facade, and gives null when nothing is stored
    // under the prefix and suffix.
    const host::HostPreferences::Value* stored(const std::string& prefix, const std::string& suffix)
    {
        return host.preferences().find(prefix, suffix);
    }

    // Unlike the calls that pass FaultMode::Always, this sets no mode; the tests call it just
    // before the single call meant to fail.
    void failNext(const char* function)
    {
        host.faults().failFunction(kAIPreferenceSuite, function);
    }
};

TEST_F(HostPreferencesTest, FacadeOwnsOneObjectAndHidesItWithoutTheHostSideFacade)
{
    Illustrator* facade = Illustrator::instance();
    ai::Preferences* first = facade->preferences();
    ASSERT_NE(first, nullptr);
    // Repeated calls return the same object, and the suite is held exactly once.
    EXPECT_EQ(facade->preferences(), first);
    EXPECT_EQ(host.suites().counts(kAIPreferenceSuite, kAIPreferenceSuiteVersion).outstanding(), 1);

    aip::Globals* hostGlobals = plugin->globals();
    delete hostGlobals->illustrator;
    hostGlobals->illustrator = nullptr;
    // Once the host-side facade is gone, preferences() answers null instead of its object.
    EXPECT_EQ(facade->preferences(), nullptr);
}

TEST_F(HostPreferencesTest, AcquiresTheSuiteOnlyWhenNobodyHoldsIt)
{
    // Releasing every suite leaves the suite pointer null, so the next Preferences must acquire it
    // itself.
    aip::Suite::releaseAll();
    ASSERT_EQ(__orvplugin_sAIPreference, nullptr);
    {
        ai::Preferences own;
        EXPECT_NE(__orvplugin_sAIPreference, nullptr);
        ai::Preferences second;
        // The second object finds the suite held and does not acquire it again; one acquisition is
        // outstanding.
        EXPECT_EQ(host.suites().counts(kAIPreferenceSuite, kAIPreferenceSuiteVersion).outstanding(),
                  1);
    }
    // Destroying both objects does not release the suite; only releaseAll does, after which none
    // is outstanding.
    EXPECT_NE(__orvplugin_sAIPreference, nullptr) << "kept until shut-down";
    aip::Suite::releaseAll();
    EXPECT_EQ(host.suites().counts(kAIPreferenceSuite, kAIPreferenceSuiteVersion).outstanding(), 0);

    // With the suite gone every operation fails and touches nothing.
    ai::Preferences orphan;
    // orphan has just acquired the suite again; releasing it now leaves the object without one.
    aip::Suite::releaseAll();
    int value = 7;
    EXPECT_FALSE(orphan.getIntPref("", "strokeUnits", value));
    EXPECT_FALSE(orphan.setIntPref("", "strokeUnits", 1));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(stored("", "strokeUnits"), nullptr);
}

TEST_F(HostPreferencesTest, EmptyPrefixReachesTheHostAsNoPrefix)
{
    host.preferences().setInteger("", "strokeUnits", 2);
    // Clearing the log after seeding means only the two facade calls below are recorded.
    host.preferences().clearAccesses();

    int units = -1;
    EXPECT_TRUE(prefs().getIntPref("", "strokeUnits", units));
    EXPECT_EQ(units, 2);
    EXPECT_TRUE(prefs().setBoolPref("Kestrin", "snap", true));

    const auto& log = host.preferences().accesses();
    ASSERT_EQ(log.size(), 2u);
    // An empty prefix reaches the host with no prefix given at all; a non-empty one is passed
    // through.
    EXPECT_FALSE(log[0].prefixGiven);
    EXPECT_EQ(log[0].suffix, "strokeUnits");
    EXPECT_TRUE(log[1].prefixGiven);
    EXPECT_EQ(log[1].prefix, "Kestrin");
}

TEST_F(HostPreferencesTest, ScalarsRoundTripInTheirOwnKinds)
{
    ASSERT_TRUE(prefs().setBoolPref("Kestrin", "flag", true));
    // -2147483647 - 1 is the smallest 32-bit int, written this way because 2147483648 does not fit
    // an int. It tests the lower edge of the range.
    ASSERT_TRUE(prefs().setIntPref("Kestrin", "count", -2147483647 - 1));
    ASSERT_TRUE(prefs().setFloatPref("Kestrin", "ratio", 0.1));
    EXPECT_EQ(stored("Kestrin", "flag")->kind, HostKind::Boolean);
    EXPECT_EQ(stored("Kestrin", "count")->kind, HostKind::Integer);
    EXPECT_EQ(stored("Kestrin", "ratio")->kind, HostKind::Real);

    bool flag = false;
    int count = 0;
    double ratio = 0;
    EXPECT_TRUE(prefs().getBoolPref("Kestrin", "flag", flag));
    EXPECT_TRUE(prefs().getIntPref("Kestrin", "count", count));
    EXPECT_TRUE(prefs().getFloatPref("Kestrin", "ratio", ratio));
    EXPECT_TRUE(flag);
    EXPECT_EQ(count, -2147483647 - 1);
    // 0.1 is stored as a real and read back exactly equal, so no narrowing happens on the way.
    EXPECT_EQ(ratio, 0.1);

    // false is written over true to show that the value changes, not just that it is set.
    ASSERT_TRUE(prefs().setBoolPref("Kestrin", "flag", false));
    EXPECT_TRUE(prefs().getBoolPref("Kestrin", "flag", flag));
    EXPECT_FALSE(flag);
}

TEST_F(HostPreferencesTest, FailedGettersLeaveTheValue)
{
    host.preferences().setReal("", "real", 2.5);
    bool flag = true;
    int count = 5;
    double ratio = 1.5;
    Point point(3, 4);
    Rect rect(1, 2, 3, 4);
    std::string text = "kept";

    // A missing preference, one of another kind, and a host error.
    EXPECT_FALSE(prefs().getBoolPref("", "missing", flag));
    // "real" holds a real; the int getter refuses it rather than converting 2.5.
    EXPECT_FALSE(prefs().getIntPref("", "real", count));
    // The armed host error makes the float read of a real that does exist fail.
    failNext("GetRealPreference");
    EXPECT_FALSE(prefs().getFloatPref("", "real", ratio));
    // Point, rect and string reads of a missing key or a real fail in the same way.
    EXPECT_FALSE(prefs().getPointPref("", "real", point));
    EXPECT_FALSE(prefs().getRectPref("", "missing", rect));
    EXPECT_FALSE(prefs().getStringPref("", "real", text));

    EXPECT_TRUE(flag);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(ratio, 1.5);
    EXPECT_EQ(point, Point(3, 4));
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(text, "kept");
}

TEST_F(HostPreferencesTest, SettersReportHostErrors)
{
    const char* const functions[] = {"PutBooleanPreference", "PutIntegerPreference",
                                     "PutRealPreference",    "PutPointPreference",
                                     "PutRectPreference",    "PutUnicodeStringPreference"};
    // Always mode makes every call to each put function fail, so all six setters below report the
    // error.
    for (const char* function : functions)
        host.faults().failFunction(kAIPreferenceSuite, function, host::FaultMode::Always);

    EXPECT_FALSE(prefs().setBoolPref("", "a", true));
    EXPECT_FALSE(prefs().setIntPref("", "a", 1));
    EXPECT_FALSE(prefs().setFloatPref("", "a", 1));
    EXPECT_FALSE(prefs().setPointPref("", "a", Point(1, 1)));
    EXPECT_FALSE(prefs().setRectPref("", "a", Rect(1, 1, 1, 1)));
    EXPECT_FALSE(prefs().setStringPref("", "a", "x"));
    // No failed setter left anything in the store.
    EXPECT_EQ(stored("", "a"), nullptr);
}

TEST_F(HostPreferencesTest, PointsAreStoredRoundedHalfAwayFromZero)
{
    ASSERT_TRUE(prefs().setPointPref("Kestrin", "origin", Point(10.5, -2.5)));
    const host::HostPreferences::Value* value = stored("Kestrin", "origin");
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->kind, HostKind::Point);
    // Halves go away from zero: 10.5 becomes 11 and -2.5 becomes -3, not the even values 10 and
    // -2.
    EXPECT_EQ(value->point.h, 11);
    EXPECT_EQ(value->point.v, -3);

    Point read;
    EXPECT_TRUE(prefs().getPointPref("Kestrin", "origin", read));
    EXPECT_EQ(read.x, 11);
    EXPECT_EQ(read.y, -3);
}

TEST_F(HostPreferencesTest, RectanglesAreStoredByRoundedEdges)
{
    // Each case gives a rect, the edges stored for it, and what is read back.
    const struct
    {
        // Left and top are the rounded x and y; right and bottom are round(x + w) and round(y +
        // h). The first case gives 0, round(0.6)=1, round(10.4)=10, round(10.6)=11, and reads back
        // width 10 - 0 = 10, height 11 - 1 = 10.
        Rect rect;
        AIRect edges;
        Rect readBack;
    } cases[] = {
        {Rect(0.4, 0.6, 10, 10), {0, 1, 10, 11}, Rect(0, 1, 10, 10)},
        // Each edge is rounded on its own, so the width can change by one.
        {Rect(0.5, -0.5, 10, 3), {1, -1, 11, 3}, Rect(1, -1, 10, 4)},
        {Rect(-2.5, 1, -3, 2.4), {-3, 1, -6, 3}, Rect(-3, 1, -3, 2)},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(prefs().setRectPref("", "bounds", c.rect));
        const AIRect& edges = stored("", "bounds")->rect;
        EXPECT_EQ(edges.left, c.edges.left);
        EXPECT_EQ(edges.top, c.edges.top);
        EXPECT_EQ(edges.right, c.edges.right);
        EXPECT_EQ(edges.bottom, c.edges.bottom);

        Rect read;
        EXPECT_TRUE(prefs().getRectPref("", "bounds", read));
        EXPECT_EQ(read.origin.x, c.readBack.origin.x);
        EXPECT_EQ(read.origin.y, c.readBack.origin.y);
        EXPECT_EQ(read.size.width, c.readBack.size.width);
        EXPECT_EQ(read.size.height, c.readBack.size.height);
    }
}

TEST_F(HostPreferencesTest, StringsAreStoredAsUnicodeText)
{
    // The text includes bytes outside the ASCII range, and it must come back byte for byte.
    const std::string text = "Gr\xc3\xb6\xc3\x9f"
                             "e \xe6\x97\xa5\xf0\x9f\x98\x80";
    ASSERT_TRUE(prefs().setStringPref("Kestrin", "name", text));
    const host::HostPreferences::Value* value = stored("Kestrin", "name");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->kind, HostKind::UnicodeString);
    EXPECT_EQ(value->text, text);

    std::string read = "old";
    EXPECT_TRUE(prefs().getStringPref("Kestrin", "name", read));
    EXPECT_EQ(read, text);

    // Setting the empty text replaces the old one and reads back as empty.
    ASSERT_TRUE(prefs().setStringPref("Kestrin", "name", ""));
    EXPECT_TRUE(prefs().getStringPref("Kestrin", "name", read));
    EXPECT_EQ(read, "");
}

TEST_F(HostPreferencesTest, PlainStringsAreReadWithTheirText)
{
    // The cases are seeded as plain strings, not Unicode ones. The last holds 5001 characters and
    // must come back whole.
    const std::string longText(5000, 'x');
    const struct
    {
        const char* suffix;
        std::string text;
    } cases[] = {{"short", "plain text"}, {"empty", ""}, {"long", longText + "y"}};
    for (const auto& c : cases)
    {
        host.preferences().setString("", c.suffix, c.text);
        std::string read = "old";
        EXPECT_TRUE(prefs().getStringPref("", c.suffix, read)) << c.suffix;
        EXPECT_EQ(read, c.text) << c.suffix;
    }

    // The plain string exists, but reading its text fails: no empty text passed off as it.
    host.preferences().setString("", "broken", "text");
    host.faults().failFunction(kAIPreferenceSuite, "GetStringPreference", host::FaultMode::Always);
    std::string read = "old";
    // The read fails and read keeps "old"; no empty text is passed off as the stored one.
    EXPECT_FALSE(prefs().getStringPref("", "broken", read));
    EXPECT_EQ(read, "old");
}

TEST_F(HostPreferencesTest, RemoveAnswersWhetherTheHostRemovedIt)
{
    host.preferences().setInteger("Kestrin", "count", 3);
    EXPECT_TRUE(prefs().removePref("Kestrin", "count"));
    EXPECT_EQ(stored("Kestrin", "count"), nullptr);
    // Nothing is stored any more, so a second removal answers false.
    EXPECT_FALSE(prefs().removePref("Kestrin", "count"));

    host.preferences().setInteger("Kestrin", "count", 3);
    failNext("RemovePreference");
    // With the host call failing, removePref answers false and the preference stays stored.
    EXPECT_FALSE(prefs().removePref("Kestrin", "count"));
    EXPECT_NE(stored("Kestrin", "count"), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
