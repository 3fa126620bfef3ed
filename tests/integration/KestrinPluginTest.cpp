// Kestrin's bundle in the simulated host, used as a person would: its Window submenu with the
// panel item's check mark following the panel, the refusal to run from outside the plug-ins
// folder or under a host it was not built for, the preferences dialog (its size in English and
// Japanese, OK, Cancel and "Check for updates") and the addresses it opens in each language.
#include "integration/BundleRun.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/ContextStack.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/SuiteRegistry.h"
#include "platform/host/TemporaryHome.h"
#include "platform/host/Timers.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

// The timer of the update check: it waits for the server key, then checks.
const char* const kUpdateCheckTimer = "Orvane_Kestrin_ORV_COMMON_UPD_CHK_TIMER";

using orvtest::readFile;

// True when `part` occurs anywhere in `text`; used to test JSON fragments without parsing the
// files.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Null while no modal session runs; TearDown relies on that.
cocoa::Window* modalWindow()
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

// A window of the application by its title; null when there is none.
cocoa::Window* windowTitled(const std::string& title)
{
    // The first window whose title matches exactly.
    for (cocoa::Window* window : cocoa::Application::sharedApplication()->windows())
        if (window->title() == title)
            return window;
    return nullptr;
}

// A view's frame in its window's content, measured from the top left as the dialog lays out.
struct Box
{
    // Offsets from the content's top left edge, so right and bottom compare directly with the
    // content's width and height.
    double left, top, right, bottom;
};

// Converts into the content view's coordinates. Unflipped content counts y upwards, so the top is
// height minus y minus the view's height: for a height of 200, y 150 and height 20, the top is 30
// and the bottom 50.
Box boxInContent(cocoa::View* view)
{
    cocoa::View* content = view->window()->contentView();
    const cocoa::NSRect rect = view->convertRectToView(view->bounds(), content);
    const double height = content->bounds().size.height;
    const double top =
        content->isFlipped() ? rect.origin.y : height - rect.origin.y - rect.size.height;
    return Box{rect.origin.x, top, rect.origin.x + rect.size.width, top + rect.size.height};
}

// One run of the host with Kestrin loaded from the build's bundles folder, which is the host's
// plug-ins folder unless the run says otherwise.
class KestrinRun : public BundleRun
{
public:
    // By default the bundle's own folder is the plug-ins folder, so the product finds itself where
    // it belongs; a test passes another folder to see the refusal.
    explicit KestrinRun(int hostVersion = 23, const std::string& locale = "en_US",
                        const std::string& pluginsFolder = host::Bundle::buildFolder())
        : BundleRun("Kestrin.aip", hostVersion, locale, pluginsFolder)
    {
    }

    host::Menus& menus() { return host->menus(); }
    std::vector<host::Application::Alert>& alerts() { return host->application().alerts; }

    // Null when the product never built its Window submenu, as with an inert product.
    host::MenuGroupRecord* windowSubmenu() { return menus().groupByName("Tool Palettes Kestrin"); }
    std::vector<host::MenuItemRecord*> windowSubmenuItems()
    {
        host::MenuGroupRecord* group = windowSubmenu();
        // An empty list when there is no submenu, so callers need not check for null.
        return group != nullptr ? menus().itemsOf(group) : std::vector<host::MenuItemRecord*>();
    }
    SPErr choose(const std::string& itemText)
    {
        host::MenuItemRecord* item = menus().itemByText(itemText);
        // kNotFoundErr when no item has that text, so a missing item fails the comparison with
        // kSPNoError instead of crashing.
        return item != nullptr ? driver().chooseMenuItem(item->handle()) : kNotFoundErr;
    }
};

class KestrinPluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Timers and modal sessions run on virtual time for the test, so driver().advance steps
        // them exactly; TearDown switches it back.
        cocoa::RunLoop::setVirtualTime(true);
        // The count at the start, so TearDown blames this test only for stalls it caused itself.
        stalledBefore = cocoa::Application::sharedApplication()->stalledModalSessions();
    }

    void TearDown() override
    {
        // Steps queued with onNextModal and never used mean a modal the test waited for never
        // opened.
        EXPECT_EQ(user.scriptsWaiting(), 0u) << "a dialog the test expected never came";
        EXPECT_EQ(modalWindow(), nullptr);
        EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), stalledBefore)
            << "a dialog ran out of things to do: the person's steps did not close it";
        cocoa::RunLoop::setVirtualTime(false);
    }

    // The first run asks for consent to usage data; Return keeps the share choice.
    void answerConsent()
    {
        // Queued before startApplication, because the first run asks its question in a modal
        // during start-up.
        user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Return); }});
    }

    std::string makerFile() const
    {
        return home.preferencesFolder() + "/Orvane/IllustratorPluginPrefs";
    }
    std::string productFile() const
    {
        return home.preferencesFolder() + "/Orvane/Kestrin/Preferences";
    }

    // Where pictures go: the folder ORV_PICTURES names, else the test's home.
    std::string picturePath(const std::string& name) const
    {
        return orvtest::picturePath(name, home.path());
    }

    // A throwaway home whose preferences folder holds the maker's and the product's files.
    host::TemporaryHome home;
    cocoa::UserDriver user;
    long stalledBefore = 0;
};

TEST_F(KestrinPluginTest, WindowSubmenuTogglesThePanelWithItsCheckMarkAndOpensTheHelpPages)
{
    KestrinRun run;
    answerConsent();
    // Start-up shows the consent modal, answered by the queued Return, before the menus are
    // checked.
    run.driver().startApplication();
    ASSERT_TRUE(run.alerts().empty());

    const std::vector<host::MenuItemRecord*> items = run.windowSubmenuItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->text, "Kestrin");
    EXPECT_NE(items[1]->options & 4, 0) << "a divider";
    EXPECT_EQ(items[2]->text, "Online Tutorials...");
    EXPECT_EQ(items[3]->text, "Technical Support...");
    host::MenuItemRecord* panelItem = items[0];

    cocoa::Window* panel = windowTitled("Kestrin");
    ASSERT_NE(panel, nullptr) << "the panel is made at post-start-up";
    EXPECT_FALSE(panel->isVisible());
    // Each choice toggles the panel. The check mark is compared only after updateMenus, so it is
    // checked as it stands once the menus are updated, not right after the choice.
    for (bool shown : {true, false, true})
    {
        SCOPED_TRACE(shown);
        EXPECT_EQ(run.driver().chooseMenuItem(panelItem->handle()), kSPNoError);
        EXPECT_EQ(panel->isVisible(), shown);
        run.driver().updateMenus();
        EXPECT_EQ(panelItem->checked, shown);
    }

    EXPECT_EQ(run.driver().chooseMenuItem(items[2]->handle()), kSPNoError);
    EXPECT_EQ(run.driver().chooseMenuItem(items[3]->handle()), kSPNoError);
    // Both addresses, in the order their items were chosen.
    EXPECT_EQ(run.host->application().openedURLs,
              (std::vector<std::string>{"https://www.orvane.example/tarnwell/tutorials",
                                        "https://www.orvane.example/support"}));

    run.driver().quitApplication();
    EXPECT_EQ(run.menus().itemByText("Kestrin"), nullptr)
        << "the submenu's header and the panel item leave with the plug-in";
    EXPECT_EQ(run.menus().itemByText("Kestrin Preferences..."), nullptr);
    EXPECT_EQ(windowTitled("Kestrin"), nullptr);
    // After the quit the plug-in holds no suites, and every context it entered was left.
    EXPECT_TRUE(run.host->suites().unreleased(run.plugin->id()).empty());
    EXPECT_TRUE(run.host->contexts().balanced());
}

TEST_F(KestrinPluginTest, OutsideThePluginsFolderItSaysWhereItBelongsAndStaysInert)
{
    const std::string elsewhere = home.path() + "/Elsewhere";
    // An existing folder that is not the plug-ins folder; the run below loads the bundle from the
    // build folder but names this one as plug-ins.
    std::filesystem::create_directories(elsewhere);
    KestrinRun run(23, "en_US", elsewhere);
    run.driver().startApplication();

    // A single error alert, shown at start-up; no consent was queued, and none is asked.
    ASSERT_EQ(run.alerts().size(), 1u);
    EXPECT_EQ(run.alerts()[0].kind, host::Application::Alert::Error);
    EXPECT_EQ(run.alerts()[0].text,
              "The \"Kestrin.aip\" file must be placed in the Illustrator \"Plug-ins\" folder. "
              "Please reinstall using the original Kestrin installer.");
    EXPECT_EQ(run.windowSubmenu(), nullptr);
    EXPECT_EQ(run.menus().itemByText("Kestrin Preferences..."), nullptr);
    EXPECT_EQ(run.menus().itemByText("About Orvane Kestrin..."), nullptr);
    EXPECT_EQ(windowTitled("Kestrin"), nullptr);

    // Quitting first so anything written at shut-down would show up in the check below.
    run.quit();
    EXPECT_FALSE(std::filesystem::exists(home.preferencesFolder() + "/Orvane"))
        << "the shell never started: no consent asked, no file written";
}

// The product declares hosts 23 to 27 and is built for 23: only 23 runs it.
struct HostVersionCase
{
    // The host's major version the run reports.
    int major;
    const char* alert; // null: the product starts
};

const char* const kWrongBuild =
    "This version of Orvane Kestrin was designed for a different version of Illustrator. Please "
    "reinstall using the original Kestrin installer.";
const char* const kUnsupported =
    "This version of Orvane Kestrin was designed for Illustrator CC 2019, 2020, 2021, 2022, and "
    "2023 only. Please visit http://www.orvane.example for information on the required updates.";

// 22 and 28 lie outside the declared 23 to 27 and get kUnsupported; 24 to 27 are declared but not
// built for and get kWrongBuild.
const HostVersionCase hostVersions[] = {
    {22, kUnsupported}, {23, nullptr},     {24, kWrongBuild},  {25, kWrongBuild},
    {26, kWrongBuild},  {27, kWrongBuild}, {28, kUnsupported},
};

TEST_F(KestrinPluginTest, RunsOnlyUnderTheHostVersionItWasBuiltFor)
{
    for (const HostVersionCase& c : hostVersions)
    {
        SCOPED_TRACE(c.major);
        // Removing the maker's folder makes each case a first run, so a starting product asks for
        // consent again.
        std::filesystem::remove_all(home.preferencesFolder() + "/Orvane");
        // Only the case that starts asks for consent; queuing an answer for an inert run would
        // leave a step waiting and fail TearDown.
        if (c.alert == nullptr)
            answerConsent();
        KestrinRun run(c.major);
        run.driver().startApplication();
        if (c.alert == nullptr)
        {
            EXPECT_TRUE(run.alerts().empty());
            EXPECT_NE(run.windowSubmenu(), nullptr);
            EXPECT_NE(run.menus().itemByText("Kestrin Preferences..."), nullptr);
            // The run's destructor quits the started product at the end of the iteration.
            continue;
        }
        ASSERT_EQ(run.alerts().size(), 1u);
        EXPECT_EQ(run.alerts()[0].text, c.alert);
        EXPECT_EQ(run.windowSubmenu(), nullptr);
        EXPECT_EQ(run.menus().itemByText("Kestrin Preferences..."), nullptr);
        EXPECT_EQ(windowTitled("Kestrin"), nullptr);
        // Quitting an inert product runs none of its shut-down steps and shows nothing more.
        run.driver().quitApplication();
        EXPECT_EQ(run.alerts().size(), 1u);
        EXPECT_TRUE(run.host->suites().unreleased(run.plugin->id()).empty());
        EXPECT_TRUE(run.host->contexts().balanced());
    }
}

// The preferences dialog's size follows the texts of the host's language: as wide as the
// farther of the period popup's and OK's right edges plus 16, as high as OK's bottom plus 10.
struct DialogLanguageCase
{
    const char* locale;
    const char* menuItem;
    const char* title;
    const char* okay;
    const char* cancel;
    const char* picture;
};

// The English and Japanese texts, and the picture each run writes.
const DialogLanguageCase dialogLanguages[] = {
    {"en_US", "Kestrin Preferences...", "Kestrin Preferences", "OK", "Cancel",
     "kestrin-preferences-en.png"},
    {"ja_JP", "Kestrin初期設定...", "Kestrin初期設定", "OK", "キャンセル",
     "kestrin-preferences-ja.png"},
};

TEST_F(KestrinPluginTest, PreferencesDialogIsSizedByItsTextsInEnglishAndJapanese)
{
    // One content width per language, compared at the end.
    std::vector<double> widths;
    for (const DialogLanguageCase& c : dialogLanguages)
    {
        SCOPED_TRACE(c.locale);
        std::filesystem::remove_all(home.preferencesFolder() + "/Orvane");
        answerConsent();
        KestrinRun run(23, c.locale);
        run.driver().startApplication();

        // Filled by the first modal step while the dialog is open; they would stay zero if the
        // step failed early.
        Box popup{}, ok{};
        cocoa::NSSize content{};
        std::string title;
        user.onNextModal(
            {[&]
             {
                 cocoa::Window* dialog = modalWindow();
                 ASSERT_NE(dialog, nullptr);
                 title = dialog->title();
                 content = dialog->contentView()->bounds().size;
                 auto* menu = cocoa::UserDriver::findViewOfClass<cocoa::PopUpButton>(dialog);
                 cocoa::Button* okButton = cocoa::UserDriver::buttonTitled(dialog, c.okay);
                 ASSERT_NE(menu, nullptr);
                 ASSERT_NE(okButton, nullptr);
                 popup = boxInContent(menu);
                 ok = boxInContent(okButton);
                 // The picture goes to ORV_PICTURES when set, else into the test's home, and is
                 // read back below.
                 EXPECT_TRUE(cocoa::Renderer::writeWindowPNG(dialog, picturePath(c.picture)));
             },
             [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), c.cancel)); }});
        // choose returns only after the queued steps have run and Cancel closed the dialog.
        EXPECT_EQ(run.choose(c.menuItem), kSPNoError);
        EXPECT_EQ(title, c.title);
        // The popup's Cocoa view reaches 3 points past the popup's frame (its bezel).
        EXPECT_EQ(content.width, std::max(popup.right - 3.0, ok.right) + 16.0)
            << "popup " << popup.right << ", OK " << ok.right;
        EXPECT_EQ(content.height, ok.bottom + 10.0);
        EXPECT_NE(content.width, 500.0) << "the size of its creation is gone";
        widths.push_back(content.width);

        std::shared_ptr<cocoa::Bitmap> png = cocoa::Bitmap::readPNG(picturePath(c.picture));
        ASSERT_TRUE(png);
        // The picture of the window is as wide as its content, truncated to whole pixels.
        EXPECT_EQ(png->width(), static_cast<int>(content.width));
    }
    EXPECT_NE(widths[0], widths[1]) << "the Japanese buttons have other widths";
}

// Each test begins with the product started once and both files as the first start wrote them.
class KestrinPreferencesTest : public KestrinPluginTest
{
protected:
    void SetUp() override
    {
        KestrinPluginTest::SetUp();
        answerConsent();
        run.reset(new KestrinRun());
        run->driver().startApplication();
        // The consent answered with Return is stored as true in the maker's file.
        ASSERT_TRUE(contains(readFile(makerFile()), "\"SendUsageData\":true"));
        ASSERT_TRUE(contains(readFile(productFile()), "\"AutoUpdate\":true"));
        ASSERT_TRUE(contains(readFile(productFile()), "\"AutoUpdatePeriod\":\"UpdateAtLaunch\""));
        // Start-up stamps the product's file with its version.
        ASSERT_TRUE(contains(readFile(productFile()), "\"__vs\":\"1.0.0\""));
    }

    void TearDown() override
    {
        // The product quits before the base checks, so a modal left by shut-down still counts, and
        // virtual time is switched off only after the run is gone.
        run.reset();
        KestrinPluginTest::TearDown();
    }

    // These lookups search the current modal window, so they only work inside a modal step.
    cocoa::Button* usageBox()
    {
        return cocoa::UserDriver::buttonTitled(modalWindow(), "Send anonymous usage data");
    }
    cocoa::Button* updateBox()
    {
        return cocoa::UserDriver::buttonTitled(modalWindow(), "Automatically check for updates");
    }
    cocoa::PopUpButton* periodPopup()
    {
        return cocoa::UserDriver::findViewOfClass<cocoa::PopUpButton>(modalWindow());
    }

    // The person turns both checkboxes off and picks the period of the given row.
    cocoa::UserDriver::Step changeEverything(long periodRow)
    {
        // Captures the row by value, since the step runs later, inside the modal; a failed
        // assertion ends only this step.
        return [this, periodRow]
        {
            ASSERT_NE(usageBox(), nullptr);
            ASSERT_NE(updateBox(), nullptr);
            ASSERT_NE(periodPopup(), nullptr);
            user.click(usageBox());
            user.click(updateBox());
            user.chooseItem(periodPopup(), periodRow);
        };
    }

    // What the dialog shows when it opens.
    struct Shown
    {
        // -2 is no button state, so a value still at -2 shows that the look step never ran.
        long usage = -2;
        long update = -2;
        std::string period;
    };
    cocoa::UserDriver::Step look(Shown& shown)
    {
        return [this, &shown]
        {
            // 1 is checked and 0 unchecked, as the tests below expect.
            shown.usage = usageBox()->state();
            shown.update = updateBox()->state();
            shown.period = periodPopup()->titleOfSelectedItem();
        };
    }
    cocoa::UserDriver::Step click(const std::string& button)
    {
        // The button is looked up when the step runs, in whichever modal is open then.
        return [this, button]
        { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), button)); };
    }

    // How often the file was saved, as it says itself.
    static int saveCount(const std::string& text)
    {
        // Reads the integer after the key; -1 when the key is missing. For "SaveCount":12, atoi
        // stops at the next comma and gives 12.
        const std::string key = "\"SaveCount\":";
        const std::string::size_type at = text.find(key);
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
    }

    // Made in SetUp and destroyed in TearDown, before the base class's checks.
    std::unique_ptr<KestrinRun> run;
};

TEST_F(KestrinPreferencesTest, OkStoresTheConsentAndTheUpdateSettingsInTheirFiles)
{
    Shown before;
    // The three steps run in order in the one dialog; row 2 of the period popup is stored as
    // UpdateWeekly and shown as "Weekly".
    user.onNextModal({look(before), changeEverything(2), click("OK")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(before.usage, 1);
    EXPECT_EQ(before.update, 1);
    EXPECT_EQ(before.period, "At launch");

    // Consent goes to the maker's shared file, the update settings to the product's own file.
    EXPECT_TRUE(contains(readFile(makerFile()), "\"SendUsageData\":false"))
        << readFile(makerFile());
    const std::string product = readFile(productFile());
    EXPECT_TRUE(contains(product, "\"AutoUpdate\":false")) << product;
    EXPECT_TRUE(contains(product, "\"AutoUpdatePeriod\":\"UpdateWeekly\"")) << product;

    Shown after;
    // A second opening shows the stored values; Cancel leaves them as they are.
    user.onNextModal({look(after), click("Cancel")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(after.usage, 0);
    EXPECT_EQ(after.update, 0);
    EXPECT_EQ(after.period, "Weekly");
}

TEST_F(KestrinPreferencesTest, OkWithNothingChangedSavesBothFilesWithTheSameValues)
{
    // Read before the dialog, so a save with unchanged values still shows as a higher count.
    const int makerSaves = saveCount(readFile(makerFile()));
    const int productSaves = saveCount(readFile(productFile()));
    user.onNextModal({click("OK")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_GT(saveCount(readFile(makerFile())), makerSaves);
    EXPECT_GT(saveCount(readFile(productFile())), productSaves);
    EXPECT_TRUE(contains(readFile(makerFile()), "\"SendUsageData\":true"));
    EXPECT_TRUE(contains(readFile(productFile()), "\"AutoUpdate\":true"));
    EXPECT_TRUE(contains(readFile(productFile()), "\"AutoUpdatePeriod\":\"UpdateAtLaunch\""));
}

TEST_F(KestrinPreferencesTest, CancelStoresNothingAndTheNextOpeningShowsWhatIsStored)
{
    // Whole-file copies, so Cancel must leave every byte, the save count included, unchanged.
    const std::string maker = readFile(makerFile());
    const std::string product = readFile(productFile());
    user.onNextModal({changeEverything(3), click("Cancel")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(readFile(makerFile()), maker);
    EXPECT_EQ(readFile(productFile()), product);

    Shown reopened;
    user.onNextModal({look(reopened), click("Cancel")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(reopened.usage, 1);
    EXPECT_EQ(reopened.update, 1);
    EXPECT_EQ(reopened.period, "At launch");
}

TEST_F(KestrinPreferencesTest, OpeningShowsTheConsentAnotherPluginOfTheMakerStored)
{
    const std::string consent = "\"SendUsageData\":true";
    std::string maker = readFile(makerFile());
    const std::string::size_type at = maker.find(consent);
    ASSERT_NE(at, std::string::npos);
    // Stands in for another plug-in of the maker writing false into the shared file; only the
    // consent changes.
    maker.replace(at, consent.size(), "\"SendUsageData\":false");
    // Binary mode writes the bytes exactly as read, so the file still parses.
    std::ofstream(makerFile(), std::ios::binary) << maker;

    Shown shown;
    user.onNextModal({look(shown), click("Cancel")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(shown.usage, 0);
    // The update setting still comes from the product's own file, unchanged.
    EXPECT_EQ(shown.update, 1);
    EXPECT_FALSE(std::filesystem::exists(makerFile() + ".corrupt"))
        << "the file was read as written";
}

TEST_F(KestrinPreferencesTest, CheckForUpdatesClosesTheDialogStoringNothingAndStartsACheck)
{
    // The check at launch has given up waiting for the server key, which nobody serves here.
    host::TimerRecord* timer = run->host->timers().byName(kUpdateCheckTimer);
    ASSERT_NE(timer, nullptr) << "the automatic check at launch";
    // At most ten advances of 60 ticks; it stops as soon as the launch check gives up.
    for (int second = 0; second < 10 && timer->active; ++second)
        run->driver().advance(60);
    // The launch check must have stopped, so the timer being active again below can only come from
    // the manual check.
    ASSERT_FALSE(timer->active);

    const std::string maker = readFile(makerFile());
    const std::string product = readFile(productFile());
    // Changes are made but not confirmed; "Check for updates" closes the dialog without storing
    // them.
    user.onNextModal({changeEverything(1), click("Check for updates")});
    EXPECT_EQ(run->choose("Kestrin Preferences..."), kSPNoError);
    EXPECT_EQ(modalWindow(), nullptr);
    EXPECT_TRUE(timer->active) << "the manual check waits for the key";
    EXPECT_EQ(readFile(makerFile()), maker);
    EXPECT_EQ(readFile(productFile()), product);
}

// The product's texts and addresses follow the host's language: the Window submenu's items, and
// the company address behind the About box's Website button, chosen when the product starts.
struct LanguageCase
{
    const char* locale;
    const char* panelItem;
    const char* tutorialsItem;
    const char* supportItem;
    const char* aboutItem;
    const char* websiteButton;
    const char* address;
};

const LanguageCase languages[] = {
    {"en_US", "Kestrin", "Online Tutorials...", "Technical Support...", "About Orvane Kestrin...",
     "Website", "https://www.orvane.example/tarnwell/kestrin"},
    {"ja_JP", "ケストリン", "オンラインチュートリアル...", "テクニカルサポート...",
     "Orvane Kestrinについて...", "orvane-japan.example", "https://www.orvane-japan.example"},
};

TEST_F(KestrinPluginTest, TextsAndAddressesFollowTheHostsLanguage)
{
    // Each language starts a fresh host and a first run, so the product picks its texts and
    // addresses at start-up.
    for (const LanguageCase& c : languages)
    {
        SCOPED_TRACE(c.locale);
        std::filesystem::remove_all(home.preferencesFolder() + "/Orvane");
        answerConsent();
        KestrinRun run(23, c.locale);
        run.driver().startApplication();
        std::vector<std::string> texts;
        // Dividers have option bit 4 set and are left out, so only the three texts are compared.
        for (host::MenuItemRecord* item : run.windowSubmenuItems())
            if ((item->options & 4) == 0)
                texts.push_back(item->text);
        EXPECT_EQ(texts, (std::vector<std::string>{c.panelItem, c.tutorialsItem, c.supportItem}));
        EXPECT_NE(windowTitled(c.panelItem), nullptr) << "the panel takes the same name";

        // Return does not close the About box: its OK is no default button.
        user.onNextModal({[&]
                          {
                              cocoa::Button* website =
                                  cocoa::UserDriver::buttonTitled(modalWindow(), c.websiteButton);
                              ASSERT_NE(website, nullptr);
                              user.click(website);
                          },
                          [&]
                          { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "OK")); }});
        // The About box runs as a modal inside choose; the Website click opens the address, and OK
        // closes it.
        EXPECT_EQ(run.choose(c.aboutItem), kSPNoError);
        // A fresh host per language, so its list holds only this run's address.
        EXPECT_EQ(run.host->application().openedURLs, std::vector<std::string>{c.address});
    }
}

} // namespace
} // namespace integration
} // namespace orv
