// The pop-up mirrors of the controls: a clone forwards what a person does to the widget it
// mirrors (whose own callback then runs as for a click in the panel) and shows afterwards what
// that callback left; radio clones keep one choice among themselves; a custom widget's clone
// shows its source's picture and hands it its mouse state, on early and late hosts alike.
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Checkbox.h"
#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/ColorWell.h"
#include "orv_pui/Sources/CustomWidget.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/RadioButton.h"
#include "orv_pui/Sources/RadioButtonGroup.h"
#include "orv_pui/Sources/Slider.h"
#include "orv_pui/Sources/Stepper.h"
#include "orv_pui/Sources/TextView.h"
#include "orv_pui/Sources/WebView.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Paint.h"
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

// Target of every callback in these tests: each handler adds one line to lines. Each test sets the
// widget pointers before the handler that reads them can run, and the fixture or the test deletes
// those widgets, not Events.
struct Events
{
    std::vector<std::string> lines;
    Checkbox* box = nullptr;
    Slider* slider = nullptr;
    TextView* notes = nullptr;
    CustomWidget* canvas = nullptr;
    ColorWell* well = nullptr;
    // The line carries the state as a number and whether ClickWidget::lastClickedWidget() is the
    // source box itself, so a click made on the clone is expected to read "checked 1 by source".
    void checked()
    {
        lines.push_back("checked " + std::to_string(box->state()) +
                        (ClickWidget::lastClickedWidget() == box ? " by source" : " by other"));
        // What the callback leaves shows in the clone afterwards.
        box->setText("Checked");
    }
    void chosen() { lines.push_back("chosen"); }
    // Components come back in 0..1 and are scaled by 255 and truncated, so pure red reads "picked
    // 255,0,0".
    void picked()
    {
        double r, g, b;
        well->currentColor().toAIThreeColor(r, g, b);
        lines.push_back("picked " + std::to_string(int(r * 255)) + "," +
                        std::to_string(int(g * 255)) + "," + std::to_string(int(b * 255)));
    }
    // The value is scaled by 100 and truncated, so a slider at 0.5 gives "slid 50".
    void slid() { lines.push_back("slid " + std::to_string(int(slider->value() * 100))); }
    void stepped() { lines.push_back("up"); }
    // Records the whole text and the last typed character, so typing "Hi" gives "typed H|H" and
    // then "typed Hi|i".
    void typed() { lines.push_back("typed " + notes->text() + "|" + notes->lastCharTyped()); }
    // Reports only the press point, in whole units; a press on the custom widget's clone at (7,9)
    // is expected to arrive here as 7,9.
    void pressed()
    {
        aip::Point down, current;
        aip::Rect frame;
        canvas->getDragInfo(down, current, frame);
        lines.push_back("pressed at " + std::to_string(int(down.x)) + "," +
                        std::to_string(int(down.y)));
    }
    // Fills a red 40 by 20 rectangle at the canvas's origin; the clone test looks for this red at
    // pixel (5,5) of the copied picture.
    void drawn()
    {
        canvas->setDrawColor(aip::Color(1, 0, 0, 1));
        canvas->drawRect(aip::Rect(0, 0, 40, 20), true);
    }
};

template <class T> utils::Callback* on(Events& events, void (Events::*member)())
{
    return new utils::__Callback<Events>(&events, member);
}

class PopupMirrorControlsTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        source.reset(new Panel("Source", aip::Size(300, 200), false, false, PanelVectorIDs{0, 0}));
    }
    // The pop-up whose clones mirror the widgets is deleted first, then the widgets, then the
    // panel they were added to; deleting a null pop-up does nothing.
    void TearDown() override
    {
        delete popup;
        for (Widget* widget : widgets)
            delete widget;
        source.reset();
        test::UiTest::TearDown();
    }
    // Keeps the widget for deletion in TearDown and places it in the source panel; returning it as
    // T lets the test keep the concrete type.
    template <class T> T* add(T* widget)
    {
        widgets.push_back(widget);
        source->addWidget(widget);
        return widget;
    }
    void open()
    {
        // The pop-up is 6 larger each way than the 300 by 200 source; a checkbox at source x 10 is
        // expected to show at 13, half that margin further in.
        popup = new BorderlessPanel(false, aip::Point(300, 300), aip::Size(306, 206));
        // Clones are taken from the widgets the source holds at this call, so each test adds its
        // widgets first.
        popup->populateFromPanel(source.get());
        popup->show();
    }

    std::unique_ptr<Panel> source;
    std::vector<Widget*> widgets;
    BorderlessPanel* popup = nullptr;
    Events events;
};

TEST_F(PopupMirrorControlsTest, ClonesForwardToTheirSourcesAndShowWhatTheCallbacksLeft)
{
    events.box = add(new Checkbox(aip::Point(10, 10), 100, "Check", Checkbox::OffState));
    events.box->setClickCallback(on<Events>(events, &Events::checked));
    events.slider = add(new Slider(aip::Point(10, 40), 100, 0));
    events.slider->setValueChangingCallback(on<Events>(events, &Events::slid));
    Stepper* stepper = add(new Stepper(aip::Point(150, 10)));
    stepper->setUpClickCallback(on<Events>(events, &Events::stepped));
    events.notes = add(new TextView(aip::Rect(10, 80, 200, 60), "", true));
    events.notes->setValueChangingCallback(on<Events>(events, &Events::typed));
    open();

    Widget* boxClone = popup->cloneOf(events.box);
    ASSERT_NE(boxClone, nullptr);
    EXPECT_EQ(boxClone->frame().origin.x, 13);
    ASSERT_TRUE(user.click(boxClone->platformWidget()));
    // Advancing the clock lets the forwarded click and the source callback finish before the
    // source state and the clone's text are read.
    user.advance(0.01);
    EXPECT_EQ(events.box->state(), Checkbox::OnState);
    EXPECT_EQ(boxClone->text(), "Checked");

    Widget* sliderClone = popup->cloneOf(events.slider);
    // Half way along the slider's 100-point width, the point (50,11) is expected to set the source
    // to 0.5.
    ASSERT_TRUE(user.pressAt(sliderClone->platformWidget(), cocoa::NSMakePoint(50, 11)));
    user.releaseAt(sliderClone->platformWidget(), cocoa::NSMakePoint(50, 11));
    EXPECT_EQ(events.slider->value(), 0.5);

    // A press at (6,3) on the stepper clone is expected to hit the up arrow and add "up".
    ASSERT_TRUE(user.pressAt(popup->cloneOf(stepper)->platformWidget(), cocoa::NSMakePoint(6, 3)));
    user.releaseAt(popup->cloneOf(stepper)->platformWidget(), cocoa::NSMakePoint(6, 3));

    auto* notesClone = dynamic_cast<TextView*>(popup->cloneOf(events.notes));
    ASSERT_NE(notesClone, nullptr);
    // Clicking the clone's document view gives it focus; each typed key is forwarded, and the
    // source's text follows.
    ASSERT_TRUE(user.click(notesClone->documentView()));
    user.type("Hi");
    EXPECT_EQ(events.notes->text(), "Hi");
    EXPECT_EQ(events.lines, std::vector<std::string>({"checked 1 by source", "slid 50", "up",
                                                      "typed H|H", "typed Hi|i"}));
}

TEST_F(PopupMirrorControlsTest, RadioClonesKeepOneChoiceAndForwardIt)
{
    RadioButton* a = add(new RadioButton(aip::Point(10, 10), 80, "A", RadioButton::OnState));
    RadioButton* b = add(new RadioButton(aip::Point(10, 40), 80, "B", RadioButton::OffState));
    RadioButtonGroup group;
    group.add(a);
    group.add(b);
    b->setClickCallback(on<Events>(events, &Events::chosen));
    open();
    auto* aClone = dynamic_cast<RadioButton*>(popup->cloneOf(a));
    auto* bClone = dynamic_cast<RadioButton*>(popup->cloneOf(b));
    ASSERT_TRUE(aClone != nullptr && bClone != nullptr);
    ASSERT_NE(aClone->group(), nullptr);
    EXPECT_EQ(aClone->group(), bClone->group());
    EXPECT_NE(aClone->group(), &group);

    // The click on B's clone reaches B, whose group turns A off; A's clone then shows Off too, and
    // only B's callback runs.
    ASSERT_TRUE(user.click(bClone->platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(b->state(), RadioButton::OnState);
    EXPECT_EQ(a->state(), RadioButton::OffState);
    EXPECT_EQ(aClone->state(), RadioButton::OffState);
    EXPECT_EQ(events.lines, std::vector<std::string>({"chosen"}));

    // Emptied, the pop-up leaves the panel's group as it was.
    popup->populateFromPanel(nullptr);
    // After emptying, no clone is found, and the panel's group again holds both buttons, with A
    // pointing back to it.
    EXPECT_EQ(popup->cloneOf(a), nullptr);
    EXPECT_EQ(group.buttons()->size(), 2u);
    EXPECT_EQ(a->group(), &group);
}

TEST_F(PopupMirrorControlsTest, ACustomWidgetCloneShowsItsSourceAndHandsOnItsPresses)
{
    // Each round runs on host version 25.3.0, first with build 1 and then with build 200.
    for (int build : {1, 200})
    {
        host.application().setVersion(25, 3, 0);
        host.application().buildVersion = build;
        std::unique_ptr<CustomWidget> canvas(new CustomWidget(aip::Rect(10, 10, 60, 40)));
        events.canvas = canvas.get();
        source->addWidget(events.canvas);
        events.canvas->setDrawCallback(on<Events>(events, &Events::drawn));
        events.canvas->setMouseDownCallback(on<Events>(events, &Events::pressed));
        open();
        auto* clone = dynamic_cast<CustomWidget*>(popup->cloneOf(events.canvas));
        ASSERT_NE(clone, nullptr) << build;
        cocoa::Window* window = clone->platformWidget()->window();
        ASSERT_NE(window, nullptr);
        // The source's red rectangle is in the clone's picture.
        const cocoa::DrawingRecord& record =
            build >= 200 ? window->display() : window->lastDisplay();
        bool copied = false;
        // Looks among the custom control's draw ops for a 60-wide image, the canvas's width, whose
        // pixel (5,5) is the red that drawn() fills.
        for (const cocoa::DrawOp* op : record.drawnBy("k9m33mCocoaCustomControl"))
            copied = copied || (op->kind == cocoa::DrawOp::DrawImage && op->image &&
                                op->image->width() == 60 && op->image->pixel(5, 5).red == 255 &&
                                op->image->pixel(5, 5).green == 0);
        EXPECT_TRUE(copied) << build;

        events.lines.clear();
        ASSERT_TRUE(user.pressAt(clone->platformWidget(), cocoa::NSMakePoint(7, 9)));
        user.releaseAt(clone->platformWidget(), cocoa::NSMakePoint(7, 9));
        EXPECT_EQ(events.lines, std::vector<std::string>({"pressed at 7,9"})) << build;
        // The source's view is back in its panel.
        EXPECT_EQ(events.canvas->platformWidget()->superview(),
                  static_cast<cocoa::View*>(source->window()->platformWindow()));
        // Nulling the pointer keeps TearDown from deleting the pop-up again; the canvas leaves the
        // panel before its unique_ptr deletes it at the end of the round.
        delete popup;
        popup = nullptr;
        source->removeWidget(events.canvas);
    }
}

TEST_F(PopupMirrorControlsTest, LabelsOfPanelsOpenTheirOwnPopUpsAndWebClonesFollowTheirSources)
{
    Panel nested("Nested", aip::Size(60, 30), false, false, PanelVectorIDs{0, 0});
    Label* more = add(new Label(aip::Point(10, 10), 60, "More"));
    more->setLinkedPanel(&nested);
    more->setClickCallback(on<Events>(events, &Events::chosen));
    WebView* web = add(new WebView(aip::Rect(10, 50, 100, 60)));
    web->loadURL("https://example.com/notes");
    // Time passes before open(), so the clone is made after the source has its URL and is expected
    // to report the same one.
    user.advance(0.01);
    open();
    auto* moreClone = dynamic_cast<Label*>(popup->cloneOf(more));
    auto* webClone = dynamic_cast<WebView*>(popup->cloneOf(web));
    ASSERT_TRUE(moreClone != nullptr && webClone != nullptr);
    EXPECT_EQ(webClone->currentURL(), "https://example.com/notes");
    EXPECT_EQ(moreClone->linkedPanel(), &nested);

    // A label linked to a panel opens that panel in a pop-up of its own instead of forwarding the
    // click, and the parent pop-up stays visible.
    ASSERT_TRUE(user.click(moreClone->platformWidget()));
    EXPECT_TRUE(events.lines.empty()) << "the click is not forwarded";
    ASSERT_NE(moreClone->popup(), nullptr);
    EXPECT_TRUE(moreClone->popup()->visible());
    EXPECT_TRUE(popup->visible()) << "the parent stays open";
}

TEST_F(PopupMirrorControlsTest, AColourWellCloneHandsThePickedColourToItsSource)
{
    events.well = add(new ColorWell(aip::Rect(10, 10, 40, 20), aip::ArtColor::FromRGB(0, 0, 1)));
    events.well->setValueChangedCallback(on<Events>(events, &Events::picked));
    open();
    auto* clone = dynamic_cast<ColorWell*>(popup->cloneOf(events.well));
    ASSERT_NE(clone, nullptr);
    bool visibleAfterClickOutside = false;
    // The script stands in for the colour picker: it checks the colour it is shown, clicks outside
    // the pop-up, notes whether the pop-up is still visible and returns pure red as the pick.
    host.paint().colorPickerScript = [&](const AIColor& shown)
    {
        EXPECT_EQ(shown.c.rgb.blue, 1) << "the clone shows its source's colour";
        // The pop-up loses key status to the picker, yet stays open.
        user.clickOutside();
        visibleAfterClickOutside = popup->visible();
        AIColor red = {};
        red.kind = kThreeColor;
        red.c.rgb = {1, 0, 0};
        return std::optional<AIColor>(red);
    };
    // One click opens exactly one picker, and the source's callback then reports the red it was
    // handed.
    ASSERT_TRUE(user.click(clone->platformWidget()));
    EXPECT_TRUE(visibleAfterClickOutside);
    EXPECT_EQ(events.lines, std::vector<std::string>({"picked 255,0,0"}));
    EXPECT_EQ(host.paint().colorPickers.size(), 1u);
}

} // namespace
} // namespace pui
} // namespace orv
