/*
 * Exercises the host's timer, notifier, annotator and plug-in group suites, each fetched through
 * suite<> and registered for the fixture's plug-in. Every callback the host makes lands in
 * gReceived with its handle, selector, text, data and count, so a test clears gReceived before the
 * step it checks and then reads the deliveries in order. Timers are driven one tick at a time by
 * firesOver; driver.notify and driver.annotate return how many subscribers they reached.
 */
#include "HostTestSupport.h"

#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AINotifierData.h"
#include "platform/sdk/AIPluginGroup.h"
#include "platform/sdk/AITimer.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostRegistrationsTest : public HostTest
{
protected:
    // Registers a timer for the fixture's plug-in. A failed add is reported but does not stop the
    // test, and the handle comes back as nullptr.
    AITimerHandle addTimer(const char* name, uint32_t period)
    {
        AITimerHandle timer = nullptr;
        EXPECT_EQ(timers().AddTimer(plugin->ref(), name, period, &timer), kNoErr);
        return timer;
    }

    // The ticks (counted from now, from 1) on which the timer fired.
    std::vector<int> firesOver(int ticks, AITimerHandle timer)
    {
        // gReceived is cleared before every single tick, so each tick's deliveries are counted on
        // their own: a period-3 timer over 7 ticks yields {3, 6}.
        std::vector<int> fired;
        for (int tick = 1; tick <= ticks; ++tick)
        {
            gReceived.clear();
            driver.advance(1);
            for (const Received& received : gReceived)
                if (received.handle == timer)
                    fired.push_back(tick);
        }
        return fired;
    }

    const AITimerSuite& timers()
    {
        return suite<AITimerSuite>(kAITimerSuite, kAITimerSuiteVersion);
    }
    const AINotifierSuite& notifiers()
    {
        return suite<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
    }
    const AIAnnotatorSuite& annotators()
    {
        return suite<AIAnnotatorSuite>(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion);
    }
};

TEST_F(HostRegistrationsTest, TimersFireWhenTheirPeriodHasPassed)
{
    struct Case
    {
        uint32_t period;
        std::vector<int> fires;
    };
    // Periods 0 and 1 both fire on every tick, so a zero period acts as one tick. Period 8 never
    // comes due within the 7 ticks checked.
    for (const Case& c : {Case{0, {1, 2, 3, 4, 5, 6, 7}}, Case{1, {1, 2, 3, 4, 5, 6, 7}},
                          Case{3, {3, 6}}, Case{8, {}}})
    {
        AITimerHandle timer = addTimer("Timer", c.period);
        EXPECT_EQ(firesOver(7, timer), c.fires) << "period " << c.period;
        timers().SetTimerActive(timer, false);
    }
}

TEST_F(HostRegistrationsTest, ActivationAndNewPeriodsRestartTheCount)
{
    AITimerHandle timer = addTimer("Timer", 3);
    // Uses up two of the three ticks; the result is not checked.
    firesOver(2, timer);
    EXPECT_EQ(timers().SetTimerActive(timer, false), kNoErr);
    EXPECT_TRUE(firesOver(5, timer).empty());
    // The timer fires on tick 3 after reactivation, so the two ticks before deactivation are
    // forgotten. Had they been kept, it would fire on tick 1.
    EXPECT_EQ(timers().SetTimerActive(timer, true), kNoErr);
    EXPECT_EQ(firesOver(4, timer), std::vector<int>({3}));
    // One tick has passed since the fire on tick 3. Fires on 2 and 4, rather than 1 and 3, show
    // that a new period restarts the count as well.
    EXPECT_EQ(timers().SetTimerPeriod(timer, 2), kNoErr);
    EXPECT_EQ(firesOver(4, timer), std::vector<int>({2, 4}));

    uint32_t period = 0;
    AIBoolean active = 0;
    const char* name = nullptr;
    EXPECT_EQ(timers().GetTimerPeriod(timer, &period), kNoErr);
    EXPECT_EQ(timers().GetTimerActive(timer, &active), kNoErr);
    EXPECT_EQ(timers().GetTimerName(timer, &name), kNoErr);
    EXPECT_EQ(period, 2u);
    EXPECT_EQ(active, 1);
    EXPECT_STREQ(name, "Timer");
}

TEST_F(HostRegistrationsTest, DueTimersFireInTheOrderTheyWereAdded)
{
    AITimerHandle second = nullptr;
    AITimerHandle first = addTimer("First", 2);
    second = addTimer("Second", 2);
    // Both timers come due on the same tick, so the order in gReceived is the order of delivery.
    driver.advance(2);
    ASSERT_EQ(gReceived.size(), 2u);
    EXPECT_EQ(gReceived[0].handle, first);
    EXPECT_EQ(gReceived[1].handle, second);
    EXPECT_EQ(gReceived[0].selector, "AI Go");
}

TEST_F(HostRegistrationsTest, NotificationsReachActiveSubscribersOfTheirTypeInOrder)
{
    AINotifierHandle a1 = nullptr, a2 = nullptr, a3 = nullptr, b = nullptr;
    notifiers().AddNotifier(plugin->ref(), "a1", "Type A", &a1);
    notifiers().AddNotifier(plugin->ref(), "b", "Type B", &b);
    notifiers().AddNotifier(plugin->ref(), "a2", "Type A", &a2);
    notifiers().AddNotifier(plugin->ref(), "a3", "Type A", &a3);
    // a2 is switched off and b has another type, so only a1 and a3 should hear Type A, in the
    // order they were added.
    notifiers().SetNotifierActive(a2, false);

    const ai::uuid added[2] = {};
    AIArtObjectsChangedNotifierData payload = {2, added, 0, nullptr, 0, nullptr};
    EXPECT_EQ(driver.notify("Type A", &payload), 2);
    ASSERT_EQ(gReceived.size(), 2u);
    EXPECT_EQ(gReceived[0].handle, a1);
    EXPECT_EQ(gReceived[1].handle, a3);
    EXPECT_EQ(gReceived[0].text, "Type A");
    EXPECT_EQ(gReceived[1].data, &payload) << "the notification's data as given";
    // A type with no subscribers reaches none.
    EXPECT_EQ(driver.notify("Type C"), 0);

    const char* type = nullptr;
    EXPECT_EQ(notifiers().GetNotifierType(b, &type), kNoErr);
    EXPECT_STREQ(type, "Type B");
    EXPECT_EQ(notifiers().GetNotifierType(reinterpret_cast<AINotifierHandle>(&payload), &type),
              kBadParameterErr)
        << "a handle the host did not make is refused";
}

TEST_F(HostRegistrationsTest, RegistrationsNeedAPluginTheHostKnows)
{
    // The address of a local int gives a plug-in ref the host never issued.
    int stranger = 0;
    SPPluginRef unknown = reinterpret_cast<SPPluginRef>(&stranger);
    AINotifierHandle notifier = nullptr;
    AITimerHandle timer = nullptr;
    AIAnnotatorHandle annotator = nullptr;
    EXPECT_EQ(notifiers().AddNotifier(unknown, "n", "Type", &notifier), kBadParameterErr);
    EXPECT_EQ(timers().AddTimer(unknown, "t", 1, &timer), kBadParameterErr);
    EXPECT_EQ(annotators().AddAnnotator(unknown, "a", &annotator), kBadParameterErr);
    // All three registries are still empty, so a refused add leaves no half-made entry behind.
    EXPECT_EQ(host.notifiers().size() + host.timers().size() + host.annotators().size(), 0u);
}

TEST_F(HostRegistrationsTest, AnnotationPassesDeliverTheMarkedAreasOnce)
{
    AIAnnotatorHandle annotator = nullptr, idle = nullptr;
    annotators().AddAnnotator(plugin->ref(), "Annotator", &annotator);
    annotators().AddAnnotator(plugin->ref(), "Idle", &idle);
    annotators().SetAnnotatorActive(idle, false);
    // The count is how many annotators were called. The active one is not called either, since
    // there is no view yet.
    EXPECT_EQ(driver.annotate(), 0) << "no document, no view";

    Document* document = host.documents().create("Doc");
    const AIRect area = {10, 10, 20, 20};
    EXPECT_EQ(annotators().InvalAnnotationRect(nullptr, &area), kNoErr);
    EXPECT_EQ(annotators().InvalAnnotationRect(document->currentView()->handle(), &area), kNoErr);
    EXPECT_EQ(driver.annotate(), 1);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].handle, annotator);
    EXPECT_EQ(gReceived[0].selector, "AI Draw");
    // Two marks were made, one of them with a null view, and the draw pass reports a count of 2.
    EXPECT_EQ(gReceived[0].count, 2);

    gReceived.clear();
    driver.annotate();
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].count, 1) << "the marks were used up: the whole view";

    gReceived.clear();
    // annotate(false) sends the other selector, with a count of 0.
    driver.annotate(false);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].selector, "AI Invalidate");
    EXPECT_EQ(gReceived[0].count, 0);
}

TEST_F(HostRegistrationsTest, PluginGroupNamesAreUnique)
{
    const AIPluginGroupSuite& groups =
        suite<AIPluginGroupSuite>(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion);
    // The string is overwritten after the add, so a group that still pointed at this buffer would
    // read the new text.
    std::string name = "Recorder Custom Art";
    // Major 1 and minor 0, which the read-back check turns into 1 * 100 + 0 = 100. The description
    // is the same text as the name.
    AIAddPluginGroupData data = {1, 0, name.c_str()};
    AIPluginGroupHandle group = nullptr;
    ASSERT_EQ(groups.AddAIPluginGroup(plugin->ref(), name.c_str(), &data, 0x1000, &group), kNoErr);
    name = "changed afterwards";
    const char* stored = nullptr;
    int32_t major = 0, minor = -1, options = 0;
    EXPECT_EQ(groups.GetAIPluginGroupName(group, &stored), kNoErr);
    EXPECT_STREQ(stored, "Recorder Custom Art") << "the host keeps its own copy";
    EXPECT_EQ(groups.GetAIPluginGroupDescription(group, &stored), kNoErr);
    EXPECT_STREQ(stored, "Recorder Custom Art");
    EXPECT_EQ(groups.GetAIPluginGroupVersion(group, &major, &minor), kNoErr);
    EXPECT_EQ(groups.GetAIPluginGroupOptions(group, &options), kNoErr);
    EXPECT_EQ(major * 100 + minor, 100);
    EXPECT_EQ(options, 0x1000);

    // A second group with the same name is refused whatever its options, and its out handle stays
    // null.
    AIPluginGroupHandle again = nullptr;
    EXPECT_EQ(groups.AddAIPluginGroup(plugin->ref(), "Recorder Custom Art", &data, 0, &again),
              kNameInUseErr);
    EXPECT_EQ(again, nullptr);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
