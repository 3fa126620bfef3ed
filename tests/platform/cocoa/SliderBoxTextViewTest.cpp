// More controls of the stand-in as a person uses them: a slider follows the mouse and reports
// each move, a box draws its title, a text view in a scroll view takes typing, the Edit
// menu's keys and Return, asks its delegate before each change and hears the end of editing;
// a check box lays out its mark and title; fills composite with their operations.
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Box.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/Slider.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

// Collects slider values and delegate callbacks as strings in order, so each test compares the
// whole sequence.
class Notes : public Object, public TextViewDelegate
{
public:
    // Reads the sender's value as a Slider, so it serves only as a slider's action.
    void action(Object* sender) { values.push_back(dynamic_cast<Slider*>(sender)->doubleValue()); }
    void textDidChange(TextView* view) override { lines.push_back("change " + view->string()); }
    void textDidEndEditing(TextView* view) override { lines.push_back("end " + view->string()); }
    bool textViewShouldChangeTextInRange(TextView*, NSRange range,
                                         const std::string& replacement) override
    {
        lines.push_back("should " + std::to_string(range.location) + " " + replacement);
        // Vetoes only the replacement "!": it is asked about but makes no change and so no
        // "change" line.
        return replacement != "!";
    }
    std::vector<double> values;
    std::vector<std::string> lines;
};

class CocoaMoreControls : public ::testing::Test
{
protected:
    // Each test starts with an empty main loop under virtual time and a titled 300 by 200 key
    // window.
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->makeKeyAndOrderFront(nullptr);
    }
    void TearDown() override
    {
        // Releases the references that add kept, then the window.
        for (View* view : views)
            view->release();
        window->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }
    // Places the view in the content view and keeps the caller's reference from new in views, to
    // be released in TearDown.
    template <class T> T* add(T* view)
    {
        window->contentView()->addSubview(view);
        views.push_back(view);
        return view;
    }

    UserDriver user;
    Window* window = nullptr;
    std::vector<View*> views;
    Notes notes;
};

TEST_F(CocoaMoreControls, ASliderFollowsTheMouseAndReportsEachMove)
{
    Slider* slider = add(new Slider(NSMakeRect(10, 10, 200, 22)));
    slider->setTarget(&notes);
    slider->setAction(selector(&Notes::action));
    // 7 is expected to be held to 1, the top of the slider's range.
    slider->setDoubleValue(7);
    EXPECT_EQ(slider->doubleValue(), 1);
    // Press and two steps at x 50, 100 and 150 on a 200-wide track give 0.25, 0.5 and 0.75.
    ASSERT_TRUE(user.dragMouse(slider, NSMakePoint(50, 11), NSMakePoint(150, 11), 2));
    EXPECT_EQ(notes.values, std::vector<double>({0.25, 0.5, 0.75}));
    EXPECT_FALSE(slider->isTracking());
    slider->setEnabled(false);
    // A disabled slider ignores the drag and sends no action.
    ASSERT_TRUE(user.dragMouse(slider, NSMakePoint(10, 11), NSMakePoint(20, 11), 1));
    EXPECT_EQ(notes.values.size(), 3u);
}

TEST_F(CocoaMoreControls, ABoxDrawsItsTitleAtTheTopLeft)
{
    Box* box = add(new Box(NSMakeRect(10, 10, 200, 100)));
    box->setTitle("Options");
    const DrawingRecord& record = window->display();
    const std::vector<std::string> texts = record.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Options");
    // In device space (y down) the title sits at the box's top edge, 8 points in.
    const std::vector<const DrawOp*> drawn = record.ofKind(DrawOp::DrawText);
    // deviceTransform maps the box's bounds into window device space.
    const NSRect device = box->deviceTransform().apply(box->bounds());
    EXPECT_EQ(drawn[0]->rect.origin.x, device.origin.x + 8);
    EXPECT_EQ(drawn[0]->rect.origin.y, device.origin.y);
}

TEST_F(CocoaMoreControls, ATextViewTakesTypingEditKeysAndReturnAndEndsItsEditing)
{
    ScrollView* scroll = add(new ScrollView(NSMakeRect(10, 10, 200, 100)));
    scroll->setBorderType(1);
    TextView* text = new TextView(NSMakeRect(0, 0, 185, 100));
    text->setTextDelegate(&notes);
    scroll->setDocumentView(text);
    // The scroll view is expected to keep the text view after the test's own reference goes.
    text->release();
    Pasteboard::generalPasteboard()->clearContents();
    Pasteboard::generalPasteboard()->writeObjects({String::stringWithUTF8String("pasted")});

    ASSERT_TRUE(user.click(text));
    EXPECT_EQ(window->firstResponder(), text);
    // Each keystroke is asked about first. "!" is refused, Return inserts "\n" at 2, and Command-A
    // then Command-V replace all from 0 with "pasted".
    user.type("ab!");
    user.keyPress(UserDriver::Return);
    user.pressKey("a", EventModifierFlagCommand);
    user.pressKey("v", EventModifierFlagCommand);
    EXPECT_EQ(text->string(), "pasted");
    EXPECT_EQ(notes.lines, std::vector<std::string>(
                               {"should 0 a", "change a", "should 1 b", "change ab", "should 2 !",
                                "should 2 \n", "change ab\n", "should 0 pasted", "change pasted"}));
    notes.lines.clear();
    // Giving up first responder ends editing and tells the delegate.
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(notes.lines, std::vector<std::string>({"end pasted"}));

    // Not editable: typing changes nothing and starts no editing.
    text->setEditable(false);
    ASSERT_TRUE(user.click(text));
    user.type("x");
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(text->string(), "pasted");
    // The only line is the earlier "end pasted": the click and typing produced none.
    EXPECT_EQ(notes.lines.size(), 1u);
}

TEST_F(CocoaMoreControls, ACheckBoxDrawsItsMarkAtTheLeftAndItsTitleAfterIt)
{
    Button* box = add(new Button(NSMakeRect(10, 10, 120, 20)));
    box->setButtonType(ButtonTypeSwitch);
    box->setTitle("Remember");
    EXPECT_FALSE(box->isBordered());
    ASSERT_TRUE(user.click(box));
    EXPECT_EQ(box->state(), ControlStateValueOn);
    window->display();
    const std::vector<const DrawOp*> texts = window->lastDisplay().ofKind(DrawOp::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    const NSRect device = box->deviceTransform().apply(box->bounds());
    // The title starts 18 points in, past the mark at the left.
    EXPECT_EQ(texts[0]->rect.origin.x, device.origin.x + 18);
}

// Paints a red square, then a half-white fill over a wider area with the operation given.
class Washed : public View
{
public:
    Washed(NSRect frame, CompositingOperation operation) : View(frame), operation(operation) {}
    void drawRect(NSRect) override
    {
        Color::colorWithDeviceRed(1, 0, 0, 1)->set();
        NSRectFill(NSMakeRect(0, 0, 10, 10));
        Color::colorWithDeviceWhite(1, 0.5)->set();
        // The fill is twice as wide as the red square: its left half lies over red, and its right
        // half over the clear window.
        NSRectFillUsingOperation(NSMakeRect(0, 0, 20, 10), operation);
    }
    CompositingOperation operation;
};

TEST_F(CocoaMoreControls, FillsCompositeWithTheirOperation)
{
    // A clear background leaves alpha 0 beside the square, so source-atop has no destination
    // there.
    window->setBackgroundColor(Color::clearColor());
    for (CompositingOperation operation :
         {CompositingOperationSourceAtop, CompositingOperationSourceOver})
    {
        Washed* washed = add(new Washed(NSMakeRect(0, 0, 20, 10), operation));
        std::shared_ptr<Bitmap> picture = Renderer::renderView(washed, washed->bounds(), 1);
        washed->removeFromSuperview();
        ASSERT_TRUE(picture);
        // Over the red both wash it pink; beside it source-atop leaves nothing (no destination).
        const Pixel red = picture->pixel(5, 5);
        EXPECT_EQ(red.red, 255);
        // Half white over full red keeps red at 255 and lifts green to about 128.
        EXPECT_NEAR(red.green, 128, 1);
        const Pixel beside = picture->pixel(15, 5);
        if (operation == CompositingOperationSourceAtop)
            EXPECT_EQ(beside.alpha, 0);
        else
            EXPECT_NEAR(beside.alpha, 128, 1);
    }
}

} // namespace
