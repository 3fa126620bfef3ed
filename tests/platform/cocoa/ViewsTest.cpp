// Views and windows of the stand-in: coordinates in flipped and unflipped views, hit testing,
// what a display pass records, key status and its delegate, ordering, deactivation, the
// responder chain and tracking areas.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

class FlippedView : public View
{
public:
    using View::View;
    bool isFlipped() const override { return true; }
    const char* className() const override { return "FlippedView"; }
};

// Fills its bounds with one colour.
class Swatch : public View
{
public:
    Swatch(NSRect frame, RGBA color) : View(frame), color(color) {}
    const char* className() const override { return "Swatch"; }
    void drawRect(NSRect) override
    {
        GraphicsContext::currentContext()->setFillColor(color);
        NSRectFill(bounds());
    }
    RGBA color;
};

// Records what reaches it.
class Recorder : public View, public WindowDelegate
{
public:
    using View::View;
    void mouseDown(Event*) override { events.push_back("down"); }
    void mouseUp(Event*) override { events.push_back("up"); }
    void mouseEntered(Event*) override { events.push_back("entered"); }
    void mouseExited(Event*) override { events.push_back("exited"); }
    void mouseMoved(Event*) override { events.push_back("moved"); }
    void windowDidBecomeKey(Window* w) override { events.push_back("key " + w->title()); }
    void windowDidResignKey(Window* w) override { events.push_back("resign " + w->title()); }
    std::vector<std::string> events;
};

TEST(CocoaViews, CoordinatesOfFlippedAndUnflippedViewsMeetInTheWindow)
{
    Window* window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
    FlippedView* flipped = new FlippedView(NSMakeRect(10, 20, 200, 100));
    View* inner = new View(NSMakeRect(5, 10, 50, 40));
    window->contentView()->addSubview(flipped);
    flipped->addSubview(inner);

    // The flipped view's top edge is 20 + 100 = 120 above the content's bottom.
    EXPECT_TRUE(NSEqualPoints(flipped->convertPointToBase(NSMakePoint(0, 0)), NSMakePoint(10, 120)));
    // The unflipped inner view hangs 10 below the flipped view's top; its bottom is 50 down.
    EXPECT_TRUE(NSEqualPoints(inner->convertPointToBase(NSMakePoint(0, 0)), NSMakePoint(15, 70)));
    EXPECT_TRUE(NSEqualPoints(inner->convertPointFromBase(NSMakePoint(15, 70)), NSMakePoint(0, 0)));
    EXPECT_TRUE(NSEqualPoints(inner->convertPointToView(NSMakePoint(0, 0), flipped),
                              NSMakePoint(5, 50)));
    // Device space counts from the content's top left, downwards.
    EXPECT_TRUE(NSEqualRects(inner->deviceTransform().apply(inner->bounds()),
                             NSMakeRect(15, 90, 50, 40)));
    EXPECT_TRUE(NSEqualPoints(window->convertPointToScreen(NSMakePoint(15, 70)),
                              NSMakePoint(115, 170)));

    EXPECT_EQ(window->contentView()->hitTest(NSMakePoint(20, 100)), inner);
    EXPECT_EQ(window->contentView()->hitTest(NSMakePoint(200, 110)), flipped);
    EXPECT_EQ(window->contentView()->hitTest(NSMakePoint(250, 10)), window->contentView());
    inner->setHidden(true);
    EXPECT_EQ(window->contentView()->hitTest(NSMakePoint(20, 100)), flipped);

    inner->release();
    flipped->release();
    window->release();
}

TEST(CocoaViews, DisplayRecordsEveryVisibleViewInOrderAndClearsTheMarks)
{
    Window* window = new Window(NSMakeRect(0, 0, 100, 80), WindowStyleMaskTitled, 2, false);
    window->setBackgroundColor(Color::colorWithDeviceRed(0, 0, 1, 1));
    Swatch* red = new Swatch(NSMakeRect(0, 0, 50, 40), RGBA{1, 0, 0, 1});
    Swatch* green = new Swatch(NSMakeRect(40, 30, 200, 20), RGBA{0, 1, 0, 1});
    window->contentView()->addSubview(red);
    window->contentView()->addSubview(green);
    red->setNeedsDisplay(true);
    EXPECT_TRUE(red->needsDisplay());

    const DrawingRecord& record = window->display();
    ASSERT_EQ(record.ops.size(), 3u) << "background, red, green";
    EXPECT_EQ(record.ops[0].drawer, "NSWindow");
    EXPECT_DOUBLE_EQ(record.ops[0].color.blue, 1);
    EXPECT_EQ(record.drawnBy("Swatch").size(), 2u);
    // Red sits at the bottom left: device y from 40 to 80.
    EXPECT_TRUE(NSEqualRects(record.ops[1].rect, NSMakeRect(0, 40, 50, 40)));
    // Green runs past the window's edge: the content view's bounds clip it.
    ASSERT_TRUE(record.ops[2].clipped);
    EXPECT_TRUE(NSEqualRects(record.ops[2].clip, NSMakeRect(40, 30, 60, 20)));
    EXPECT_FALSE(red->needsDisplay());
    EXPECT_EQ(window->displayPasses(), 1);

    green->setHidden(true);
    EXPECT_EQ(window->display().ops.size(), 2u);

    red->release();
    green->release();
    window->release();
    AutoreleasePool::drainImplicitPool();
}

TEST(CocoaWindows, KeyStatusMovesWithOrderingAndDeactivation)
{
    Application* app = Application::sharedApplication();
    Recorder delegate(NSMakeRect(0, 0, 0, 0));
    Window* a = new Window(NSMakeRect(0, 0, 100, 100), WindowStyleMaskTitled, 2, false);
    Window* b = new Window(NSMakeRect(50, 50, 100, 100), WindowStyleMaskTitled, 2, false);
    Window* borderless = new Window(NSMakeRect(0, 0, 10, 10), WindowStyleMaskBorderless, 2, false);
    a->setTitle("a");
    b->setTitle("b");
    a->setDelegate(&delegate);
    b->setDelegate(&delegate);

    a->makeKeyAndOrderFront(nullptr);
    b->makeKeyAndOrderFront(nullptr);
    EXPECT_EQ(app->keyWindow(), b);
    EXPECT_EQ(app->orderedWindows(), (std::vector<Window*>{b, a}));
    borderless->makeKeyAndOrderFront(nullptr);
    EXPECT_EQ(app->keyWindow(), b) << "a borderless window cannot become key";

    // A floating window stays in front of normal ones.
    borderless->setLevel(FloatingWindowLevel);
    a->orderFront(nullptr);
    EXPECT_EQ(app->orderedWindows().front(), borderless);

    b->orderOut(nullptr);
    EXPECT_EQ(app->keyWindow(), a) << "key status goes to the front-most window that takes it";

    a->setHidesOnDeactivate(true);
    app->deactivate();
    EXPECT_EQ(app->keyWindow(), nullptr);
    EXPECT_FALSE(a->isVisible());
    app->activate();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(app->keyWindow(), a);

    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"key a", "resign a", "key b", "resign b", "key a",
                                        "resign a", "key a"}));
    borderless->release();
    b->release();
    a->release();
}

TEST(CocoaWindows, ClicksReachTheHitViewAndTrackingAreasHearTheMouse)
{
    UserDriver user;
    Window* window = new Window(NSMakeRect(200, 200, 300, 200), WindowStyleMaskTitled, 2, false);
    Recorder* target = new Recorder(NSMakeRect(10, 10, 100, 50));
    window->contentView()->addSubview(target);
    TrackingArea* area = new TrackingArea(target->bounds(),
                                          TrackingMouseEnteredAndExited | TrackingMouseMoved |
                                              TrackingActiveInActiveApp,
                                          target);
    target->addTrackingArea(area);
    area->release();
    window->makeKeyAndOrderFront(nullptr);

    EXPECT_TRUE(user.click(target));
    user.hover(target);
    user.hover(target);
    user.leave();
    // The mouse comes to the view before it clicks.
    EXPECT_EQ(target->events, (std::vector<std::string>{"entered", "moved", "down", "up", "moved",
                                                        "moved", "exited"}));
    // The tracking area went with the view.
    target->removeFromSuperview();
    target->release();
    user.leave();
    window->release();
}

// A view never becomes its own ancestor, and a responder chain that loops passes an event
// once round, to each responder that hears it, and then ends.
TEST(CocoaViews, TreesStayTreesAndChainsThatLoopEnd)
{
    View* outer = new View(NSMakeRect(0, 0, 100, 100));
    View* inner = new View(NSMakeRect(0, 0, 50, 50));
    outer->addSubview(inner);
    inner->addSubview(outer);
    inner->addSubview(inner);
    EXPECT_EQ(outer->superview(), nullptr);
    EXPECT_TRUE(inner->subviews().empty());

    // Hears a mouse-down and passes it on, as a controller in the chain would.
    struct Passing : public Responder
    {
        int heard = 0;
        void mouseDown(Event* event) override
        {
            ++heard;
            Responder::mouseDown(event);
        }
    };
    Passing* first = new Passing;
    Passing* second = new Passing;
    inner->setNextResponder(first);
    first->setNextResponder(second);
    second->setNextResponder(first);
    Event* down = new Event(EventTypeLeftMouseDown);
    inner->mouseDown(down);
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 1);
    second->setNextResponder(second);
    inner->mouseDown(down);
    EXPECT_EQ(first->heard, 2);
    EXPECT_EQ(second->heard, 2);

    down->release();
    inner->setNextResponder(outer);
    first->release();
    second->release();
    inner->removeFromSuperview();
    inner->release();
    outer->release();
}

// A view that counts its moves and ends, and whether its end found it still in a tree.
class Nested : public View
{
public:
    Nested() : View(NSMakeRect(0, 0, 10, 10)) {}
    ~Nested() override
    {
        ++ended;
        if (superview() != nullptr || window() != nullptr)
            ++endedStillLinked;
    }
    static int moved;
    static int ended;
    static int endedStillLinked;

protected:
    void viewDidMoveToWindow() override { ++moved; }
};
int Nested::moved = 0;
int Nested::ended = 0;
int Nested::endedStillLinked = 0;

// A tree as deep as a plug-in may build moves into a window, out of it and ends without a
// recursion by its depth (the sanitizers' frames on the main thread's stack are the measure), each
// view's end finding its links to its superview and window already cut.
TEST(CocoaViews, ATreeOfAHundredThousandNestedViewsMovesAndEndsWithoutRecursion)
{
    const int depth = 100000;
    Nested::moved = Nested::ended = Nested::endedStillLinked = 0;
    Nested* deepest = new Nested;
    View* top = deepest;
    for (int level = 1; level < depth; ++level)
    {
        Nested* above = new Nested;
        above->addSubview(top);
        top->release();
        top = above;
    }
    Window* window = new Window(NSMakeRect(0, 0, 100, 100), WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    window->contentView()->addSubview(top);
    EXPECT_EQ(deepest->window(), window);
    EXPECT_EQ(Nested::moved, depth);
    top->removeFromSuperview();
    EXPECT_EQ(deepest->window(), nullptr);
    EXPECT_EQ(Nested::moved, 2 * depth);
    window->contentView()->addSubview(top);
    top->release();
    // The window's end ends the tree.
    window->release();
    EXPECT_EQ(Nested::ended, depth);
    EXPECT_EQ(Nested::endedStillLinked, 0);
}

TEST(CocoaFonts, MetricsAndWrappingAreFixed)
{
    Font* font = Font::fontWithName("LucidaGrande", 10);
    ASSERT_NE(font, nullptr);
    EXPECT_DOUBLE_EQ(font->widthOfString("abcd"), 24);
    EXPECT_DOUBLE_EQ(font->widthOfString("äöü"), 18) << "code points, not bytes";
    EXPECT_DOUBLE_EQ(font->lineHeight(), 12);
    EXPECT_EQ(Font::fontWithName("NoSuchFace", 10), nullptr);

    // Six code points fit in 36 points: breaks after spaces, then within a long word.
    EXPECT_EQ(font->lines("one two three abcdefghij", 36),
              (std::vector<std::string>{"one", "two", "three", "abcdef", "ghij"}));
    EXPECT_EQ(font->lines("a\r\nb\rc\nd", 0), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(NSEqualSizes(font->sizeOfText("one two", 100), NSMakeSize(42, 12)));

    Font* bold = FontManager::sharedFontManager()->convertFontToHaveTrait(font, Font::BoldFontMask);
    EXPECT_EQ(bold->fontName(), "LucidaGrande-Bold");
    EXPECT_TRUE(bold->isBold());
    AffineTransform* slant = AffineTransform::transform();
    slant->setTransformStruct(AffineTransformStruct{1, 0, 0.25, 1, 0, 0});
    slant->scaleBy(20);
    Font* italic = Font::fontWithDescriptor(font->fontDescriptor(), slant);
    EXPECT_DOUBLE_EQ(italic->pointSize(), 20);
    EXPECT_DOUBLE_EQ(italic->slant(), 0.25);
    AutoreleasePool::drainImplicitPool();
}

} // namespace
