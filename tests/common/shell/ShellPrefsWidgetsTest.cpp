// The preference widgets that every plug-in of the maker shows alike: their texts in the
// host's language, their states and their places.
#include "common/shell/ShellFixture.h"
#include "common/shell/Widgets.h"

#include "core/controls/Checkbox.h"
#include "core/lists/PopupEntry.h"
#include "core/lists/PopupMenu.h"

namespace orv
{
namespace common
{
namespace test
{
namespace
{

// Starts the shell first, so the widgets take their texts from the strings that the start-up
// registers.
TEST_F(ShellTest, PreferenceWidgetsTakeTheirTextsStatesAndPlaces)
{
    writeFile(makerFile(), prefsText("\"SendUsageData\": true"));
    startShell();
    ASSERT_TRUE(shell->startupSucceeded());

    // Both states are run, so a checkbox cannot pass by always starting in one state.
    for (bool checked : {false, true})
    {
        SCOPED_TRACE(checked);
        const core::Checkbox::StateType state =
            checked ? core::Checkbox::OnState : core::Checkbox::OffState;
        core::Checkbox usage;
        // The usage checkbox sits at x 16 on the top row.
        ASSERT_TRUE(widgets::createUsageDataCheckbox(usage, checked));
        EXPECT_EQ(usage.text(), "Send anonymous usage data");
        EXPECT_EQ(usage.state(), state);
        EXPECT_EQ(usage.frame().origin.x, 16.0);
        EXPECT_EQ(usage.frame().origin.y, 0.0);

        core::Checkbox autoUpdate;
        core::PopupMenu period;
        // One call fills both the checkbox and the period popup, placing the popup on the same row
        // 4 points to the right of the checkbox's right edge; a checkbox 150 points wide would put
        // the popup at x 16 + 150 + 4 = 170.
        ASSERT_TRUE(widgets::createAutoUpdateWidgets(autoUpdate, checked, period, "UpdateWeekly"));
        EXPECT_EQ(autoUpdate.text(), "Automatically check for updates");
        EXPECT_EQ(autoUpdate.state(), state);
        const core::Rect box = autoUpdate.frame();
        EXPECT_EQ(box.origin.x, 16.0);
        EXPECT_GT(box.size.width, 0.0);
        EXPECT_EQ(period.frame().origin.x, box.origin.x + box.size.width + 4.0);
        EXPECT_EQ(period.frame().origin.y, 0.0);
        // The popup's width is fixed at 100, whatever its entries hold.
        EXPECT_EQ(period.frame().size.width, 100.0);
        std::vector<std::string> rows;
        // Each entry is written as its ID and its shown text, in menu order, to compare against
        // the expected list.
        for (const std::shared_ptr<core::PopupEntry>& row : period.entries())
            rows.push_back(row->entryID() + "=" + row->value());
        EXPECT_EQ(rows, (std::vector<std::string>{"UpdateAtLaunch=At launch", "UpdateDaily=Daily",
                                                  "UpdateWeekly=Weekly", "UpdateMonthly=Monthly"}));
        // The popup's selection follows the period ID passed to the call.
        EXPECT_EQ(period.currentID(), "UpdateWeekly");
    }
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
