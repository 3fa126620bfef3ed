// Custom widgets as a client uses them: the mouse reaches the callbacks as clicks and drags of
// either button, strings are dragged and dropped with the hover point reported, a linked
// panel pops up beside a point, and the draw callback paints with primitives that land on
// whole view units, recorded in the order drawn.
#include "core/controls/CustomWidget.h"
#include "core/controls/Label.h"
#include "core/plugin/Illustrator.h"
#include "core/text/Font.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/CustomWidget.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Font.h"
#include "platform/host/Fonts.h"
#include "support/ControlsFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Fixture for the custom widget tests: a helper that turns a widget's click-drag state into a
// string, and a log that the test::Logged callbacks append to.
class CustomWidgetTest : public test::ControlsTest
{
protected:
    // Builds "down.x,current.x/state/modifiers" from the widget's click-drag locations, the
    // platform object's drag state and the modifier flags. For example, a drag from x 20 to x 40
    // with no modifiers reads "20,40/2/0".
    std::string state(const CustomWidget& widget)
    {
        Point down, current;
        widget.getClickDragLocations(down, current);
        // The drag state is read from the platform object, because the core widget's calls used
        // here give only the locations and the modifiers.
        auto* platform = dynamic_cast<pui::CustomWidget*>(widget._impl());
        return std::to_string(int(down.x)) + "," + std::to_string(int(current.x)) + "/" +
               std::to_string(platform->getClickDragState()) + "/" +
               std::to_string(widget.getClickDragModifiers());
    }
    // Entries arrive as "name:value" in the order the callbacks run; tests clear it between phases
    // so that each check sees only its own events.
    std::vector<std::string> log;
};

TEST_F(CustomWidgetTest, PressesAndDragsOfEitherButtonReachTheCallbacks)
{
    CustomWidget widget(Rect(10, 10, 100, 50));
    ASSERT_TRUE(panel().addWidget(widget));
    // Each Logged records the widget's state at the moment its callback runs, so the log shows
    // what a callback could read.
    test::Logged down(log, "down", [&] { return state(widget); });
    test::Logged drag(log, "drag", [&] { return state(widget); });
    test::Logged up(log, "up", [&] { return state(widget); });
    widget.setMouseDownCallback(down.callback());
    widget.setMouseDragCallback(drag.callback());
    widget.setMouseUpCallback(up.callback());
    cocoa::View* view = widget.platformWidget();

    // A press with shift held: the expected log shows the modifiers as 1 at both press and
    // release.
    ASSERT_TRUE(user.pressAt(view, cocoa::NSMakePoint(20, 20), 0, cocoa::EventModifierFlagShift));
    user.releaseAt(view, cocoa::NSMakePoint(20, 20), 0, cocoa::EventModifierFlagShift);
    // A plain press reports drag state 0 and its release reports 1; both carry the press point as
    // down and current.
    EXPECT_EQ(log, std::vector<std::string>({"down:20,20/0/1", "up:20,20/1/1"}));

    log.clear();
    ASSERT_TRUE(user.dragMouse(view, cocoa::NSMakePoint(20, 20), cocoa::NSMakePoint(40, 20), 1, 1));
    // Once the mouse has moved, the state is 2, and it stays 2 at the release, which keeps the
    // last dragged position 40.
    EXPECT_EQ(log, std::vector<std::string>({"down:20,20/0/0", "drag:20,40/2/0", "up:20,40/2/0"}));

    // A release after a press in another view runs nothing.
    Label elsewhere(Point(150, 10), "Elsewhere", 80.0);
    ASSERT_TRUE(panel().addWidget(elsewhere));
    log.clear();
    ASSERT_TRUE(user.pressAt(elsewhere.platformWidget(), cocoa::NSMakePoint(5, 5)));
    // The release lands on the custom widget, but the press began in the label, so no callback
    // runs.
    user.releaseAt(view, cocoa::NSMakePoint(5, 5));
    EXPECT_TRUE(log.empty());
}

TEST_F(CustomWidgetTest, OnlyARightPressTakesTheFocusWhenClicksDoNot)
{
    CustomWidget widget(Rect(10, 10, 100, 50));
    Label other(Point(150, 10), "Other", 80.0);
    ASSERT_TRUE(panel().addWidget(widget) && panel().addWidget(other));
    // With clicks not focusing, a left click leaves the focus where it was; only the right click
    // below moves it.
    widget.setFocusesOnClick(false);
    ASSERT_TRUE(user.click(widget.platformWidget()));
    EXPECT_FALSE(widget.hasFocus());
    ASSERT_TRUE(user.rightClick(widget.platformWidget()));
    EXPECT_TRUE(widget.hasFocus());
}

TEST_F(CustomWidgetTest, StringsAreDraggedAndDroppedWithTheHoverPoint)
{
    CustomWidget source(Rect(10, 10, 60, 40)), target(Rect(100, 10, 100, 60));
    ASSERT_TRUE(panel().addWidget(source) && panel().addWidget(target));
    source.setDraggable(true);
    target.setDroppable(true);
    test::Logged hover(log, "hover",
                       [&] { return std::to_string(int(target.potentialDropPoint().x)); });
    test::Logged dropped(log, "drop", [&] { return "[" + target.droppedData() + "]"; });
    target.setPotentialDropCallback(hover.callback());
    target.setDropCallback(dropped.callback());

    // Dropping at (12, 8) in the target: the hover callback sees x 12 before the drop callback
    // runs.
    const cocoa::UserDriver::DragResult result = user.dragAndDrop(
        source.platformWidget(), target.platformWidget(), cocoa::NSMakePoint(12, 8));
    EXPECT_EQ(result.carried, "") << "empty drag data: the widget's text, which is always empty";
    EXPECT_EQ(result.performed, cocoa::DragOperationCopy);
    EXPECT_EQ(log, std::vector<std::string>({"hover:12", "drop:[]"}));
    // The dropped data and hover point are cleared once the callbacks return, so they can be read
    // only from inside them.
    EXPECT_EQ(target.droppedData(), "");
    EXPECT_EQ(target.potentialDropPoint().x, 0);

    source.setDragData("payload");
    target.setDraggable(true);
    target.setDragData("mine");
    // Dragging a widget onto itself performs no operation, even with drag data set.
    EXPECT_EQ(user.dragAndDrop(target.platformWidget(), target.platformWidget()).performed,
              cocoa::DragOperationNone);
    // Once drag data is set, it is what the drag carries.
    EXPECT_EQ(user.dragAndDrop(source.platformWidget(), target.platformWidget()).carried,
              "payload");
}

TEST_F(CustomWidgetTest, ALinkedPanelPopsUpBesideThePointAndAnotherPanelReplacesIt)
{
    CustomWidget widget(Rect(10, 10, 100, 50));
    ASSERT_TRUE(panel().addWidget(widget));
    Panel linked("Linked", Size(80, 40), false, false, ImageIDs());
    widget.setLinkedPanel(linked);
    auto* platform = dynamic_cast<pui::CustomWidget*>(widget._impl());
    widget.showLinkedPanel(Point(20, 30));
    pui::BorderlessPanel* popup = platform->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->visible());
    // The pop-up is 6 wider than the 80-unit panel it holds.
    EXPECT_EQ(popup->size().width, 86);
    // Showing again while the pop-up is open hides it.
    widget.showLinkedPanel(Point(20, 30));
    EXPECT_FALSE(popup->visible());
    widget.setLinkedPanel(linked);
    // Linking the same panel again reuses the existing pop-up; a different panel removes it.
    EXPECT_EQ(platform->popup(), popup);
    Panel other("Other", Size(50, 50), false, false, ImageIDs());
    widget.setLinkedPanel(other);
    EXPECT_EQ(platform->popup(), nullptr);
    widget.removeLinkedPanel();
    EXPECT_FALSE(widget.linkedPanel());
}

// A client that draws with every primitive.
struct Painter
{
    CustomWidget* widget = nullptr;
    // Counts draw passes, so the test can check that the redraw asked for below does not start a
    // second one.
    int runs = 0;
    // Records whether a platform drawing context exists during the callback.
    bool sawContext = false;
    cocoa::RGBA startColour;
    void draw()
    {
        ++runs;
        sawContext = widget->platformDC() != nullptr;
        widget->redraw();
        widget->setDrawColor(Color(1, 0, 0, 1));
        widget->drawLine(Point(1, 1), Point(20, 1));
        widget->drawRect(Rect(2, 2, 10, 10), false);
        widget->drawRect(Rect(2, 2, 10, 10), true);
        // The radius of 50 exceeds half the 10-unit height and is limited to 5, giving a stadium.
        widget->drawRoundedRect(Rect(0, 0, 40, 10), 50, true);
        widget->drawEllipse(Rect(0, 0, 8, 8), false);
        // An empty polygon records no operation.
        widget->drawPolygon({}, true);
        widget->drawPolygon({Point(1, 1), Point(9, 1), Point(5, 8)}, true);
        // Of these three images, only the call with scale 1.995 records an operation, and it is
        // drawn as scale 2; the call with scale 1.5 and the call with id 0 record nothing.
        widget->drawImage(Point(3, 3), 200, 1.5);
        widget->drawImage(Point(3, 3), 0, 1);
        widget->drawImage(Point(3, 3), 200, 1.995);
    }
};

TEST_F(CustomWidgetTest, ThePrimitivesAreRecordedInOrderOnWholeViewUnits)
{
    CustomWidget widget(Rect(10, 10, 100, 50));
    ASSERT_TRUE(panel().addWidget(widget));
    Painter painter;
    painter.widget = &widget;
    widget.setDrawCallback(__Callback<Painter>(&painter, &Painter::draw));
    // Runs one draw pass of the view and returns the operations it recorded, in order.
    const std::vector<cocoa::DrawOp> ops = drawingOf(widget.platformWidget());
    EXPECT_EQ(painter.runs, 1) << "a redraw asked for inside the pass does not run it again";
    EXPECT_TRUE(painter.sawContext);
    // The context exists only during the pass.
    EXPECT_EQ(widget.platformDC(), nullptr);

    std::vector<cocoa::DrawOp::Kind> kinds;
    for (const cocoa::DrawOp& op : ops)
        kinds.push_back(op.kind);
    using K = cocoa::DrawOp;
    // The background, then line, frame, fill, rounded rectangle (fill, stroke), ellipse
    // (stroke), triangle (fill, stroke) and the one image of scale 2.
    EXPECT_EQ(kinds, std::vector<K::Kind>({K::FillRect, K::StrokePath, K::FrameRect, K::FillRect,
                                           K::FillPath, K::StrokePath, K::StrokePath, K::FillPath,
                                           K::StrokePath, K::DrawImage}));
    // The size is checked before indexing, so a short list fails here rather than reading out of
    // range.
    ASSERT_EQ(ops.size(), 10u);
    EXPECT_EQ(ops[0].rect.size.width, 100) << "cleared with the theme's background";
    EXPECT_EQ(ops[1].color.red, 1);
    // The radius of 50 was limited to half the shorter side: a stadium 10 high.
    EXPECT_EQ(ops[4].rect.size.height, 10);
    // An image made for scale 2 draws at half its pixel size.
    EXPECT_EQ(ops[9].rect.size.width * 2, ops[9].image->width());

    // Without clearing nothing comes before the callback.
    widget.setClearsOnRedraw(false);
    // With clearing on, the first operation was the background fill; with it off, the callback's
    // own first operation comes first.
    EXPECT_NE(drawingOf(widget.platformWidget()).front().kind, cocoa::DrawOp::FillRect);
}

TEST_F(CustomWidgetTest, PointsRoundToWholeUnitsAtAFractionalScale)
{
    // At scale 1.5 an origin of 1 becomes 1.5 view units, recorded as 2 whole units.
    setInterfaceScale(1.5);
    CustomWidget widget(Rect(10, 10, 100, 50));
    ASSERT_TRUE(panel().addWidget(widget));
    struct Dot
    {
        CustomWidget* widget;
        void draw() { widget->drawRect(Rect(1, 1, 1, 1), true); }
    } dot{&widget};
    widget.setDrawCallback(__Callback<Dot>(&dot, &Dot::draw));
    // Clearing is off, so the single operation is the dot itself.
    widget.setClearsOnRedraw(false);
    const std::vector<cocoa::DrawOp> ops = drawingOf(widget.platformWidget());
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].rect.origin.x, 2);
    EXPECT_EQ(ops[0].rect.origin.y, 2);
}

TEST_F(CustomWidgetTest, TextIsDrawnInTheFontsFaceOrNotAtAll)
{
    setInterfaceScale(2);
    // The font is installed in the host, then dropped from the platform's list of installed names,
    // so the core still returns a Font for it that the platform cannot draw with.
    host.fonts().install("Ghost-Regular", "Ghost", "Regular");
    std::vector<std::string> faces = cocoa::Font::installedFontNames();
    faces.erase(std::remove(faces.begin(), faces.end(), "Ghost-Regular"), faces.end());
    cocoa::Font::setInstalledFontNames(faces);
    std::unique_ptr<Font> sans = Illustrator::instance()->fontWithName("HostSans-Regular");
    std::unique_ptr<Font> ghost = Illustrator::instance()->fontWithName("Ghost-Regular");
    ASSERT_TRUE(sans && ghost);

    CustomWidget widget(Rect(10, 10, 100, 50));
    ASSERT_TRUE(panel().addWidget(widget));
    struct Writer
    {
        CustomWidget* widget;
        Font* sans;
        Font* ghost;
        void draw()
        {
            widget->setDrawColor(Color(0, 0, 1, 1));
            // The negative size is used by its magnitude: 9 × scale 2 gives 18, and x 2 becomes 4.
            widget->drawText(Point(2, 3), "Hi", *sans, -9);
            // An empty string records nothing, and so does the face the platform lacks, leaving
            // one text operation.
            widget->drawText(Point(2, 3), "", *sans, 9);
            widget->drawText(Point(2, 3), "Gone", *ghost, 9);
        }
    } writer{&widget, sans.get(), ghost.get()};
    widget.setDrawCallback(__Callback<Writer>(&writer, &Writer::draw));
    widget.setClearsOnRedraw(false);
    const std::vector<cocoa::DrawOp> texts = ofKind(drawingOf(widget.platformWidget()), cocoa::DrawOp::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Hi");
    EXPECT_EQ(texts[0].fontName, "HostSans-Regular");
    EXPECT_EQ(texts[0].fontSize, 18) << "|size| times the scale";
    EXPECT_EQ(texts[0].rect.origin.x, 4);
    EXPECT_EQ(texts[0].color.blue, 1);
}

} // namespace
} // namespace core
} // namespace orv
