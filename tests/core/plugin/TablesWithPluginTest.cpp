// The parts of the tables, messages and accessors that live in the framework's globals record:
// the reverse name tables, the notify message's payload, the file-format accessors during a
// dispatch and the menu-item accessor. A plug-in object over the simulated host provides the
// record.
#include "aip/plugin/Suite.h"
#include "core/bridge/Accessors.h"
#include "core/messages/ArtObjectsChangedNotification.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/plugin/Callback.h"
#include "core/messages/FileFormatMessage.h"
#include "core/plugin/Globals.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/messages/MessageType.h"
#include "core/messages/NotifierType.h"
#include "core/messages/NotifyMessage.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIMessageRecords.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AINotifierData.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace core
{
namespace
{

// The entry point answers every message with 0.
SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// Gives the callbacks a member function that does nothing.
class Nothing
{
public:
    void run() {}
};

class TablesWithPluginTest : public ::testing::Test
{
protected:
    // This step is kept out of SetUp so that a test can query the tables before any plug-in
    // exists. Since the helper returns void, a failed ASSERT_NE ends only the helper.
    void start()
    {
        record = host.driver().attach("Tables", quietEntry, "/plugins/Tables.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Tables"));
        ASSERT_NE(globals(), nullptr);
    }

    void TearDown() override
    {
        // Shutdown is skipped when start never built a plug-in.
        if (!plugin)
            return;
        // The shut-down frees what the base made (facade, localizer) and releases the suites.
        plugin->shutdown();
        aip::Suite::releaseAll();
        plugin.reset();
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
    Nothing nothing;
};

TEST_F(TablesWithPluginTest, ReverseTablesAreFilledOnlyOnceThePluginIsUp)
{
    // Before a plug-in exists, every lookup misses: the message lookup returns false, and the
    // notifier and menu-group lookups return 0.
    MessageType type = CustomMessageType;
    EXPECT_FALSE(__intMessageTypeToPubMessageType("AI Menu", "AI Go", type));
    EXPECT_EQ(__intNotifierTypeToPubNotifierType("AI Document Changed Notifier"), 0);
    EXPECT_EQ(__intMenuGroupToPubMenuGroup("Help Menu"), 0);

    start();
    Globals* record = globals();
    // start leaves the tables empty. Each table is filled by the first lookup that needs it.
    EXPECT_FALSE(record->messageTypeTableFilled);
    EXPECT_FALSE(record->notifierNameTableFilled);
    EXPECT_FALSE(record->menuGroupTableFilled);

    EXPECT_TRUE(__intMessageTypeToPubMessageType("AI Menu", "AI Go", type));
    EXPECT_EQ(type, MenuGoMessageType);
    EXPECT_EQ(__intNotifierTypeToPubNotifierType("AI Document Changed Notifier"),
              DocumentChangedNotifierType);
    EXPECT_EQ(__intMenuGroupToPubMenuGroup("Help Menu"), 710);

    // The sizes are pinned, so adding or removing a name in any table changes these counts.
    EXPECT_TRUE(record->messageTypeTableFilled);
    EXPECT_EQ(record->messageTypeTable.size(), 97u);
    EXPECT_EQ(record->notifierNameTable.size(), 324u);
    EXPECT_EQ(record->menuGroupTable.size(), 95u);

    // A miss fills nothing more and answers nothing.
    EXPECT_FALSE(__intMessageTypeToPubMessageType("SP Interface", "Startup", type));
    // A miss leaves the output type as the last hit set it.
    EXPECT_EQ(type, MenuGoMessageType);
    EXPECT_EQ(__intNotifierTypeToPubNotifierType("AI Application Started Notifier"), 0);
    EXPECT_EQ(record->notifierNameTable.size(), 324u);
}

TEST_F(TablesWithPluginTest, NotifyMessagesCarryThePayloadOfTheirNotifierType)
{
    start();
    // Only the first two bytes of the id are set. It therefore prints in lowercase hex in
    // 8-4-4-4-12 groups as "abcd0000-0000-0000-0000-000000000000", which the payload must list as
    // the one added art object.
    const ai::uuid id = {{0xab, 0xcd}};
    AIArtObjectsChangedNotifierData data{1, &id, 0, nullptr, 0, nullptr};
    AINotifierMessage raw{};
    raw.notifyData = &data;

    __Callback<Nothing> callback(&nothing, &Nothing::run);
    Notifier artChanged(ArtObjectsChangedNotifierType, callback);
    ASSERT_EQ(artChanged.type(), ArtObjectsChangedNotifierType);
    // The art-changed notifier type selects the ArtObjectsChangedNotification payload, which is
    // built from raw's notifyData. The message also keeps a notifier equal to the one it was
    // given.
    NotifyMessage message(artChanged, NotifyMessageType, &raw);
    const ArtObjectsChangedNotification* payload =
        dynamic_cast<const ArtObjectsChangedNotification*>(message.notification());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->type(), ArtObjectsChangedNotifierType);
    EXPECT_EQ(*payload->addedArt(),
              std::vector<std::string>{"abcd0000-0000-0000-0000-000000000000"});
    EXPECT_EQ(*message.notifier(), artChanged);

    // The same raw data under a notifier type without its own payload gives no notification, and
    // the message keeps NotifyMessageType.
    Notifier selection(ArtSelectionChangedNotifierType, callback);
    NotifyMessage plain(selection, NotifyMessageType, &raw);
    EXPECT_EQ(plain.type(), NotifyMessageType);
    EXPECT_EQ(plain.notification(), nullptr);
}

TEST_F(TablesWithPluginTest, FileFormatAccessorsWorkOnlyDuringADispatch)
{
    start();
    AIFileFormatMessage raw{};
    raw.fileFormat = reinterpret_cast<AIFileFormatHandle>(0x40);
    raw.extendedOption = 1;
    // actionParameters points back at raw so that actionParam can be checked by address.
    raw.actionParameters = &raw;
    raw.filePath = ai::FilePath(ai::UnicodeString("/docs/in.ai", kAIUTF8CharacterEncoding));
    FileFormatMessage message(FileFormatGoMessageType, &raw);

    // The accessors reach the host's record only while inMessage is set. An extendedOption of 1
    // reads as an extended operation and 2 does not.
    globals()->inMessage = true;
    EXPECT_TRUE(message.extendedOperation());
    EXPECT_EQ(message.filePath(), "/docs/in.ai");
    EXPECT_EQ(message.actionParam(), &raw);
    message.setFilePath("/docs/out é.ai");
    EXPECT_EQ(message.filePath(), "/docs/out é.ai");
    raw.extendedOption = 2;
    EXPECT_FALSE(message.extendedOperation());

    // After the dispatch the host's record may be gone: nothing is read or written.
    globals()->inMessage = false;
    // Outside a dispatch, reads return empty or null and the write is dropped. The path that comes
    // back once the flag is set again is still the one written during the dispatch.
    EXPECT_EQ(message.filePath(), "");
    EXPECT_EQ(message.actionParam(), nullptr);
    message.setFilePath("/elsewhere.ai");
    globals()->inMessage = true;
    EXPECT_EQ(message.filePath(), "/docs/out é.ai");
    globals()->inMessage = false;
}

TEST_F(TablesWithPluginTest, MenuItemAccessorSharesOnlyRegisteredItems)
{
    start();
    // A handle that was never registered gives an empty item and is not added to the registry.
    AIMenuItemHandle unknown = reinterpret_cast<AIMenuItemHandle>(0x80);
    EXPECT_TRUE(__accessCtor(unknown).isEmpty());
    EXPECT_TRUE(globals()->menuItemRegistry.empty());

    __Callback<Nothing> callback(&nothing, &Nothing::run);
    // Creating the item registers it. Looking up its handle then returns an equal item without
    // adding a second entry, and destroy ends the test's item.
    MenuItem item(HelpMenuGroup, "Tables Help", callback);
    ASSERT_FALSE(item.isEmpty());
    MenuItem again = __accessCtor(item.aiMenuItemHandle());
    EXPECT_EQ(again, item);
    EXPECT_EQ(globals()->menuItemRegistry.size(), 1u);
    item.destroy();
}

} // namespace
} // namespace core
} // namespace orv
