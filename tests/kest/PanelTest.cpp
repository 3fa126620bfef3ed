// The layer-groups panel as a person finds it in the host: its window, flyout, list, labels and
// image buttons where they belong, following the panel's corner when it is dragged; and the
// layer-group dialog's widgets, in English and in Japanese.
#include "kest/PanelDocumentFixture.h"

#include "common/strings/SharedStrings.h"
#include "core/controls/Label.h"
#include "core/dispatch/Dispatcher.h"
#include "core/document/AiDictionary.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/lists/TreeColumnEntry.h"
#include "core/messages/NotifierType.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Rect.h"
#include "kest/LayerGroup.h"
#include "kest/Strings.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/TextField.h"
#include "platform/host/Application.h"
#include "platform/host/Document.h"
#include "platform/host/Panels.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace kest
{

namespace
{

class KestPanelTest : public PanelDocumentFixture
{
protected:
    // Builds the single panel with no dispatcher, so it is not registered with the fixture's
    // dispatcher and notify() never reaches it. It lays the widgets out but does not show the
    // panel. Because create hands back any existing instance, calling this twice before destroy
    // gives the same panel.
    Panel* populated()
    {
        Panel* panel = Panel::create(nullptr);
        panel->populate();
        return panel;
    }
    // Finds the host's record for a panel through the panel's platform handle. Tests that read
    // fields from it assert that it is non-null first.
    host::PanelRecord* hostPanel(Panel* panel)
    {
        return host.panels().panel(PanelTestAccess(panel).panel().platformPanel());
    }
};

// Checks all four frame values for exact equality, so a layout that is off by a fraction of a
// point fails. Every expected value passed in is a whole number of points.
void expectFrame(const core::Widget& widget, double x, double y, double width, double height)
{
    const core::Rect frame = widget.frame();
    EXPECT_EQ(frame.origin.x, x);
    EXPECT_EQ(frame.origin.y, y);
    EXPECT_EQ(frame.size.width, width);
    EXPECT_EQ(frame.size.height, height);
}

// create returns the existing instance instead of making a second one. Calling destroy again after
// the panel is gone leaves instance() null and does not fail.
TEST_F(KestPanelTest, IsOneInstanceUntilDestroyed)
{
    EXPECT_EQ(Panel::instance(), nullptr);
    Panel* panel = Panel::create(nullptr);
    EXPECT_EQ(Panel::instance(), panel);
    EXPECT_EQ(Panel::create(nullptr), panel);
    Panel::destroy();
    EXPECT_EQ(Panel::instance(), nullptr);
    Panel::destroy();
    EXPECT_EQ(Panel::instance(), nullptr);
}

TEST_F(KestPanelTest, HearsDocumentAndLayerNotificationsUntilDestroyed)
{
    // Uses a dispatcher of its own, not the fixture's, so each count starts at zero. create must
    // add exactly one notifier for each of the five types, and destroy must remove all five.
    core::Dispatcher dispatcher;
    const core::NotifierType types[] = {
        core::DocumentChangedNotifierType, core::DocumentClosedNotifierType,
        core::CurrentLayerNotifierType, core::LayerSetNotifierType, core::LayerOptionsNotifierType};
    Panel::create(&dispatcher);
    for (core::NotifierType type : types)
        EXPECT_EQ(dispatcher.registeredNotifiersOfType(type).size(), 1u) << type;
    // No notification may reach a destroyed panel: its subscriptions end with it.
    Panel::destroy();
    for (core::NotifierType type : types)
        EXPECT_TRUE(dispatcher.registeredNotifiersOfType(type).empty()) << type;
}

TEST_F(KestPanelTest, PopulateLaysOutThePanel)
{
    // The panel is created at 280 × 170. The list keeps 4 points on each side (4 + 272 + 4 = 280)
    // and runs from y 24 to 138. The count label sits 6 points below it at 144, and the three
    // buttons share the row that starts at y 140.
    Panel* panel = populated();
    PanelTestAccess access(panel);
    host::PanelRecord* record = hostPanel(panel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->title, "Kestrin");
    EXPECT_EQ(record->lightIcons.front(), 10003);
    EXPECT_EQ(record->darkIcons.front(), 10001);
    EXPECT_TRUE(record->resizable);
    EXPECT_EQ(access.panel().frame().size, core::Size(280, 170));
    EXPECT_FALSE(panel->visible());
    panel->show();
    EXPECT_TRUE(panel->visible());
    panel->hide();
    EXPECT_FALSE(panel->visible());

    expectFrame(access.list(), 4, 24, 272, 114);
    // Five columns with no header. Column 4 is the outline column that holds the names; later
    // tests show it is the one that gains width when the list grows.
    EXPECT_EQ(access.list().columnCount(), 5u);
    EXPECT_FALSE(access.list().hasHeader());
    EXPECT_EQ(access.list().columnWidths(), std::vector<double>({2, 20, 20, 20, 194}));
    EXPECT_EQ(access.list().outlineColumnIndex(), 4u);
    EXPECT_EQ(access.countLabel().frame().origin.y, 24 + 114 + 6);
    // With no document open, the count label is empty rather than reading a count of zero.
    EXPECT_EQ(access.countLabel().text(), "");

    // The buttons run right to left, 29 points apart and 28 wide each. Delete at 232 ends at 260,
    // 20 points short of the panel's right edge. All three start disabled with no document open.
    const struct
    {
        core::Label& button;
        double left;
        int16_t light;
        int16_t dark;
        std::string tooltip;
    } buttons[] = {
        {access.deleteButton(), 232, 10041, 10039, ksClickToDeleteLayerGroupTooltipENG},
        {access.editButton(), 203, 10009, 10007, ksClickToEditLayerGroupTooltipENG},
        {access.newButton(), 174, 10029, 10027, ksClickToCreateLayerGroupTooltipENG},
    };
    for (const auto& expected : buttons)
    {
        SCOPED_TRACE(expected.light);
        expectFrame(expected.button, expected.left, 140, 28, 24);
        EXPECT_FALSE(expected.button.enabled());
        EXPECT_TRUE(expected.button.backgroundRollover());
        EXPECT_EQ(expected.button.tooltip(), expected.tooltip);
        std::unique_ptr<core::ImageWithRolloverIDs> ids = expected.button.imageIDs();
        // imageIDs hands back an owned pointer, so it is asserted non-null before it is
        // dereferenced and compared.
        ASSERT_NE(ids, nullptr);
        EXPECT_EQ(*ids, core::ImageWithRolloverIDs(expected.light, 0, expected.dark, 0));
    }
}

TEST_F(KestPanelTest, FlyoutOffersTwelveDisabledActionsAroundASeparator)
{
    // Twelve actions sit around one separator at index 6: six that act on every group, then six
    // "others" actions. None is enabled on a panel that has no document.
    Panel* panel = populated();
    host::PanelRecord* record = hostPanel(panel);
    ASSERT_NE(record, nullptr);
    host::FlyoutMenuRecord* flyout = host.panels().flyout(record->flyout);
    ASSERT_NE(flyout, nullptr);
    const std::vector<std::string> texts = {"Show all",
                                            "Hide all",
                                            "Lock all",
                                            "Unlock all",
                                            "Enable all printing",
                                            "Disable all printing",
                                            "",
                                            ksPanelFlyoutOthersShowStrENG,
                                            ksPanelFlyoutOthersHideStrENG,
                                            ksPanelFlyoutOthersLockStrENG,
                                            ksPanelFlyoutOthersUnlockStrENG,
                                            ksPanelFlyoutOthersPrintOnStrENG,
                                            ksPanelFlyoutOthersPrintOffStrENG};
    ASSERT_EQ(flyout->items.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(flyout->items[i].text, texts[i]);
        // Only index 6 may be a separator. Its enabled flag is not checked because it is not an
        // action.
        EXPECT_EQ(flyout->items[i].separator, i == 6);
        if (i != 6)
        {
            EXPECT_FALSE(flyout->items[i].enabled);
        }
    }
}

TEST_F(KestPanelTest, WidgetsFollowTheDraggedCorner)
{
    Panel* panel = populated();
    PanelTestAccess access(panel);
    // Dragging the corner to 400 × 300 grows the panel by 120 × 130. The list grows by the same
    // amounts (272 → 392 wide, 114 → 244 tall). The count label and the buttons move down by 130
    // (144 → 274, 140 → 270), and the buttons also move right by 120 (174 → 294).
    ASSERT_TRUE(host.driver().resizePanel(access.panel().platformPanel(), 400, 300));
    expectFrame(access.list(), 4, 24, 392, 244);
    EXPECT_EQ(access.countLabel().frame().origin.y, 274);
    EXPECT_EQ(access.countLabel().frame().origin.x, 4);
    expectFrame(access.deleteButton(), 352, 270, 28, 24);
    expectFrame(access.editButton(), 323, 270, 28, 24);
    expectFrame(access.newButton(), 294, 270, 28, 24);

    // Back to the creation size: every widget returns to where populate put it.
    ASSERT_TRUE(host.driver().resizePanel(access.panel().platformPanel(), 280, 170));
    expectFrame(access.list(), 4, 24, 272, 114);
    expectFrame(access.newButton(), 174, 140, 28, 24);
}

TEST_F(KestPanelTest, DialogLaysOutItsWidgetsInEitherLanguage)
{
    // At the end of each pass the panel is destroyed, so the next populated() builds the dialog
    // again under the new locale. The dialog's texts and frames are read without showing it.
    for (const char* locale : {"en_US", "ja_JP"})
    {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(host.application().setLocale(locale));
        const bool japanese = std::string(locale) == "ja_JP";
        Panel* panel = populated();
        PanelTestAccess access(panel);
        EXPECT_EQ(access.dialog().title(),
                  japanese ? ksLayerGroupDialogTitleNewStrJPN : ksLayerGroupDialogTitleNewStrENG);
        EXPECT_EQ(access.nameLabel().text(),
                  japanese ? ksLayerGroupNameFieldLabelStrJPN : ksLayerGroupNameFieldLabelStrENG);
        EXPECT_EQ(access.okButton().text(),
                  japanese ? common::generalOkayStrJPN : common::generalOkayStrENG);

        // OK is 80 wide at x 208, so it ends at 288, 12 points inside the 300-point dialog. Its
        // height is read from the button itself, so only position and width are pinned here.
        expectFrame(access.okButton(), 208, 372, 80, access.okButton().frame().size.height);
        EXPECT_EQ(access.okButton().style(), core::Button::DefaultStyle);
        EXPECT_EQ(access.cancelButton().frame().origin, core::Point(116, 372));
        EXPECT_EQ(access.cancelButton().style(), core::Button::CancelStyle);

        const core::Rect label = access.nameLabel().frame();
        const core::Rect field = access.nameField().frame();
        EXPECT_EQ(label.origin, core::Point(10, 342));
        // The field starts 4 points after the label. Since the label's width differs between the
        // two languages, this position is computed from the label rather than fixed, while the
        // field's end stays at 288.
        EXPECT_EQ(field.origin, core::Point(label.origin.x + label.size.width + 4, 340));
        // The field ends 12 points inside the dialog's right edge, like the OK button.
        EXPECT_EQ(field.origin.x + field.size.width, 300 - 12);
        EXPECT_EQ(access.nameField().text(), "");

        const core::Rect list = access.layerList().frame();
        EXPECT_EQ(list.origin.x, 10);
        EXPECT_EQ(list.size, core::Size(280, 300));
        // The three widths sum to 277, which fits the 280-point list. They are reported as locked.
        EXPECT_EQ(access.layerList().columnWidths(), std::vector<double>({3, 24, 250}));
        EXPECT_TRUE(access.layerList().columnWidthsLocked());
        Panel::destroy();
    }
}

// The darkest and the lightest red value inside a rectangle of the picture.
std::pair<int, int> inkRange(const cocoa::Bitmap& picture, int left, int top, int width, int height)
{
    // Starting each value at the opposite end of 0–255 means an empty rectangle returns {255, 0}.
    // Only the red channel is compared.
    int darkest = 255;
    int lightest = 0;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
        {
            darkest = std::min(darkest, int(picture.pixel(x, y).red));
            lightest = std::max(lightest, int(picture.pixel(x, y).red));
        }
    return {darkest, lightest};
}

TEST_F(KestPanelTest, PicturesShowTheButtonImagesInBothThemes)
{
    Panel* panel = populated();
    PanelTestAccess access(panel);
    panel->show();
    // Enabled, as with a document open, so that the pictures are not dimmed.
    for (core::Label* button : {&access.newButton(), &access.editButton(), &access.deleteButton()})
        button->setEnabled(true);
    for (bool dark : {false, true})
    {
        SCOPED_TRACE(dark);
        host.driver().setDarkTheme(dark);
        // What the plug-in object does when the host reports the new theme.
        plugin->adjustBrightness();
        const std::string path = picturePath(dark ? "kest-panel-dark.png" : "kest-panel-light.png");
        ASSERT_TRUE(host.driver().writePanelPicture(access.panel().platformPanel(), path));
        std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
        ASSERT_TRUE(picture);
        // The written picture includes the title bar above the 170-point content area. Its height
        // minus 170 is therefore the offset added to every content y below.
        const int titleBar = picture->height() - 170;
        ASSERT_GT(titleBar, 0);
        // Each image button shows its picture against the panel's background: dark ink in the
        // light theme, light ink in the dark one.
        const int background = picture->pixel(100, titleBar + 150).red;
        for (int left : {174, 203, 232})
        {
            SCOPED_TRACE(left);
            // Samples a 20 × 20 square inside each 28 × 24 button: 4 points in from its left edge
            // and 2 points below its top at 140.
            const std::pair<int, int> ink = inkRange(*picture, left + 4, titleBar + 142, 20, 20);
            // In the dark theme the lightest pixel must be more than 100 above the background. In
            // the light theme the darkest must be more than 80 below it.
            if (dark)
                EXPECT_GT(ink.second, background + 100);
            else
                EXPECT_LT(ink.first, background - 80);
        }
        keepOrRemove(path);
    }
}

TEST_F(KestPanelTest, DialogPictureAndCancel)
{
    Panel* panel = populated();
    PanelTestAccess access(panel);
    const std::string path = picturePath("kest-layer-group-dialog.png");
    bool written = false;
    cocoa::View* cancel = nullptr;
    // The steps given to onNextModal run while the dialog is modal. The first writes the dialog's
    // picture and finds the cancel view; the second clicks Cancel, after which show() returns with
    // the dialog hidden.
    user.onNextModal({[&]
                      {
                          written = cocoa::Renderer::writeWindowPNG(
                              access.dialog().platformModalDialog(), path);
                          cancel = access.cancelButton().platformWidget();
                      },
                      [&] { ASSERT_TRUE(user.click(cancel)); }});
    access.dialog().show();
    ASSERT_TRUE(written);
    EXPECT_FALSE(access.dialog().visible());
    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
    ASSERT_TRUE(picture);
    // 300 is the dialog's width, the same width its layout tests measure against.
    EXPECT_EQ(picture->width(), 300);
    keepOrRemove(path);
}

// The panel over an open document of five top-level layers ("Layer 1" … "Layer 5"), hearing
// the host's notifications through its dispatcher.
class KestPanelDocumentTest : public KestPanelTest
{
protected:
    void SetUp() override
    {
        KestPanelTest::SetUp();
        // Opens an English document named "Groups" with the panel created on the fixture's
        // dispatcher, populated and shown. Every test here therefore starts with five top-level
        // layers and no groups.
        open("en_US", "Groups");
    }

    // Stores a group of the given top-level layers, as the dialog would.
    LayerGroup store(const std::string& name, const std::vector<size_t>& members)
    {
        LayerGroup group;
        // EXPECT rather than ASSERT lets the test go on and report more. The returned copy lets a
        // test compare a group after it has been edited.
        group.setName(name);
        for (size_t index : members)
            EXPECT_TRUE(group.pushLayer(layer(index)));
        EXPECT_TRUE(panel->pushLayerGroup(group));
        return group;
    }

    cocoa::OutlineView* outline() { return access().listOutline(); }
    // Rows are looked up by entry ID because an outline row number shifts whenever a group above
    // it expands or collapses.
    long rowOf(const std::string& id) { return access().rowOf(id); }
    const core::TreeColumnEntry& root(size_t index)
    {
        // The index-th top-level entry, one per group shown. at() throws if there are fewer
        // entries.
        return *access().list().entries()->at(index);
    }

    std::vector<bool> flyoutEnabled()
    {
        // Leaves out the separator at index 6, so the result holds twelve flags: the six "all"
        // actions, then the six "others" actions.
        host::FlyoutMenuRecord* flyout = host.panels().flyout(hostPanel(panel)->flyout);
        std::vector<bool> enabled;
        for (size_t i = 0; i < flyout->items.size(); ++i)
            if (i != 6)
                enabled.push_back(flyout->items[i].enabled);
        return enabled;
    }
    std::vector<bool> buttonsEnabled()
    {
        // Returned in the order new, edit, delete.
        return {access().newButton().enabled(), access().editButton().enabled(),
                access().deleteButton().enabled()};
    }

    // The user looks at the modal window's text, then clicks its button titled so.
    cocoa::UserDriver::Step clickButton(const std::string& title)
    {
        // The title is captured by value because the step runs later, inside the modal session,
        // after this function has returned. The ASSERT inside ends only the step, not the test.
        return [title, this]
        {
            cocoa::Window* window = cocoa::Application::sharedApplication()->modalWindow();
            ASSERT_NE(cocoa::UserDriver::buttonTitled(window, title), nullptr) << title;
            user.click(cocoa::UserDriver::buttonTitled(window, title));
        };
    }
};

// Each ImageIDs holds six image numbers for one cell state. The row tests below expect kBlank in
// the visibility cell of a hidden layer and in the lock cell of an unlocked one.
const core::ImageIDs kVisible(10015, 10015, 10016, 10011, 10011, 10012);
const core::ImageIDs kVisibleMixed(10017, 10017, 10018, 10013, 10013, 10014);
const core::ImageIDs kLocked(10023, 10023, 10024, 10019, 10019, 10020);
const core::ImageIDs kBlank(10005, 10005, 10006, 10005, 10005, 10006);

intptr_t dataAt(const core::TreeColumnEntry& row, size_t column)
{
    // Each entry carries one user-data pointer per column. The values read back here are plain
    // integers, for example -1 in a group's state column when its members differ.
    return reinterpret_cast<intptr_t>(row.userData().at(column));
}

TEST_F(KestPanelDocumentTest, EnablingFollowsTheDocumentTheGroupsAndTheSelection)
{
    // One flag per flyout action, with the separator left out.
    const std::vector<bool> none(12, false);
    // A document without groups: nothing to act on, but a group can be made.
    notify(core::DocumentChangedNotifierType);
    // Even with no groups the label shows a count once a document is shown. New is enabled because
    // a group can be made.
    EXPECT_EQ(access().countLabel().text(), "0 layer groups");
    EXPECT_EQ(flyoutEnabled(), none);
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, false, false}));
    // Looking at a document never writes it: no group array appears.
    EXPECT_FALSE(core::Illustrator::instance()->currentDocument()->dictionary()->hasKey(
        __docLayerGroupArrayKey));

    store("Walls", {0, 1});
    notify(core::DocumentChangedNotifierType);
    // With one group but nothing selected, only the six "all" actions apply. Edit and delete stay
    // off until a row is selected.
    EXPECT_EQ(access().countLabel().text(), "1 layer group");
    std::vector<bool> allOnly(12, false);
    std::fill(allOnly.begin(), allOnly.begin() + 6, true);
    EXPECT_EQ(flyoutEnabled(), allOnly);
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, false, false}));

    // Selecting the group's row enables all twelve actions and all three buttons.
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    EXPECT_EQ(flyoutEnabled(), std::vector<bool>(12, true));
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, true, true}));

    // After the document closes, the list empties, the label goes blank, and everything is
    // disabled, including New.
    host.driver().closeDocument(document);
    notify(core::DocumentClosedNotifierType);
    EXPECT_TRUE(access().list().entries()->empty());
    EXPECT_EQ(access().countLabel().text(), "");
    EXPECT_EQ(flyoutEnabled(), none);
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{false, false, false}));
}

TEST_F(KestPanelDocumentTest, RowsShowEachGroupsLayersWithTheirStates)
{
    // Sets up a group whose first member is deleted, and a second group whose only member is
    // deleted. Vanished members must drop out without the rest being renumbered.
    layer(1).setVisible(false);
    layer(2).setLocked(true);
    store("Gone", {4});
    LayerGroup walls = store("Walls", {3, 0, 1, 2});
    // Index 4 is deleted before 3 so that the second call still names Layer 4. Deleting 3 first
    // would shift Layer 5 down to index 3.
    ASSERT_TRUE(document->deleteLayer(document->layerAt(4)));
    ASSERT_TRUE(document->deleteLayer(document->layerAt(3)));
    notify(core::LayerSetNotifierType);

    // The group whose only member is gone has no row and is not counted; the other keeps its
    // stored index, and its rows keep the entry indices of the members left.
    ASSERT_EQ(access().list().entries()->size(), 1u);
    EXPECT_EQ(access().countLabel().text(), "1 layer group");
    const core::TreeColumnEntry& group = root(0);
    // The remaining group keeps the ID of its stored index, 1, even though it is now the only row.
    EXPECT_EQ(group.entryID(), "ORV_QWTM_KS_LAYERGROUP_1");
    EXPECT_EQ(group.values().at(1).imageIDs(), kVisibleMixed);
    EXPECT_EQ(group.values().at(2).imageIDs(),
              core::ImageIDs(10025, 10025, 10026, 10021, 10021, 10022));
    EXPECT_EQ(group.values().at(3).imageIDs(),
              core::ImageIDs(10035, 10035, 10036, 10031, 10031, 10032));
    EXPECT_EQ(group.values().at(4).stringValue(), "Walls");
    // Visibility is -1 because Layer 2 is hidden while Layers 1 and 3 are visible. Lock is -1
    // because only Layer 3 is locked. Print is 1 because all three members print.
    EXPECT_EQ((std::vector<intptr_t>{dataAt(group, 1), dataAt(group, 2), dataAt(group, 3)}),
              (std::vector<intptr_t>{-1, -1, 1}));
    ASSERT_EQ(group.childCount(), 3u);
    const struct
    {
        const char* id;
        const char* name;
        core::ImageIDs visible;
        core::ImageIDs locked;
        // member is the entry index inside the stored group. Entry 0 was the deleted Layer 4, so
        // Layer 1 is entry 1 and carries the ID ending in _1.
        uint64_t member;
    } layers[] = {{"ORV_QWTM_KS_LAYER_1", "Layer 1", kVisible, kBlank, 1},
                  {"ORV_QWTM_KS_LAYER_2", "Layer 2", kBlank, kBlank, 2},
                  {"ORV_QWTM_KS_LAYER_3", "Layer 3", kVisible, kLocked, 3}};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        std::unique_ptr<core::TreeColumnEntry> child = group.childAtIndex(i);
        EXPECT_EQ(child->entryID(), layers[i].id);
        EXPECT_EQ(child->values().at(4).stringValue(), layers[i].name);
        EXPECT_EQ(child->values().at(1).imageIDs(), layers[i].visible);
        EXPECT_EQ(child->values().at(2).imageIDs(), layers[i].locked);
        // The name cell packs the group's stored index into the high 32 bits and the member's
        // entry index into the low 32 bits. For example, Layer 1, entry 1 of group 1, gives (1 <<
        // 32) | 1 = 4294967297.
        EXPECT_EQ(static_cast<uint64_t>(dataAt(*child, 4)), (uint64_t{1} << 32) | layers[i].member);
    }
}

TEST_F(KestPanelDocumentTest, ARebuildKeepsExpansionAndSelectionWithinOneDocument)
{
    store("A", {0});
    store("B", {1, 2});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_1")));
    // In group B = {1, 2}, LAYER_1 is entry 1, which is layer(2). That is the layer renamed next,
    // so the selected row is also the one whose name changes.
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYER_1")));
    layer(2).setName("Renamed");
    notify(core::LayerOptionsNotifierType);
    EXPECT_EQ(access().list().currentIDPath(),
              (std::vector<std::string>{"ORV_QWTM_KS_LAYERGROUP_1", "ORV_QWTM_KS_LAYER_1"}));
    EXPECT_TRUE(root(1).expanded());
    EXPECT_EQ(root(1).childAtIndex(1)->values().at(4).stringValue(), "Renamed");

    // Another document: nothing stays selected from before.
    host.driver().newDocument("Other");
    // In another document nothing stays selected, even though its group and layer IDs could match
    // the old ones.
    notify(core::DocumentChangedNotifierType);
    EXPECT_TRUE(access().list().currentIDPath().empty());
}

TEST_F(KestPanelDocumentTest, ANotificationWhileThePanelIsHiddenRebuildsItWhenItShows)
{
    // While the panel is hidden, notifications leave the list, the label and the buttons
    // untouched. Showing it builds them once.
    panel->hide();
    store("Walls", {0, 1});
    notify(core::DocumentChangedNotifierType);
    notify(core::LayerOptionsNotifierType);
    EXPECT_TRUE(access().list().entries()->empty());
    EXPECT_EQ(access().countLabel().text(), "");
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{false, false, false}));

    panel->show();
    ASSERT_EQ(access().list().entries()->size(), 1u);
    EXPECT_EQ(root(0).values().at(4).stringValue(), "Walls");
    EXPECT_EQ(access().countLabel().text(), "1 layer group");
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, false, false}));
    // Shown again with nothing new: the rows stay as they are.
    const std::shared_ptr<core::TreeColumnEntry> shown = access().list().entries()->front();
    panel->hide();
    panel->show();
    // Comparing shared_ptr identity shows that hiding and showing again with no change keeps the
    // same entry object rather than rebuilding it.
    EXPECT_EQ(access().list().entries()->front(), shown);
}

TEST_F(KestPanelDocumentTest, ALayerNotificationTakesNewStatesIntoTheRowsItShows)
{
    store("Walls", {0, 1});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYER_1")));
    // The first entry's pointer is kept so that an in-place update can be told apart from a new
    // list.
    const std::shared_ptr<core::TreeColumnEntry> shown = access().list().entries()->front();

    layer(1).setVisible(false);
    layer(0).setName("Bricks");
    notify(core::LayerOptionsNotifierType);
    // The same rows, with the new states and names.
    EXPECT_EQ(access().list().entries()->front(), shown);
    EXPECT_EQ(root(0).values().at(1).imageIDs(), kVisibleMixed);
    EXPECT_EQ(root(0).childAtIndex(0)->values().at(4).stringValue(), "Bricks");
    EXPECT_EQ(root(0).childAtIndex(1)->values().at(1).imageIDs(), kBlank);
    EXPECT_EQ(dataAt(root(0), 1), -1);
    // Three rows: the group plus its two expanded members. The selection path survives the update.
    EXPECT_EQ(outline()->numberOfRows(), 3);
    EXPECT_EQ(access().list().currentIDPath(),
              (std::vector<std::string>{"ORV_QWTM_KS_LAYERGROUP_0", "ORV_QWTM_KS_LAYER_1"}));

    // A new group changes what the rows stand for: the list is made anew.
    store("Roof", {2});
    // A new group is heard through LayerSet. The entries are replaced, yet group 0 stays expanded.
    notify(core::LayerSetNotifierType);
    ASSERT_EQ(access().list().entries()->size(), 2u);
    EXPECT_NE(access().list().entries()->front(), shown);
    EXPECT_EQ(access().countLabel().text(), "2 layer groups");
    EXPECT_TRUE(root(0).expanded());
}

// What the list shows: the count, every row's ID, expansion, cells and data, a member's name
// only while its group is expanded (the list reads a collapsed group's names when it opens).
std::string shownRows(PanelTestAccess access)
{
    // The count label goes first, so a change in the count also shows up in the comparison.
    std::string text = access.countLabel().text() + "\n";
    // Writes one line per entry: its ID, " +" when expanded, each column's string and image IDs in
    // brackets, then each user-data value as an unsigned number. A -1 therefore prints in its
    // two's-complement form.
    const auto row = [&text](const core::TreeColumnEntry& entry, bool named)
    {
        text += entry.entryID() + (entry.expanded() ? " +" : "");
        const std::vector<core::EntryValue> values = entry.values();
        for (size_t column = 0; column < values.size(); ++column)
        {
            const core::ImageIDs ids = values[column].imageIDs();
            // A collapsed group's member names print as "?". They are read only when the group
            // opens, so they are left out of the comparison.
            text += " [" + (column == 4 && !named ? "?" : values[column].stringValue());
            for (int16_t id : ids.ids)
                text += " " + std::to_string(id);
            text += "]";
        }
        for (void* data : entry.userData())
            text += " " + std::to_string(reinterpret_cast<uintptr_t>(data));
        text += "\n";
    };
    // Members of collapsed groups are still listed, because the entries hold them as children.
    for (const auto& group : *access.list().entries())
    {
        row(*group, true);
        for (uint32_t i = 0; i < group->childCount(); ++i)
            row(*group->childAtIndex(i), group->expanded());
    }
    return text;
}

std::string fileBytes(const std::string& path)
{
    // Opens the file in binary mode and reads it in 4096-byte chunks. A file that cannot be opened
    // gives an empty string.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string bytes;
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
        bytes.append(buffer, read);
    std::fclose(file);
    return bytes;
}

// After each kind of change, heard as the host sends it, the list shows what a rebuild of the
// same document shows, row for row and in its picture; a change of states or names is written
// into the rows the list has.
TEST_F(KestPanelDocumentTest, ANotificationLeavesTheListARebuildMakes)
{
    store("Walls", {0, 1, 2});
    store("Roof", {3});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYER_1")));
    // Reads the stored group each time it is called, so each step acts on the groups as the
    // earlier steps left them.
    const auto group = [this](uint32_t index) { return panel->layerGroupAtIndex(index); };
    // The changes build on one another in table order. Each one is heard through the notification
    // type the host would send. inPlace marks changes of state or name that must keep the same
    // entries.
    const struct
    {
        const char* what;
        std::function<void()> change;
        core::NotifierType heard;
        // The rows stay and take the change.
        bool inPlace;
        // What the person does next, before the list is looked at, and a name it then shows.
        std::function<void()> then;
        const char* shows;
    } changes[] = {
        {"nothing", [] {}, core::DocumentChangedNotifierType, true, nullptr, nullptr},
        {"a member hidden", [&] { layer(1).setVisible(false); }, core::DocumentChangedNotifierType,
         true, nullptr, nullptr},
        {"a member shown again", [&] { layer(1).setVisible(true); }, core::LayerOptionsNotifierType,
         true, nullptr, nullptr},
        {"a member locked", [&] { layer(2).setLocked(true); }, core::LayerOptionsNotifierType, true,
         nullptr, nullptr},
        {"a collapsed group's member not printed", [&] { layer(3).setPrinted(false); },
         core::DocumentChangedNotifierType, true, nullptr, nullptr},
        {"a shown member renamed", [&] { layer(0).setName("Bricks"); },
         core::LayerOptionsNotifierType, true, nullptr, nullptr},
        {"a collapsed group's member renamed, then the group opened",
         [&] { layer(3).setName("Tiles"); }, core::DocumentChangedNotifierType, true,
         [&] { ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_1"))); },
         "Tiles"},
        {"a group renamed", [&] { ASSERT_TRUE(group(1)->setName("Top")); },
         core::DocumentChangedNotifierType, true, nullptr, nullptr},
        {"a member added", [&] { ASSERT_TRUE(group(1)->pushLayer(layer(4))); },
         core::DocumentChangedNotifierType, false, nullptr, nullptr},
        {"a member taken out", [&] { ASSERT_TRUE(group(0)->removeLayer(layer(2))); },
         core::DocumentChangedNotifierType, false, nullptr, nullptr},
        {"a member's layer deleted",
         [&] { ASSERT_TRUE(document->deleteLayer(document->layerAt(0))); },
         core::LayerSetNotifierType, false, nullptr, nullptr},
        {"a group added", [&] { store("Sky", {1}); }, core::DocumentChangedNotifierType, false,
         nullptr, nullptr},
        {"a group removed", [&] { ASSERT_TRUE(panel->removeLayerGroup(*group(0))); },
         core::DocumentChangedNotifierType, false, nullptr, nullptr},
        {"another document", [&] { host.driver().newDocument("Other"); },
         core::DocumentChangedNotifierType, false, nullptr, nullptr},
        {"the first document again", [&] { host.driver().activateDocument(document); },
         core::DocumentChangedNotifierType, false, nullptr, nullptr},
    };
    // Numbers the steps from 1 so that each step's kept picture gets its own file.
    int step = 0;
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.what);
        ++step;
        const auto* rows = access().list().entries();
        // Remembers the first entry so that an in-place update can be told from a rebuild by
        // pointer identity. An empty list gives null.
        const std::shared_ptr<core::TreeColumnEntry> first =
            rows->empty() ? nullptr : rows->front();
        change.change();
        notify(change.heard);
        // then runs after the notification, as when the person opens a group afterwards.
        if (change.then)
            change.then();
        if (change.inPlace)
        {
            EXPECT_EQ(access().list().entries()->front(), first);
        }
        const std::string notified = shownRows(access());
        if (change.shows != nullptr)
        {
            EXPECT_NE(notified.find(change.shows), std::string::npos) << notified;
        }
        const std::string path =
            picturePath("kest-panel-notified-" + std::to_string(step) + ".png");
        ASSERT_TRUE(host.driver().writePanelPicture(hostPanel(panel)->handle(), path));

        // Forces a full rebuild of the same document. The rows must then read the same and the
        // picture must match byte for byte.
        panel->updateLayerGroupList();
        EXPECT_EQ(shownRows(access()), notified);
        const std::string rebuilt = picturePath("kest-panel-rebuilt.png");
        ASSERT_TRUE(host.driver().writePanelPicture(hostPanel(panel)->handle(), rebuilt));
        EXPECT_TRUE(fileBytes(rebuilt) == fileBytes(path)) << "the pictures differ: " << path;
        // The rebuilt picture reuses one path and is removed after each step; only the notified
        // picture may be kept.
        std::remove(rebuilt.c_str());
        keepOrRemove(path);
    }
}

TEST_F(KestPanelDocumentTest, IconClicksToggleAGroupOrOneLayer)
{
    // Layer 2 is hidden first, so the group starts with mixed visibility.
    layer(1).setVisible(false);
    store("Walls", {0, 1});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));

    // A mixed group is shown at the first click, hidden at the second.
    ASSERT_TRUE(user.clickCell(outline(), 1, rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    // From mixed, the first click makes every member visible.
    EXPECT_TRUE(layer(0).visible());
    EXPECT_TRUE(layer(1).visible());
    EXPECT_EQ(root(0).values().at(1).imageIDs(), kVisible);
    ASSERT_TRUE(user.clickCell(outline(), 1, rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    EXPECT_FALSE(layer(0).visible());
    EXPECT_FALSE(layer(1).visible());

    // A layer's lock icon locks that layer only; the name column changes nothing.
    ASSERT_TRUE(user.clickCell(outline(), 2, rowOf("ORV_QWTM_KS_LAYER_1")));
    EXPECT_TRUE(layer(1).locked());
    EXPECT_FALSE(layer(0).locked());
    // The group's lock column reads -1 now, because only one of its two members is locked.
    EXPECT_EQ(dataAt(root(0), 2), -1);
    // Column 3 on Layer 1's row (entry 0) turns off printing for that layer alone.
    ASSERT_TRUE(user.clickCell(outline(), 3, rowOf("ORV_QWTM_KS_LAYER_0")));
    EXPECT_FALSE(layer(0).printed());
    ASSERT_TRUE(user.clickCell(outline(), 4, rowOf("ORV_QWTM_KS_LAYER_1")));
    // Clicks in column 4 (the name) and column 0 change nothing: Layer 2 stays locked and still
    // prints.
    ASSERT_TRUE(user.clickCell(outline(), 0, rowOf("ORV_QWTM_KS_LAYER_1")));
    EXPECT_TRUE(layer(1).locked());
    EXPECT_TRUE(layer(1).printed());
}

TEST_F(KestPanelDocumentTest, FlyoutActsOnAllOrOnTheOthersKeepingTheSelectedGroupsStates)
{
    // A holds Layers 1–3 and B holds Layers 3–4; Layer 4 is locked, and Layer 3 is shared.
    store("A", {0, 1, 2});
    store("B", {2, 3});
    layer(3).setLocked(true);
    notify(core::DocumentChangedNotifierType);
    AIPanelRef hostRef = hostPanel(panel)->handle();

    // Others with nothing selected: nothing.
    EXPECT_FALSE(host.driver().chooseFlyoutItem(hostRef, 9));
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_1")));
    // "Hide others": A's layers hide, but Layer 3, shared with the selected B, keeps its state.
    ASSERT_TRUE(host.driver().chooseFlyoutItem(hostRef, 9));
    EXPECT_FALSE(layer(0).visible());
    EXPECT_FALSE(layer(1).visible());
    EXPECT_TRUE(layer(2).visible());
    EXPECT_TRUE(layer(3).visible());
    // "Lock others": B keeps its locked and unlocked members as they were.
    ASSERT_TRUE(host.driver().chooseFlyoutItem(hostRef, 10));
    EXPECT_TRUE(layer(0).locked());
    EXPECT_FALSE(layer(2).locked());
    EXPECT_TRUE(layer(3).locked());
    // The icons show the new states at once (A is mixed: its Layer 3 kept B's states), and the
    // selection stays.
    EXPECT_EQ(dataAt(root(0), 2), -1);
    // A is mixed in both columns: Layers 1 and 2 are hidden and locked, while Layer 3 kept B's
    // visible, unlocked state.
    EXPECT_EQ(dataAt(root(0), 1), -1);
    EXPECT_EQ(access().list().currentIDPath(),
              std::vector<std::string>{"ORV_QWTM_KS_LAYERGROUP_1"});
    // "Show all" and "Unlock all" reach every group's layers.
    ASSERT_TRUE(host.driver().chooseFlyoutItem(hostRef, 1));
    ASSERT_TRUE(host.driver().chooseFlyoutItem(hostRef, 4));
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(layer(i).visible()) << i;
        EXPECT_FALSE(layer(i).locked()) << i;
    }
    // Layer 5 is in no group and was never hidden, so it stays visible.
    EXPECT_TRUE(layer(4).visible());
}

TEST_F(KestPanelDocumentTest, DeleteAsksFirstAndTakesALayerOrTheGroup)
{
    store("Walls", {0, 1});
    store("Roof", {2});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYER_1")));

    std::string asked;
    // look records whether a modal window is up when the step runs. Pressing Cancel then leaves
    // both members in place.
    auto look = [&]
    { asked = cocoa::Application::sharedApplication()->modalWindow() != nullptr ? "shown" : ""; };
    user.onNextModal({look, clickButton("Cancel")});
    ASSERT_TRUE(user.click(access().deleteButton().platformWidget()));
    EXPECT_EQ(asked, "shown");
    EXPECT_EQ(panel->layerGroupAtIndex(0)->layerCount(), 2u);

    // OK removes only the selected member, Layer 2 (entry 1), and leaves Layer 1.
    user.onNextModal({clickButton("OK")});
    ASSERT_TRUE(user.click(access().deleteButton().platformWidget()));
    std::unique_ptr<LayerGroup> walls = panel->layerGroupAtIndex(0);
    ASSERT_EQ(walls->layerCount(), 1u);
    EXPECT_TRUE(walls->hasLayer(layer(0)));

    // The last member takes its group with it, after one confirmation.
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_1")));
    user.onNextModal({clickButton("OK")});
    ASSERT_TRUE(user.click(access().deleteButton().platformWidget()));
    // Roof's only member is removed, and the group goes with it after a single confirmation.
    EXPECT_EQ(panel->layerGroupCount(), 1u);
    EXPECT_EQ(panel->layerGroupAtIndex(0)->name(), "Walls");
    EXPECT_EQ(access().countLabel().text(), "1 layer group");
}

// What the user meets in the layer-group dialog: a scripted session that names the group,
// ticks rows and presses OK, answering each alert on the way.
class KestLayerGroupDialogTest : public KestPanelDocumentTest
{
protected:
    cocoa::OutlineView* dialogOutline() { return access().layerListOutline(); }
    // Each helper returns a step that runs later inside the modal session. The steps capture this
    // and copies of their arguments.
    cocoa::UserDriver::Step name(const std::string& text)
    {
        return [this, text] { access().nameField().setText(text); };
    }
    cocoa::UserDriver::Step tick(long row)
    {
        // Clicks the tick column of a dialog row. The row index follows top-level layer order, and
        // a second click on the same row unticks it.
        return [this, row] { ASSERT_TRUE(user.clickCell(dialogOutline(), 1, row)); };
    }
    cocoa::UserDriver::Step pressOK()
    {
        return [this] { ASSERT_TRUE(user.click(access().okButton().platformWidget())); };
    }
    cocoa::UserDriver::Step pressCancel()
    {
        return [this] { ASSERT_TRUE(user.click(access().cancelButton().platformWidget())); };
    }
    // The texts of the host's alerts shown so far, errors marked "error: ".
    std::vector<std::string> alerts()
    {
        std::vector<std::string> texts;
        // Alerts of any kind other than Message get the "error: " prefix.
        for (const host::Application::Alert& alert : host.application().alerts)
            texts.push_back((alert.kind == host::Application::Alert::Message ? "" : "error: ") +
                            alert.text);
        return texts;
    }
    std::vector<std::string> ticks()
    {
        std::vector<std::string> ticked;
        // A row counts as ticked when column 1 shows image ID 340. The layer's name is read from
        // column 2.
        for (const auto& row : *access().layerList().entries())
            if (row->values().at(1).imageIDs().ids[0] == 340)
                ticked.push_back(row->values().at(2).stringValue());
        return ticked;
    }
};

TEST_F(KestLayerGroupDialogTest, CreatesAGroupUnderItsTrimmedNameAfterRefusingBadInput)
{
    store("Walls", {0});
    notify(core::DocumentChangedNotifierType);
    std::string nameAfterRefusal;
    // The order matters. A blank name is refused as missing. "  Walls " is trimmed and then
    // collides with the stored Walls. "\tRoof  " with row 2 ticked and unticked is refused for
    // having no layer, as a message rather than an error. Ticking rows 1 and 3 finally stores
    // Roof.
    user.onNextModal({name(" \t\n "), pressOK(), name("  Walls "), pressOK(), name("\tRoof  "),
                      tick(2), tick(2), pressOK(),
                      [&] { nameAfterRefusal = access().nameField().text(); }, tick(1), tick(3),
                      pressOK()});
    ASSERT_TRUE(user.click(access().newButton().platformWidget()));

    EXPECT_EQ(alerts(), (std::vector<std::string>{
                            "error: A layer group name must be provided.",
                            "error: A layer group with the name \"Walls\" already exists.",
                            "At least one layer must be present in the layer group."}));
    // A refusal leaves the field exactly as typed, tab and spaces included. Trimming applies only
    // to the stored name.
    EXPECT_EQ(nameAfterRefusal, "\tRoof  ");
    ASSERT_EQ(panel->layerGroupCount(), 2u);
    std::unique_ptr<LayerGroup> roof = panel->layerGroupAtIndex(1);
    EXPECT_EQ(roof->name(), "Roof");
    ASSERT_EQ(roof->layerCount(), 2u);
    // Rows 1 and 3 were ticked, so the members are layer(1) and layer(3), in row order. The group
    // is appended at index 1, after Walls.
    EXPECT_EQ(*roof->layerAtIndex(0), layer(1));
    EXPECT_EQ(*roof->layerAtIndex(1), layer(3));
    EXPECT_EQ(access().countLabel().text(), "2 layer groups");
}

TEST_F(KestLayerGroupDialogTest, AGroupTheDocumentCannotHoldIsReportedWithTheDialogLeftOpen)
{
    // Another program left a text where the groups belong: it is kept, and the user is told.
    ASSERT_TRUE(core::Illustrator::instance()->currentDocument()->dictionary()->setStringEntry(
        __docLayerGroupArrayKey, "kept"));
    // The string value is left where the group array belongs. The store then fails, the dialog
    // stays open until Cancel, and no group is counted.
    notify(core::DocumentChangedNotifierType);
    bool stillOpen = false;
    user.onNextModal({name("Roof"), tick(0), pressOK(),
                      [&] { stillOpen = access().dialog().visible(); }, pressCancel()});
    ASSERT_TRUE(user.click(access().newButton().platformWidget()));
    EXPECT_EQ(alerts(), (std::vector<std::string>{
                            "error: The layer group could not be stored in this document."}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(panel->layerGroupCount(), 0u);
}

TEST_F(KestLayerGroupDialogTest, RefusesInJapaneseToo)
{
    ASSERT_TRUE(host.application().setLocale("ja_JP"));
    store("壁", {0});
    notify(core::DocumentChangedNotifierType);
    // Duplicate, then empty, then a name with no rows ticked. The last refusal comes as a message,
    // not an error, and the count stays at one.
    user.onNextModal(
        {name("壁"), pressOK(), name(""), pressOK(), name("屋根"), pressOK(), pressCancel()});
    ASSERT_TRUE(user.click(access().newButton().platformWidget()));
    EXPECT_EQ(alerts(), (std::vector<std::string>{
                            "error: レイヤーグループ名 \"壁\" は既に存在しています。",
                            std::string("error: ") + ksErrorLayerGroupNameRequiredStrJPN,
                            ksErrorLayerGroupLayersRequiredStrJPN}));
    EXPECT_EQ(panel->layerGroupCount(), 1u);
}

TEST_F(KestLayerGroupDialogTest, EditRenamesAndRewritesMembersKeepingThoseNotOffered)
{
    store("Other", {4});
    store("Walls", {0, 2, 3});
    // Layer 4 becomes a sublayer of Layer 1: the dialog no longer offers it, but it stays a
    // member; Layer 3 is deleted, so its entry goes.
    host::LayerRecord* moved = document->layerAt(3);
    // Inserts a new sublayer "Sub" inside the first top-level layer. It is pushed onto Walls, but
    // the dialog, which offers only top-level layers, will not list it.
    host::LayerRecord* sub = document->insertLayer(document->layerAt(0), 0);
    core::Layer(sub->handle()).setName("Sub");
    // A copy of the stored Walls. The later count of four members shows that pushing onto this
    // copy reaches the stored group. It is also the value the edited group must still equal.
    LayerGroup walls = *panel->layerGroupAtIndex(1);
    ASSERT_TRUE(walls.pushLayer(core::Layer(sub->handle())));
    // layerAt(2) is Layer 3, so its entry leaves Walls, leaving Layers 1 and 4 and Sub. The top
    // level now holds Layers 1, 2, 4 and 5.
    ASSERT_TRUE(document->deleteLayer(document->layerAt(2)));
    (void)moved;
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_1")));

    std::vector<std::string> offered;
    std::vector<std::string> tickedWhenOpened;
    std::string title;
    user.onNextModal({[&]
                      {
                          title = cocoa::Application::sharedApplication()->modalWindow()->title();
                          for (const auto& row : *access().layerList().entries())
                              offered.push_back(row->entryID());
                          tickedWhenOpened = ticks();
                      },
                      name(" Outer walls "), tick(1), pressOK()});
    ASSERT_TRUE(user.click(access().editButton().platformWidget()));

    EXPECT_EQ(title, ksLayerGroupDialogTitleEditStrENG);
    // Only top-level layers are offered.
    EXPECT_EQ(offered, (std::vector<std::string>{"ORV_QWTM_KS_LG_ROW_0", "ORV_QWTM_KS_LG_ROW_1",
                                                 "ORV_QWTM_KS_LG_ROW_2", "ORV_QWTM_KS_LG_ROW_3"}));
    // Layers 1 and 4 are ticked when the dialog opens. tick(1) then adds Layer 2.
    EXPECT_EQ(tickedWhenOpened, (std::vector<std::string>{"Layer 1", "Layer 4"}));
    ASSERT_EQ(panel->layerGroupCount(), 2u);
    std::unique_ptr<LayerGroup> edited = panel->layerGroupAtIndex(1);
    EXPECT_EQ(*edited, walls);
    EXPECT_EQ(edited->name(), "Outer walls");
    // The offered members come in row order, followed by Sub, which was not offered but is kept at
    // the end.
    ASSERT_EQ(edited->layerCount(), 4u);
    EXPECT_EQ(edited->layerAtIndex(0)->name(), "Layer 1");
    EXPECT_EQ(edited->layerAtIndex(1)->name(), "Layer 2");
    EXPECT_EQ(edited->layerAtIndex(2)->name(), "Layer 4");
    EXPECT_EQ(edited->layerAtIndex(3)->name(), "Sub");

    // Editing again under the same name is accepted; Cancel changes nothing.
    user.onNextModal({pressOK()});
    // Pressing OK with the group's own name is not refused as a duplicate of itself.
    ASSERT_TRUE(user.click(access().editButton().platformWidget()));
    user.onNextModal({name("Changed"), pressCancel()});
    ASSERT_TRUE(user.click(access().editButton().platformWidget()));
    EXPECT_EQ(panel->layerGroupAtIndex(1)->name(), "Outer walls");
    EXPECT_EQ(panel->layerGroupAtIndex(1)->layerCount(), 4u);
}

TEST_F(KestLayerGroupDialogTest, PictureOfThePanelWithGroups)
{
    layer(1).setVisible(false);
    layer(2).setLocked(true);
    store("Walls", {0, 1, 2});
    store("Roof", {3});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
    ASSERT_TRUE(user.clickRow(outline(), rowOf("ORV_QWTM_KS_LAYER_1")));
    const std::string path = picturePath("kest-panel-groups.png");
    ASSERT_TRUE(host.driver().writePanelPicture(hostPanel(panel)->handle(), path));
    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
    ASSERT_TRUE(picture);
    // 280 is the panel's creation width, so the picture covers the panel at the size populate gave
    // it.
    EXPECT_EQ(picture->width(), 280);
    keepOrRemove(path);
}

} // namespace
} // namespace kest
} // namespace orv
