// Alerts as a person meets them: the host's message and error alerts with their texts, the
// framework's confirmations and questions laid out and answered by the button the scripted
// user clicks, their callbacks, the beep, and the switch that turns them all off.
#include "core/plugin/Callback.h"
#include "core/ui/Alerts.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/View.h"
#include "platform/host/Application.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Records which callback ran, one line per call, so a test can check that exactly the expected one
// fired.
struct Log
{
    void yes() { lines.push_back("yes"); }
    void no() { lines.push_back("no"); }
    void cancel() { lines.push_back("cancel"); }
    std::vector<std::string> lines;
};

// What the alert showed: its title, width, the message label's text and the buttons' titles
// from right to left with their frames.
struct Seen
{
    std::string title;
    double width = 0;
    std::string message;
    std::vector<std::string> buttons;
    std::vector<cocoa::NSRect> frames;
};

class AlertsTest : public test::UiTest
{
protected:
    // The user looks at the alert, then clicks the button titled so.
    std::vector<cocoa::UserDriver::Step> lookThenClick(const std::string& title)
    {
        // Two steps run in turn while the alert is modal: first record what it shows, then click
        // the named button.
        return {[this] { look(); },
                [this, title] {
                    cocoa::Window* window = cocoa::Application::sharedApplication()->modalWindow();
                    // ASSERT returns only from this step, so a missing button skips the click and
                    // the failure names the title.
                    ASSERT_NE(cocoa::UserDriver::buttonTitled(window, title), nullptr) << title;
                    user.click(cocoa::UserDriver::buttonTitled(window, title));
                }};
    }

    // Fills seen from the current modal window, resetting it first so nothing from an earlier
    // alert remains.
    void look()
    {
        cocoa::Window* window = cocoa::Application::sharedApplication()->modalWindow();
        ASSERT_NE(window, nullptr);
        seen = Seen();
        seen.title = window->title();
        seen.width = window->contentView()->frame().size.width;
        std::vector<cocoa::Button*> buttons;
        cocoa::UserDriver::findView(window, [&](cocoa::View* view) {
            if (cocoa::Button* button = dynamic_cast<cocoa::Button*>(view))
                buttons.push_back(button);
            else if (cocoa::TextField* label = dynamic_cast<cocoa::TextField*>(view))
                seen.message = label->stringValue();
            return false;
        });
        // Sorting by x in descending order puts the rightmost button at index 0.
        std::sort(buttons.begin(), buttons.end(),
                  [](cocoa::Button* a, cocoa::Button* b) { return a->frame().origin.x > b->frame().origin.x; });
        for (cocoa::Button* button : buttons)
        {
            seen.buttons.push_back(button->title());
            seen.frames.push_back(button->frame());
        }
    }

    Seen seen;
    Log log;
};

TEST_F(AlertsTest, MessagesAndErrorsAreTheHostsAlerts)
{
    alerts::message("Groups were updated.");
    alerts::error("The file could not be read.");
    // Messages and errors open no modal window; the host records them in order, each with its
    // kind.
    const std::vector<host::Application::Alert>& shown = host.application().alerts;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, host::Application::Alert::Message);
    EXPECT_EQ(shown[0].text, "Groups were updated.");
    EXPECT_EQ(shown[1].kind, host::Application::Alert::Error);
    EXPECT_EQ(shown[1].text, "The file could not be read.");
}

TEST_F(AlertsTest, AConfirmationAnswersItsButtons)
{
    // The step is queued before confirm because confirm blocks until a button is clicked.
    user.onNextModal(lookThenClick("OK"));
    EXPECT_EQ(alerts::confirm("Delete the group?"), alerts::YesResponse);
    EXPECT_EQ(seen.title, "Adobe Illustrator");
    EXPECT_EQ(seen.width, 496);
    EXPECT_EQ(seen.message, "Delete the group?");
    EXPECT_EQ(seen.buttons, std::vector<std::string>({"OK", "Cancel"}));
    // Ten points between the buttons; OK's right edge 20 points from the dialog's.
    ASSERT_EQ(seen.frames.size(), 2u);
    // With the dialog 496 wide, the expected values are 478 for the right edge and 6 for the gap.
    EXPECT_EQ(cocoa::NSMaxX(seen.frames[0]), 496 - 20 + 2);
    EXPECT_EQ(seen.frames[0].origin.x - cocoa::NSMaxX(seen.frames[1]), 10 - 4);

    user.onNextModal(lookThenClick("Cancel"));
    // For a confirmation, Cancel answers NoResponse rather than CancelResponse.
    EXPECT_EQ(alerts::confirm("Delete the group?"), alerts::NoResponse);
}

TEST_F(AlertsTest, AQuestionAnswersThreeTwoOneWithItsCallbacks)
{
    // Each callback is bound to log, so the line it adds shows which button's callback ran.
    const __Callback<Log> yes(&log, &Log::yes), no(&log, &Log::no), cancel(&log, &Log::cancel);
    struct Case
    {
        const char* click;
        alerts::Response answer;
        const char* callback;
    };
    for (const Case& c : {Case{"Yes", alerts::YesResponse, "yes"}, Case{"No", alerts::NoResponse, "no"},
                          Case{"Cancel", alerts::CancelResponse, "cancel"}})
    {
        SCOPED_TRACE(c.click);
        // Cleared for each case so each case checks exactly one callback line.
        log.lines.clear();
        user.onNextModal(lookThenClick(c.click));
        EXPECT_EQ(alerts::question("Update now?", yes, no, cancel), c.answer);
        // From right to left the buttons are Yes, No, Cancel, whichever one is clicked.
        EXPECT_EQ(seen.buttons, std::vector<std::string>({"Yes", "No", "Cancel"}));
        EXPECT_EQ(log.lines, std::vector<std::string>({c.callback}));
    }
}

TEST_F(AlertsTest, ALongButtonTextWidensItLeftwards)
{
    user.onNextModal(lookThenClick("Remove from the group"));
    // The extra arguments give the two button titles; clicking the first one by its title answers
    // YesResponse.
    EXPECT_EQ(alerts::confirm("Remove?", "Remove from the group", "Keep"), alerts::YesResponse);
    ASSERT_EQ(seen.frames.size(), 2u);
    EXPECT_EQ(cocoa::NSMaxX(seen.frames[0]), 496 - 20 + 2);
    // The right edge and the gap stay the same while the width grows past 84, so the extra width
    // goes to the left.
    EXPECT_GT(seen.frames[0].size.width, 84);
    EXPECT_EQ(seen.frames[0].origin.x - cocoa::NSMaxX(seen.frames[1]), 10 - 4);
}

TEST_F(AlertsTest, LineEndsOfEveryKindShowAsNewLines)
{
    user.onNextModal(lookThenClick("OK"));
    alerts::confirm("one\r\ntwo\rthree\nfour");
    // CRLF, a lone CR and a lone LF each become one newline; CRLF does not yield two.
    EXPECT_EQ(seen.message, "one\ntwo\nthree\nfour");
}

TEST_F(AlertsTest, SwitchedOffNothingShowsAndCallbacksNeverRun)
{
    const __Callback<Log> yes(&log, &Log::yes), no(&log, &Log::no), cancel(&log, &Log::cancel);
    // setState returns the state from before the call: true here, and false when alerts are
    // switched back on.
    EXPECT_TRUE(alerts::setState(false));
    // While switched off, confirm and question answer CancelResponse without running any callback,
    // not even the cancel one.
    EXPECT_EQ(alerts::confirm("Really?", yes, no), alerts::CancelResponse);
    EXPECT_EQ(alerts::question("Really?", yes, no, cancel), alerts::CancelResponse);
    alerts::message("unseen");
    alerts::beep();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(host.application().alerts.empty());
    // beeps() counts the beeps the fixture heard, and none get through while alerts are off.
    EXPECT_EQ(beeps(), 0);
    EXPECT_FALSE(alerts::setState(true));
    alerts::beep();
    EXPECT_EQ(beeps(), 1);
}

} // namespace
} // namespace core
} // namespace orv
