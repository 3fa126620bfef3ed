// Borderless pop-up panels: their size and placement, the mirrored widgets that forward what a
// person does to the panel's own widgets and follow their state, hiding on a click outside,
// the modal pop-up of a dialog, and the clean-up at pre-shut-down.
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaBorderlessPanel.h"
#include "platform/cocoa/View.h"
#include "platform/host/Panels.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

// Collects, as lines of text, what the source panel's callbacks saw. applied() notes whether
// ClickWidget's last clicked widget was the panel's own Apply button rather than a clone of it. It
// then disables the name field, so a test can check that the field's clone follows. typed()
// records the field's text at each change.
struct Heard
{
    void applied()
    {
        lines.push_back(std::string("applied by ") + (ClickWidget::lastClickedWidget() == apply ? "source" : "other"));
        if (name != nullptr)
            name->setEnabled(false);
    }
    void typed() { lines.push_back("typed " + (name != nullptr ? name->text() : std::string())); }
    std::vector<std::string> lines;
    Widget* apply = nullptr;
    TextField* name = nullptr;
};

// Prints values as text so that a failed EXPECT_EQ shows readable numbers; the int casts drop
// fractions, so a 206.7 by 106 size prints as "206x106".
std::string text(const aip::Size& size)
{
    return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
}

std::string text(const aip::Point& point)
{
    return "(" + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)) + ")";
}

std::string text(const aip::Rect& rect)
{
    // The rect's size is rebuilt as an aip::Size to reuse the Size overload, giving for example
    // "(13, 13) 80x21".
    return text(rect.origin) + " " + text(aip::Size(rect.size.width, rect.size.height));
}

class BorderlessPanelTest : public test::UiTest
{
protected:
    // Builds a 200x100 source panel with Apply at (10, 10), Done at (100, 10) and a field at (10,
    // 50) holding "first". heard gets pointers to Apply and the field, so its callbacks can
    // compare the clicked widget and disable the field.
    void SetUp() override
    {
        test::UiTest::SetUp();
        source.reset(new Panel("Source", aip::Size(200, 100), false, false, PanelVectorIDs{0, 0}));
        apply = new Button(aip::Point(10, 10), 80, "Apply",
                           new utils::__Callback<Heard>(&heard, &Heard::applied));
        done = new Button(aip::Point(100, 10), 80, "Done", nullptr);
        // The default style is what lets a click on Done's clone end the pop-up in the clone test.
        done->setStyle(Button::DefaultStyle);
        name = new TextField(aip::Point(10, 50), 150, "first");
        name->setValueChangingCallback(new utils::__Callback<Heard>(&heard, &Heard::typed));
        heard.apply = apply;
        heard.name = name;
        for (Widget* widget : {static_cast<Widget*>(apply), static_cast<Widget*>(done), static_cast<Widget*>(name)})
            source->addWidget(widget);
    }

    // The pop-up, which may hold clones of the source widgets, is deleted before those widgets,
    // and the panel is reset only after them.
    void TearDown() override
    {
        delete popup;
        delete apply;
        delete done;
        delete name;
        source.reset();
        test::UiTest::TearDown();
    }

    // The platform view is what the user driver clicks on.
    cocoa::View* viewOf(Widget* widget) const { return widget->platformWidget(); }

    std::unique_ptr<Panel> source;
    Button* apply = nullptr;
    Button* done = nullptr;
    TextField* name = nullptr;
    // Stays null until a test makes a pop-up; a test that has the pop-up deleted elsewhere sets it
    // back to null, so TearDown does not delete it twice.
    BorderlessPanel* popup = nullptr;
    Heard heard;
};

TEST_F(BorderlessPanelTest, SizeAndPlaceFollowTheInterfaceScale)
{
    // At interface scale 2, size() reports the logical 206x106 while the platform frame is twice
    // that, 412x212.
    setInterfaceScale(2.0);
    popup = new BorderlessPanel(false, aip::Point(0, 0), aip::Size(206, 106));
    EXPECT_EQ(text(popup->size()), text(aip::Size(206, 106)));
    EXPECT_EQ(popup->platformBorderlessPanel()->frame().size.width, 412);
    EXPECT_EQ(popup->platformBorderlessPanel()->frame().size.height, 212);
    popup->setOrigin(aip::Point(500, 700));
    EXPECT_EQ(text(popup->origin()), text(aip::Point(500, 700)));
    // A new size keeps the bottom edge; the origin then puts the top left back.
    const double bottom = popup->platformBorderlessPanel()->frame().origin.y;
    popup->setSize(aip::Size(106, 56));
    EXPECT_EQ(popup->platformBorderlessPanel()->frame().origin.y, bottom);
    // The new frame is 56 * 2 = 112 high; with its bottom kept, the top left sits at bottom + 112,
    // which is what origin() reports.
    EXPECT_EQ(text(popup->origin()), text(aip::Point(500, bottom + 112)));
    popup->setOrigin(aip::Point(500, 700));
    EXPECT_EQ(text(popup->origin()), text(aip::Point(500, 700)));
}

// The pop-up opens at the screen point of (5, 5) in the control and 8 below it. If it would run
// past the right edge of the screen it is on, it is moved to that edge less its width and 10: 1440
// - 206 - 10 = 1224 on one screen, and 3360 - 206 - 10 = 3144 when a second screen spans 1440 to
// 3360.
TEST_F(BorderlessPanelTest, OpeningFitsThePopUpIntoTheScreens)
{
    Panel opener("Opener", aip::Size(200, 100), false, false, PanelVectorIDs{0, 0});
    Button control(aip::Point(10, 10), 80, "Open", nullptr);
    opener.addWidget(&control);
    opener.show();
    host::PanelRecord* record = host.panels().panel(opener.platformPanel());
    ASSERT_NE(record, nullptr);
    cocoa::View* view = viewOf(&control);
    auto anchorOf = [&] {
        return record->window->convertRectToScreen(view->convertRectToView(cocoa::NSMakeRect(5, 5, 1, 1), nullptr))
            .origin;
    };
    struct Case
    {
        const char* what;
        std::vector<cocoa::CGRect> screens;
        double windowX;
        double expectedX; // < 0: the anchor's own x
    };
    const Case cases[] = {
        {"one screen, right edge", {cocoa::CGRect{{0, 0}, {1440, 900}}}, 1290, 1440 - 206 - 10},
        {"fits", {cocoa::CGRect{{0, 0}, {1440, 900}}}, 400, -1},
        {"two screens", {cocoa::CGRect{{0, 0}, {1440, 900}}, cocoa::CGRect{{1440, 0}, {1920, 900}}}, 3190,
         3360 - 206 - 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        cocoa::Screen::setScreenFrames(c.screens);
        record->window->setFrameOrigin(cocoa::NSMakePoint(c.windowX, 300));
        const cocoa::NSPoint anchor = anchorOf();
        // popup is null on the first pass and is set by the call.
        BorderlessPanel::__openForControl(popup, &control, source.get(), false, aip::Point(5, 5));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->visible());
        EXPECT_EQ(text(popup->size()), text(aip::Size(206, 106)));
        EXPECT_EQ(popup->origin().x, c.expectedX < 0 ? anchor.x : c.expectedX);
        EXPECT_EQ(popup->origin().y, anchor.y - 8);
        // Opening again while shown closes it.
        BorderlessPanel::__openForControl(popup, &control, source.get(), false, aip::Point(5, 5));
        EXPECT_FALSE(popup->visible());
        user.advance(0.3);
    }
    // The control lives on the stack, so it is taken off the panel before both go out of scope.
    opener.removeWidget(&control);
}

// populateFromPanel copies the source widgets into the pop-up, shifted by 3 on each axis: (10, 10)
// becomes (13, 13) and (10, 50) becomes (13, 53).
TEST_F(BorderlessPanelTest, ClonesForwardEventsAndFollowTheSourceWidgets)
{
    popup = new BorderlessPanel(false, aip::Point(300, 300), aip::Size(206, 106));
    popup->populateFromPanel(source.get());
    Widget* applyClone = popup->cloneOf(apply);
    Widget* nameClone = popup->cloneOf(name);
    ASSERT_TRUE(applyClone && nameClone && popup->cloneOf(done));
    EXPECT_EQ(text(applyClone->frame()), text(aip::Rect(13, 13, 80, 21)));
    EXPECT_EQ(text(nameClone->frame()), text(aip::Rect(13, 53, 150, 20)));
    EXPECT_EQ(nameClone->text(), "first");
    popup->show();

    // A click on the clone runs the source button's callback, and the last clicked widget reads as
    // the source Apply, hence "applied by source".
    ASSERT_TRUE(user.click(viewOf(applyClone)));
    user.advance(0.01);
    EXPECT_EQ(heard.lines, std::vector<std::string>({"applied by source"}));
    // The callback disabled the panel's field: its clone follows at once.
    EXPECT_FALSE(nameClone->enabled());
    EXPECT_TRUE(popup->visible());

    // The second click disables the field again. The field is then re-enabled and the pop-up
    // repopulated, and the clone is looked up anew rather than reused.
    name->setEnabled(true);
    ASSERT_TRUE(user.click(viewOf(applyClone)));
    user.advance(0.01);
    name->setEnabled(true);
    popup->populateFromPanel(source.get());
    nameClone = popup->cloneOf(name);
    ASSERT_TRUE(user.click(viewOf(nameClone)));
    // Clicked into, the field's text is selected: typing replaces it.
    user.type("Hi");
    user.advance(0.01);
    EXPECT_EQ(name->text(), "Hi");
    // The value-changing callback fires on each key, giving "typed H" and then "typed Hi" after
    // the two applies.
    EXPECT_EQ(heard.lines, std::vector<std::string>({"applied by source", "applied by source", "typed H", "typed Hi"}));

    // A dialog's default button ends the pop-up.
    ASSERT_TRUE(user.click(viewOf(popup->cloneOf(done))));
    user.advance(0.01);
    EXPECT_FALSE(popup->visible());
}

// setDismissLater links the pop-up to its parent. A click outside then hides both with the same
// hidden time and clears the link.
TEST_F(BorderlessPanelTest, AClickOutsideHidesThePopUpAndItsParent)
{
    BorderlessPanel* parent = new BorderlessPanel(false, aip::Point(100, 100), aip::Size(206, 106));
    popup = new BorderlessPanel(false, aip::Point(400, 100), aip::Size(206, 106));
    parent->show();
    parent->__skipResignKey = true;
    popup->show();
    popup->setDismissLater(parent);
    // The parent kept its key status once, for the child.
    EXPECT_TRUE(parent->visible());
    EXPECT_FALSE(parent->__skipResignKey);
    user.advance(1.0);
    user.clickOutside();
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(parent->visible());
    EXPECT_GT(popup->timeHidden(), 0);
    EXPECT_EQ(parent->timeHidden(), popup->timeHidden());
    EXPECT_EQ(popup->dismissLater(), nullptr);
    // The parent belongs to the test; the pop-up is deleted by TearDown.
    delete parent;
}

// The first onNextModal list runs inside the dialog's loop. Its first step shows the modal pop-up,
// whose own loop takes the second list and hides it. Only that inner loop ends, so the second step
// still finds the dialog shown, and Return then picks the OK button, numbered 1.
TEST_F(BorderlessPanelTest, HidingAModalPopUpEndsOnlyItsOwnLoop)
{
    ModalDialog dialog("Dialog", aip::Size(200, 80), ModalDialog::ButtonOptions(true, nullptr, true, "OK"),
                       ModalDialog::ButtonOptions());
    popup = new BorderlessPanel(true, aip::Point(300, 300), aip::Size(100, 50));
    bool dialogShownAfter = false;
    user.onNextModal({[&] { popup->show(); },
                      [&] {
                          // The pop-up is hidden already; hiding it again leaves the dialog.
                          popup->hide();
                          dialogShownAfter = dialog.visible();
                      },
                      [&] { user.keyPress(cocoa::UserDriver::Return); }});
    user.onNextModal({[&] { popup->hide(); }});
    dialog.show();
    EXPECT_TRUE(dialogShownAfter);
    EXPECT_EQ(dialog.chosenButton(), 1);
}

// The window is retained so its visibility can still be read after preShutdown deletes the pop-up.
// popup is cleared so TearDown does not delete it again.
TEST_F(BorderlessPanelTest, PreShutdownHidesAndDeletesThePopUps)
{
    popup = new BorderlessPanel(false, aip::Point(300, 300), aip::Size(100, 50));
    popup->populateFromPanel(source.get());
    popup->show();
    k9m33mCocoaBorderlessPanel* window = popup->platformBorderlessPanel();
    window->retain();
    plugin->preShutdown();
    popup = nullptr;
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui()->borderlessPanels.empty());
    window->release();
}

} // namespace
} // namespace pui
} // namespace orv
