// Host panels as the host and a person use them: created with icons, placed, shown, resized
// and hidden through the host's procedures, destroyed; their flyout menus built, enabled,
// marked and chosen. Every callback runs in a pushed host application context.
#include "core/controls/Button.h"
#include "core/controls/SVGIDs.h"
#include "core/lists/PopupEntry.h"
#include "core/plugin/Callback.h"
#include "core/ui/Flyout.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Panel.h"
#include "platform/cocoa/View.h"
#include "platform/host/Faults.h"
#include "platform/host/Panels.h"
#include "platform/sdk/AIPanel.h"
#include "support/UiFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Notes each callback with the context depth it ran in and what the panel answered then.
struct Log
{
    void shown() { note("shown"); }
    void hidden() { note("hidden"); }
    void resized()
    {
        // The frame is read inside the callback, so it shows the size the host has just set.
        const Rect frame = panel != nullptr ? panel->frame() : Rect();
        note("resized " + std::to_string(int(frame.size.width)) + "x" + std::to_string(int(frame.size.height)));
    }
    void chosen() { note("chosen " + (flyout != nullptr ? flyout->currentID() : std::string())); }
    void showing() { note("showing"); }
    // Records the line and whether a host application context was pushed when it ran; a depth of 0
    // means none was.
    void note(const std::string& line)
    {
        lines.push_back(line);
        insideContext.push_back(host::Host::instance()->contexts().depth() > 0);
    }
    std::vector<std::string> lines;
    std::vector<bool> insideContext;
    Panel* panel = nullptr;
    Flyout* flyout = nullptr;
};

class PanelTest : public test::UiTest
{
protected:
    // Looks up the host's record by the platform panel reference; the result is null once the host
    // has dropped the panel.
    host::PanelRecord* hostPanel(const Panel& panel) { return host.panels().panel(panel.platformPanel()); }
    host::FlyoutMenuRecord* hostFlyout(const Panel& panel)
    {
        host::PanelRecord* record = hostPanel(panel);
        // Finds the flyout through the reference stored on the panel record, and gives null when
        // the panel record is gone.
        return record != nullptr ? host.panels().flyout(record->flyout) : nullptr;
    }

    Log log;
};

TEST_F(PanelTest, APanelGoesThroughItsLifeWithTheHost)
{
    // Both resize flags are true; the image IDs supply the light and dark icons.
    Panel panel("Layer Groups", Size(280, 170), true, true, ImageIDs(10003, 10001));
    log.panel = &panel;
    panel.setShowCallback(__Callback<Log>(&log, &Log::shown));
    panel.setHideCallback(__Callback<Log>(&log, &Log::hidden));
    panel.setResizeCallback(__Callback<Log>(&log, &Log::resized));
    Button button(Point(10, 10), "Apply", 80.0);
    ASSERT_TRUE(panel.addWidget(button));

    host::PanelRecord* record = hostPanel(panel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->title, "Layer Groups");
    // ImageIDs gives only the first icon of each pair; the test expects 2503 as the second icon
    // for both themes.
    EXPECT_EQ(record->lightIcons, std::vector<int32_t>({10003, 2503}));
    EXPECT_EQ(record->darkIcons, std::vector<int32_t>({10001, 2503}));
    // The creation size becomes the minimum, and a panel resizable both ways gets 6000 × 3000 as
    // its maximum.
    EXPECT_EQ(panel.minimumSize(), Size(280, 170));
    EXPECT_EQ(panel.maximumSize(), Size(6000, 3000));
    // The first panel in a new fixture is placed at (230, 230).
    EXPECT_EQ(record->position.h, 230);
    EXPECT_EQ(record->position.v, 230);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.windowType(), WindowTypePanel);

    panel.show();
    EXPECT_TRUE(panel.visible());
    // Resizing and hiding go through the host driver, as the host would do them, and must reach
    // the resize and hide callbacks.
    EXPECT_TRUE(host.driver().resizePanel(panel.platformPanel(), 320, 200));
    EXPECT_EQ(panel.frame().size, Size(320, 200));
    EXPECT_TRUE(host.driver().showPanel(panel.platformPanel(), false));
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(log.lines, std::vector<std::string>({"shown", "resized 320x200", "hidden"}));
    // All three callbacks ran inside a pushed context.
    EXPECT_EQ(log.insideContext, std::vector<bool>(3, true));

    // The widget's view lives in the panel's view inside the host's panel window.
    ASSERT_NE(button.platformWidget(), nullptr);
    // The button's platform view has the host's panel window as its window.
    EXPECT_EQ(button.platformWidget()->window(), record->window);

    Panel copy(panel);
    // Destroying through one handle also empties the copy and removes the panel from the host.
    panel.destroy();
    EXPECT_EQ(host.panels().panelCount(), 0u);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_TRUE(panel.isEmpty());
    EXPECT_FALSE(copy.visible());
    // The widget stays its own handle's.
    EXPECT_EQ(button.text(), "Apply");
}

TEST_F(PanelTest, PanelsCascadeAndTakeDefaultIcons)
{
    // Empty ImageIDs and empty SVGIDs both fall back to 2501 for the main icon.
    Panel first("One", Size(200, 100), false, false, ImageIDs());
    Panel second("Two", Size(200, 100), true, false, SVGIDs());
    host::PanelRecord* one = hostPanel(first);
    host::PanelRecord* two = hostPanel(second);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->lightIcons, std::vector<int32_t>({2501, 2503}));
    EXPECT_EQ(one->darkIcons, std::vector<int32_t>({2501, 2503}));
    EXPECT_EQ(two->svgLight, 2501);
    EXPECT_EQ(two->svgDark, 2501);
    // Each new panel is placed 30 points right of and 30 points below the one before it.
    EXPECT_EQ(two->position.h - one->position.h, 30);
    EXPECT_EQ(two->position.v - one->position.v, 30);
    // Resizable only horizontally: the width can grow to 6000, while the height stays at the
    // creation height of 100.
    EXPECT_EQ(second.maximumSize(), Size(6000, 100));
    // A panel resizable in no direction keeps its limits.
    first.setMaximumSize(Size(900, 900));
    EXPECT_EQ(first.maximumSize(), Size(200, 100));
    // The host is refused a resize as well.
    EXPECT_FALSE(host.driver().resizePanel(first.platformPanel(), 300, 300));
}

TEST_F(PanelTest, HandlesShareTheRecordAndTheLastOneEndsThePanel)
{
    Panel panel("Shared", Size(200, 100), true, true, ImageIDs());
    // A handle made from the platform panel shares the record that made it.
    std::unique_ptr<Panel> adopted(__accessCtor(__accessImpl(panel)));
    EXPECT_TRUE(*adopted == panel);
    adopted.reset();
    EXPECT_EQ(host.panels().panelCount(), 1u);

    // A platform panel no public panel made is not taken over.
    pui::Panel* stray = new pui::Panel("Stray", aip::Size(100, 100), false, false, pui::PanelVectorIDs{0, 0});
    {
        // foreign is empty and does not own stray, so its end leaves the host with both panels,
        // and stray is deleted by hand.
        Panel foreign(stray);
        EXPECT_TRUE(foreign.isEmpty());
    }
    EXPECT_EQ(host.panels().panelCount(), 2u);
    delete stray;

    // Assigning another panel to the last handle ends the first one.
    panel = Panel("Other", Size(200, 100), true, true, ImageIDs());
    EXPECT_EQ(host.panels().panelCount(), 1u);
    EXPECT_EQ(panel.title(), "Other");
}

TEST_F(PanelTest, FlyoutItemsAreEnabledMarkedAndChosen)
{
    Panel panel("Flyout", Size(240, 120), true, true, ImageIDs());
    const PopupEntry show("show", "Show", nullptr, true), separator("sep", "-", nullptr, true),
        hide("hide", "Hide", nullptr, true);
    // The "-" title turns the middle row into a separator in the host menu.
    Flyout flyout({show, separator, hide});
    log.flyout = &flyout;
    flyout.setSelectionMadeCallback(__Callback<Log>(&log, &Log::chosen));
    // Before attachment: the showing callback is not kept, and the last mark asked for stands.
    flyout.setShowingCallback(__Callback<Log>(&log, &Log::showing));
    // Before the flyout is attached, checkEntry accepts any ID, even an unknown one; once
    // attached, it returns false for "nobody".
    EXPECT_TRUE(flyout.checkEntry("hide", true));
    EXPECT_TRUE(flyout.checkEntry("show", true));
    EXPECT_TRUE(flyout.checkEntry("show", false));
    // Unchecking show after checking it leaves show unmarked, so the host gets show as 0 and hide
    // as 1.
    EXPECT_FALSE(flyout.entryChecked("show"));
    EXPECT_TRUE(flyout.checkEntry("nobody", true));

    panel.setFlyoutMenu(flyout);
    ASSERT_NE(panel.flyoutMenu(), nullptr);
    // The flyout and the panel's copy of it name the same panel.
    EXPECT_EQ(flyout.panel(), panel.flyoutMenu()->panel());
    host::FlyoutMenuRecord* menu = hostFlyout(panel);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_EQ(menu->items[0].text, "Show");
    EXPECT_TRUE(menu->items[1].separator);
    EXPECT_EQ(menu->items[2].text, "Hide");
    EXPECT_EQ(menu->items[0].mark, 0);
    EXPECT_EQ(menu->items[2].mark, 1);
    EXPECT_FALSE(flyout.checkEntry("nobody", true));

    // The first row can be marked too.
    EXPECT_TRUE(flyout.checkEntry(0, true));
    EXPECT_EQ(menu->item(1)->mark, 1);
    EXPECT_TRUE(flyout.entryChecked(0));
    // Row 1 is the separator and cannot be marked.
    EXPECT_FALSE(flyout.checkEntry(1, true));

    flyout.setShowingCallback(__Callback<Log>(&log, &Log::showing));
    // Host item 3 is row 2, hide; item 1 is row 0, show.
    EXPECT_TRUE(host.driver().chooseFlyoutItem(panel.platformPanel(), 3));
    EXPECT_EQ(flyout.currentIndex(), 2);
    EXPECT_TRUE(host.driver().chooseFlyoutItem(panel.platformPanel(), 1));
    EXPECT_EQ(flyout.currentIndex(), 0);
    std::unique_ptr<PopupEntry> current = flyout.currentEntry();
    ASSERT_TRUE(current);
    EXPECT_TRUE(*current == show);
    // Item 2 is the separator, so choosing it fails.
    EXPECT_FALSE(host.driver().chooseFlyoutItem(panel.platformPanel(), 2));

    // A disabled row shows disabled after the next update; marks and places stay.
    PopupEntry(hide).setEnabled(false);
    panel.flyoutMenu()->update();
    menu = hostFlyout(panel);
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_FALSE(menu->items[2].enabled);
    EXPECT_TRUE(menu->items[0].enabled);
    EXPECT_EQ(menu->items[0].mark, 1);
    EXPECT_EQ(menu->items[2].mark, 1);
    // A disabled row cannot be chosen.
    EXPECT_FALSE(host.driver().chooseFlyoutItem(panel.platformPanel(), 3));

    // Every attempt to choose, whether it succeeds or not, runs the showing callback first; the
    // one set before attachment never ran.
    EXPECT_EQ(log.lines, std::vector<std::string>({"showing", "chosen hide", "showing", "chosen show", "showing",
                                                   "showing"}));
    EXPECT_EQ(log.insideContext, std::vector<bool>(log.lines.size(), true));
}

TEST_F(PanelTest, RowsChangeInTheMenuAndReachTheHostAtTheNextUpdate)
{
    Flyout flyout({PopupEntry("a", "Alpha", nullptr, true)});
    // Pushing refuses an entry whose ID already exists and an empty entry.
    EXPECT_TRUE(flyout.pushEntry(PopupEntry("c", "Gamma", nullptr, true)));
    EXPECT_FALSE(flyout.pushEntry(PopupEntry("a", "Again", nullptr, true)));
    EXPECT_FALSE(flyout.pushEntry(PopupEntry()));
    // Inserts after the entry "a", so the host later shows Beta right after Alpha.
    EXPECT_TRUE(flyout.insertEntry("a", PopupEntry("b", "Beta", nullptr, true)));
    EXPECT_FALSE(flyout.insertEntry("zz", PopupEntry("d", "Delta", nullptr, true)));
    PopupEntry removed;
    // removeEntry hands the removed row back through its second argument.
    EXPECT_TRUE(flyout.removeEntry("c", removed));
    EXPECT_EQ(removed.value(), "Gamma");
    ASSERT_NE(flyout.entries(), nullptr);
    EXPECT_EQ(flyout.entries()->size(), 2u);

    Panel panel("Rows", Size(240, 120), true, true, ImageIDs());
    panel.setFlyoutMenu(flyout);
    // The entry pushed after attachment is in the menu at once, but the host keeps 2 items until
    // update().
    EXPECT_TRUE(flyout.pushEntry(PopupEntry("e", "Epsilon", nullptr, true)));
    EXPECT_EQ(hostFlyout(panel)->items.size(), 2u);
    flyout.update();
    ASSERT_EQ(hostFlyout(panel)->items.size(), 3u);
    EXPECT_EQ(hostFlyout(panel)->items[1].text, "Beta");
    EXPECT_EQ(hostFlyout(panel)->items[2].text, "Epsilon");
    // Choosing item number 0 does nothing.
    EXPECT_FALSE(host.driver().chooseFlyoutItem(panel.platformPanel(), 0));
}

TEST_F(PanelTest, AFlyoutOutlivingItsPanelTurnsEmpty)
{
    Flyout flyout({PopupEntry("a", "Alpha", nullptr, true)});
    {
        Panel panel("Short", Size(240, 120), true, true, ImageIDs());
        panel.setFlyoutMenu(flyout);
        EXPECT_NE(flyout.panel(), nullptr);
    }
    // Once its panel has ended, the flyout is detached: it has no panel and no current row, and
    // update and marking do nothing.
    EXPECT_EQ(flyout.panel(), nullptr);
    EXPECT_EQ(flyout.currentIndex(), -1);
    flyout.update();
    EXPECT_FALSE(flyout.checkEntry(0, true));
    // The host's flyout record went with the panel.
    EXPECT_EQ(host.panels().flyoutCount(), 0u);
}

// A host that refuses to destroy a panel keeps it, with its procedures, and a person can still
// hide and resize it and open its flyout menu, one the host would not destroy either;
// none of that may reach the panel that went, and what the host keeps names nothing of it.
TEST_F(PanelTest, WhatTheHostKeepsOfAPanelItWouldNotDestroyReachesNothing)
{
    using Act = std::function<bool(host::Driver&, AIPanelRef)>;
    // Each act drives the host on the kept panel reference, as a person would.
    const Act hide = [](host::Driver& d, AIPanelRef p) { return d.showPanel(p, false); };
    const Act resize = [](host::Driver& d, AIPanelRef p) { return d.resizePanel(p, 300, 200); };
    const Act open = [](host::Driver& d, AIPanelRef p) { return d.openFlyoutMenu(p); };
    const Act choose = [](host::Driver& d, AIPanelRef p) { return d.chooseFlyoutItem(p, 1); };
    // Rows without flyoutKept let the flyout be destroyed and only act on the panel; rows with it
    // also act on the kept menu.
    const struct
    {
        const char* name;
        bool flyoutKept;
        Act act;
    } rows[] = {{"hidden", false, hide},        {"resized", false, resize},
                {"hidden, flyout kept", true, hide}, {"flyout opened", true, open},
                {"flyout item chosen", true, choose}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Log heard;
        Flyout flyout({PopupEntry("a", "Alpha", nullptr, true)});
        Panel panel("Kept", Size(240, 120), true, true, ImageIDs());
        panel.setShowCallback(__Callback<Log>(&heard, &Log::shown));
        panel.setHideCallback(__Callback<Log>(&heard, &Log::hidden));
        panel.setResizeCallback(__Callback<Log>(&heard, &Log::resized));
        panel.setFlyoutMenu(flyout);
        flyout.setSelectionMadeCallback(__Callback<Log>(&heard, &Log::chosen));
        flyout.setShowingCallback(__Callback<Log>(&heard, &Log::showing));
        panel.show();
        const AIPanelRef ref = panel.platformPanel();
        ASSERT_NE(hostPanel(panel), nullptr);
        // The host record's userData is already null while the panel is alive.
        EXPECT_EQ(hostPanel(panel)->userData, nullptr);
        const AIPanelFlyoutMenuRef menu = hostPanel(panel)->flyout;
        // Lines from show() are cleared, so only what reaches the callbacks after destroy counts.
        heard.lines.clear();

        // Makes the host's panel Destroy call fail, so destroy() leaves the host record in place.
        host.faults().failFunction(kAIPanelSuite, "Destroy");
        if (row.flyoutKept)
            host.faults().failFunction(kAIPanelFlyoutMenuSuite, "Destroy");
        panel.destroy();
        ASSERT_NE(host.panels().panel(ref), nullptr) << "the host keeps the panel it refused";
        // The flyout survives only when its own Destroy call is made to fail too.
        ASSERT_EQ(host.panels().flyout(menu) != nullptr, row.flyoutKept);

        row.act(host.driver(), ref);
        EXPECT_EQ(heard.lines, std::vector<std::string>());
        // None of the plugin's views remain in the kept panel.
        EXPECT_TRUE(host.panels().panel(ref)->pluginViews().empty());
        // Removes what the host kept, so the next row starts with no leftover panel or flyout.
        host.panels().destroyPanel(ref);
        host.panels().destroyFlyout(menu);
    }
}

} // namespace
} // namespace core
} // namespace orv
