// Kestrin's bundle under what a plug-in validator throws at it: a second start-up message,
// host calls that fail once or from some call on, a shut-down without its pre-shut-down, a quit
// while a click is still on its way, and a second load in one host session. Each case replays
// the shortest sequence the storm found for a fault and ends with the validator's checks: the
// host is back where it was (suites balanced, no access hold, no menu item, no panel or window,
// no host object or block alive, no reference given back twice).
#include "integration/storm/CycleMaker.h"
#include "integration/storm/HostCheck.h"
#include "integration/storm/Op.h"
#include "integration/storm/Runner.h"
#include "integration/storm/Session.h"
#include "integration/storm/Storm.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Document.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/Panels.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/Plugins.h"
#include "platform/host/SuiteRegistry.h"
#include "platform/host/bundle/RawPlugin.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AILayer.h"
#include "support/Keeper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

using ::testing::Contains;
using ::testing::IsEmpty;

std::string posterPath()
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/resources/examples/Poster.json";
}

cocoa::Window* modalWindow()
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

class KestrinStormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::setVirtualTime(true);
        newSession();
    }

    // A fresh host session with the poster open (one host per process: the last one goes
    // first).
    void newSession()
    {
        session.reset();
        session.reset(
            new storm::Session(host::Bundle::buildFolder() + "/Kestrin.aip", posterPath()));
    }

    void TearDown() override
    {
        session.reset();
        EXPECT_EQ(modalWindow(), nullptr);
        cocoa::RunLoop::setVirtualTime(false);
    }

    host::Host& host() { return session->host(); }
    host::Driver& driver() { return session->driver(); }
    host::Faults& faults() { return host().faults(); }

    host::PluginRecord* load()
    {
        std::string error;
        EXPECT_TRUE(session->load(&error)) << error;
        return session->plugin();
    }

    // Start-up and post-start-up; the first run in the home asks for consent, which Return
    // keeps. Then the drawing comes to the front.
    void start()
    {
        if (!std::filesystem::exists(session->preferencesFolder() +
                                     "/Orvane/IllustratorPluginPrefs"))
            user.onNextModal({[this] { user.keyPress(cocoa::UserDriver::Return); }});
        driver().startApplication();
        EXPECT_EQ(user.scriptsWaiting(), 0u);
        // The person brings the drawing to the front: the panel takes it up.
        if (host::Document* front = host().documents().frontmost())
            driver().activateDocument(front);
    }

    // The host quits: the shut-down notification, then the shut-down message.
    void quit() { driver().quitApplication(); }

    // Ends the session's plug-in life (shut-down and unload when not done yet), closes the
    // documents and answers what the validator found.
    std::vector<std::string> endAndCheck() { return session->endAndCheck(); }

    cocoa::Window* panelWindow()
    {
        for (host::PanelRecord* panel : host().panels().panels())
            if (panel->title == "Kestrin")
                return panel->window;
        return nullptr;
    }
    host::PanelRecord* panelRecord()
    {
        for (host::PanelRecord* panel : host().panels().panels())
            if (panel->title == "Kestrin")
                return panel;
        return nullptr;
    }
    void showPanel()
    {
        host::PanelRecord* panel = panelRecord();
        ASSERT_NE(panel, nullptr);
        driver().showPanel(panel->handle(), true);
    }

    // A life up to its panel shown: the load, start-up and post-start-up, the panel; null when
    // the bundle could not be loaded.
    host::PluginRecord* startWithPanel()
    {
        host::PluginRecord* plugin = load();
        if (plugin == nullptr)
            return nullptr;
        start();
        showPanel();
        return plugin;
    }

    // The panel's image buttons under the list, left to right: new (+), edit, delete.
    cocoa::View* panelButton(size_t index)
    {
        cocoa::Window* panel = panelWindow();
        if (panel == nullptr)
            return nullptr;
        std::vector<cocoa::View*> buttons;
        cocoa::UserDriver::findView(panel,
                                    [&](cocoa::View* view)
                                    {
                                        if (std::string(view->className()).find("ImageLabel") !=
                                            std::string::npos)
                                            buttons.push_back(view);
                                        return false;
                                    });
        std::sort(buttons.begin(), buttons.end(),
                  [](cocoa::View* a, cocoa::View* b)
                  { return a->frame().origin.x < b->frame().origin.x; });
        return index < buttons.size() ? buttons[index] : nullptr;
    }
    cocoa::OutlineView* panelList()
    {
        cocoa::Window* panel = panelWindow();
        return panel != nullptr ? cocoa::UserDriver::findViewOfClass<cocoa::OutlineView>(panel)
                                : nullptr;
    }

    // Steps in the layer-group dialog.
    cocoa::UserDriver::Step typeName(const std::string& name)
    {
        return [this, name]
        {
            cocoa::View* field =
                cocoa::UserDriver::findView(modalWindow(),
                                            [](cocoa::View* view)
                                            {
                                                auto* text = dynamic_cast<cocoa::TextField*>(view);
                                                return text != nullptr && text->isEditable();
                                            });
            ASSERT_NE(field, nullptr);
            user.click(field);
            user.type(name);
        };
    }
    // What the dialog's name field holds at this step.
    cocoa::UserDriver::Step nameField(std::string& text)
    {
        return [&text]
        {
            auto* field = dynamic_cast<cocoa::TextField*>(
                cocoa::UserDriver::findView(modalWindow(),
                                            [](cocoa::View* view)
                                            {
                                                auto* text = dynamic_cast<cocoa::TextField*>(view);
                                                return text != nullptr && text->isEditable();
                                            }));
            ASSERT_NE(field, nullptr);
            text = field->stringValue();
        };
    }
    cocoa::UserDriver::Step tickRow(long row)
    {
        return [this, row]
        {
            auto* list = cocoa::UserDriver::findViewOfClass<cocoa::OutlineView>(modalWindow());
            ASSERT_NE(list, nullptr);
            user.clickCell(list, 1, row);
        };
    }
    cocoa::UserDriver::Step press(const std::string& title)
    {
        return [this, title]
        {
            cocoa::Button* button = cocoa::UserDriver::buttonTitled(modalWindow(), title);
            ASSERT_NE(button, nullptr) << title;
            user.click(button);
        };
    }

    // Makes a group of the first two top-level layers through the panel's dialog.
    void makeGroup(const std::string& name)
    {
        user.onNextModal({typeName(name), tickRow(0), tickRow(1), press("OK")});
        ASSERT_TRUE(user.click(panelButton(0)));
        ASSERT_EQ(user.scriptsWaiting(), 0u);
    }

    // The stored group records' names, in the order stored.
    std::vector<std::string> storedGroupNames()
    {
        std::vector<std::string> names;
        host::Document* document = host().documents().frontmost();
        if (document == nullptr)
            return names;
        const std::string text = storm::HostCheck::dictionaryText(*document);
        const std::string key = "\"LayerGroupName\":26:\"";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        {
            const size_t start = at + key.size();
            names.push_back(text.substr(start, text.find('"', start) - start));
        }
        return names;
    }

    // How many stored group records hold a version.
    size_t storedVersions()
    {
        host::Document* document = host().documents().frontmost();
        if (document == nullptr)
            return 0;
        const std::string text = storm::HostCheck::dictionaryText(*document);
        size_t count = 0;
        for (size_t at = text.find("\"LayerGroupVersion\":"); at != std::string::npos;
             at = text.find("\"LayerGroupVersion\":", at + 1))
            ++count;
        return count;
    }

    // The submenu Kestrin's panel item opens in the Window menu, or null.
    host::MenuGroupRecord* windowSubmenu()
    {
        for (host::MenuGroupRecord* group : host().menus().groups().snapshot())
            if (group->header != nullptr && group->header->text == "Kestrin")
                return group;
        return nullptr;
    }
    std::vector<host::MenuItemRecord*> windowSubmenuItems()
    {
        host::MenuGroupRecord* group = windowSubmenu();
        return group != nullptr ? host().menus().itemsOf(group)
                                : std::vector<host::MenuItemRecord*>();
    }
    // Every item the plug-in has in the menus, as "group > text".
    std::vector<std::string> menuItemsOf(const host::PluginRecord& plugin)
    {
        std::vector<std::string> items;
        for (host::MenuItemRecord* item : host().menus().items().snapshot())
            if (item->plugin == plugin.ref())
                items.push_back(item->group->name + " > " + item->text);
        return items;
    }

    std::unique_ptr<storm::Session> session;
    cocoa::UserDriver user;
};

// 1. The panel's document subscription shares the host's notification type with the
// framework's own: a second start-up, a refused notifier suite or names the host cannot give
// must neither free it while the panel's subscription points at it nor cut the panel off.
struct SubscriptionCase
{
    const char* what;
    std::function<void(host::Faults&)> arm;
    // Armed before the start-up (else between the first and the second).
    bool beforeStartup;
    // The refusal hits the first subscription, the application's start: no post-start-up
    // comes, so there is no panel to use.
    bool panel;
};

TEST_F(KestrinStormTest, ThePanelKeepsFollowingDocumentsWhateverItsSubscriptionsMeet)
{
    const SubscriptionCase cases[] = {
        {"a second start-up", [](host::Faults&) {}, false, true},
        {"the notifier suite refused once",
         [](host::Faults& f) { f.refuseAcquire("AI Notifier Suite", 1004); }, true, false},
        {"notifier names unknown to the host",
         [](host::Faults& f)
         { f.failFunction("AI Notifier Suite", "GetNotifierName", host::FaultMode::Always); },
         false, true},
        {"notifier types unknown to the host",
         [](host::Faults& f)
         { f.failFunction("AI Notifier Suite", "GetNotifierType", host::FaultMode::Always); },
         false, true},
        {"names that cannot be converted",
         [](host::Faults& f)
         { f.failFunction("AI Unicode String Suite", "GetBytes", host::FaultMode::Always); },
         false, true},
    };
    for (const SubscriptionCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        if (c.beforeStartup)
            c.arm(faults());
        start();
        if (!c.beforeStartup)
            c.arm(faults());
        driver().startup(*plugin);
        faults().clear();
        if (c.panel)
        {
            showPanel();
            ASSERT_NE(panelButton(0), nullptr);
        }

        // A new document comes to the front: the panel follows it and offers "+" for it.
        driver().newDocument("Second");
        if (c.panel)
        {
            user.onNextModal({press("Cancel")});
            EXPECT_TRUE(user.click(panelButton(0)));
            EXPECT_EQ(user.scriptsWaiting(), 0u) << "the dialog opens for the new document";
        }

        quit();
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
}

// 2. A timer's host name that cannot be read at shut-down does not keep the timer registered
// after its object is gone.
TEST_F(KestrinStormTest, TimersLeaveByIdentityWhenTheirNamesCannotBeRead)
{
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    start();
    for (host::FaultMode mode : {host::FaultMode::Once, host::FaultMode::Always})
        faults().failFunction("AI Timer Suite", "GetTimerName", mode);
    quit();
    faults().clear();
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 3. The panel's content view outlives a host that cannot hand over the panel's view.
TEST_F(KestrinStormTest, APanelWithoutTheHostsViewKeepsItsOwnContent)
{
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    faults().failFunction("AI Panel Suite", "GetPlatformWindow");
    start();
    showPanel();
    driver().newDocument("Second");
    quit();
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 4. A click the help tag turns into the button's action arrives after the panel is gone.
TEST_F(KestrinStormTest, AClickOnItsWayWhenThePanelGoesReachesNothing)
{
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    cocoa::View* newButton = panelButton(0);
    ASSERT_NE(newButton, nullptr);
    user.onNextModal({press("Cancel")});
    ASSERT_TRUE(user.click(newButton));
    ASSERT_TRUE(user.hover(newButton));
    user.advance(1.5);
    ASSERT_TRUE(cocoa::HelpManager::sharedHelpManager()->tagShown());
    user.onNextModal({press("Cancel")});
    ASSERT_TRUE(user.click(newButton));
    driver().preShutdown();
    user.advance(0.1);
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 5. Whichever of the host's answers for the front document fails while the panel rebuilds
// its list, the panel asks once per step and carries on with what it got.
TEST_F(KestrinStormTest, ThePanelRebuildsWhicheverAskForTheFrontDocumentFails)
{
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    makeGroup("Artwork");
    ASSERT_EQ(storedGroupNames(), std::vector<std::string>{"Artwork"});
    host::Document* poster = host().documents().frontmost();
    host::Document* second = driver().newDocument("Second");
    for (int64_t spared = 0; spared < 40; ++spared)
    {
        SCOPED_TRACE(spared);
        faults().failFunction("AI Document Suite", "GetDocument", host::FaultMode::Once,
                              SPFourCharCode('F', 'a', 'l', 't'), spared);
        driver().activateDocument(spared % 2 == 0 ? poster : second);
        faults().clear();
    }
    driver().activateDocument(poster);
    EXPECT_EQ(panelList()->numberOfRows(), 1) << "the poster's one group";
    quit();
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 6. Whatever start-up made goes at shut-down, also when the host never sends the pre-shut-down
// (or cannot: the plug-in could not subscribe to it, and had no post-start-up either); a later
// load then meets nothing of the first one.
struct ShutdownCase
{
    const char* what;
    std::function<void(host::Faults&)> arm;
    bool panel; // post-start-up came and made the panel
};

TEST_F(KestrinStormTest, WhatStartupMadeGoesAtShutdownWithoutThePreShutdown)
{
    const ShutdownCase cases[] = {
        {"no pre-shut-down sent", [](host::Faults&) {}, true},
        {"the unload lock refused once at start-up",
         [](host::Faults& f) { f.failFunction("SP Access Suite", "AcquirePlugin"); }, false},
    };
    for (const ShutdownCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        c.arm(faults());
        start();
        if (c.panel)
        {
            showPanel();
            user.hover(panelButton(1));
        }
        driver().shutdown(*plugin);
        EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
        session->unload();
        EXPECT_EQ(panelWindow(), nullptr);

        // The next life's panel is the only one; the mouse crossing it meets no leftover.
        plugin = startWithPanel();
        ASSERT_NE(plugin, nullptr);
        ASSERT_NE(panelButton(1), nullptr);
        user.hover(panelButton(1));
        user.leave();
        quit();
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
}

// 7. Whichever of the document's writes fails as the dialog's OK stores a new group or renames
// one, no group is stored, or left, without its name: either the name is stored, or the person
// is told and the dialog keeps the input.
TEST_F(KestrinStormTest, AGroupIsNeverStoredOrLeftWithoutItsName)
{
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    std::vector<host::Application::Alert>& alerts = host().application().alerts;
    const auto failAWrite = [this](int64_t spared)
    {
        return [this, spared]
        {
            faults().failFunction("AI Dictionary Suite", "SetUnicodeStringEntry",
                                  host::FaultMode::Once, SPFourCharCode('F', 'a', 'l', 't'),
                                  spared);
        };
    };
    const auto noEmptyName = [](const std::vector<std::string>& names)
    { return std::find(names.begin(), names.end(), std::string()) == names.end(); };

    for (int64_t spared = 0; spared < 4; ++spared)
    {
        SCOPED_TRACE(spared);
        const std::vector<std::string> before = storedGroupNames();
        const size_t told = alerts.size();
        const std::string name = "New " + std::to_string(spared);
        // The last step is taken only while the dialog is still open.
        user.onNextModal(
            {typeName(name), tickRow(0), failAWrite(spared), press("OK"), press("Cancel")});
        ASSERT_TRUE(user.click(panelButton(0)));
        faults().clear();
        std::vector<std::string> expected = before;
        if (alerts.size() == told)
            expected.push_back(name);
        EXPECT_EQ(storedGroupNames(), expected);
        EXPECT_TRUE(noEmptyName(storedGroupNames()));
    }

    for (int64_t spared = 0; spared < 4; ++spared)
    {
        SCOPED_TRACE(spared);
        const std::vector<std::string> before = storedGroupNames();
        ASSERT_FALSE(before.empty());
        const size_t told = alerts.size();
        ASSERT_TRUE(user.clickRow(panelList(), 0));
        std::string typed;
        user.onNextModal({typeName("Renamed " + std::to_string(spared)), nameField(typed),
                          failAWrite(spared), press("OK"), press("Cancel")});
        ASSERT_TRUE(user.click(panelButton(1)));
        faults().clear();
        std::vector<std::string> expected = before;
        if (alerts.size() == told)
            expected[0] = typed;
        EXPECT_EQ(storedGroupNames(), expected);
        EXPECT_TRUE(noEmptyName(storedGroupNames()));
    }

    quit();
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 8. A reference the host refused to add is never given back: the stored groups survive the
// plug-in's shut-down.
TEST_F(KestrinStormTest, AReferenceTheHostRefusedIsNeverGivenBack)
{
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    makeGroup("Artwork");
    makeGroup("Lettering");
    for (const char* suite :
         {"AI Dictionary Suite", "AI Array Suite", "AI Entry Suite", "AI UID Suite"})
        faults().failFunction(suite, "AddRef", host::FaultMode::Always);
    driver().newDocument("Second");
    driver().activateDocument(host().documents().at(0));
    ASSERT_TRUE(user.clickRow(panelList(), 1));
    faults().clear();
    quit();
    EXPECT_EQ(storedGroupNames(), (std::vector<std::string>{"Artwork", "Lettering"}));
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 9. The second load in one host session finds the submenu's name taken by the first: the
// panel item is there all the same and nothing of the first attempt is left.
TEST_F(KestrinStormTest, ASecondLoadInOneSessionHasItsWindowSubmenu)
{
    for (int life = 1; life <= 2; ++life)
    {
        SCOPED_TRACE(life);
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        start();
        std::vector<std::string> texts;
        for (host::MenuItemRecord* item : windowSubmenuItems())
            texts.push_back(item->text);
        EXPECT_EQ(texts, (std::vector<std::string>{"Kestrin", "-", "Online Tutorials...",
                                                   "Technical Support..."}));
        host::MenuItemRecord* panelItem = host().menus().itemByText("Kestrin");
        ASSERT_NE(panelItem, nullptr);
        quit();
        EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
        session->unload();
    }
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 10. A second start-up makes no second submenu: shut-down leaves no item behind.
TEST_F(KestrinStormTest, ASecondStartupLeavesNoMenuItemAfterShutdown)
{
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    start();
    driver().startup(*plugin);
    EXPECT_EQ(windowSubmenuItems().size(), 4u);
    quit();
    EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 11. Shut-down takes out of the menus everything start-up and post-start-up put there, reachable
// or not (the Window submenu's divider, tutorials and support items with it), but the divider
// that ends the Preferences submenu the maker's plug-ins share. The validator's check counts
// every other item the plug-in leaves, and every submenu it made that can still be opened.
TEST_F(KestrinStormTest, ShutdownLeavesNothingInTheMenusButTheSharedSubmenusDivider)
{
    using ::testing::HasSubstr;
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    start();
    host::MenuGroupRecord* window = windowSubmenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowSubmenuItems().size(), 4u);
    EXPECT_EQ(menuItemsOf(*plugin).size(), 8u)
        << "the header and four items of the Window submenu, About, Preferences and its divider";
    quit();
    EXPECT_EQ(menuItemsOf(*plugin), std::vector<std::string>{"Preferences Orvane > -"});
    EXPECT_EQ(window->header, nullptr);
    EXPECT_THAT(host().menus().itemsOf(window), IsEmpty());
    EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());

    // An item no one can reach any more and a second divider in the shared submenu are counted.
    host::MenuItemRecord* unreachable = nullptr;
    host::MenuItemRecord* divider = nullptr;
    ASSERT_EQ(
        host().menus().addItem(plugin->ref(), "left", window->name, "Left behind", 0, &unreachable),
        kNoErr);
    ASSERT_EQ(
        host().menus().addItem(plugin->ref(), "left -", "Preferences Orvane", "-", 4, &divider),
        kNoErr);
    const std::vector<std::string> found = session->check().afterShutdown(*plugin);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_THAT(found, Contains(HasSubstr("\"Left behind\"")));
    host().menus().removeItem(unreachable);
    host().menus().removeItem(divider);
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 12. The host keeps a submenu's name for its whole session: each load's Window submenu takes
// the first name still free, however many loads came before, also when the host cannot list
// its groups or cannot count them.
TEST_F(KestrinStormTest, EachLoadsWindowSubmenuTakesTheFirstFreeName)
{
    const auto name = [](int n)
    { return "Tool Palettes Kestrin" + (n == 1 ? std::string() : " " + std::to_string(n)); };
    struct NameCase
    {
        const char* what;
        const char* failing; // the menu suite's function that fails from start-up on
    };
    for (const NameCase c : {NameCase{"the host lists its groups", nullptr},
                             NameCase{"the host cannot list its groups", "GetNthMenuGroup"},
                             NameCase{"the host cannot count its groups", "CountMenuGroups"}})
    {
        SCOPED_TRACE(c.what);
        newSession();
        // 150 loads before took their names, all but the seventh.
        for (int n = 1; n <= 150; ++n)
        {
            host::MenuGroupRecord* taken = nullptr;
            if (n != 7)
            {
                ASSERT_EQ(host().menus().addGroup(name(n), 0, "Tool Palettes", &taken), kNoErr);
            }
        }
        for (int expected : {7, 151})
        {
            host::PluginRecord* plugin = load();
            ASSERT_NE(plugin, nullptr);
            if (c.failing != nullptr)
                faults().failFunction("AI Menu Suite", c.failing, host::FaultMode::Always);
            start();
            faults().clear();
            host::MenuGroupRecord* window = windowSubmenu();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->name, name(expected));
            EXPECT_EQ(window->header->keyName, window->name);
            EXPECT_EQ(windowSubmenuItems().size(), 4u);
            quit();
            EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
            session->unload();
        }
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
}

// 13. A layer the host names while the layer or the art suite is refused cannot reach its host
// layer, and goes with the empty handle it makes: with either suite refused once before
// start-up, the dialog's list of layers, the group it stores and the panel's rows built from
// that group leak nothing.
TEST_F(KestrinStormTest, ALayerThatCannotReachTheHostIsNotLeaked)
{
    const std::pair<const char*, int32_t> suites[] = {{kAILayerSuite, kAILayerSuiteVersion},
                                                      {kAIArtSuite, kAIArtSuiteVersion}};
    for (const auto& suite : suites)
    {
        SCOPED_TRACE(suite.first);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        faults().refuseAcquire(suite.first, suite.second);
        start();
        showPanel();
        // The last step is taken only while the dialog is still open.
        user.onNextModal(
            {typeName("Artwork"), tickRow(0), tickRow(1), press("OK"), press("Cancel")});
        ASSERT_TRUE(user.click(panelButton(0)));
        if (cocoa::OutlineView* list = panelList(); list != nullptr && list->numberOfRows() > 0)
            user.clickRow(list, 0);
        EXPECT_EQ(faults().triggered(), 1);
        quit();
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
    session.reset();
    EXPECT_FALSE(storm::Storm::leakCheck());
}

// 14. Whichever call of the string or dictionary suites fails as the dialog's OK stores a new
// group (the text a name or version is written through cannot be made, once or from then on)
// or an edited one (a key cannot be made once), the group is stored whole, with its name and
// its version, or not at all: then the person is told, the dialog keeps what was typed and the
// stored groups stay as they were.
TEST_F(KestrinStormTest, AGroupIsStoredWithItsNameAndVersionOrNotAtAll)
{
    struct StoreCase
    {
        const char* what;
        const char* suite;
        const char* function;
        host::FaultMode mode;
        bool edit;
    };
    const StoreCase cases[] = {
        {"a text fails once, new group", "AI Unicode String Suite", "Initialize",
         host::FaultMode::Once, false},
        {"texts fail from then on, new group", "AI Unicode String Suite", "Initialize",
         host::FaultMode::Always, false},
        {"a key fails once, edited group", "AI Dictionary Suite", "Key", host::FaultMode::Once,
         true},
    };
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    makeGroup("Artwork");
    std::vector<host::Application::Alert>& alerts = host().application().alerts;
    int64_t triggered = 0;
    int serial = 0;
    for (const StoreCase& c : cases)
        for (int64_t spared = 0; spared < 6; ++spared)
        {
            SCOPED_TRACE(std::string(c.what) + ", calls spared: " + std::to_string(spared));
            const std::vector<std::string> before = storedGroupNames();
            const size_t told = alerts.size();
            const int64_t faultsBefore = faults().triggered();
            const std::string name = "Group " + std::to_string(++serial);
            if (c.edit)
            {
                ASSERT_TRUE(user.clickRow(panelList(), 0));
            }
            bool open = false;
            std::string typed, kept;
            const cocoa::UserDriver::Step fail = [&] {
                faults().failFunction(c.suite, c.function, c.mode,
                                      SPFourCharCode('F', 'a', 'l', 't'), spared);
            };
            const cocoa::UserDriver::Step afterOK = [&]
            {
                faults().clear();
                open = modalWindow() != nullptr;
                if (open)
                    nameField(kept)();
            };
            // Cancel is pressed only while the dialog is still open.
            user.onNextModal({typeName(name), nameField(typed),
                              c.edit ? cocoa::UserDriver::Step([] {}) : tickRow(0), fail,
                              press("OK"), afterOK, press("Cancel")});
            ASSERT_TRUE(user.click(panelButton(c.edit ? 1 : 0)));
            faults().clear();
            triggered += faults().triggered() - faultsBefore;
            std::vector<std::string> expected = before;
            if (open)
            {
                EXPECT_EQ(alerts.size(), told + 1) << "the person is told";
                // A host that can make no text from then on shows its alert without one.
                if (c.mode == host::FaultMode::Once)
                {
                    EXPECT_EQ(alerts.back().text,
                              "The layer group could not be stored in this document.");
                }
                EXPECT_EQ(kept, typed) << "the dialog keeps what was typed";
            }
            else if (c.edit)
                expected[0] = typed;
            else
                expected.push_back(typed);
            EXPECT_EQ(storedGroupNames(), expected);
            EXPECT_EQ(storedVersions(), storedGroupNames().size()) << "each with its version";
        }
    EXPECT_GT(triggered, 0);
    quit();
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 15. A host may unload the plug-in with no pre-shut-down and no shut-down: the unload ends at
// once and leaves the host as it was, however start-up went.
TEST_F(KestrinStormTest, AnUnloadWithoutTheShutdownEndsAndLeavesNothing)
{
    struct UnloadCase
    {
        const char* what;
        bool refuseLayers; // "AI Layer Suite" refused once at load
        bool started;
        bool shutDown; // the shut-down came before the unload
    };
    const UnloadCase cases[] = {
        {"the layer suite refused at load, used, never shut down", true, true, false},
        {"used, never shut down", false, true, false},
        {"never started", false, false, false},
        {"shut down without the pre-shut-down", false, true, true},
    };
    for (const UnloadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        if (c.refuseLayers)
            faults().refuseAcquire(kAILayerSuite, kAILayerSuiteVersion);
        if (c.started)
        {
            start();
            showPanel();
            user.onNextModal({press("Cancel")});
            ASSERT_TRUE(user.click(panelButton(0)));
            if (c.refuseLayers)
            {
                EXPECT_EQ(faults().triggered(), 1);
            }
        }
        if (c.shutDown)
            driver().shutdown(*plugin);
        const int64_t id = plugin->id();
        const auto begun = std::chrono::steady_clock::now();
        session->unloadAsItIs();
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
        EXPECT_EQ(panelWindow(), nullptr);
        EXPECT_THAT(session->check().afterUnload(id), IsEmpty());
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
    session.reset();
    EXPECT_FALSE(storm::Storm::leakCheck());
}

// 16. What one life leaves in the drawing meets the next life of the same host session: a group
// stored by the first life is listed by the second, whose layer suite was refused at load, so
// the panel names its members through layers that cannot reach the host. The second life
// alone, on the fresh poster, has no group to list. Memory is looked at after each unload.
TEST_F(KestrinStormTest, WhatAnEarlierLifeStoredLeaksNothingInALaterOne)
{
    host::PluginRecord* plugin = startWithPanel();
    ASSERT_NE(plugin, nullptr);
    makeGroup("Artwork");
    ASSERT_EQ(storedGroupNames(), std::vector<std::string>{"Artwork"});
    quit();
    const int64_t first = plugin->id();
    session->unload();
    EXPECT_THAT(session->check().afterUnload(first), IsEmpty());
    EXPECT_FALSE(storm::Storm::leakCheck());

    plugin = load();
    ASSERT_NE(plugin, nullptr);
    faults().refuseAcquire(kAILayerSuite, kAILayerSuiteVersion);
    start();
    showPanel();
    // Whatever rows it can show, opened and clicked.
    cocoa::OutlineView* list = panelList();
    ASSERT_NE(list, nullptr);
    if (list->numberOfRows() > 0)
    {
        user.expandRow(list, 0);
        user.clickRow(list, list->numberOfRows() - 1);
    }
    EXPECT_EQ(faults().triggered(), 1);
    quit();
    const int64_t second = plugin->id();
    session->unload();
    EXPECT_THAT(session->check().afterUnload(second), IsEmpty());
    EXPECT_FALSE(storm::Storm::leakCheck());
    EXPECT_THAT(endAndCheck(), IsEmpty());
}

// 17. The host may refuse to destroy the panel, at the shut-down or, for a plug-in never shut
// down, in the unload's termination: it keeps the panel, but none of the plug-in's views,
// whose code goes with the bundle; the unload then leaves the host as it was.
TEST_F(KestrinStormTest, APanelTheHostRefusesToDestroyKeepsNoneOfThePluginsViews)
{
    struct RefusedCase
    {
        const char* what;
        bool shown;
        bool secondDocument;
        bool shutDown; // the refusal meets the shut-down, else the unload's termination
    };
    const RefusedCase cases[] = {
        {"the panel hidden, refused at the shut-down", false, false, true},
        {"the panel shown, refused at the shut-down", true, false, true},
        {"a second document open, refused at the shut-down", true, true, true},
        {"never shut down, refused in the unload's termination", true, false, false},
    };
    for (const RefusedCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        start();
        if (c.shown)
            showPanel();
        if (c.secondDocument)
            driver().newDocument("Second");
        faults().failFunction("AI Panel Suite", "Destroy");
        if (c.shutDown)
        {
            driver().shutdown(*plugin);
            ASSERT_EQ(faults().failures("AI Panel Suite", "Destroy"), 1);
            host::PanelRecord* kept = panelRecord();
            ASSERT_NE(kept, nullptr) << "the host keeps the panel it refused to destroy";
            EXPECT_THAT(kept->pluginViews(), IsEmpty());
            EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
        }
        const int64_t id = plugin->id();
        session->unloadAsItIs();
        EXPECT_EQ(faults().failures("AI Panel Suite", "Destroy"), 1);
        EXPECT_EQ(panelWindow(), nullptr);
        EXPECT_THAT(session->check().afterUnload(id), IsEmpty());
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
    session.reset();
    EXPECT_FALSE(storm::Storm::leakCheck());
}

// What the storm found beyond the ten cases, each as the shortest sequence it printed: a
// second start-up subscribed the application's start twice (post-start-up ran twice and the
// first About and preferences items were lost to the shut-down), also when the first start-up
// could not read the plug-in's file name that the subscription's name holds, or could not
// switch the first subscription off; with the dictionary suite refused, the document's
// dictionary was taken and could not be given back; with the entry suite refused, the entry a
// new value replaced was taken and could not be given back.
struct StormSequence
{
    const char* what;
    const char* steps;
};

const StormSequence stormSequences[] = {
    {"a second start-up, then post-start-up", "load\nstartup@656577\nstartup@656577\n"
                                              "poststartup@466911\n"},
    {"the dictionary suite refused from start-up on",
     "load\nstartup@703638\nrefuse|AI Dictionary Suite|1009|always|0\nactivate|0\nnewdoc\n"},
    {"the plug-in's file unknown to the first start-up, then a second one",
     "load\nfault|SP Plug-ins Suite|GetPluginFileReference|once|0\nstartup@319940\n"
     "startup@319940\npoststartup@779434\n"},
    {"notifiers that cannot be switched off, then a second start-up",
     "load\nfault|AI Notifier Suite|SetNotifierActive|always|0\nstartup@245016\n"
     "startup@245016\npoststartup@798590\n"},
    {"the entry suite refused at its first acquisition, then a name stored over another",
     "refuse|AI Entry Suite|1007|once|0\nload\nstartup@779535\npoststartup@414375\n"
     "menu|1@408162\nnotify|AI Document Changed Notifier\nclick|2@362473\n"},
    {"the application's start and quit notified twice",
     "load\nstartup@5\npoststartup@7\npoststartup@7\npreshutdown\npreshutdown\nshutdown\n"
     "unload\n"},
    // No menu item is added, or left, without its text: the maker's shared submenu got a blank
    // item in place of its closing divider.
    {"the host's strings cannot be made from load on",
     "load\nfault|AI Unicode String Suite|Initialize|always|0\nstartup@5\npoststartup@7\n"
     "preshutdown\nshutdown\nunload\n"},
    // The document's dictionary, whose release the first life's unload could not give back,
    // shows as held by nobody only when the second life's end closes the document: the check
    // took it for the second life's.
    {"the dictionary's release refused as the first life goes, then a second load",
     "load\nstartup@681949\npoststartup@7708\nlayer|1|visible\npanel|1\n"
     "fault|AI Dictionary Suite|Release|always|0\nunload\nload\n"},
};

TEST_F(KestrinStormTest, TheShortestSequencesTheStormFoundEndWithTheHostAsItWas)
{
    session.reset();
    for (const StormSequence& sequence : stormSequences)
    {
        SCOPED_TRACE(sequence.what);
        std::vector<storm::Op> ops;
        std::string error;
        ASSERT_TRUE(storm::Op::parseAll(sequence.steps, ops, error)) << error;
        storm::Runner runner(host::Bundle::buildFolder() + "/Kestrin.aip", posterPath());
        EXPECT_THAT(runner.run(ops).problems, IsEmpty());
    }
    EXPECT_FALSE(storm::Storm::leakCheck());
    cocoa::RunLoop::setVirtualTime(true);
}

// What the storm found once it could hide the panel and choose from its flyout after the
// application's quit notification, and once it looked for what outlives its documents after
// each cycle, kept as step files (tests/integration/storm/replays) that orv-storm --replay runs
// too. Each is run as the storm runs a cycle and must end with nothing found: no sanitizer's
// report (the host calling into a panel or flyout menu the plug-in freed although the host had
// refused to destroy it), and no entry alive once the drawing that held it is closed (a
// conversion the host refused spends no reference). Each row is a test of its own, since a use
// of freed memory ends the process.
struct StormReplay
{
    const char* file;
    const char* what;
};

void PrintTo(const StormReplay& replay, std::ostream* out)
{
    *out << replay.file;
}

class KestrinStormReplay : public ::testing::TestWithParam<StormReplay>
{
};

TEST_P(KestrinStormReplay, EndsWithNothingFound)
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    const std::string path = std::string(source != nullptr ? source : ".") +
                             "/tests/integration/storm/replays/" + GetParam().file;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<storm::Op> ops;
    std::string error;
    ASSERT_TRUE(storm::Op::parseAll(text.str(), ops, error)) << error;
    ASSERT_FALSE(ops.empty());
    storm::Runner runner(host::Bundle::buildFolder() + "/Kestrin.aip", posterPath());
    const storm::Runner::Outcome outcome = runner.run(ops);
    EXPECT_THAT(outcome.problems, IsEmpty()) << GetParam().what;
    EXPECT_FALSE(storm::Storm::leakCheck());
}

INSTANTIATE_TEST_SUITE_P(
    StormFound, KestrinStormReplay,
    ::testing::Values(
        StormReplay{"panel-destroy-refused-then-hidden.steps",
                    "the panel's destroy refused at the quit notification, then the panel hidden"},
        StormReplay{"flyout-destroy-refused-then-chosen.steps",
                    "the panel's and its flyout menu's destroy refused, then a flyout item chosen"},
        StormReplay{"to-uidref-refused-at-icon-click.steps",
                    "a conversion refused as a group's icon column is clicked, then the drawing "
                    "closed"},
        StormReplay{"to-uidref-refused-at-new-group.steps",
                    "a conversion refused as a new group is made, then the drawing closed"}),
    [](const ::testing::TestParamInfo<StormReplay>& info)
    {
        std::string name;
        for (const char* c = info.param.file; *c != '\0' && *c != '.'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A dialog step has the person meet the next dialog otherwise: stalling while the host goes on
// (its timer ticks and notifications reach the plug-in while the session stays modal), then
// answering or seeing the session aborted, or with the first fault the host injects while the
// session runs ending it with a stop or an abort. Each way the plug-in comes out of its dialog,
// and its shut-down and unload leave the host as it was, the bundle closed. The first dialog is
// the consent the first start-up asks for; the panel's button opens the second.
TEST_F(KestrinStormTest, ADialogThatStallsOrThatAFaultCutsShortEndsWithTheHostAsItWas)
{
    session.reset();
    struct DialogCase
    {
        const char* script;
        bool faulted; // a call the plug-in makes while the dialog waits fails
        int64_t stalled;
        int64_t cut;
    };
    const DialogCase cases[] = {
        {"dialog|0|answer", false, 0, 0},     {"dialog|6|answer", false, 1, 0},
        {"dialog|4|abort", false, 1, 0},      {"dialog|6|fault-abort", true, 0, 1},
        {"dialog|6|fault-stop", true, 0, 1},  {"dialog|3|fault-stop", false, 1, 0},
        {"dialog|0|fault-abort", true, 0, 1},
    };
    int64_t answeredAtOnce = -1;
    for (const DialogCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.script) + (c.faulted ? ", faulted" : ""));
        const std::string steps =
            std::string("load\nstartup@5\npoststartup@7\npanel|1\n"
                        "notify|AI Document Changed Notifier\n") +
            (c.faulted ? "fault|AI Unicode String Suite|GetBytes|always|0\n" : "") + c.script +
            "\nclick|2@3\npreshutdown\nshutdown\nunload\n";
        std::vector<storm::Op> ops;
        std::string error;
        ASSERT_TRUE(storm::Op::parseAll(steps, ops, error)) << error;
        storm::Runner runner(host::Bundle::buildFolder() + "/Kestrin.aip", posterPath());
        const storm::Runner::Outcome outcome = runner.run(ops);
        EXPECT_THAT(outcome.problems, IsEmpty());
        EXPECT_EQ(outcome.figures.dialogs, 2);
        EXPECT_EQ(outcome.figures.dialogsStalled, c.stalled);
        EXPECT_EQ(outcome.figures.dialogsCut, c.cut);
        EXPECT_EQ(outcome.figures.unloadsClosed, 1);
        EXPECT_EQ(outcome.figures.unloadsKeptOpen, 0);
        if (answeredAtOnce < 0)
            answeredAtOnce = outcome.figures.messages;
        else if (c.stalled != 0)
        {
            EXPECT_GT(outcome.figures.messages, answeredAtOnce) << "nothing came while it waited";
        }
    }
    EXPECT_FALSE(storm::Storm::leakCheck());
    cocoa::RunLoop::setVirtualTime(true);
}

// 18. A start-up after the application's quit notification makes the panel again (and a
// post-start-up then its host panel, the About box and the preferences item): the shut-down
// takes them down as it would without the notification, and the unload leaves nothing behind.
TEST_F(KestrinStormTest, AStartupAfterTheQuitNotificationLeavesNothingAfterShutdown)
{
    struct RestartCase
    {
        const char* what;
        bool postStartupBefore; // post-start-up, with the panel shown, before the notification
        bool postStartupAfter;  // post-start-up only after the second start-up
    };
    const RestartCase cases[] = {
        {"start-up, quit notification, start-up", false, false},
        {"post-started with the panel shown, then quit notification, start-up", true, false},
        {"quit notification, start-up, then the first post-start-up", false, true},
    };
    for (const RestartCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        // The first run in the home asks for consent, which Return keeps.
        user.onNextModal({[this] { user.keyPress(cocoa::UserDriver::Return); }});
        driver().startup(*plugin);
        ASSERT_EQ(user.scriptsWaiting(), 0u);
        if (c.postStartupBefore)
        {
            driver().postStartup();
            showPanel();
        }
        driver().preShutdown();
        driver().startup(*plugin);
        if (c.postStartupAfter)
        {
            driver().postStartup();
            ASSERT_NE(panelRecord(), nullptr);
        }
        driver().shutdown(*plugin);
        EXPECT_THAT(session->check().afterShutdown(*plugin), IsEmpty());
        const int64_t id = plugin->id();
        session->unload();
        EXPECT_THAT(session->check().afterUnload(id), IsEmpty());
        EXPECT_FALSE(storm::Storm::leakCheck());
        EXPECT_THAT(endAndCheck(), IsEmpty());
    }
}

// 19. What the host refused to take back excuses, one thing per refusal, only what that life
// leaves: a refused unlock keeps the suites the plug-in held at that moment and nothing taken
// after it, and a later life in the same session is measured from what the host held as it was
// loaded. Each row's last life leaves, after its shut-down, an access hold, a reference to the
// menu suite and a menu item of its own, and the check must report all three.
TEST_F(KestrinStormTest, TheHostsRefusalsExcuseOnlyWhatTheirOwnLifeKept)
{
    using ::testing::ElementsAre;
    using ::testing::StartsWith;
    struct ExcuseCase
    {
        const char* what;
        bool earlierLife;   // an earlier life had its unlock and a menu removal refused
        bool unlockRefused; // the last life's own unlock is refused at its shut-down
        const char* holdsLeft;
    };
    const ExcuseCase cases[] = {
        {"a fresh session", false, false, "access holds left: 1"},
        {"after a life whose unlock and menu removal the host refused", true, false,
         "access holds left: 1"},
        {"its own unlock refused before it took them", false, true, "access holds left: 2"},
    };
    const auto quitWith = [this](std::initializer_list<const char*> refused)
    {
        for (const char* function : refused)
            faults().failFunction(function == std::string("ReleasePlugin") ? "SP Access Suite"
                                                                           : "AI Menu Suite",
                                  function);
        quit();
        faults().clear();
    };
    for (const ExcuseCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        if (c.earlierLife)
        {
            host::PluginRecord* first = load();
            ASSERT_NE(first, nullptr);
            start();
            quitWith({"ReleasePlugin", "RemoveMenuItem"});
            ASSERT_EQ(faults().failuresSinceStart("SP Access Suite", "ReleasePlugin"), 1);
            ASSERT_EQ(faults().failuresSinceStart("AI Menu Suite", "RemoveMenuItem"), 1);
            EXPECT_THAT(session->check().afterShutdown(*first), IsEmpty());
            const int64_t id = first->id();
            session->unload();
            EXPECT_THAT(session->check().afterUnload(id), IsEmpty());
        }
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        start();
        if (c.unlockRefused)
            quitWith({"ReleasePlugin"});
        else
            quit();
        host().beginDelivery(plugin);
        ASSERT_NE(host().plugins().acquireAccess(plugin), nullptr);
        const void* menuSuite = nullptr;
        ASSERT_EQ(host().suites().acquire("AI Menu Suite", 1011, &menuSuite), kSPNoError);
        host::MenuItemRecord* item = nullptr;
        ASSERT_EQ(host().menus().addItem(plugin->ref(), "left", "Preferences Orvane", "Left behind",
                                         0, &item),
                  kNoErr);
        host().endDelivery();
        EXPECT_THAT(session->check().afterShutdown(*plugin),
                    ElementsAre(c.holdsLeft, "suite not released: AI Menu Suite 1011",
                                StartsWith("menu item left: \"Left behind\"")));
        const int64_t id = plugin->id();
        session->unload();
        EXPECT_THAT(session->check().afterUnload(id),
                    ElementsAre("suite still held after the unload: AI Menu Suite 1011"));
    }
}

// 20. No dictionary, array or entry outlives every document that reached it unless the host
// refused its release: the check of what outlives its documents, on the poster's dictionary with
// no plug-in at all. An entry stored in the document is given one reference too many (as a
// conversion that does nothing but was taken to spend it would), or none; the document closes
// or stays open; the host marks the entry, or a dictionary holding it, as a refused release
// would. Only the marks excuse it, and a document still open keeps it in order.
TEST_F(KestrinStormTest, WhatOutlivesItsDocumentsIsFoundUnlessARefusedReleaseKeptIt)
{
    using ::testing::ElementsAre;
    using ::testing::StartsWith;
    struct OutlivingCase
    {
        const char* what;
        bool extraReference; // the entry has a reference nobody gives back
        bool removed;        // and is taken out of the document's dictionary before it closes
        bool closed;         // the document closes
        int kept; // 0 none; refused: 1 the entry's release, 2 a holder's release, 3 a conversion
        int64_t outliving;
        int64_t excused;
        bool problem;
    };
    const OutlivingCase cases[] = {
        {"the entry given back as it should be", false, false, true, 0, 0, 0, false},
        {"a reference kept, the document closed", true, false, true, 0, 1, 0, true},
        {"a reference kept, taken out of the open document, then closed", true, true, true, 0, 1, 0,
         true},
        {"a reference kept, the document still open", true, false, false, 0, 0, 0, false},
        {"a reference kept, taken out of the document, which is still open", true, true, false, 0,
         0, 0, false},
        {"the entry's release refused", true, false, true, 1, 1, 1, false},
        {"the release of a dictionary holding it refused", true, false, true, 2, 1, 1, false},
        {"a conversion refused, which spends nothing", true, false, true, 3, 1, 0, true},
    };
    for (const OutlivingCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        newSession();
        host::Dictionaries& dictionaries = host().dictionaries();
        host::Document* document = host().documents().frontmost();
        ASSERT_NE(document, nullptr);
        const host::KeyRecord* key = dictionaries.key("storm outliving");
        host::EntryRecord* entry = dictionaries.newInteger(7);
        ASSERT_EQ(dictionaries.store(document->dictionary(), key, entry), kNoErr);
        document->noteReach();
        if (c.extraReference)
            dictionaries.retain(entry);
        if (c.removed)
            dictionaries.remove(document->dictionary(), key);
        if (c.kept == 1)
            faults().noteKept(entry);
        if (c.kept == 2)
        {
            host::DictionaryRecord* holder = dictionaries.newDictionary();
            dictionaries.retain(entry);
            ASSERT_EQ(dictionaries.store(holder, dictionaries.key("holds"), entry), kNoErr);
            dictionaries.release(entry);
            faults().noteKept(holder);
        }
        if (c.kept == 3)
        {
            // A refused conversion, as the entry suite meets it: a refusal of a call that is
            // no release, which keeps nothing and so excuses nothing.
            faults().failFunction("AI Entry Suite", "ToUIDREF");
            EXPECT_NE(host().injected("AI Entry Suite", "ToUIDREF"), kSPNoError);
            EXPECT_FALSE(faults().kept(entry));
        }
        if (c.closed)
            driver().closeDocument(document);
        const storm::HostCheck::Outliving found = session->check().outliving();
        EXPECT_EQ(found.checked.count(entry) != 0, entry->alive);
        EXPECT_EQ(static_cast<int64_t>(found.outliving.size()), c.outliving);
        EXPECT_EQ(static_cast<int64_t>(found.excused.size()), c.excused);
        if (c.problem)
            EXPECT_THAT(found.problems,
                        ElementsAre(StartsWith("entries alive though every document that reached "
                                               "them is closed: 1 (the first: an entry of kind")));
        else
            EXPECT_THAT(found.problems, IsEmpty());
    }
}

// The raw test plug-in hands the host an object, which a holder of the test's keeps and never
// lets go of; then the plug-in is unloaded in a storm's host session. Answers what the validator
// found after the unload.
std::vector<std::string> breakThePromiseOfAnUnload(bool hostReaction)
{
    storm::Session session(host::Bundle::buildFolder() + "/RawPlugin.aip", std::string(),
                           hostReaction);
    std::string error;
    if (!session.load(&error))
        return {"not loaded: " + error};
    RawLeaveMessage message = {};
    message.kind = "an object for the host";
    session.driver().send(*session.plugin(), kRawTestCaller, kRawLeaveSelector, &message);
    if (message.madeForTheHost == nullptr)
        return {"nothing handed over"};
    orvtest::Keeper* keeper = new orvtest::Keeper(message.madeForTheHost);
    const int64_t id = session.plugin()->id();
    session.unloadAsItIs();
    std::vector<std::string> problems = session.check().afterUnload(id);
    keeper->release();
    return problems;
}

// A broken promise of an unload is one of the unload's problems in the storm, or, with the
// host's own reaction left to it, ends the process as the host has it, with the host's line.
TEST(StormHostReactionDeathTest, ABrokenPromiseIsAProblemOrEndsTheProcessAsTheHostHasIt)
{
    EXPECT_EXIT(
        {
            const std::vector<std::string> problems = breakThePromiseOfAnUnload(false);
            const bool found = std::any_of(
                problems.begin(), problems.end(),
                [](const std::string& problem)
                {
                    return problem.find("RawPlugin broke the promise of its unload: before the "
                                        "close, ") != std::string::npos &&
                           problem.find("Keeper::__kept") != std::string::npos;
                });
            std::_Exit(found ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_DEATH(breakThePromiseOfAnUnload(true),
                 "RawPlugin broke the promise of its unload: before the close, .*Keeper::__kept");
}

// A failing cycle is replayed from the lines the storm printed: every step reads back as it was
// written, and a line that is no step is refused.
TEST(StormSteps, EveryStepReadsBackAsWrittenAndOthersAreRefused)
{
    const char* const lines[] = {"load",
                                 "startup@12",
                                 "notify|AI Document Changed Notifier",
                                 "tick|1800",
                                 "menu|3@99",
                                 "layer|4|locked",
                                 "cell|7|2",
                                 "resize|320|240",
                                 "click|1@4000000",
                                 "fault|AI Timer Suite|GetTimerName|once|3",
                                 "fault|SP Access Suite|AcquirePlugin|always|0",
                                 "refuse|AI Notifier Suite|1004|once|0",
                                 "dialog|0|answer",
                                 "dialog|3|abort",
                                 "dialog|8|fault-abort",
                                 "dialog|1|fault-stop",
                                 "share|1|2@77",
                                 "share|0|0",
                                 "clear",
                                 "unload",
                                 "exit"};
    for (const char* line : lines)
    {
        storm::Op op;
        ASSERT_TRUE(storm::Op::parse(line, op)) << line;
        EXPECT_EQ(op.line(), line);
    }
    const char* const refused[] = {"",
                                   "lod",
                                   "tick",
                                   "tick|x",
                                   "cell|1",
                                   "fault|A|B|sometimes|0",
                                   "refuse|A|one|once|0",
                                   "startup@",
                                   "load|1",
                                   "dialog|-1|answer",
                                   "dialog|2|later",
                                   "dialog|2",
                                   "share|3|2",
                                   "share|-1|2",
                                   "share|1"};
    for (const char* line : refused)
    {
        storm::Op op;
        EXPECT_FALSE(storm::Op::parse(line, op)) << line;
    }
    std::vector<storm::Op> ops;
    std::string error;
    EXPECT_TRUE(storm::Op::parseAll("# a cycle\nload\n\n  startup@5\n", ops, error));
    EXPECT_EQ(ops.size(), 2u);
    EXPECT_FALSE(storm::Op::parseAll("load\nnonsense\n", ops, error));
    EXPECT_EQ(error, "nonsense");
}

// The storm makes the orders a validator makes: a call that gives something back refused only as
// the plug-in ends (never a pop of the application's context, nor the basic suite's own), now and
// then two, the panel hidden, shown or its flyout chosen from after the quit notification and
// after the shut-down, the application's quit notified and then another start-up, and, in the
// last cycle of a process
// only, an exit that ends it with the plug-in loaded. The same seed and cycle make the same steps.
TEST(StormCycles, MakeTheRefusalsOrdersAndEndsAValidatorMakes)
{
    const storm::CycleMaker maker({{"AI Menu Suite", "AddMenuItem"},
                                   {"AI Panel Suite", "Destroy"},
                                   {"AI Unicode String Suite", "Initialize"},
                                   {"AI Context Suite", "PushAppContext"},
                                   {"AI Context Suite", "PopAppContext"},
                                   {"SP Basic Suite", "FreeBlock"}},
                                  {{"AI Menu Suite", 1}}, {{"AI Panel Suite", 1}});
    int refusedAtTheEnd = 0;
    int refusedTwice = 0;
    int panelAfterTheQuit = 0;     // a hide, a show or a flyout choice after the quit
    int panelAfterTheShutdown = 0; // and after the shut-down
    int startupsAfterTheQuit = 0;
    int exits = 0;
    for (uint64_t index = 0; index < 2000; ++index)
    {
        const bool last = index % 2 == 0;
        const std::vector<storm::Op> ops = maker.cycle(7, index, last);
        ASSERT_FALSE(ops.empty());
        bool quitNotified = false;
        for (size_t i = 0; i < ops.size(); ++i)
        {
            const storm::Op& op = ops[i];
            if (op.kind == storm::Op::Load)
                quitNotified = false;
            if (op.kind == storm::Op::Notify && op.text == "AI Application Shutdown Notifier")
                quitNotified = true;
            if (op.kind == storm::Op::Startup && quitNotified)
                ++startupsAfterTheQuit;
            if (op.kind == storm::Op::Exit)
            {
                EXPECT_TRUE(last) << "an exit in a cycle that is not its process's last";
                EXPECT_EQ(i + 1, ops.size()) << "an exit is a process's last step";
                ++exits;
            }
            if (op.kind != storm::Op::Fault)
                continue;
            EXPECT_NE(op.text, "SP Basic Suite");
            EXPECT_NE(op.function, "PopAppContext");
            if (op.function != "Destroy")
                continue;
            ++refusedAtTheEnd;
            // Only the ending follows, up to the life's unload or the process's exit: a second
            // refusal, the quit, and the person or the host at the panel the host may have kept.
            for (size_t j = i + 1; j < ops.size() && ops[j].kind != storm::Op::Load; ++j)
            {
                EXPECT_THAT(ops[j].kind,
                            ::testing::AnyOf(storm::Op::PreShutdown, storm::Op::Shutdown,
                                             storm::Op::Tick, storm::Op::Unload, storm::Op::Exit,
                                             storm::Op::Fault, storm::Op::ShowPanel,
                                             storm::Op::Flyout))
                    << ops[j].line();
                if (ops[j].kind == storm::Op::Fault && ops[j - 1].kind == storm::Op::Fault)
                    ++refusedTwice;
                if (ops[j].kind != storm::Op::ShowPanel && ops[j].kind != storm::Op::Flyout)
                    continue;
                EXPECT_TRUE(ops[j - 1].kind == storm::Op::PreShutdown ||
                            ops[j - 1].kind == storm::Op::Shutdown ||
                            ops[j - 1].kind == storm::Op::ShowPanel ||
                            ops[j - 1].kind == storm::Op::Flyout)
                    << ops[j - 1].line();
                for (size_t k = j; k-- > i;)
                    if (ops[k].kind == storm::Op::Shutdown || ops[k].kind == storm::Op::PreShutdown)
                    {
                        ++(ops[k].kind == storm::Op::Shutdown ? panelAfterTheShutdown
                                                              : panelAfterTheQuit);
                        break;
                    }
            }
        }
    }
    EXPECT_GT(refusedAtTheEnd, 50);
    EXPECT_GT(refusedTwice, 5);
    EXPECT_GT(panelAfterTheQuit, 10);
    EXPECT_GT(panelAfterTheShutdown, 10);
    EXPECT_GT(startupsAfterTheQuit, 5);
    EXPECT_GT(exits, 10);
    std::vector<std::string> once;
    std::vector<std::string> again;
    for (const storm::Op& op : maker.cycle(7, 12, true))
        once.push_back(op.line());
    for (const storm::Op& op : maker.cycle(7, 12, true))
        again.push_back(op.line());
    EXPECT_EQ(once, again);
}

// With a share of failing calls every cycle has the share armed from its start, or from its
// first start-up or post-start-up on, and again after each clearing of the faults, drawn anew
// from the cycle's seed. Like every fault that may come at any moment, the share never takes the
// basic suite or a call that gives something back.
TEST(StormCycles, AShareStaysArmedAndNeverTakesWhatIsGivenBack)
{
    storm::CycleMaker maker({{"AI Menu Suite", "AddMenuItem"},
                             {"AI Panel Suite", "Destroy"},
                             {"AI Context Suite", "PopAppContext"}},
                            {{"AI Menu Suite", 1}});
    maker.setFaultShare(2);
    int fromTheStart = 0;
    int clears = 0;
    std::set<uint32_t> seeds;
    for (uint64_t index = 0; index < 600; ++index)
    {
        const std::vector<storm::Op> ops = maker.cycle(3, index);
        const auto share =
            std::find_if(ops.begin(), ops.end(),
                         [](const storm::Op& op) { return op.kind == storm::Op::Share; });
        ASSERT_NE(share, ops.end());
        EXPECT_EQ(share->number, 1);
        EXPECT_EQ(share->second, 2);
        seeds.insert(share->seed);
        fromTheStart += share == ops.begin() ? 1 : 0;
        // Nothing of the plug-in's life but its beginning comes before it.
        for (auto op = ops.begin(); op != share; ++op)
            EXPECT_THAT(op->kind, ::testing::AnyOf(storm::Op::Load, storm::Op::Startup,
                                                   storm::Op::PostStartup, storm::Op::Dialog,
                                                   storm::Op::Fault, storm::Op::Refuse,
                                                   storm::Op::ClearFaults))
                << op->line();
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == storm::Op::ClearFaults)
            {
                ++clears;
                ASSERT_LT(i + 1, ops.size());
                EXPECT_EQ(ops[i + 1].kind, storm::Op::Share);
            }
    }
    EXPECT_GT(fromTheStart, 100);
    EXPECT_LT(fromTheStart, 300);
    EXPECT_GT(clears, 50);
    EXPECT_GT(seeds.size(), 550u);
    struct Call
    {
        const char* suite;
        const char* function;
        bool mayFail;
    };
    const Call calls[] = {
        {"SP Basic Suite", "AcquireSuite", false},    {"SP Basic Suite", "AllocateBlock", false},
        {"AI Dictionary Suite", "Release", false},    {"AI Panel Suite", "Destroy", false},
        {"AI Context Suite", "PopAppContext", false}, {"AI Menu Suite", "RemoveMenuItem", false},
        {"AI Menu Suite", "AddMenuItem", true},       {"SP Access Suite", "AcquirePlugin", true},
        {"AI Context Suite", "PushAppContext", true},
    };
    for (const Call& call : calls)
        EXPECT_EQ(storm::CycleMaker::mayFailAnyTime(call.suite, call.function), call.mayFail)
            << call.suite << " " << call.function;
}

} // namespace
} // namespace integration
} // namespace orv
