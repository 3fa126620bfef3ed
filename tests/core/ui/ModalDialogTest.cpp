// Modal dialogs as a person uses them: the scripted user types into the dialog and presses
// Return, Escape, Command-period, Tab and Back-tab; the dialog answers the button chosen and
// runs its callbacks in order. Also the layout of the standard buttons, the button handles
// that outlive their dialog, and the records freed with the last handle.
#include "core/controls/Button.h"
#include "core/controls/TextField.h"
#include "core/plugin/Callback.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Widget.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/TextField.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Notes the callbacks that ran, in order, with what the dialog's text field held.
struct Log
{
    // Reads the field when the callback runs, so each line shows the text at that moment; with no
    // field the text is empty.
    void ok() { lines.push_back("ok " + (field != nullptr ? field->text() : std::string())); }
    void cancel() { lines.push_back("cancel"); }
    void changing() { lines.push_back("changing " + (field != nullptr ? field->text() : std::string())); }
    std::vector<std::string> lines;
    TextField* field = nullptr;
};

class ModalDialogTest : public test::UiTest
{
protected:
    cocoa::Window* modal() const { return cocoa::Application::sharedApplication()->modalWindow(); }

    // Passing false for dismisses keeps the dialog open after the button's callback.
    ModalDialog::ButtonOptions okOptions(bool dismisses = true)
    {
        return ModalDialog::ButtonOptions(true, __Callback<Log>(&log, &Log::ok), dismisses, "");
    }
    ModalDialog::ButtonOptions cancelOptions(bool dismisses = true)
    {
        return ModalDialog::ButtonOptions(true, __Callback<Log>(&log, &Log::cancel), dismisses, "");
    }

    Log log;
};

TEST_F(ModalDialogTest, ReturnTypedIntoTheDialogChoosesOK)
{
    ModalDialog dialog("Group", Size(300, 100), okOptions(), cancelOptions());
    TextField name(Point(20, 20), "", 200);
    log.field = &name;
    name.setValueChangingCallback(__Callback<Log>(&log, &Log::changing));
    ASSERT_TRUE(dialog.addWidget(name));
    // These steps run while show() is blocked in the modal loop: type seven characters, then press
    // Return.
    user.onNextModal({[&] { user.type("Layer 2"); }, [&] { user.keyPress(cocoa::UserDriver::Return); }});
    dialog.show();
    // show() returns only after the dialog has gone away, so it is no longer visible.
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.chosenButton(), ModalDialog::OKButton);
    EXPECT_EQ(name.text(), "Layer 2");
    // Each key typed, then the default button.
    EXPECT_EQ(log.lines, std::vector<std::string>({"changing L", "changing La", "changing Lay", "changing Laye",
                                                   "changing Layer", "changing Layer ", "changing Layer 2",
                                                   "ok Layer 2"}));
}

TEST_F(ModalDialogTest, EscapeAndCommandPeriodChooseCancel)
{
    struct Case
    {
        const char* what;
        cocoa::UserDriver::Step press;
    };
    const Case cases[] = {
        {"Escape", [&] { user.keyPress(cocoa::UserDriver::Escape); }},
        {"Command-period", [&] { user.keyPress(cocoa::UserDriver::Period, cocoa::EventModifierFlagCommand); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Cleared for each case so each case sees only its own cancel line.
        log.lines.clear();
        // A new dialog for each case, so the first case's choice cannot carry into the second.
        ModalDialog dialog("Group", Size(300, 100), okOptions(), cancelOptions());
        user.onNextModal({c.press});
        dialog.show();
        EXPECT_EQ(dialog.chosenButton(), ModalDialog::CancelButton);
        EXPECT_EQ(log.lines, std::vector<std::string>({"cancel"}));
    }
}

TEST_F(ModalDialogTest, TabAndBackTabWalkTheTabOrderWithWrapAround)
{
    ModalDialog dialog("Fields", Size(300, 120), okOptions(), cancelOptions());
    TextField first(Point(20, 10), "one", 200), second(Point(20, 40), "two", 200), third(Point(20, 70), "three", 200);
    for (TextField* field : {&first, &second, &third})
    {
        ASSERT_TRUE(dialog.addWidget(*field));
        // The tab order follows the push order: first, second, third.
        dialog.tabOrder()->pushBack(*field);
    }
    // The field is disabled after it joined the tab order, so Tab has to skip it while the dialog
    // runs.
    second.setEnabled(false);
    std::vector<std::string> focused;
    // The field reached has its whole text selected.
    auto note = [&] {
        // Notes the focused field as its text plus selection start and length, for example "one
        // 0+3" for all three characters.
        for (TextField* field : {&first, &second, &third})
            if (field->hasFocus())
            {
                uint32_t start = 0, length = 0;
                field->selectionRangeUTF32(start, length);
                focused.push_back(field->text() + " " + std::to_string(start) + "+" + std::to_string(length));
            }
    };
    // Initial focus, Tab, Tab, Shift-Tab, each followed by a note; Return then ends the modal
    // loop.
    user.onNextModal({note,
                      [&] { user.keyPress(cocoa::UserDriver::Tab); }, note,
                      [&] { user.keyPress(cocoa::UserDriver::Tab); }, note,
                      [&] { user.keyPress(cocoa::UserDriver::Tab, cocoa::EventModifierFlagShift); }, note,
                      [&] { user.keyPress(cocoa::UserDriver::Return); }});
    dialog.show();
    // The first enabled field has the focus; the disabled one is skipped both ways.
    EXPECT_EQ(focused, std::vector<std::string>({"one 0+3", "three 0+5", "one 0+3", "three 0+5"}));
}

TEST_F(ModalDialogTest, StandardButtonsSitInABandBelowTheContent)
{
    ModalDialog both("Both", Size(300, 400), okOptions(), cancelOptions());
    EXPECT_EQ(both.size(), Size(300, 400));
    std::unique_ptr<Button> ok = both.okButton(), cancel = both.cancelButton();
    ASSERT_TRUE(ok && cancel);
    // The buttons sit 24 points below the 400-point content. OK's right edge at 280 is 20 points
    // inside the 300 width, and Cancel ends at 190, 10 points left of OK.
    EXPECT_EQ(ok->frame(), Rect(200, 424, 80, 21));
    EXPECT_EQ(cancel->frame(), Rect(110, 424, 80, 21));
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(ok->style(), Button::DefaultStyle);
    EXPECT_EQ(cancel->style(), Button::CancelStyle);

    // With no OK button, the cancel button takes OK's place at x 200.
    ModalDialog cancelOnly("Cancel", Size(300, 400), ModalDialog::ButtonOptions(), cancelOptions());
    EXPECT_EQ(cancelOnly.okButton(), nullptr);
    ASSERT_NE(cancelOnly.cancelButton(), nullptr);
    EXPECT_EQ(cancelOnly.cancelButton()->frame(), Rect(200, 424, 80, 21));

    ModalDialog plain("Plain", Size(300, 400));
    EXPECT_EQ(plain.okButton(), nullptr);
    user.onNextModal({[&] {
        ASSERT_NE(modal(), nullptr);
        // Without standard buttons, the content keeps the requested height of 400.
        EXPECT_EQ(modal()->contentView()->frame().size.height, 400);
        // Calling dismiss inside the modal loop ends show() without any button, so the choice
        // stays UndefinedButton.
        plain.dismiss();
    }});
    plain.show();
    EXPECT_EQ(plain.chosenButton(), ModalDialog::UndefinedButton);
}

TEST_F(ModalDialogTest, ACancelThatDoesNotDismissLeavesTheDialogShown)
{
    ModalDialog dialog("Stay", Size(200, 80), okOptions(), cancelOptions(false));
    bool shownAfterCancel = false;
    ModalDialog::ButtonType chosenAfterCancel = ModalDialog::UndefinedButton;
    // Escape runs cancel but does not dismiss, so the loop keeps running. The middle step reads
    // the dialog's state, then Return chooses OK.
    user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Escape); },
                      [&] {
                          shownAfterCancel = dialog.visible();
                          chosenAfterCancel = dialog.chosenButton();
                      },
                      [&] { user.keyPress(cocoa::UserDriver::Return); }});
    dialog.show();
    EXPECT_TRUE(shownAfterCancel);
    EXPECT_EQ(chosenAfterCancel, ModalDialog::CancelButton);
    EXPECT_EQ(dialog.chosenButton(), ModalDialog::OKButton);
    // log.field is not set here, so OK's line has an empty text.
    EXPECT_EQ(log.lines, std::vector<std::string>({"cancel", "ok "}));

    // Shown again: the same widgets, nothing chosen until a button is.
    bool chosenReset = false;
    // chosenButton is reset when show() starts again, before any button is pressed.
    user.onNextModal({[&] { chosenReset = dialog.chosenButton() == ModalDialog::UndefinedButton; },
                      [&] { user.click(cocoa::UserDriver::buttonTitled(modal(), "OK")); }});
    dialog.show();
    EXPECT_TRUE(chosenReset);
}

TEST_F(ModalDialogTest, ButtonHandlesOutlivingTheirDialogTurnEmpty)
{
    std::unique_ptr<Button> ok;
    {
        ModalDialog dialog("Gone", Size(200, 80), okOptions(), cancelOptions());
        // okButton returns a new handle on each call, and handles to the same button compare
        // equal.
        ok = dialog.okButton();
        // The new title is the one the scripted user clicks below.
        ok->setText("Apply");
        std::unique_ptr<Button> again = dialog.okButton();
        EXPECT_TRUE(*again == *ok);
        again.reset();
        // Releasing a handle leaves the button in the dialog.
        user.onNextModal({[&] { user.click(cocoa::UserDriver::buttonTitled(modal(), "Apply")); }});
        dialog.show();
        EXPECT_EQ(dialog.chosenButton(), ModalDialog::OKButton);
    }
    // Once the dialog is gone, the handle is empty and reports an empty text instead of the old
    // title.
    EXPECT_TRUE(ok->isEmpty());
    EXPECT_EQ(ok->text(), "");
    ok.reset();
}

TEST_F(ModalDialogTest, CopiesShareTheRecordWhichGoesWithTheLastHandle)
{
    TextField field(Point(10, 10), "kept", 100);
    // Kept to check that leaving the dialog does not replace the field's platform widget.
    pui::Widget* platform = __accessImpl(field);
    {
        ModalDialog dialog("Shared", Size(200, 80));
        ModalDialog copy(dialog);
        EXPECT_TRUE(copy == dialog);
        EXPECT_EQ(copy.windowType(), WindowTypeModalDialog);
        ModalDialog other("Shared", Size(200, 80));
        EXPECT_FALSE(other == dialog);
        EXPECT_TRUE(dialog.addWidget(field));
        // Adding a copy of the field through the dialog's copy is refused once field is already in
        // the dialog.
        EXPECT_FALSE(copy.addWidget(TextField(field)));
        ASSERT_NE(field.window(), nullptr);
        EXPECT_TRUE(*field.window() == dialog);
        // The registry holds dialog and other; copy adds no entry of its own.
        EXPECT_EQ(core::globals()->windowRegistry.size(), 2u);
    }
    // The window went: the widget no longer names it, and stays alive with its own handle.
    EXPECT_EQ(field.window(), nullptr);
    EXPECT_EQ(__accessImpl(field), platform);
    EXPECT_EQ(field.text(), "kept");
    EXPECT_EQ(core::globals()->windowRegistry.size(), 0u);
    // A default dialog has no record and reports WindowTypeUnknown.
    EXPECT_EQ(ModalDialog().windowType(), WindowTypeUnknown);
}

TEST_F(ModalDialogTest, DestroyEmptiesEveryHandle)
{
    ModalDialog dialog("Destroyed", Size(200, 80), okOptions(), cancelOptions());
    ModalDialog copy = dialog;
    std::unique_ptr<Button> ok = dialog.okButton();
    // destroy reaches every handle on the record, not only dialog.
    dialog.destroy();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_TRUE(ok->isEmpty());
    EXPECT_EQ(copy.title(), "");
    // Showing an empty dialog opens nothing, so no modal dialog is registered.
    copy.show();
    EXPECT_EQ(ui()->modalDialogs.size(), 0u);
}

} // namespace
} // namespace core
} // namespace orv
