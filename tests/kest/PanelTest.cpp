// The layer-groups panel as a person finds it in the host: its window, flyout, list, labels and
// image buttons where they belong, following the panel's corner when it is dragged; and the
// layer-group dialog's widgets, in English and in Japanese.
#include "kest/Panel.h"

#include "common/strings/SharedStrings.h"
#include "core/controls/Label.h"
#include "core/dispatch/Dispatcher.h"
#include "core/messages/NotifierType.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Rect.h"
#include "kest/Strings.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Renderer.h"
#include "platform/host/Panels.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orv
{
namespace kest
{

class PanelTestAccess
{
public:
    explicit PanelTestAccess(Panel* panel) : p(panel) {}
    core::Panel& panel() { return p->__panel; }
    core::HierarchicalColumnView& list() { return p->__groupList; }
    core::Label& countLabel() { return p->__countLabel; }
    core::Label& newButton() { return p->__newButton; }
    core::Label& editButton() { return p->__editButton; }
    core::Label& deleteButton() { return p->__deleteButton; }
    core::ModalDialog& dialog() { return p->__lgDialog; }
    core::Label& nameLabel() { return p->__lgDialogNameLabel; }
    core::TextField& nameField() { return p->__lgDialogNameField; }
    core::ColumnView& layerList() { return p->__lgDialogLayerList; }
    core::Button& okButton() { return p->__lgDialogOKButton; }
    core::Button& cancelButton() { return p->__lgDialogCancelButton; }

private:
    Panel* p;
};

namespace
{

class KestPanelTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        common::registerSharedStrings();
        registerProductStrings();
    }
    void TearDown() override
    {
        Panel::destroy();
        test::UiTest::TearDown();
    }

    Panel* populated()
    {
        Panel* panel = Panel::create(nullptr);
        panel->populate();
        return panel;
    }
    host::PanelRecord* hostPanel(Panel* panel)
    {
        return host.panels().panel(PanelTestAccess(panel).panel().platformPanel());
    }
};

void expectFrame(const core::Widget& widget, double x, double y, double width, double height)
{
    const core::Rect frame = widget.frame();
    EXPECT_EQ(frame.origin.x, x);
    EXPECT_EQ(frame.origin.y, y);
    EXPECT_EQ(frame.size.width, width);
    EXPECT_EQ(frame.size.height, height);
}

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
    EXPECT_EQ(access.list().columnCount(), 5u);
    EXPECT_FALSE(access.list().hasHeader());
    EXPECT_EQ(access.list().columnWidths(), std::vector<double>({2, 20, 20, 20, 194}));
    EXPECT_EQ(access.list().outlineColumnIndex(), 4u);
    EXPECT_EQ(access.countLabel().frame().origin.y, 24 + 114 + 6);
    EXPECT_EQ(access.countLabel().text(), "");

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
        ASSERT_NE(ids, nullptr);
        EXPECT_EQ(*ids, core::ImageWithRolloverIDs(expected.light, 0, expected.dark, 0));
    }
}

TEST_F(KestPanelTest, FlyoutOffersTwelveDisabledActionsAroundASeparator)
{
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

        expectFrame(access.okButton(), 208, 372, 80, access.okButton().frame().size.height);
        EXPECT_EQ(access.okButton().style(), core::Button::DefaultStyle);
        EXPECT_EQ(access.cancelButton().frame().origin, core::Point(116, 372));
        EXPECT_EQ(access.cancelButton().style(), core::Button::CancelStyle);

        const core::Rect label = access.nameLabel().frame();
        const core::Rect field = access.nameField().frame();
        EXPECT_EQ(label.origin, core::Point(10, 342));
        EXPECT_EQ(field.origin, core::Point(label.origin.x + label.size.width + 4, 340));
        // The field ends 12 points inside the dialog's right edge, like the OK button.
        EXPECT_EQ(field.origin.x + field.size.width, 300 - 12);
        EXPECT_EQ(access.nameField().text(), "");

        const core::Rect list = access.layerList().frame();
        EXPECT_EQ(list.origin.x, 10);
        EXPECT_EQ(list.size, core::Size(280, 300));
        EXPECT_EQ(access.layerList().columnWidths(), std::vector<double>({3, 24, 250}));
        EXPECT_TRUE(access.layerList().columnWidthsLocked());
        Panel::destroy();
    }
}

// The darkest and the lightest red value inside a rectangle of the picture.
std::pair<int, int> inkRange(const cocoa::Bitmap& picture, int left, int top, int width, int height)
{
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

std::string picturePath(const std::string& name)
{
    const char* keep = std::getenv("ORV_PICTURES");
    return (keep != nullptr ? std::string(keep) : ::testing::TempDir()) + "/" + name;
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
        const int titleBar = picture->height() - 170;
        ASSERT_GT(titleBar, 0);
        // Each image button shows its picture against the panel's background: dark ink in the
        // light theme, light ink in the dark one.
        const int background = picture->pixel(100, titleBar + 150).red;
        for (int left : {174, 203, 232})
        {
            SCOPED_TRACE(left);
            const std::pair<int, int> ink = inkRange(*picture, left + 4, titleBar + 142, 20, 20);
            if (dark)
                EXPECT_GT(ink.second, background + 100);
            else
                EXPECT_LT(ink.first, background - 80);
        }
        if (std::getenv("ORV_PICTURES") == nullptr)
            std::remove(path.c_str());
    }
}

TEST_F(KestPanelTest, DialogPictureAndCancel)
{
    Panel* panel = populated();
    PanelTestAccess access(panel);
    const std::string path = picturePath("kest-layer-group-dialog.png");
    bool written = false;
    cocoa::View* cancel = nullptr;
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
    EXPECT_EQ(picture->width(), 300);
    if (std::getenv("ORV_PICTURES") == nullptr)
        std::remove(path.c_str());
}

} // namespace
} // namespace kest
} // namespace orv
