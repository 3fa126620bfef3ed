// Other plug-ins seen from a plug-in running in process: the host's list by name with the
// first of a name kept, what a handle tells of its plug-in, messages with their refusals,
// handles sharing one record, and the access holds the handles take and give back.
#include "support/DispatchHarness.h"

#include "aip/plugin/ThirdPartyPlugin.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/ThirdPartyPlugin.h"
#include "platform/sdk/SPAccess.h"
#include "platform/sdk/SPInterface.h"

#include <cstring>
#include <memory>

namespace orv
{
namespace core
{
namespace
{

struct Note
{
    SPMessageData d;
    int32_t value;
};

int32_t gNoted = 0;

SPErr otherEntry(const char* caller, const char* selector, void* message)
{
    if (std::strcmp(caller, "Other Caller") == 0 && std::strcmp(selector, "Note") == 0)
    {
        gNoted = static_cast<Note*>(message)->value;
        static_cast<Note*>(message)->value *= 10;
        return 7;
    }
    return 0;
}

class ThirdPartyPluginTest : public dispatchtest::DispatchHarness
{
protected:
    void SetUp() override
    {
        DispatchHarness::SetUp();
        other = driver.attach("Other", otherEntry, "/plugins/Other Plugin.aip");
        // Another vendor's plug-in is listed but takes no messages; a second one of its name
        // comes later in the list.
        vendor = host.plugins().add("Vendor", "/plugins/Vendor.aip", nullptr, nullptr);
        vendor->options = 6;
        vendor->broken = true;
        host.plugins().add("Vendor", "/plugins/Vendor Copy.aip", nullptr, nullptr);
        start(nullptr);
    }

    host::PluginRecord* other = nullptr;
    host::PluginRecord* vendor = nullptr;
};

TEST_F(ThirdPartyPluginTest, EveryPluginIsListedByNameAndTellsWhatTheHostKnows)
{
    std::map<std::string, std::shared_ptr<ThirdPartyPlugin>> plugins =
        Illustrator::instance()->allPlugins();
    ASSERT_EQ(plugins.size(), 3u);
    EXPECT_EQ(plugins.begin()->first, "Dispatch Plugin");
    const ThirdPartyPlugin& listed = *plugins.at("Vendor");
    EXPECT_EQ(listed.spPluginRef(), vendor->ref());
    EXPECT_EQ(listed.fileName(), "Vendor.aip");
    EXPECT_EQ(listed.filePath(), "/plugins/Vendor.aip");
    EXPECT_EQ(listed.options(), ThirdPartyPlugin::OptionFlag1 | ThirdPartyPlugin::OptionFlag2);
    EXPECT_TRUE(listed.broken());
    EXPECT_FALSE(listed.started());
    EXPECT_TRUE(plugins.at("Other")->started());
    EXPECT_EQ(plugins.at("Other")->fileName(), "Other Plugin.aip");

    // Public options are the host's bits 2 and 4: 1 and 8 read as none.
    for (int32_t hostOptions : {1, 8})
    {
        vendor->options = hostOptions;
        EXPECT_EQ(listed.options(), ThirdPartyPlugin::NoOptions) << hostOptions;
    }
    // Each listed plug-in is held while a handle on it lives.
    EXPECT_EQ(host.plugins().accessCount(vendor), 1);
    plugins.clear();
    EXPECT_EQ(host.plugins().accessCount(vendor), 0);

    EXPECT_EQ(Illustrator::instance()->pluginWithName("vendor"), nullptr);
    std::unique_ptr<ThirdPartyPlugin> found = Illustrator::instance()->pluginWithName("Vendor");
    ASSERT_NE(found, nullptr);
    // Only the answer holds its plug-in.
    EXPECT_EQ(host.plugins().accessCount(vendor), 1);
    EXPECT_EQ(host.plugins().accessCount(other), 0);
}

TEST_F(ThirdPartyPluginTest, MessagesArriveWithTheirRecordAndBadOnesAreRefusedUnsent)
{
    std::unique_ptr<ThirdPartyPlugin> target = Illustrator::instance()->pluginWithName("Other");
    ASSERT_NE(target, nullptr);
    Note note = {};
    EXPECT_TRUE(target->prepMessageData(note.d));
    EXPECT_EQ(note.d.self, other->ref());
    note.value = 4;
    int answer = 0;
    EXPECT_EQ(target->message("Other Caller", "Note", &note.d, answer), 0);
    EXPECT_EQ(gNoted, 4);
    EXPECT_EQ(note.value, 40);
    EXPECT_EQ(answer, 7);
    EXPECT_TRUE(target->cleanMessageData(note.d));
    EXPECT_EQ(note.d.self, nullptr);

    host.faults().countCalls(true);
    EXPECT_EQ(target->message("Other Caller", "", &note.d, answer), ThirdPartyPlugin::BadParameterError);
    EXPECT_EQ(target->message("", "Note", &note.d, answer), ThirdPartyPlugin::BadParameterError);
    EXPECT_EQ(host.faults().calls(kSPInterfaceSuite, "SendMessage"), 0);

    // A plug-in that takes no messages gives the host's own answer.
    std::unique_ptr<ThirdPartyPlugin> listed = Illustrator::instance()->pluginWithName("Vendor");
    EXPECT_EQ(listed->message("Other Caller", "Note", &note.d, answer), kSPPluginNotFoundError);

    // An empty handle sends nothing.
    ThirdPartyPlugin none;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.broken());
    EXPECT_FALSE(none.started());
    EXPECT_FALSE(none.prepMessageData(note.d));
    EXPECT_EQ(none.message("Other Caller", "Note", &note.d, answer), ThirdPartyPlugin::NoPluginError);
    EXPECT_EQ(host.faults().calls(kSPInterfaceSuite, "SendMessage"), 1);
}

TEST_F(ThirdPartyPluginTest, HandlesOnOnePluginShareOneRecordAndOneHold)
{
    aip::ThirdPartyPlugin* first = new aip::ThirdPartyPlugin(vendor->ref());
    aip::ThirdPartyPlugin* second = new aip::ThirdPartyPlugin(vendor->ref());
    EXPECT_EQ(host.plugins().accessCount(vendor), 2);
    ThirdPartyPlugin a = __accessCtor(first);
    ThirdPartyPlugin b = __accessCtor(second);
    // The second object went and its pointer was cleared; the first is the record's.
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(__accessImpl(b), first);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == ThirdPartyPlugin());
    EXPECT_EQ(host.plugins().accessCount(vendor), 1);

    // Without a plug-in: no hold is taken and none is given back.
    host.faults().countCalls(true);
    delete new aip::ThirdPartyPlugin(nullptr);
    EXPECT_EQ(host.faults().calls(kSPAccessSuite, "AcquirePlugin"), 0);
    EXPECT_EQ(host.faults().calls(kSPAccessSuite, "ReleasePlugin"), 0);
}

} // namespace
} // namespace core
} // namespace orv
