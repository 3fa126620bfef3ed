// Counted acquisition of host suites against the simulated host: what reaches the host's
// basic suite, in which order, and what the plug-in-wide counts say.
#include "aip/plugin/Suite.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv
{
namespace aip
{
namespace
{

// Every call that reaches the host's basic suite, as "+name" or "-name".
std::vector<std::string> gBasicCalls;
// The simulated host's real basic suite. The two recorders log each call and then forward it here,
// so the host still does the work and keeps its own counts.
SPBasicSuite* gHostBasic = nullptr;

SPErr recordAcquire(const char* name, int32_t version, const void** suite)
{
    gBasicCalls.push_back(std::string("+") + name);
    return gHostBasic->AcquireSuite(name, version, suite);
}

SPErr recordRelease(const char* name, int32_t version)
{
    gBasicCalls.push_back(std::string("-") + name);
    return gHostBasic->ReleaseSuite(name, version);
}

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// Suites the base does not take at its construction.
const char* const kA = "AI Artboard Suite";
const int32_t kAVersion = 1004;
const char* const kB = "AI Timer Suite";
const int32_t kBVersion = 1005;
const char* const kC = "AI Annotator Suite";
const int32_t kCVersion = 1006;

class SuiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = host.driver().attach("Probe", quietEntry, "/plugins/Probe.aip");
        gHostBasic = host.basicSuite();
        // Copies the host's table and swaps in only the acquire and release calls. It is installed
        // as sSPBasic before the base is built, so that the base's own acquisitions also pass
        // through the recorders.
        recording = *gHostBasic;
        recording.AcquireSuite = recordAcquire;
        recording.ReleaseSuite = recordRelease;
        sSPBasic = &recording;
        base = new BasePlugin(plugin->ref(), "Probe");
        // Clears what the base's construction recorded, so each test sees only its own calls and
        // counts.
        gBasicCalls.clear();
        host.suites().resetCounts();
    }

    void TearDown() override
    {
        // Reinstalls the recorder before releaseAll, because releaseAll needs a basic suite.
        // Afterwards the host's real suite is put back.
        sSPBasic = &recording; // a test may have taken it away
        if (base != nullptr)
        {
            Suite::releaseAll();
            delete base;
        }
        sSPBasic = gHostBasic;
    }

    int32_t counted(const std::string& name, int32_t version) const
    {
        int32_t count = -1;
        BasePlugin::instance()->globals()->refMaps.suiteRefCounts.find(
            Globals::SuiteKey(name, version), count);
        return count;
    }

    // Drops the leading "+" or "-" so that calls can be matched by suite name alone.
    static std::vector<std::string> callsNaming(const std::string& name)
    {
        std::vector<std::string> calls;
        for (const std::string& call : gBasicCalls)
            if (call.substr(1) == name)
                calls.push_back(call);
        return calls;
    }

    bool listed(const Suite* suite) const
    {
        return BasePlugin::instance()->globals()->suites.contains(const_cast<Suite*>(suite));
    }

    host::Host host;
    host::PluginRecord* plugin = nullptr;
    SPBasicSuite recording{};
    BasePlugin* base = nullptr;
    // The pointers into which Suite objects write the host's table. A null pointer means not
    // acquired.
    const void* a = nullptr;
    const void* b = nullptr;
    const void* c = nullptr;
};

TEST_F(SuiteTest, OnlyTheFirstAcquisitionAndTheLastReleaseReachTheHost)
{
    Suite* suite = new Suite(kA, kAVersion, a);
    EXPECT_EQ(counted(kA, kAVersion), 0);

    // Only this first acquisition reaches the host. The second one just raises the count to 2.
    EXPECT_TRUE(suite->acquire());
    EXPECT_EQ(a, host.suites().table(kA, kAVersion));
    EXPECT_TRUE(suite->acquire());
    EXPECT_EQ(suite->refCount(), 2);
    EXPECT_TRUE(listed(suite));

    // With a count of 2, this release only lowers the count and keeps the table.
    EXPECT_TRUE(suite->release());
    EXPECT_NE(a, nullptr) << "one acquisition is still counted";
    EXPECT_EQ(suite->refCount(), 1);
    EXPECT_TRUE(suite->release());
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(suite->refCount(), 0);
    EXPECT_FALSE(listed(suite));

    EXPECT_EQ(gBasicCalls,
              (std::vector<std::string>{std::string("+") + kA, std::string("-") + kA}));
    const host::SuiteCounts counts = host.suites().counts(kA, kAVersion);
    EXPECT_EQ(counts.acquired, 1);
    EXPECT_EQ(counts.released, 1);

    delete suite;
    // Deleting the object removes the pair's entry without any further call to the host.
    EXPECT_EQ(counted(kA, kAVersion), -1) << "destroying a Suite ends its pair";
    EXPECT_EQ(gBasicCalls.size(), 2u);
}

TEST_F(SuiteTest, ReleaseRefusesANullPointerAndIgnoresAMissingBasicSuite)
{
    Suite* suite = new Suite(kA, kAVersion, a); // the list owns it once acquired
    ASSERT_TRUE(suite->acquire());
    const void* table = a;

    // A release through a null pointer is refused and leaves the count at 1.
    a = nullptr;
    EXPECT_FALSE(suite->release());
    EXPECT_EQ(suite->refCount(), 1);

    a = table;
    sSPBasic = nullptr;
    // Without a basic suite, the release answers true but changes nothing: the count and the
    // pointer stay as they were.
    EXPECT_TRUE(suite->release());
    EXPECT_EQ(suite->refCount(), 1);
    EXPECT_EQ(a, table);
    sSPBasic = &recording;

    EXPECT_TRUE(suite->release());
    EXPECT_EQ(a, nullptr);
    EXPECT_FALSE(listed(suite));
    delete suite;
    EXPECT_EQ(host.suites().counts(kA, kAVersion).outstanding(), 0);
}

TEST_F(SuiteTest, ARefusedFirstAcquisitionStillCountsAndIsNeverReleased)
{
    host.faults().refuseAcquire(kA, kAVersion);
    Suite* suite = new Suite(kA, kAVersion, a);
    // The refused acquisition still counts 1 and puts the object on the list, so every later
    // Acquire of the pair succeeds without asking the host.
    EXPECT_FALSE(suite->acquire());
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(suite->refCount(), 1);
    EXPECT_TRUE(listed(suite));

    // Later acquisitions of the pair answer true without asking again, and the pointer
    // stays null for its users to test.
    EXPECT_TRUE(Suite::Acquire(kA, kAVersion, a));
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(counted(kA, kAVersion), 2);
    EXPECT_EQ(base->globals()->suites.back(), suite) << "the second object was not listed";

    // releaseAll drops the refused pair without a release call. The host saw exactly one "+" and
    // no "-".
    Suite::releaseAll();
    EXPECT_EQ(counted(kA, kAVersion), -1);
    EXPECT_TRUE(base->globals()->suites.empty());
    const host::SuiteCounts counts = host.suites().counts(kA, kAVersion);
    EXPECT_EQ(counts.refused, 1);
    EXPECT_EQ(counts.acquired, 0);
    EXPECT_EQ(counts.released + counts.overReleased, 0);
    EXPECT_EQ(callsNaming(kA), (std::vector<std::string>{std::string("+") + kA}));
}

TEST_F(SuiteTest, ReleaseAllGivesSuitesBackInReverseOrderOfFirstAcquisition)
{
    Suite::Acquire(kA, kAVersion, a);
    Suite::Acquire(kB, kBVersion, b);
    Suite::Acquire(kA, kAVersion, a); // no new acquisition, no new list entry
    Suite::Acquire(kC, kCVersion, c);
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    gBasicCalls.clear();

    // Suites are given back in the reverse order of their first acquisition. The second Acquire of
    // kA did not move it, so the order is C, B, A, followed by the base's own suites.
    Suite::releaseAll();
    // The three came last, so they go first; the base's own suites follow.
    ASSERT_GE(gBasicCalls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(gBasicCalls.begin(), gBasicCalls.begin() + 3),
              (std::vector<std::string>{std::string("-") + kC, std::string("-") + kB,
                                        std::string("-") + kA}));
    EXPECT_EQ(gBasicCalls.back(), "-SP Access Suite") << "the base's first suite goes last";
    EXPECT_TRUE(a == nullptr && b == nullptr && c == nullptr);
    EXPECT_TRUE(base->globals()->suites.empty());
    for (const auto& pair : {std::make_pair(kA, kAVersion), std::make_pair(kB, kBVersion),
                             std::make_pair(kC, kCVersion)})
    {
        EXPECT_EQ(counted(pair.first, pair.second), -1) << pair.first;
        EXPECT_EQ(host.suites().counts(pair.first, pair.second).outstanding(), 0) << pair.first;
    }

    // A second releaseAll finds the list empty and reaches the host not at all.
    gBasicCalls.clear();
    Suite::releaseAll();
    EXPECT_TRUE(gBasicCalls.empty());
}

TEST_F(SuiteTest, ASecondObjectOfACountedPairSharesItsCount)
{
    Suite* first = new Suite(kA, kAVersion, a);
    ASSERT_TRUE(first->acquire());
    {
        Suite second(kA, kAVersion, a);
        EXPECT_EQ(second.refCount(), 1) << "construction leaves the count alone";
        EXPECT_TRUE(second.sameAs(first));
        EXPECT_FALSE(second.sameAs(nullptr));
        // A different version is a different pair, so it is not the same as first.
        EXPECT_FALSE(Suite(kA, kAVersion + 1, b).sameAs(first));

        gBasicCalls.clear();
        // The second object shares first's count: it raises it to 2 without calling the host, and
        // it is not put on the list.
        EXPECT_TRUE(second.acquire());
        EXPECT_EQ(first->refCount(), 2);
        EXPECT_TRUE(gBasicCalls.empty());
        EXPECT_FALSE(listed(&second));
        EXPECT_EQ(second.suite(), first->suite());
    }
    // Destroying either object ends the pair; together they give the table back once.
    EXPECT_EQ(a, nullptr);
    // Ending the pair through the second object already gave the table back. releaseAll releases
    // nothing more, so the host counts one release and no over-release.
    Suite::releaseAll();
    const host::SuiteCounts counts = host.suites().counts(kA, kAVersion);
    EXPECT_EQ(counts.released, 1);
    EXPECT_EQ(counts.overReleased, 0);
}

TEST_F(SuiteTest, ASuiteStillCountedTwiceIsGivenBackWholeAtShutdown)
{
    // Destroying a Suite ends its pair; the host must get its table back even when more
    // than one acquisition is still counted, or the pointer would outlive the pair.
    Suite* suite = new Suite(kA, kAVersion, a);
    suite->acquire();
    suite->acquire();
    // The count of 2 is not released twice: the host gets exactly one release, and the pointer is
    // cleared.
    Suite::releaseAll();
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(host.suites().counts(kA, kAVersion).released, 1);
    EXPECT_EQ(counted(kA, kAVersion), -1);
}

TEST_F(SuiteTest, TheBasicSuiteIsNeverCountedNorAskedFor)
{
    // The basic suite is the channel through which suites are acquired. It is never counted,
    // listed or asked for, and its pointer stays the recorder itself.
    Suite basic("SP Basic Suite", kSPBasicSuiteVersion, sSPBasic);
    EXPECT_EQ(counted("SP Basic Suite", kSPBasicSuiteVersion), -1);
    EXPECT_TRUE(basic.acquire());
    EXPECT_TRUE(basic.release());
    EXPECT_EQ(basic.refCount(), 0);
    EXPECT_EQ(basic.suite(), static_cast<const void*>(&recording));
    EXPECT_TRUE(gBasicCalls.empty());
    EXPECT_FALSE(listed(&basic));
}

TEST_F(SuiteTest, WithoutABaseOrItsRecordNothingIsCounted)
{
    // With no base there are no globals to count in. Acquire and release both answer false, and
    // nothing reaches the host.
    delete base;
    base = nullptr;
    ASSERT_EQ(BasePlugin::instance(), nullptr);

    Suite suite(kA, kAVersion, a);
    EXPECT_FALSE(suite.acquire());
    EXPECT_EQ(suite.refCount(), 0);
    a = host.suites().table(kA, kAVersion);
    EXPECT_FALSE(suite.release());
    a = nullptr;
    EXPECT_FALSE(Suite::Acquire(kA, kAVersion, a));
    Suite::releaseAll();
    EXPECT_TRUE(gBasicCalls.empty());
}

TEST_F(SuiteTest, WithoutABasicSuiteNothingIsAcquired)
{
    // Without a basic suite, an acquisition fails before anything is counted, and the pointer
    // stays null.
    sSPBasic = nullptr;
    Suite suite(kA, kAVersion, a);
    EXPECT_FALSE(suite.acquire());
    EXPECT_EQ(suite.refCount(), 0);
    EXPECT_EQ(a, nullptr);
}

} // namespace
} // namespace aip
} // namespace orv
