// Objects of code a program closed for good: once closed, an object is never destroyed, whoever
// gives back its last reference, never gathered for a walk again, never sent an action, and
// library objects take it out without calling it (a going that may not call). Each is logged
// under the name of whose code it was.
#include "CensusSupport.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using cocoa::ClosedCode;

// What the objects of the "closed" classes were asked, and whether one was destroyed.
std::vector<std::string>& asked()
{
    static std::vector<std::string> calls;
    return calls;
}

class Gone : public cocoa::View
{
public:
    Gone() : cocoa::View(cocoa::NSMakeRect(0, 0, 10, 10)) {}
    ~Gone() override { asked().push_back("destroyed"); }
    void removeFromSuperview() override
    {
        asked().push_back("removeFromSuperview");
        cocoa::View::removeFromSuperview();
    }
    bool resignFirstResponder() override
    {
        asked().push_back("resignFirstResponder");
        return true;
    }
    bool acceptsFirstResponder() const override { return true; }
    void act(cocoa::Object*) { asked().push_back("act"); }

protected:
    void viewDidMoveToWindow() override { asked().push_back("viewDidMoveToWindow"); }
    void willRemoveSubview(cocoa::View*) override { asked().push_back("willRemoveSubview"); }
};

size_t loggedLeft(const std::string& what)
{
    const std::vector<std::string>& lines = cocoa::Application::sharedApplication()->logLines();
    return size_t(
        std::count(lines.begin(), lines.end(), "Closed left " + what + " as its bundle closed"));
}

bool gathered(const cocoa::Object* object)
{
    const cocoa::HeldObjects everyone = cocoa::Census::gather();
    return std::find(everyone.begin(), everyone.end(), object) != everyone.end();
}

class ClosedCodeTest : public ::testing::Test
{
protected:
    void SetUp() override { asked().clear(); }
};

TEST_F(ClosedCodeTest, AClosedObjectIsKeptWhoeverGivesBackItsLastReferenceAndNeverGathered)
{
    Gone* released = new Gone;
    Gone* alsoHeld = new Gone;
    alsoHeld->retain();
    const size_t closed = ClosedCode::closedCount();
    const size_t logged = loggedLeft("a Gone");
    ClosedCode::close(released, "Closed", "a Gone");
    ClosedCode::close(alsoHeld, "Closed", "a Gone");
    EXPECT_TRUE(cocoa::Census::isClosed(released));
    EXPECT_FALSE(gathered(released));
    released->release();
    cocoa::releaseOrKeep(alsoHeld);
    cocoa::releaseOrKeep(alsoHeld);
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "a destructor of closed code ran";
    EXPECT_EQ(ClosedCode::closedCount(), closed + 2);
    EXPECT_EQ(loggedLeft("a Gone"), logged + 2);
    // Another object of the class stays the library's to destroy.
    Gone* open = new Gone;
    EXPECT_TRUE(gathered(open));
    EXPECT_FALSE(cocoa::Census::isClosed(open));
    open->release();
    EXPECT_EQ(asked(), std::vector<std::string>{"destroyed"});
}

TEST_F(ClosedCodeTest, AControlNeverSendsAnActionToAClosedTarget)
{
    Gone* target = new Gone;
    cocoa::Button* button = new cocoa::Button(cocoa::NSMakeRect(0, 0, 20, 20));
    button->setTarget(target);
    button->setAction(cocoa::selector(&Gone::act));
    button->performClick(nullptr);
    ClosedCode::close(target, "Closed", "a Gone");
    button->performClick(nullptr);
    EXPECT_EQ(asked(), std::vector<std::string>{"act"});
    button->release();
    target->release();
}

// After a close, library objects take what closed code left out without calling it: a subview,
// a content view, a first responder; the references they held go back and keep the objects.
TEST_F(ClosedCodeTest, LibraryObjectsTakeClosedObjectsOutUnasked)
{
    cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(100, 100, 200, 100),
                                              cocoa::WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    Gone* subview = new Gone;
    Gone* content = new Gone;
    Gone* inner = new Gone;
    cocoa::View* host = new cocoa::View(cocoa::NSMakeRect(0, 0, 100, 100));
    cocoa::View* hostChild = new cocoa::View(cocoa::NSMakeRect(0, 0, 10, 10));
    host->addSubview(subview);
    content->addSubview(host);
    content->addSubview(inner);
    inner->addSubview(hostChild);
    window->setContentView(content);
    window->makeFirstResponder(subview);
    ASSERT_EQ(window->firstResponder(), subview);
    for (Gone* gone : {subview, content, inner})
    {
        ClosedCode::close(gone, "Closed", "a Gone");
        gone->release();
    }
    asked().clear();

    orvtest::TestGoing closed(nullptr, false);
    closed.objects = {subview, content, inner};
    orvtest::letGoOfAll(closed);
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "closed code ran";
    EXPECT_TRUE(orvtest::stillHeld(closed).empty()) << orvtest::stillHeld(closed).front();
    EXPECT_TRUE(host->subviews().empty());
    EXPECT_EQ(host->superview(), nullptr);
    EXPECT_EQ(host->window(), nullptr);
    EXPECT_EQ(hostChild->superview(), nullptr);
    ASSERT_NE(window->contentView(), nullptr);
    EXPECT_NE(window->contentView(), content) << "an empty content view of the frameworks' own";
    EXPECT_EQ(window->firstResponder(), window);

    window->makeKeyAndOrderFront(nullptr);
    window->display();
    window->orderOut(nullptr);
    window->release();
    host->release();
    hostChild->release();
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "closed code ran";
}

} // namespace
