/*
 * Exercises the host's suite registry, both through the basic suite and through tables fetched by
 * suite<>. It checks how acquisitions and releases are counted per name and version and per
 * plug-in, what is refused, and how injected faults behave. Faults are armed on host.faults() in
 * three ways: by suite and function name, by suite and version for acquisition, or as a seeded
 * share of all calls. Each test that arms a fault clears the faults first. failuresSinceStart
 * outlives a clear, and triggered is read before and compared after. Blocks from the basic suite
 * are tracked as well.
 */
#include "HostTestSupport.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostSuiteRegistryTest : public HostTest
{
protected:
    // These are called from the test, outside any plug-in message, so they count as the host's
    // own, under id 0.
    SPErr acquire(const char* name, int32_t version, const void** table)
    {
        return host.basicSuite()->AcquireSuite(name, version, table);
    }
    SPErr release(const char* name, int32_t version)
    {
        return host.basicSuite()->ReleaseSuite(name, version);
    }
};

// A plug-in that takes "AI Timer Suite" and never gives it back.
SPErr keepTimerSuite(const char*, const char*, void* message)
{
    // The result is ignored and no release follows, which leaves one acquisition outstanding under
    // the sending plug-in's id.
    const void* table = nullptr;
    static_cast<SPMessageData*>(message)->basic->AcquireSuite(kAITimerSuite, kAITimerSuiteVersion,
                                                              &table);
    return kSPNoError;
}

TEST_F(HostSuiteRegistryTest, CountsAcquisitionsPerPairAndPerPlugin)
{
    const void* table = nullptr;
    ASSERT_EQ(acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table), kSPNoError);
    EXPECT_EQ(table, &suite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion));
    // Two acquisitions and one release leave 2 - 1 = 1 outstanding.
    ASSERT_EQ(acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table), kSPNoError);
    ASSERT_EQ(release(kAIMenuSuite, kAIMenuSuiteVersion), kSPNoError);

    SuiteCounts menu = host.suites().counts(kAIMenuSuite, kAIMenuSuiteVersion);
    EXPECT_EQ(menu.acquired, 2);
    EXPECT_EQ(menu.released, 1);
    EXPECT_EQ(menu.outstanding(), 1);
    EXPECT_EQ(host.suites().unreleased(),
              std::vector<SuiteKey>({{kAIMenuSuite, kAIMenuSuiteVersion}}));
    // Outside any message the calls are the host's own.
    EXPECT_EQ(host.suites().counts(0, kAIMenuSuite, kAIMenuSuiteVersion).outstanding(), 1);

    PluginRecord* keeper = driver.attach("Keeper", keepTimerSuite);
    SPMessageData message = {};
    driver.send(*keeper, "Test", "Keep", &message);
    // The acquisition made inside the message is charged to the keeper, not to the fixture's
    // plug-in and not to the host's id 0.
    EXPECT_EQ(host.suites().unreleased(keeper->id()),
              std::vector<SuiteKey>({{kAITimerSuite, kAITimerSuiteVersion}}));
    EXPECT_TRUE(host.suites().unreleased(plugin->id()).empty());
    EXPECT_EQ(host.suites().counts(0, kAITimerSuite, kAITimerSuiteVersion).acquired, 0);
}

TEST_F(HostSuiteRegistryTest, UnknownSuitesAndVersionsAreNotFound)
{
    struct Case
    {
        const char* name;
        int32_t version;
    };
    // The cases are an unknown name, a known name at a version the host lacks, and the known name
    // in lower case. Names must match exactly, case included, and so must versions.
    for (const Case& c :
         {Case{"AI No Such Suite", 1}, Case{kAIMenuSuite, 1010}, Case{"ai menu suite", 1011}})
    {
        // Preset to the case's own address, so any write to it shows.
        const void* table = &c;
        EXPECT_EQ(acquire(c.name, c.version, &table), kSPSuiteNotFoundError)
            << c.name << " " << c.version;
        EXPECT_EQ(table, &c) << "the pointer is left alone";
        // Refusals are counted per name and version, even for a name the host has no suite for.
        EXPECT_EQ(host.suites().counts(c.name, c.version).refused, 1);
    }
}

TEST_F(HostSuiteRegistryTest, ReleaseWithoutAcquisitionIsRefusedAndCounted)
{
    // A known suite released without an acquisition gets its own error and is counted as
    // over-released. An unknown suite is simply not found.
    EXPECT_EQ(release(kAIUndoSuite, kAIUndoSuiteVersion), kSPSuiteNotAcquiredError);
    EXPECT_EQ(host.suites().counts(kAIUndoSuite, kAIUndoSuiteVersion).overReleased, 1);
    EXPECT_EQ(release("AI No Such Suite", 1), kSPSuiteNotFoundError);
}

TEST_F(HostSuiteRegistryTest, RefusedAcquisitionOnceOrAlways)
{
    for (FaultMode mode : {FaultMode::Once, FaultMode::Always})
    {
        host.faults().clear();
        host.faults().refuseAcquire(kAIMenuSuite, kAIMenuSuiteVersion, mode);
        const void* table = nullptr;
        EXPECT_EQ(acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table), kSPSuiteRefusedError);
        // A refused acquisition leaves the table null.
        EXPECT_EQ(table, nullptr);
        const SPErr second = acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table);
        // Once lets the second call through, while Always refuses it too, so the refusals reach 1
        // or 2.
        EXPECT_EQ(second, mode == FaultMode::Once ? kSPNoError : kSPSuiteRefusedError);
        EXPECT_EQ(host.faults().refusals(kAIMenuSuite, kAIMenuSuiteVersion),
                  mode == FaultMode::Once ? 1 : 2);
        // Another version of the suite is not affected.
        EXPECT_EQ(acquire(kAIDocumentSuite, kAIDocumentSuiteVersion1019, &table), kSPNoError);
    }
}

TEST_F(HostSuiteRegistryTest, NamedFunctionFailsOnceOrAlways)
{
    const AIMenuSuite& menus = suite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion);
    const SPErr injected = SPFourCharCode('T', 'e', 's', 't');
    for (FaultMode mode : {FaultMode::Once, FaultMode::Always})
    {
        host.faults().clear();
        host.faults().failFunction(kAIMenuSuite, "CountMenuGroups", mode, injected);
        int32_t count = -1;
        EXPECT_EQ(menus.CountMenuGroups(&count), injected);
        EXPECT_EQ(count, -1) << "a failing call writes nothing";
        // Once fails only the first call; Always fails both.
        EXPECT_EQ(menus.CountMenuGroups(&count), mode == FaultMode::Once ? kNoErr : injected);
        EXPECT_EQ(menus.CountMenuItems(&count), kNoErr) << "other functions keep working";
        EXPECT_EQ(host.faults().failures(kAIMenuSuite, "CountMenuGroups"),
                  mode == FaultMode::Once ? 1 : 2);
    }
    host.faults().clear();
    int32_t count = 0;
    EXPECT_EQ(menus.CountMenuGroups(&count), kNoErr);
    // A cleared fault's count goes with it; what faults did since the host began stays.
    EXPECT_EQ(host.faults().failures(kAIMenuSuite, "CountMenuGroups"), 0);
    // Before the clear, Once failed one call and Always failed two, so 1 + 2 = 3 since start. The
    // call after the clear added none.
    EXPECT_EQ(host.faults().failuresSinceStart(kAIMenuSuite, "CountMenuGroups"), 3);
}

TEST_F(HostSuiteRegistryTest, FaultsTakeEffectAfterTheCallsTheyLetThrough)
{
    const AIMenuSuite& menus = suite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion);
    const SPErr injected = SPFourCharCode('T', 'e', 's', 't');
    for (FaultMode mode : {FaultMode::Once, FaultMode::Always})
    {
        SCOPED_TRACE(mode == FaultMode::Once ? "once" : "always");
        host.faults().clear();
        const int64_t triggeredBefore = host.faults().triggered();
        // The last argument is how many calls go through before the fault: 2 for the function and
        // 1 for the acquisition.
        host.faults().failFunction(kAIMenuSuite, "CountMenuGroups", mode, injected, 2);
        host.faults().refuseAcquire(kAIMenuSuite, kAIMenuSuiteVersion, mode, 1);
        std::vector<SPErr> answers;
        int32_t count = 0;
        for (int call = 0; call < 4; ++call)
            answers.push_back(menus.CountMenuGroups(&count));
        const SPErr later = mode == FaultMode::Once ? kNoErr : injected;
        // Calls 1 and 2 pass and call 3 fails. Call 4 fails again only under Always.
        EXPECT_EQ(answers, (std::vector<SPErr>{kNoErr, kNoErr, injected, later}));
        const void* table = nullptr;
        EXPECT_EQ(acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table), kSPNoError);
        EXPECT_EQ(acquire(kAIMenuSuite, kAIMenuSuiteVersion, &table), kSPSuiteRefusedError);
        // Once gives one failed call plus one refusal, which is 2. Always adds the fourth call's
        // failure, making 3.
        EXPECT_EQ(host.faults().triggered() - triggeredBefore, mode == FaultMode::Once ? 2 : 3);
        // Releases the one acquisition that went through.
        EXPECT_EQ(release(kAIMenuSuite, kAIMenuSuiteVersion), kSPNoError);
    }
}

// A share fails about its share of every function's calls, the same calls for the same seed;
// each function's draws are its own, so that calls of another function, made or not, leave them
// alone (a shortened sequence fails the rest alike). A function spared is never taken, a fault
// armed by name comes first, and clearing ends the share.
TEST_F(HostSuiteRegistryTest, AShareOfCallsFailsBySeed)
{
    const AIMenuSuite& menus = suite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion);
    const SPErr injected = SPFourCharCode('T', 'e', 's', 't');
    // Spares by function name alone, whatever the suite.
    const auto spareItems = [](const std::string&, const std::string& function)
    { return function == "CountMenuItems"; };
    // The answers of so many calls of CountMenuGroups, with a call of CountMenuItems between
    // each two when interleaved.
    const auto answers =
        [&](uint32_t numerator, uint32_t denominator, uint64_t seed, int calls, bool interleaved)
    {
        // Clearing and arming anew on every call restarts the draws from the seed, so two calls
        // with equal arguments can be compared.
        host.faults().clear();
        host.faults().failShare(numerator, denominator, seed, spareItems, injected);
        std::vector<bool> failed;
        int32_t count = 0;
        for (int call = 0; call < calls; ++call)
        {
            failed.push_back(menus.CountMenuGroups(&count) != kNoErr);
            if (interleaved)
            {
                EXPECT_EQ(menus.CountMenuItems(&count), kNoErr) << "a spared function failed";
            }
        }
        return failed;
    };
    struct ShareCase
    {
        uint32_t numerator;
        uint32_t denominator;
    };
    for (const ShareCase& c : {ShareCase{1, 2}, ShareCase{1, 10}, ShareCase{3, 4}, ShareCase{1, 1}})
    {
        SCOPED_TRACE(std::to_string(c.numerator) + " in " + std::to_string(c.denominator));
        const int64_t before = host.faults().shareFailures();
        const std::vector<bool> failed = answers(c.numerator, c.denominator, 7, 4000, true);
        // Seed 7 fails the same calls on every run. The 0.03 margin is about four standard
        // deviations of a 1-in-2 share over 4000 calls, since sqrt(0.25 / 4000) is about 0.008.
        const double share = static_cast<double>(std::count(failed.begin(), failed.end(), true)) /
                             static_cast<double>(failed.size());
        EXPECT_NEAR(share, static_cast<double>(c.numerator) / c.denominator, 0.03);
        // Every failure the share caused is counted in shareFailures.
        EXPECT_EQ(host.faults().shareFailures() - before,
                  std::count(failed.begin(), failed.end(), true));
        // Without the CountMenuItems calls in between, the CountMenuGroups answers must match call
        // for call.
        EXPECT_EQ(answers(c.numerator, c.denominator, 7, 4000, false), failed)
            << "another function's calls moved the draws";
    }
    // Seeds 7 and 8 must give different answers over 200 calls.
    EXPECT_NE(answers(1, 2, 7, 200, false), answers(1, 2, 8, 200, false)) << "the seed is unused";

    // A failed call answers the share's error and counts as every injected fault does.
    host.faults().clear();
    // A share of 1 in 1 fails every call, and with no predicate CountMenuGroups is not spared.
    host.faults().failShare(1, 1, 3, nullptr, injected);
    const int64_t triggered = host.faults().triggered();
    const int64_t since = host.faults().failuresSinceStart(kAIMenuSuite, "CountMenuGroups");
    int32_t count = -1;
    EXPECT_EQ(menus.CountMenuGroups(&count), injected);
    EXPECT_EQ(count, -1) << "a failing call writes nothing";
    EXPECT_EQ(host.faults().triggered(), triggered + 1);
    EXPECT_EQ(host.faults().failuresSinceStart(kAIMenuSuite, "CountMenuGroups"), since + 1);
    // A fault armed by name answers its own error first.
    const SPErr named = SPFourCharCode('N', 'a', 'm', 'e');
    host.faults().failFunction(kAIMenuSuite, "CountMenuGroups", FaultMode::Once, named);
    // The named Once fault answers the first call; on the next call the share takes over again.
    EXPECT_EQ(menus.CountMenuGroups(&count), named);
    EXPECT_EQ(menus.CountMenuGroups(&count), injected);
    host.faults().clear();
    EXPECT_FALSE(host.faults().sharing());
    EXPECT_EQ(menus.CountMenuGroups(&count), kNoErr);
}

TEST_F(HostSuiteRegistryTest, SuiteListNamesEverySuiteWithItsVersions)
{
    const SPSuitesSuite& suites = suite<SPSuitesSuite>(kSPSuitesSuite, kSPSuitesSuiteVersion);
    SPSuiteListIteratorRef iterator = nullptr;
    ASSERT_EQ(suites.NewSuiteListIterator(nullptr, &iterator), kSPNoError);
    std::vector<SuiteKey> listed;
    SPSuiteRef entry = nullptr;
    // The loop ends on the first error or on a null entry.
    while (suites.NextSuite(iterator, &entry) == kSPNoError && entry != nullptr)
    {
        const char* name = nullptr;
        int32_t api = 0;
        int32_t internal = 0;
        ASSERT_EQ(suites.GetSuiteName(entry, &name), kSPNoError);
        ASSERT_EQ(suites.GetSuiteAPIVersion(entry, &api), kSPNoError);
        ASSERT_EQ(suites.GetSuiteInternalVersion(entry, &internal), kSPNoError);
        EXPECT_EQ(internal, 1);
        listed.push_back({name, api});
    }
    EXPECT_EQ(suites.DeleteSuiteListIterator(iterator), kSPNoError);
    EXPECT_EQ(suites.DeleteSuiteListIterator(iterator), kSPBadParameterError);

    int32_t count = 0;
    ASSERT_EQ(suites.CountSuites(nullptr, &count), kSPNoError);
    // The iterator and CountSuites agree on the number of suites. The list holds one entry per
    // name and version, so both Document Suite versions appear.
    EXPECT_EQ(listed.size(), static_cast<size_t>(count));
    for (const SuiteKey& expected : std::vector<SuiteKey>{{kAIDocumentSuite, 1016},
                                                          {kAIDocumentSuite, 1019},
                                                          {kSPPluginsSuite, 5},
                                                          {kAIUserSuite, 1016},
                                                          {kAIMenuSuite, 1011}})
        EXPECT_NE(std::find(listed.begin(), listed.end(), expected), listed.end()) << expected.name;
}

TEST_F(HostSuiteRegistryTest, BlocksAreTrackedAndForeignBlocksRefused)
{
    SPBasicSuite* basic = host.basicSuite();
    void* block = nullptr;
    ASSERT_EQ(basic->AllocateBlock(4, &block), kSPNoError);
    // Four bytes: "abc" and its terminating null, which the string comparison after reallocation
    // relies on.
    std::memcpy(block, "abc", 4);
    void* grown = nullptr;
    // Growing the block keeps its content and its place in the tracker: one block is still
    // outstanding, and it reports the 4096 bytes asked for.
    ASSERT_EQ(basic->ReallocateBlock(block, 4096, &grown), kSPNoError);
    EXPECT_STREQ(static_cast<char*>(grown), "abc");
    size_t size = 0;
    EXPECT_EQ(
        suite<SPBlocksSuite>(kSPBlocksSuite, kSPBlocksSuiteVersion).GetBlockSize(grown, &size),
        kSPNoError);
    EXPECT_EQ(size, 4096u);
    EXPECT_EQ(host.blocks().outstanding(), 1u);

    int local = 0;
    // A pointer the host never allocated is refused by both FreeBlock and ReallocateBlock, and
    // ReallocateBlock leaves the out pointer as it was.
    EXPECT_EQ(basic->FreeBlock(&local), kSPBadParameterError);
    void* untouched = &local;
    EXPECT_EQ(basic->ReallocateBlock(&local, 8, &untouched), kSPBadParameterError);
    EXPECT_EQ(untouched, &local);
    EXPECT_EQ(basic->FreeBlock(grown), kSPNoError);
    // After the first free the block is no longer tracked, so the second free is refused and
    // nothing is outstanding.
    EXPECT_EQ(basic->FreeBlock(grown), kSPBadParameterError) << "a block is freed once";
    EXPECT_EQ(host.blocks().outstanding(), 0u);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
