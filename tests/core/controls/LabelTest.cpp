// Labels as a person meets them: a label linked to a field focuses it, one linked to a panel
// reads as a link and opens the panel's widgets below itself, hover help comes after a second
// of rest, and strings are dragged from and dropped on labels. Also the shapes behind a label's
// text, which follow its window, and image ids a text label never takes.
#include "core/controls/Label.h"
#include "core/controls/TextField.h"
#include "core/controls/TextView.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Label.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/TextField.h"
#include "support/ControlsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

class LabelTest : public test::ControlsTest
{
protected:
    pui::Label* platform(const Label& label) { return dynamic_cast<pui::Label*>(label._impl()); }
    std::vector<std::string> log;
};

TEST_F(LabelTest, ALinkedFieldTakesTheFocusAfterTheClickCallback)
{
    TextField field(Point(100, 10), "Name", 120);
    Label label(Point(10, 10), "Name:", 80.0);
    ASSERT_TRUE(panel().addWidget(field) && panel().addWidget(label));
    test::Logged clicked(log, "click", [&] { return field.hasFocus() ? "focused" : "not yet"; });
    label.setClickCallback(clicked.callback());
    label.setTextField(field);
    ASSERT_TRUE(label.textField());
    EXPECT_TRUE(*label.textField() == field);
    ASSERT_TRUE(field.label());
    EXPECT_TRUE(*field.label() == label);

    ASSERT_TRUE(user.click(label.platformWidget()));
    EXPECT_EQ(log, std::vector<std::string>({"click:not yet"}));
    EXPECT_TRUE(field.hasFocus());

    // Linking the field to another label moves the link; a text view takes its place here.
    Label other(Point(10, 40), "Other", 80.0);
    other.setTextField(field);
    EXPECT_FALSE(label.textField());
    ASSERT_TRUE(field.label());
    EXPECT_TRUE(*field.label() == other);
    TextView notes(Rect(10, 80, 200, 60), "", true);
    label.setTextView(notes);
    ASSERT_TRUE(notes.label());
    EXPECT_TRUE(*notes.label() == label);
    label.removeTextField();
    EXPECT_FALSE(notes.label());
    // A field that goes leaves its label without a link.
    {
        TextField passing(Point(0, 0), "", 50);
        label.setTextField(passing);
    }
    EXPECT_FALSE(label.textField());
    EXPECT_TRUE(Label().textField() == nullptr);
}

TEST_F(LabelTest, APanelLinkOpensAndClosesItsPopUpAndGoesWithTheLink)
{
    Panel linked("Details", Size(120, 60), false, false, ImageIDs());
    Label more(Point(10, 10), "More", 60.0);
    ASSERT_TRUE(panel().addWidget(more));
    more.setLinkedPanel(linked);
    ASSERT_TRUE(more.linkedPanel());
    EXPECT_TRUE(*more.linkedPanel() == linked);
    auto* view = dynamic_cast<cocoa::TextField*>(more.platformWidget());
    drawingOf(view);
    EXPECT_TRUE(view->underlined());

    ASSERT_TRUE(user.click(view));
    pui::BorderlessPanel* popup = platform(more)->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->size().width, 126);
    EXPECT_EQ(popup->size().height, 66);
    // A second click closes it: the press takes the key status from the pop-up, which hides.
    ASSERT_TRUE(user.click(view));
    EXPECT_FALSE(popup->visible());

    // The same panel again keeps the pop-up; removing any link deletes it.
    more.setLinkedPanel(linked);
    EXPECT_EQ(platform(more)->popup(), popup);
    more.removeTextField();
    EXPECT_EQ(platform(more)->popup(), nullptr);
    EXPECT_FALSE(more.linkedPanel());
    drawingOf(view);
    EXPECT_FALSE(view->underlined());
}

TEST_F(LabelTest, HoverHelpComesAfterASecondOfRestAndGoesWithTheMouse)
{
    Label label(Point(10, 10), "Hover", 80.0);
    Label silent(Point(10, 40), "Silent", 80.0);
    ASSERT_TRUE(panel().addWidget(label) && panel().addWidget(silent));
    label.setTooltip("Explains");
    EXPECT_EQ(label.tooltip(), "Explains");
    EXPECT_EQ(label.platformWidget()->toolTip(), "") << "no system tool tip";
    cocoa::HelpManager* tags = cocoa::HelpManager::sharedHelpManager();
    const long before = tags->tagsShown();

    ASSERT_TRUE(user.hover(silent.platformWidget()));
    user.advance(1.5);
    EXPECT_EQ(tags->tagsShown(), before);
    ASSERT_TRUE(user.hover(label.platformWidget()));
    user.advance(0.9);
    EXPECT_EQ(tags->tagsShown(), before);
    user.advance(0.2);
    ASSERT_EQ(tags->tagsShown(), before + 1);
    EXPECT_EQ(tags->tagText(), "Explains");
    user.leave();
    user.advance(0.01);
    EXPECT_FALSE(tags->tagShown());
}

TEST_F(LabelTest, StringsAreDraggedFromAndDroppedOnLabels)
{
    Label source(Point(10, 10), "Layer 1", 80.0);
    Label target(Point(10, 50), "Drop here", 120.0);
    Label image(Rect(200, 10, 32, 32), ImageWithRolloverIDs(200, 0, 200, 0));
    ASSERT_TRUE(panel().addWidget(source) && panel().addWidget(target) && panel().addWidget(image));
    source.setDraggable(true);
    image.setDraggable(true);
    target.setDroppable(true);
    test::Logged dropped(log, "drop",
                         [&]
                         {
                             return target.droppedData() + "@" +
                                    std::to_string(int(target.droppedPoint().x)) + "," +
                                    std::to_string(int(target.droppedPoint().y));
                         });
    target.setDropCallback(dropped.callback());

    cocoa::UserDriver::DragResult result = user.dragAndDrop(
        source.platformWidget(), target.platformWidget(), cocoa::NSMakePoint(30, 10));
    EXPECT_EQ(result.carried, "Layer 1");
    EXPECT_EQ(result.performed, cocoa::DragOperationCopy);
    EXPECT_EQ(log, std::vector<std::string>({"drop:Layer 1@30,10"}));
    EXPECT_EQ(target.droppedData(), "");
    EXPECT_EQ(target.droppedPoint().x, 0);

    // The drag data goes instead of the text; an image label carries an empty string.
    source.setDragData("layer-uid-7");
    EXPECT_EQ(user.dragAndDrop(source.platformWidget(), target.platformWidget()).carried,
              "layer-uid-7");
    EXPECT_EQ(user.dragAndDrop(image.platformWidget(), target.platformWidget()).carried, "");
    // Onto itself, out of the application, or not droppable: nothing.
    target.setDraggable(true);
    EXPECT_EQ(user.dragAndDrop(target.platformWidget(), target.platformWidget()).performed,
              cocoa::DragOperationNone);
    EXPECT_EQ(user.dragOutside(source.platformWidget()).operation, cocoa::DragOperationNone);
    // A string from another application is welcome.
    log.clear();
    EXPECT_EQ(user.dropFromOutside(target.platformWidget(), {"From afar"}, cocoa::NSMakePoint(5, 5))
                  .performed,
              cocoa::DragOperationCopy);
    EXPECT_EQ(log, std::vector<std::string>({"drop:From afar@5,5"}));
    target.setDroppable(false);
    EXPECT_TRUE(target.platformWidget()->registeredDraggedTypes().empty());
    EXPECT_EQ(
        user.dropFromOutside(target.platformWidget(), {"x"}, cocoa::NSMakePoint(5, 5)).performed,
        cocoa::DragOperationNone);
    // A disabled label takes the drop and does nothing with it.
    target.setDroppable(true);
    target.setEnabled(false);
    log.clear();
    EXPECT_EQ(
        user.dropFromOutside(target.platformWidget(), {"x"}, cocoa::NSMakePoint(5, 5)).performed,
        cocoa::DragOperationCopy);
    EXPECT_TRUE(log.empty());
}

TEST_F(LabelTest, DropPointsAreInInterfacePoints)
{
    setInterfaceScale(2);
    Label target(Point(10, 50), "Drop here", 120.0);
    ASSERT_TRUE(panel().addWidget(target));
    target.setDroppable(true);
    test::Logged dropped(log, "drop", [&] { return std::to_string(int(target.droppedPoint().x)); });
    target.setDropCallback(dropped.callback());
    user.dropFromOutside(target.platformWidget(), {"x"}, cocoa::NSMakePoint(40, 8));
    EXPECT_EQ(log, std::vector<std::string>({"drop:20"}));
}

TEST_F(LabelTest, ShapesFollowTheWindowAndTextColoursHoldWhenDisabled)
{
    Label label(Point(10, 10), "Shape", 80.0);
    ASSERT_TRUE(panel().addWidget(label));
    label.setFrameShape(Label::FrameShape(15));
    EXPECT_EQ(label.frameShape(), Label::NoFrameShape);
    label.setFrameShape(Label::CapsuleFrameShape);
    const std::vector<cocoa::DrawOp> fills =
        ofKind(drawingOf(label.platformWidget()), cocoa::DrawOp::FillPath);
    ASSERT_EQ(fills.size(), 1u);
    // In a panel the shape is 5 shorter than the label's 18.
    EXPECT_EQ(fills[0].rect.size.height, 13);

    Color light, dark;
    EXPECT_FALSE(label.textColors(light, dark));
    label.setTextColors(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    ASSERT_TRUE(label.textColors(light, dark));
    EXPECT_EQ(light.r, 1);
    label.setEnabled(false);
    const std::vector<cocoa::DrawOp> texts =
        ofKind(drawingOf(label.platformWidget()), cocoa::DrawOp::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color.red, 1) << "own colours hold when disabled";
}

TEST_F(LabelTest, ATextLabelTakesOnlyTheRolloverFlagOfImageIds)
{
    Label label(Point(10, 10), "Text", 80.0);
    label.setImageIDs(ImageWithRolloverIDs(200, 0, 200, 0));
    EXPECT_EQ(label.imageIDs()->ids[0], 0);
    EXPECT_FALSE(label.backgroundRollover());
    label.setBackgroundRollover(true);
    EXPECT_TRUE(label.backgroundRollover());
    EXPECT_EQ(label.text(), "Text");
    EXPECT_EQ(label.alignment(), Label::LeftAlignment);

    Label image(Rect(10, 10, 32, 32), ImageWithRolloverIDs(200, 0, 200, 0));
    image.setText("ignored");
    EXPECT_EQ(image.text(), "");
    EXPECT_EQ(image.alignment(), Label::Alignment(0));
    image.setImageIDs(ImageWithRolloverIDs(201, 0, 201, 0));
    EXPECT_EQ(image.imageIDs()->ids[0], 201);
    EXPECT_EQ(Label::idealWidth("", 16, WindowTypePanel),
              Label(Point(0, 0), "", WindowTypePanel).frame().size.width);
}

} // namespace
} // namespace core
} // namespace orv
