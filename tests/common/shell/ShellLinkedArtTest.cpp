// The shell's hooks for linked art: the linkers it keeps, the host notifications it watches
// while it keeps any, and what a change of the art selection does: load the maps, let the
// plug-in process its linked art unless an undo or a redo just happened, clear the maps.
#include "common/shell/ShellFixture.h"

#include "common/document/CurrentDocument.h"
#include "common/links/PQLinker.h"
#include "platform/host/Notifiers.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace orv
{
namespace common
{
namespace test
{
namespace
{

const char* const watched[] = {
    "AI Command Notifier: After Undo",          "AI Command Notifier: After Redo",
    "AI Command Notifier: After Paste",         "AI Command Notifier: After Paste in Front",
    "AI Command Notifier: After Paste in Back", "AI Command Notifier: After Alt/Option Drag Copy",
    "AI Art Selection Changed Notifier"};

// A plug-in that processes its linked art: it notes each call and whether the maps of its
// linkers were loaded meanwhile, and answers as the test says.
class LinkingShell : public TestShell
{
public:
    using TestShell::TestShell;
    bool processPQArt() override
    {
        ++processed;
        for (const PQLinker& linker : linkers)
            mapsLoaded = mapsLoaded && CurrentDocument::instance() != nullptr &&
                         CurrentDocument::instance()->pMap(linker) != nullptr &&
                         CurrentDocument::instance()->qMap(linker) != nullptr;
        return changesArt;
    }
    std::vector<PQLinker> linkers;
    int processed = 0;
    bool mapsLoaded = true;
    bool changesArt = false;
};

class ShellLinkedArtTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
        start(
            [this]
            {
                linking = new LinkingShell(core::Plugin::instance(), versions, inGroup, beta);
                shell.reset(linking);
                shell->startup();
            },
            [this] { shell.reset(); });
    }

    // How many of the watched notifications reach the plug-in.
    size_t subscriptions()
    {
        size_t count = 0;
        for (const char* type : watched)
            count += activeSubscriptions(type).size();
        return count;
    }

    LinkingShell* linking = nullptr;
    const PQLinker first{"ORV_TEST_P", "ORV_TEST_Q"};
    const PQLinker second{"ORV_TEST_P2", "ORV_TEST_Q2"};
};

TEST_F(ShellLinkedArtTest, LinkersDifferInBothTextsAndTheFirstSubscribesTheNotifications)
{
    EXPECT_FALSE(shell->registerPQLinker(PQLinker()));
    EXPECT_FALSE(shell->registerPQLinker(PQLinker("ORV_TEST_P", "")));
    EXPECT_EQ(subscriptions(), 0u);

    ASSERT_TRUE(shell->registerPQLinker(first));
    EXPECT_EQ(subscriptions(), 7u);
    for (const char* type : watched)
        EXPECT_EQ(activeSubscriptions(type).size(), 1u) << type;
    EXPECT_FALSE(shell->registerPQLinker(first)) << "the same linker twice";
    EXPECT_FALSE(shell->registerPQLinker(PQLinker("ORV_TEST_P", "ORV_OTHER_Q"))) << "same P";
    EXPECT_FALSE(shell->registerPQLinker(PQLinker("ORV_OTHER_P", "ORV_TEST_Q"))) << "same Q";
    ASSERT_TRUE(shell->registerPQLinker(second));
    EXPECT_EQ(subscriptions(), 7u) << "subscribed once";

    EXPECT_FALSE(shell->unregisterPQLinker(PQLinker("ORV_NEVER_P", "ORV_NEVER_Q")));
    EXPECT_FALSE(shell->unregisterPQLinker(PQLinker()));
    EXPECT_TRUE(shell->unregisterPQLinker(first));
    EXPECT_EQ(subscriptions(), 7u);
    EXPECT_FALSE(shell->unregisterPQLinker(first));
    EXPECT_TRUE(shell->unregisterPQLinker(second));
    EXPECT_EQ(subscriptions(), 0u) << "the last one ends the subscriptions";
}

TEST_F(ShellLinkedArtTest, AShellObjectThatGoesTakesItsSubscriptionsAlong)
{
    ASSERT_TRUE(shell->registerPQLinker(first));
    driver.newDocument("Linked");
    shell.reset();
    EXPECT_EQ(subscriptions(), 0u);
    // Nothing is left to reach the freed object.
    EXPECT_EQ(driver.notify("AI Art Selection Changed Notifier"), 0);
}

TEST_F(ShellLinkedArtTest, SelectionChangeProcessesWithTheMapsLoadedUnlessAnUndoJustHappened)
{
    linking->linkers = {first, second};
    ASSERT_TRUE(shell->registerPQLinker(first));
    ASSERT_TRUE(shell->registerPQLinker(second));
    // Without a document nothing happens.
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 0);

    driver.newDocument("Linked");
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 1);
    EXPECT_TRUE(linking->mapsLoaded);
    ASSERT_NE(CurrentDocument::instance(), nullptr);
    EXPECT_EQ(CurrentDocument::instance()->pMap(first), nullptr) << "cleared afterwards";
    EXPECT_TRUE(host.contexts().balanced());

    // Right after an undo or a redo the document is left as it is, once.
    for (const char* command :
         {"AI Command Notifier: After Undo", "AI Command Notifier: After Redo"})
    {
        driver.notify(command);
        driver.notify("AI Art Selection Changed Notifier");
        EXPECT_EQ(linking->processed, 1) << command;
        driver.notify("AI Art Selection Changed Notifier");
        EXPECT_EQ(linking->processed, 2) << command;
        linking->processed = 1;
    }
    // A paste is processed.
    driver.notify("AI Command Notifier: After Paste");
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 2);
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(ShellLinkedArtTest, TheSelectionChangeOfItsOwnProcessingIsLetByOnce)
{
    linking->linkers = {first};
    ASSERT_TRUE(shell->registerPQLinker(first));
    driver.newDocument("Linked");
    linking->changesArt = true;
    // At the start of a second, so that the next change comes within the same one.
    const std::time_t begun = std::time(nullptr);
    while (std::time(nullptr) == begun)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 1);
    // In the same second: the change its own processing caused.
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 1);
    // The next one is the person's again.
    driver.notify("AI Art Selection Changed Notifier");
    EXPECT_EQ(linking->processed, 2);
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
