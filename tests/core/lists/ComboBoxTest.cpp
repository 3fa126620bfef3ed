// The combo box as a person uses it: rows picked from its list, free text typed into its
// field, Tab moving on along the window's tab order; its rows added and taken; its selection
// from code; a combo box that goes in the middle of an edit.
#include "core/lists/ComboBox.h"
#include "core/controls/TextField.h"
#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/ui/TabOrder.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/ComboBox.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaComboBox.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Panels.h"
#include "support/UiFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

std::vector<PopupEntry> rows()
{
    // Two rows share the ID "b" with different values, so lookups by ID and by value can be told
    // apart. Only the first two rows have user data, opaque pointers compared only for identity.
    return {PopupEntry("a", "Apple", reinterpret_cast<void*>(1), true),
            PopupEntry("b", "Banana", reinterpret_cast<void*>(2), true),
            PopupEntry("b", "Banana again", nullptr, true),
            PopupEntry("c", "Cherry", nullptr, true)};
}

// Records each callback together with the box's value at the time, and for changes also its index.
// With no box set, only the callback's name is recorded.
struct Log
{
    void changing() { lines.push_back("changing " + (box != nullptr ? box->currentValue() : "")); }
    void changed()
    {
        lines.push_back("changed " + (box != nullptr ? box->currentValue() + " " +
                                                           std::to_string(box->currentIndex())
                                                     : std::string()));
    }
    std::vector<std::string> lines;
    ComboBox* box = nullptr;
};

class ComboBoxTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        panel.reset(new Panel("Combo", Size(260, 120), false, false, ImageIDs()));
        panel->show();
    }
    void TearDown() override
    {
        box.reset();
        panel.reset();
        test::UiTest::TearDown();
    }
    k9m33mCocoaComboBox* view() const
    {
        // Downcasts the platform widget to the cocoa combo box that the simulated user drives and
        // that reports the native list.
        return dynamic_cast<k9m33mCocoaComboBox*>(box->platformWidget());
    }
    void show(const ComboBox& made)
    {
        // The box shown is a copy of the one passed in, kept until TearDown.
        box.reset(new ComboBox(made));
        ASSERT_TRUE(panel->addWidget(*box));
    }

    std::unique_ptr<Panel> panel;
    std::unique_ptr<ComboBox> box;
};

TEST_F(ComboBoxTest, AnUnboundHandleAnswersEmpty)
{
    ComboBox empty;
    // A ComboBox bound to nothing answers -1, empty strings, null pointers and alignment 0, and
    // refuses to take a value.
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_EQ(empty.currentID(), "");
    EXPECT_EQ(empty.currentValue(), "");
    EXPECT_EQ(empty.currentEntry(), nullptr);
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.alignment(), 0);
    EXPECT_EQ(empty.duplicate(), nullptr);
    EXPECT_FALSE(empty.setCurrentValue("x"));
}

TEST_F(ComboBoxTest, FactoriesSelectTheFirstMatchOrShowFreeText)
{
    // The ID factory selects the first row with the ID, index 1 of the two "b" rows, and shows
    // that row's value.
    ComboBox byID = ComboBox::ComboBoxWithID(Point(10, 10), 120, rows(), "b");
    EXPECT_EQ(byID.type(), ComboBoxWidgetType);
    EXPECT_EQ(byID.currentIndex(), 1);
    EXPECT_EQ(byID.currentValue(), "Banana");
    // The frame keeps the given origin and width; its height is 21 here.
    EXPECT_EQ(byID.frame(), Rect(10, 10, 120, 21));
    ComboBox none = ComboBox::ComboBoxWithID(Point(10, 10), 120, rows(), "zz");
    EXPECT_EQ(none.currentIndex(), -1);
    EXPECT_EQ(none.currentValue(), "");
    // A value that is no row's value becomes free text in the field, with no current row, ID or
    // entry.
    ComboBox free = ComboBox::ComboBoxWithValue(Point(10, 10), 120, rows(), "Durian");
    EXPECT_EQ(free.currentValue(), "Durian");
    EXPECT_EQ(free.currentIndex(), -1);
    EXPECT_EQ(free.currentID(), "");
    EXPECT_EQ(free.currentEntry(), nullptr);
    // A value that matches a row selects that row, so its ID is "c".
    ComboBox valued = ComboBox::ComboBoxWithValue(Point(10, 10), 120, rows(), "Cherry");
    EXPECT_EQ(valued.currentID(), "c");
    void* data = reinterpret_cast<void*>(9);
    EXPECT_FALSE(free.currentUserData(data));
    // With no current row, currentUserData returns false and leaves the out-parameter as it was.
    EXPECT_EQ(data, reinterpret_cast<void*>(9));
    ASSERT_TRUE(byID.currentUserData(data));
    // The current row is the first "b", whose user data is 2.
    EXPECT_EQ(data, reinterpret_cast<void*>(2));
}

TEST_F(ComboBoxTest, SelectionFromCodeAndRowsOneAtATime)
{
    show(ComboBox(Point(10, 10), 120, rows(), -1));
    // Free text can be set while no row is selected.
    EXPECT_TRUE(box->setCurrentValue("xyz"));
    EXPECT_EQ(box->currentValue(), "xyz");
    EXPECT_FALSE(box->setCurrentIndex(-1));
    EXPECT_FALSE(box->setCurrentIndex(4));
    EXPECT_FALSE(box->setCurrentID("zz"));
    // The refused index, index and ID calls above leave the typed text as it was.
    EXPECT_EQ(box->currentValue(), "xyz");

    // Pushing refuses a row whose ID is already present and a row with no ID, even though the
    // factory accepted the two "b" rows.
    EXPECT_FALSE(box->pushEntry(PopupEntry("a", "again", nullptr, true)));
    EXPECT_FALSE(box->pushEntry(PopupEntry()));
    // insertEntry puts the new row directly after the first row with the given ID; an unknown ID
    // is refused.
    ASSERT_TRUE(box->insertEntry("a", PopupEntry("x", "Xigua", nullptr, true)));
    EXPECT_FALSE(box->insertEntry("zz", PopupEntry("y", "Yam", nullptr, true)));
    std::vector<std::string> ids;
    for (const auto& row : *box->entries())
        ids.push_back(row->entryID());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "x", "b", "b", "c"}));
    EXPECT_EQ(view()->itemObjectValueAtIndex(1), "Xigua");
    PopupEntry out;
    // removeEntry takes the first row with the ID, "Banana"; popEntry takes the last row,
    // "Cherry".
    ASSERT_TRUE(box->removeEntry("b", out));
    EXPECT_EQ(out.value(), "Banana");
    ASSERT_TRUE(box->popEntry(out));
    EXPECT_EQ(out.value(), "Cherry");
    // The rows are now a, x and the second b, so index 2 is "Banana again", and the native list
    // also holds 3 items.
    ASSERT_TRUE(box->setCurrentIndex(2));
    EXPECT_EQ(box->currentEntry()->value(), "Banana again");
    EXPECT_EQ(view()->numberOfItems(), 3);

    box->setAlignment(ComboBox::CenterAlignment);
    EXPECT_EQ(box->alignment(), ComboBox::CenterAlignment);
    // An alignment outside the known values falls back to left alignment.
    box->setAlignment(ComboBox::Alignment(15));
    EXPECT_EQ(box->alignment(), ComboBox::LeftAlignment);
}

TEST_F(ComboBoxTest, TypingReportsEachChangeAndAPickReportsItsValue)
{
    show(ComboBox(Point(10, 10), 120, rows(), 0));
    Log log;
    log.box = box.get();
    box->setValueChangingCallback(__Callback<Log>(&log, &Log::changing));
    box->setValueChangedCallback(__Callback<Log>(&log, &Log::changed));
    // The click gives the field focus, so the typing below goes into its text.
    ASSERT_TRUE(user.click(view()));
    user.type("Fi");
    user.keyPress(cocoa::UserDriver::Return);
    ASSERT_TRUE(user.pickItem(view(), 3));
    // Each keystroke reports a change in progress. Return reports the change with index -1,
    // because "Fi" matches no row's value. Picking item 3 reports Cherry at index 3.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"changing F", "changing Fi", "changed Fi -1",
                                                   "changed Cherry 3"}));
    // An update keeps even text that is no row's value.
    ASSERT_TRUE(box->setCurrentValue("Fig"));
    box->update();
    EXPECT_EQ(box->currentValue(), "Fig");
}

TEST_F(ComboBoxTest, TabMovesOnWhileTheTextIsEditedAndNoMonitorOutlivesTheBox)
{
    show(ComboBox(Point(10, 10), 120, rows(), 0));
    TextField next(Point(10, 40), "", 100);
    ASSERT_TRUE(panel->addWidget(next));
    TabOrder order;
    order.pushBack(*box);
    order.pushBack(next);
    // The baseline count of application key monitors, so the one added while the field is edited
    // can be checked.
    const size_t monitors = cocoa::Application::sharedApplication()->monitorCount();
    ASSERT_TRUE(user.click(view()));
    EXPECT_TRUE(box->hasFocus());
    // Focusing the field adds one key monitor.
    EXPECT_EQ(cocoa::Application::sharedApplication()->monitorCount(), monitors + 1);
    user.keyPress(cocoa::UserDriver::Tab);
    EXPECT_TRUE(next.hasFocus());
    // Tab moves focus to the next field in the tab order. The untouched text stays the current
    // row's value, and the monitor is removed.
    EXPECT_EQ(box->currentValue(), "Apple");
    EXPECT_EQ(ui()->comboBoxKeyMonitor, nullptr);

    // Edited, then gone: nothing is left listening.
    ASSERT_TRUE(user.click(view()));
    ASSERT_NE(ui()->comboBoxKeyMonitor, nullptr);
    // The box is removed while it is being edited; its monitor and the widget the monitor points
    // to must both go with it.
    panel->removeWidget(*box);
    box.reset();
    EXPECT_EQ(ui()->comboBoxKeyMonitor, nullptr);
    EXPECT_EQ(ui()->comboBoxKeyMonitorWidget, nullptr);
    user.keyPress(cocoa::UserDriver::Tab);
    // These keys reach no monitor of the deleted box.
    user.type("x");
}

TEST_F(ComboBoxTest, TheChevronAndTheEditorsInsetFollowTheScale)
{
    struct Case
    {
        double scale;
        double dx[3];
        double rise;
        double width;
        cocoa::NSSize inset;
    };
    for (const Case& c : {Case{1, {14, 10, 6}, 4, 1, cocoa::NSMakeSize(-1, -0.5)},
                          Case{2, {28, 20, 12}, 8, 2, cocoa::NSMakeSize(-2, 5)}})
    {
        // The scale is set before the box is shown, so it draws at that scale.
        setInterfaceScale(c.scale);
        show(ComboBox(Point(10, 10), 120, rows(), 0));
        host::PanelRecord* record = host.panels().panel(panel->platformPanel());
        ASSERT_NE(record, nullptr);
        const cocoa::DrawingRecord& drawn = record->window->display();
        const cocoa::DrawOp* chevron = nullptr;
        // The last stroke-path operation drawn by the combo box class is taken as the chevron.
        for (const cocoa::DrawOp* op : drawn.drawnBy("k9m33mCocoaComboBox"))
            if (op->kind == cocoa::DrawOp::StrokePath)
                chevron = op;
        ASSERT_NE(chevron, nullptr) << c.scale;
        // The right edge of the box in window coordinates, from which each chevron point's offset
        // is measured.
        const double right =
            view()->convertPointToBase(cocoa::NSMakePoint(view()->frame().size.width, 0)).x;
        ASSERT_EQ(chevron->path.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(right - chevron->path[i].points[0].x, c.dx[i]) << c.scale;
        // The middle point below the ends: the chevron points down.
        EXPECT_DOUBLE_EQ(chevron->path[1].points[0].y - chevron->path[0].points[0].y, c.rise);
        EXPECT_DOUBLE_EQ(chevron->lineWidth, c.width);
        ASSERT_TRUE(user.click(view()));
        // The click opens the window's field editor, whose inset is checked per scale.
        cocoa::TextView* editor = record->window->fieldEditor(false, nullptr);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->textContainerInset().width, c.inset.width);
        EXPECT_EQ(editor->textContainerInset().height, c.inset.height);
        // Removing and freeing the box lets the next case show a new one at its own scale.
        panel->removeWidget(*box);
        box.reset();
    }
}

TEST_F(ComboBoxTest, ADuplicateHasTheRowsWithoutUserDataAndItsOwnRecord)
{
    // Row 1 is selected and a change callback is set, so the duplicate can be checked for both.
    show(ComboBox(Point(10, 10), 120, rows(), 1));
    Log log;
    box->setValueChangedCallback(__Callback<Log>(&log, &Log::changed));
    std::unique_ptr<ComboBox> twin(box->duplicate());
    ASSERT_TRUE(twin);
    // The duplicate has its own record and so is unequal to the original, though it shows the same
    // rows.
    EXPECT_NE(*twin, *box);
    ASSERT_EQ(twin->entries()->size(), 4u);
    // Rows are copied without their user data, while values and the change callback carry over.
    EXPECT_EQ(twin->entries()->front()->userData(), nullptr);
    EXPECT_EQ(twin->entries()->front()->value(), "Apple");
    EXPECT_NE(twin->valueChangedCallback(), nullptr);
    box.reset();
    // The duplicate's rows outlive the original box.
    EXPECT_EQ(twin->entries()->size(), 4u);
    EXPECT_EQ(twin->entries()->back()->value(), "Cherry");
}

} // namespace
} // namespace core
} // namespace orv
