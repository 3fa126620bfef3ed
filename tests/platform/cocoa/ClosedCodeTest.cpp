// Code a program closed for good: an object of a class whose code lies there is never destroyed,
// whoever gives back the last reference; what a slot or a piece of work holds of it is kept
// unrun; a view of it leaves its superview and window without being asked; and each thing kept
// is logged under the name of whose code it was. The tests name the virtual table of a class of
// their own as closed code, which is how a closed library's classes are told.
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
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
    void act(cocoa::Object*) { asked().push_back("act"); }

protected:
    void viewDidMoveToWindow() override { asked().push_back("viewDidMoveToWindow"); }
};

class GoneDelegate : public cocoa::WindowDelegate
{
public:
    void windowDidBecomeKey(cocoa::Window*) override { asked().push_back("windowDidBecomeKey"); }
};

// Names the class of the object as closed code of "Closed": the addresses its table and its
// type information lie at, as both lie in a closed library's code.
template <class T> void closeTheClassOf(const T* object)
{
    const uintptr_t table =
        reinterpret_cast<uintptr_t>(*reinterpret_cast<const void* const*>(object));
    const uintptr_t type = reinterpret_cast<uintptr_t>(&typeid(*object));
    ClosedCode::add({{table, table + 1}, {type, type + 1}}, "Closed");
}

size_t loggedLeft(const std::string& what)
{
    const std::vector<std::string>& lines = cocoa::Application::sharedApplication()->logLines();
    return size_t(
        std::count(lines.begin(), lines.end(), "Closed left " + what + " as its bundle closed"));
}

class ClosedCodeTest : public ::testing::Test
{
protected:
    void SetUp() override { asked().clear(); }
};

TEST_F(ClosedCodeTest, AnObjectOfClosedCodeIsKeptWhoeverGivesBackItsLastReference)
{
    Gone* released = new Gone;
    Gone* letGoOf = new Gone;
    closeTheClassOf(released);
    EXPECT_TRUE(ClosedCode::holdsClassOf(released));
    const size_t kept = ClosedCode::keptCount();
    released->release();
    cocoa::releaseOrKeep(letGoOf);
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "a destructor of closed code ran";
    EXPECT_EQ(ClosedCode::keptCount(), kept + 2);
    EXPECT_EQ(loggedLeft("an object"), 2u);
    // A class of the library stays the library's.
    cocoa::View* open = new cocoa::View(cocoa::NSMakeRect(0, 0, 1, 1));
    EXPECT_FALSE(ClosedCode::holdsClassOf(open));
    open->release();
}

// An action handed in with no target is in no slot: once its code is closed, it is never sent,
// whoever gives the control a target afterwards.
TEST_F(ClosedCodeTest, AControlNeverSendsAnActionOfClosedCode)
{
    struct Actor : public cocoa::Object
    {
        void open(cocoa::Object*) { asked().push_back("open"); }
        void closed(cocoa::Object*) { asked().push_back("closed"); }
    };
    const void* code = cocoa::selectorCode(cocoa::selector(&Actor::closed));
    const uintptr_t address = reinterpret_cast<uintptr_t>(code);
    ClosedCode::add({{address, address + 1}}, "Closed");
    Actor* actor = new Actor;
    cocoa::Button* button = new cocoa::Button(cocoa::NSMakeRect(0, 0, 20, 20));
    for (cocoa::Selector action : {cocoa::selector(&Actor::open), cocoa::selector(&Actor::closed)})
    {
        button->setTarget(nullptr);
        button->setAction(action);
        button->setTarget(actor);
        button->performClick(nullptr);
    }
    EXPECT_EQ(asked(), std::vector<std::string>{"open"});
    button->release();
    actor->release();
}

// Found by what was taken as it was handed in, nothing of closed code is called or given back:
// a slot's object, the target of a perform, a subview, a window's content view.
TEST_F(ClosedCodeTest, WhatClosedCodeLeftIsKeptUnrunWhereverItIsHeld)
{
    cocoa::RunLoop::setVirtualTime(true);
    cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(100, 100, 200, 100),
                                              cocoa::WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    GoneDelegate* delegate = new GoneDelegate;
    Gone* target = new Gone;
    Gone* subview = new Gone;
    Gone* content = new Gone;
    window->setDelegate(delegate);
    cocoa::RunLoop::mainRunLoop()->performSelector(target, cocoa::selector(&Gone::act), nullptr,
                                                   1.0);
    cocoa::View* host = new cocoa::View(cocoa::NSMakeRect(0, 0, 200, 100));
    host->addSubview(subview);
    window->setContentView(host);
    host->release();
    closeTheClassOf(delegate);
    closeTheClassOf(target);
    asked().clear();

    EXPECT_EQ(cocoa::keepSlotsWhere([](const cocoa::SlotContent& slot)
                                    { return ClosedCode::holds(slot.heldClass); }),
              1u);
    EXPECT_EQ(window->delegate(), nullptr);
    EXPECT_EQ(cocoa::RunLoop::mainRunLoop()->keepWorkWhere(
                  [](const cocoa::RunLoop::PendingWork& work)
                  { return ClosedCode::holdsClassOf(work.target); }),
              1u);
    host->__abandonSubview(subview);
    EXPECT_TRUE(host->subviews().empty());
    {
        // The content view is of closed code too.
        cocoa::OwnerScope nobody(nullptr);
        window->setContentView(content);
    }
    asked().clear();
    window->__abandonContentView(nullptr);
    EXPECT_EQ(window->contentView(), nullptr);

    window->makeKeyAndOrderFront(nullptr);
    cocoa::RunLoop::advance(2.0);
    window->orderOut(nullptr);
    window->release();
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "closed code ran";
    EXPECT_EQ(target->retainCount(), 2) << "the perform gave its target back";
    EXPECT_EQ(loggedLeft("a window's delegate"), 1u);
    EXPECT_EQ(loggedLeft("work on the main run loop"), 1u);
    EXPECT_EQ(loggedLeft("a view"), 1u);
    EXPECT_EQ(loggedLeft("a window's content view"), 1u);
    // Not really gone: the test's own delegate goes as the test ends.
    delete delegate;
    cocoa::RunLoop::setVirtualTime(false);
}

// An outline view lets go of what it keeps besides its subviews when the one who lets go of an
// owner's code picks it: the rows go with a picked item (and are asked for again), a view
// waiting for reuse goes.
class Items : public cocoa::OutlineViewDataSource
{
public:
    Items()
    {
        for (int i = 0; i < 3; ++i)
            items.push_back(new cocoa::Object);
    }
    ~Items() override
    {
        for (cocoa::Object* item : items)
            item->release();
    }
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* of) override
    {
        ++asked;
        return of == nullptr ? long(items.size()) : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long index, cocoa::Object*) override
    {
        return items[size_t(index)];
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override { return false; }
    std::vector<cocoa::Object*> items;
    int asked = 0;
};

TEST(ClosedCodeOutline, AnOutlineViewLetsGoOfItemsAndKeptViewsThatArePicked)
{
    cocoa::OutlineView* outline = new cocoa::OutlineView(cocoa::NSMakeRect(0, 0, 100, 100));
    Items source;
    outline->setDataSource(&source);
    ASSERT_EQ(outline->numberOfRows(), 3);
    const long held = source.items[1]->retainCount();
    EXPECT_EQ(outline->__letGoOfObjectsWhere([](const cocoa::Object*) { return false; }), 0u);
    cocoa::Object* picked = source.items[1];
    EXPECT_GE(outline->__letGoOfObjectsWhere([picked](const cocoa::Object* item)
                                             { return item == picked; }),
              1u);
    EXPECT_LT(picked->retainCount(), held) << "the rows let go of the item";
    const int askedBefore = source.asked;
    EXPECT_EQ(outline->numberOfRows(), 3) << "asked for again";
    EXPECT_GT(source.asked, askedBefore);

    cocoa::TableHeaderView* header = outline->headerView();
    ASSERT_NE(header, nullptr);
    const std::vector<cocoa::View*> kept = outline->__keptViews();
    EXPECT_NE(std::find(kept.begin(), kept.end(), header), kept.end());
    outline->__letGoOfKeptView(header);
    EXPECT_EQ(outline->headerView(), nullptr);
    outline->release();
}

} // namespace
