// The shell's update dialogs as a person meets them: laid out for their texts in English and
// Japanese, showing the offer's text and version notes, answering for the button the person
// clicks, and painted as pictures.
#include "common/net/UpdateDialogs.h"

#include "common/net/UpdatesTestSupport.h"
#include "core/controls/Button.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace common
{
namespace
{

using namespace test;
using core::WindowTypeModalDialog;

cocoa::Window* modalWindow()
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

// The control of the window showing exactly the text, or null.
cocoa::Control* controlShowing(cocoa::Window* window, const std::string& text)
{
    return dynamic_cast<cocoa::Control*>(
        cocoa::UserDriver::findView(window,
                                    [&](cocoa::View* view)
                                    {
                                        auto* control = dynamic_cast<cocoa::Control*>(view);
                                        return control != nullptr && control->stringValue() == text;
                                    }));
}

using orvtest::picturePath;

// The texts of one dialog in one language.
struct DialogTexts
{
    std::string title;
    std::string ok;
    std::string cancel;
    std::string remindLater; // empty: the dialog has no third button
    std::string templateText;
};

struct LanguageTexts
{
    const char* locale;
    DialogTexts update;
    DialogTexts upgrade;
};

const LanguageTexts english = {
    "en_US",
    {"Orvane Kestrin Update Available", "Download update", "Cancel", "",
     "A [[ORV_CMN_PLG_NAME_FULL]] update from [[ORV_CMN_UPDATE_OLD_VERS]] to "
     "[[ORV_CMN_UPDATE_NEW_VERS]] is available for download.\n\n" +
         std::string(downloadNote)},
    {"Orvane Kestrin Upgrade Available", "Download upgrade", "Skip this version", "Remind me later",
     "An upgrade to [[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]] is available for "
     "download. You are using [[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPDATE_OLD_VERS]].\n\n" +
         std::string(downloadNote)},
};

const char* const japaneseNote =
    "（アップデートはバックグラウンドでダウンロードされます。ダウンロードが完了するとお知らせしま"
    "す。）";
const LanguageTexts japanese = {
    "ja_JP",
    {"Orvane Kestrin のアップデートがあります", "アップデートをダウンロード", "キャンセル", "",
     "[[ORV_CMN_PLG_NAME_FULL]]の[[ORV_CMN_UPDATE_OLD_VERS]]から[[ORV_CMN_UPDATE_NEW_VERS]]へ"
     "のアップデートをダウンロードできます。\n\n" +
         std::string(japaneseNote)},
    {"Orvane Kestrin のアップグレードがあります", "アップグレードをダウンロード",
     "このバージョンをスキップ", "後で通知する",
     "[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]]へのアップグレードをダウンロード"
     "できます。現在お使いのバージョンは[[ORV_CMN_PLG_NAME_SHORT]] "
     "[[ORV_CMN_UPDATE_OLD_VERS]]です。\n\n" +
         std::string(japaneseNote)},
};

// The plug-in in process with the maker's servers on the loopback interface, in the host's
// language, its update client showing the shell's own dialogs.
class UpdateDialogsTest : public NetworkTest
{
protected:
    explicit UpdateDialogsTest(const char* locale = "en_US") : __locale(locale) {}

    void SetUp() override
    {
        host.application().setLocale(__locale);
        NetworkTest::SetUp();
    }

    void TearDown() override
    {
        EXPECT_EQ(user.scriptsWaiting(), 0u) << "a dialog the test expected was not shown";
        NetworkTest::TearDown();
    }

    // The client, as the shell makes it, with its key fetched.
    Updates* client()
    {
        Updates* updates = Updates::create("kestrin", prefs);
        EXPECT_NE(updates, nullptr);
        if (updates != nullptr)
        {
            updates->getPublicKey();
            EXPECT_TRUE(keyFetched());
        }
        return updates;
    }

    // One manual check of an installed 1.9.0 against the reply, run to its end (any download
    // included); the person acts in the offer's dialog as the steps say.
    void check(Updates* updates, const std::string& reply,
               std::vector<cocoa::UserDriver::Step> steps)
    {
        if (!steps.empty())
            user.onNextModal(std::move(steps));
        servers.setUpdateReply(reply);
        const size_t before = servers.count(Endpoint::Check);
        ASSERT_TRUE(
            updates->checkForUpdates("https://store.orvane.example/kestrin", 1, 9, 0, true));
        wait(1.0);
        EXPECT_TRUE(pump(
            [&]
            {
                return servers.count(Endpoint::Check) > before &&
                       __q9m33mtCocoaInternetRequest::__runsInProgress() == 0 &&
                       !updates->__installing();
            }));
    }

    // The layout rules of one built dialog: the standard buttons as wide as their texts need,
    // OK 16 points from the right edge and Cancel 8 points left of it, a third button at the
    // band's left, the label across the top with the template text's height, the notes filling
    // what is left above the buttons with 8 points to spare around them.
    void expectLayout(const __UpdateDialogs::Offer& offer, const DialogTexts& texts)
    {
        const core::ModalDialog& dialog = offer.dialog;
        EXPECT_EQ(dialog.title(), texts.title);
        std::unique_ptr<core::Button> ok = dialog.okButton();
        std::unique_ptr<core::Button> cancel = dialog.cancelButton();
        ASSERT_TRUE(ok && cancel);
        // 500 points square, unless the row of buttons needs more width: then wider.
        const double later = texts.remindLater.empty()
                                 ? 0
                                 : std::round(core::Button::idealWidth(texts.remindLater, 20,
                                                                       WindowTypeModalDialog)) +
                                       8;
        const double row =
            8 + later +
            std::round(core::Button::idealWidth(texts.cancel, 25, WindowTypeModalDialog)) + 8 +
            std::round(core::Button::idealWidth(texts.ok, 25, WindowTypeModalDialog)) + 16;
        const double width = dialog.size().width;
        EXPECT_EQ(dialog.size().height, 500);
        EXPECT_GE(width, 500);
        EXPECT_GE(width, row);
        if (width > 500)
        {
            EXPECT_LE(width, row + 1) << "no wider than its buttons need";
        }
        EXPECT_EQ(ok->text(), texts.ok);
        EXPECT_EQ(cancel->text(), texts.cancel);

        const core::Rect okFrame = ok->frame();
        const core::Rect cancelFrame = cancel->frame();
        // Frames are kept in whole points.
        EXPECT_DOUBLE_EQ(okFrame.size.width,
                         std::round(core::Button::idealWidth(texts.ok, 25, WindowTypeModalDialog)));
        EXPECT_DOUBLE_EQ(cancelFrame.size.width, std::round(core::Button::idealWidth(
                                                     texts.cancel, 25, WindowTypeModalDialog)));
        EXPECT_DOUBLE_EQ(okFrame.right(), width - 16);
        EXPECT_DOUBLE_EQ(cancelFrame.right(), okFrame.left() - 8);
        // In the band below the 500 points, where the dialog put them.
        EXPECT_DOUBLE_EQ(okFrame.top(), 524);
        EXPECT_DOUBLE_EQ(cancelFrame.top(), 524);
        EXPECT_GT(cancelFrame.left(), 8);

        const core::Rect label = offer.label.frame();
        EXPECT_EQ(label.origin, core::Point(8, 10));
        EXPECT_DOUBLE_EQ(label.size.width, width - 16);
        EXPECT_DOUBLE_EQ(label.size.height,
                         std::round(core::Label::idealHeight(texts.templateText, width - 16,
                                                             WindowTypeModalDialog)));
        EXPECT_GT(label.size.height, 18) << "the template text takes more than one line";
        EXPECT_EQ(offer.label.text(), texts.templateText);

        const core::Rect notes = offer.notes.frame();
        EXPECT_EQ(notes.origin, core::Point(8, label.bottom() + 8));
        EXPECT_DOUBLE_EQ(notes.size.width, width - 16);
        EXPECT_DOUBLE_EQ(notes.bottom(), okFrame.top() - 8);
    }

    // The third button as the person sees it in the shown dialog: at the band's left, level
    // with OK (whose view stands where its frame says, give or take the button's bezel).
    void expectRemindLater(const core::ModalDialog& dialog, const DialogTexts& texts)
    {
        cocoa::Button* later = cocoa::UserDriver::buttonTitled(modalWindow(), texts.remindLater);
        cocoa::Button* skip = cocoa::UserDriver::buttonTitled(modalWindow(), texts.cancel);
        cocoa::Button* ok = cocoa::UserDriver::buttonTitled(modalWindow(), texts.ok);
        ASSERT_TRUE(later != nullptr && skip != nullptr && ok != nullptr);
        const core::Rect okFrame = dialog.okButton()->frame();
        const double bezelX = ok->frame().origin.x - okFrame.left();
        const double bezelY = ok->frame().origin.y - okFrame.top();
        const cocoa::NSRect frame = later->frame();
        EXPECT_EQ(frame.origin.x - bezelX, 8);
        EXPECT_EQ(frame.origin.y - bezelY, okFrame.top());
        EXPECT_LT(frame.origin.x + frame.size.width, skip->frame().origin.x)
            << "the third button stays clear of the standard ones";
    }

    // Answers the widths of the update and the upgrade dialog.
    std::pair<double, double> expectLanguage(const LanguageTexts& language)
    {
        __UpdateDialogs dialogs;
        dialogs.buildDialogs();
        {
            SCOPED_TRACE("update dialog");
            expectLayout(dialogs.__updateOffer(), language.update);
        }
        {
            SCOPED_TRACE("upgrade dialog");
            expectLayout(dialogs.__upgradeOffer(), language.upgrade);
        }
        // The third button and the window's size, once shown.
        cocoa::NSRect window{};
        user.onNextModal({[&]
                          {
                              window = modalWindow()->contentView()->frame();
                              expectRemindLater(dialogs.__upgradeOffer().dialog, language.upgrade);
                          },
                          [&] {
                              user.click(cocoa::UserDriver::buttonTitled(
                                  modalWindow(), language.upgrade.remindLater));
                          }});
        EXPECT_EQ(dialogs.showUpgradeDialog("text", "https://updates.orvane.example/notes"), 0);
        EXPECT_EQ(window.size.width, dialogs.__upgradeOffer().dialog.size().width);
        EXPECT_EQ(window.size.height, 560);
        return {dialogs.__updateOffer().dialog.size().width,
                dialogs.__upgradeOffer().dialog.size().width};
    }

    // Pictures of both dialogs offering 2.0.1 to an installed 1.9.0, with their notes loaded.
    void expectPictures(const LanguageTexts& language)
    {
        const auto filled = [](std::string text, const std::string& installed)
        {
            text = core::strings::replaceAll(text, "[[ORV_CMN_PLG_NAME_FULL]]", "Orvane Kestrin");
            text = core::strings::replaceAll(text, "[[ORV_CMN_PLG_NAME_SHORT]]", "Kestrin");
            text = core::strings::replaceAll(text, "[[ORV_CMN_UPDATE_OLD_VERS]]", installed);
            text = core::strings::replaceAll(text, "[[ORV_CMN_UPDATE_NEW_VERS]]", "2.0.1");
            return core::strings::replaceAll(text, "[[ORV_CMN_UPGRADE_NEW_VERS]]", "2.0.1");
        };
        __UpdateDialogs dialogs;
        dialogs.buildDialogs();
        const std::string notes = "https://updates.orvane.example/versions.php?product=kestrin";
        const struct
        {
            std::string file;
            std::function<int32_t()> show;
            std::string dismiss;
            int32_t answer;
        } cases[] = {
            {"update-dialog-" + std::string(language.locale) + ".png",
             [&] {
                 return dialogs.showUpdateDialog(filled(language.update.templateText, "1.9.0"),
                                                 notes);
             },
             language.update.cancel, 2},
            {"upgrade-dialog-" + std::string(language.locale) + ".png",
             [&] {
                 return dialogs.showUpgradeDialog(filled(language.upgrade.templateText, "1"),
                                                  notes);
             },
             language.upgrade.remindLater, 0},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.file);
            const std::string path = picturePath(c.file);
            bool written = false;
            // The notes' page loads while the dialog runs; the picture is taken once it has.
            bool loaded = false;
            double modalWidth = 0;
            user.onNextModal(
                {[] {},
                 [&]
                 {
                     loaded = !cocoa::UserDriver::findViewOfClass<cocoa::WebView>(modalWindow())
                                   ->isLoading();
                     modalWidth = modalWindow()->contentView()->frame().size.width;
                     written = cocoa::Renderer::writeWindowPNG(modalWindow(), path);
                 },
                 [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), c.dismiss)); }});
            EXPECT_EQ(c.show(), c.answer);
            EXPECT_TRUE(loaded);
            ASSERT_TRUE(written);
            std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width(), int(std::lround(modalWidth)));
            EXPECT_EQ(picture->height(), 22 + 560);
            // The notes page draws white; the dialog around it does not.
            const cocoa::Pixel page = picture->pixel(250, 22 + 300);
            EXPECT_EQ(page, (cocoa::Pixel{255, 255, 255, 255}));
            EXPECT_NE(picture->pixel(4, 22 + 300), page);
            // The label's first line holds dark ink.
            int darkest = 255;
            for (int x = 8; x < 300; ++x)
                for (int y = 22 + 10; y < 22 + 26; ++y)
                    darkest = std::min(darkest, int(picture->pixel(x, y).red));
            EXPECT_LT(darkest, 100);
            orvtest::keepOrRemove(path);
        }
    }

    cocoa::UserDriver user;

private:
    const char* __locale;
};

class JapaneseUpdateDialogsTest : public UpdateDialogsTest
{
protected:
    JapaneseUpdateDialogsTest() : UpdateDialogsTest("ja_JP") {}
};

TEST_F(UpdateDialogsTest, LaidOutForTheirEnglishTexts)
{
    // The English buttons fit the standard 500 points.
    EXPECT_EQ(expectLanguage(english), std::make_pair(500.0, 500.0));
}

TEST_F(JapaneseUpdateDialogsTest, LaidOutForTheirJapaneseTexts)
{
    // The upgrade's three Japanese buttons need more than 500 points; the dialog widens for them.
    const std::pair<double, double> widths = expectLanguage(japanese);
    EXPECT_EQ(widths.first, 500.0);
    EXPECT_GT(widths.second, 500.0);
}

TEST_F(UpdateDialogsTest, TheUpdateOfferShowsItsTextAndNotesAndDownloadsOnlyWhenAccepted)
{
    Updates* updates = client();
    ASSERT_NE(updates, nullptr);
    servers.setDownload("/files/Kestrin.zip", "not an archive");
    const std::string reply =
        "{\"update\":{\"major\":2,\"minor\":0,\"rev\":1,\"path\":\"/files/Kestrin.zip\"}}";
    const Shown offer = updateOffer("2.0.1");

    struct Seen
    {
        std::string title;
        bool textShown = false;
        std::string notes;
        double labelHeight = 0;
    };
    const auto look = [&](Seen& seen)
    {
        cocoa::Window* window = modalWindow();
        ASSERT_NE(window, nullptr);
        seen.title = window->title();
        cocoa::Control* label = controlShowing(window, offer.text);
        seen.textShown = label != nullptr;
        if (label != nullptr)
            seen.labelHeight = label->frame().size.height;
        auto* notes = cocoa::UserDriver::findViewOfClass<cocoa::WebView>(window);
        ASSERT_NE(notes, nullptr);
        ASSERT_NE(notes->url(), nullptr);
        seen.notes = notes->url()->absoluteString();
    };

    // Cancel: nothing is downloaded.
    Seen first;
    check(updates, reply,
          {[&] { look(first); },
           [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "Cancel")); }});
    EXPECT_EQ(first.title, "Orvane Kestrin Update Available");
    EXPECT_TRUE(first.textShown) << "the offer's text with its tokens replaced";
    EXPECT_EQ(first.notes, offer.notesURL);
    EXPECT_DOUBLE_EQ(first.labelHeight,
                     std::round(core::Label::idealHeight(english.update.templateText, 484,
                                                         WindowTypeModalDialog)));
    EXPECT_EQ(servers.count(Endpoint::Download), 0u);
    EXPECT_TRUE(host.application().alerts.empty());

    // Download update: the path is fetched; this archive is no archive, and the person is told.
    Seen second;
    check(updates, reply,
          {[&] { look(second); },
           [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "Download update")); }});
    EXPECT_TRUE(second.textShown);
    EXPECT_EQ(second.notes, offer.notesURL);
    EXPECT_EQ(servers.count(Endpoint::Download), 1u);
    ASSERT_EQ(host.application().alerts.size(), 1u);
    EXPECT_EQ(host.application().alerts[0].kind, host::Application::Alert::Message);
    EXPECT_EQ(host.application().alerts[0].text, installFailedMessage);
    EXPECT_EQ(readFile(programPath()), "old build");
}

TEST_F(UpdateDialogsTest, EachButtonOfTheUpgradeOfferDoesWhatItSays)
{
    Updates* updates = client();
    ASSERT_NE(updates, nullptr);
    servers.setDownload("/files/Kestrin.zip", "not an archive");
    const std::string reply =
        "{\"update\":{\"major\":1,\"minor\":9,\"rev\":1,\"path\":\"/files/Kestrin.zip\"},"
        "\"upgrade\":{\"major\":2,\"minor\":0,\"rev\":1,\"path\":\"/files/Kestrin.zip\"}}";
    const Shown offer = upgradeOffer("2.0.1");
    const auto skipped = [&]
    {
        core::StringPref skip;
        return prefs.getStringPref("AutoUpdateSkipVersion", skip) ? skip.stringValue()
                                                                  : std::string("(none)");
    };
    const auto clicking = [&](const std::string& title, std::string* notes = nullptr)
    {
        return std::vector<cocoa::UserDriver::Step>{
            [&, notes]
            {
                ASSERT_NE(controlShowing(modalWindow(), offer.text), nullptr);
                if (notes != nullptr)
                    *notes = cocoa::UserDriver::findViewOfClass<cocoa::WebView>(modalWindow())
                                 ->url()
                                 ->absoluteString();
            },
            [&, title] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), title)); }};
    };

    // Remind me later: nothing stored, nothing fetched, nothing said.
    std::string notes;
    check(updates, reply, clicking("Remind me later", &notes));
    EXPECT_EQ(notes, offer.notesURL);
    EXPECT_EQ(skipped(), "(none)");
    EXPECT_EQ(servers.count(Endpoint::Download), 0u);
    EXPECT_TRUE(host.application().alerts.empty());

    // Download upgrade: the upgrade's path is fetched.
    check(updates, reply, clicking("Download upgrade"));
    EXPECT_EQ(servers.count(Endpoint::Download), 1u);
    EXPECT_EQ(skipped(), "(none)");

    // Skip this version: the version is kept, and the next check offers the update alone.
    check(updates, reply, clicking("Skip this version"));
    EXPECT_EQ(skipped(), "2.0.1");
    EXPECT_EQ(servers.count(Endpoint::Download), 1u);
    std::string title;
    check(updates, reply,
          {[&] { title = modalWindow()->title(); },
           [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "Cancel")); }});
    EXPECT_EQ(title, "Orvane Kestrin Update Available");
}

TEST_F(UpdateDialogsTest, MessagesAreTheHostsAlerts)
{
    Updates* updates = client();
    ASSERT_NE(updates, nullptr);
    check(updates, "{}", {});
    ASSERT_EQ(host.application().alerts.size(), 1u);
    EXPECT_EQ(host.application().alerts[0].kind, host::Application::Alert::Message);
    EXPECT_EQ(host.application().alerts[0].text, noUpdatesMessage);
}

TEST_F(UpdateDialogsTest, PicturesOfBothDialogs)
{
    expectPictures(english);
}

TEST_F(JapaneseUpdateDialogsTest, PicturesOfBothDialogs)
{
    expectPictures(japanese);
}

} // namespace
} // namespace common
} // namespace orv
