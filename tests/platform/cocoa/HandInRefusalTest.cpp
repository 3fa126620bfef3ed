// A refusal of what some code hands the frameworks: what it picks never gets in, what a refused
// hand-in held goes while that code is still there (held for the program's next look, or at
// once as the code's own end runs), chains of refused hand-ins are cut, and a hand-in from
// another thread is decided under the holder's own lock, so that it is either refused or there
// for the program to find.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "support/OpenKeyboards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

namespace
{

using cocoa::HandInRefusal;
using cocoa::OwnerScope;
using cocoa::Provenance;
using cocoa::RunLoop;

// The owner whose hand-ins the tests refuse, and another.
const char kClosing = 0;
const char kOther = 0;

bool picksClosing(const Provenance& handedIn)
{
    return handedIn.owner == &kClosing;
}

// Counts its ends; a link that goes hands in the next one, up to a chain's end.
struct Ends
{
    std::atomic<int> count{0};
};

class HandInRefusalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::setVirtualTime(true);
        RunLoop::mainRunLoop()->reset();
    }
    void TearDown() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
    }
};

// A responder that takes the first responder status; a delegate of each kind; a data source of
// one expandable item.
class Taker : public cocoa::Responder
{
public:
    bool acceptsFirstResponder() const override { return true; }
    void act(cocoa::Object*) {}
};
class AWindowDelegate : public cocoa::WindowDelegate
{
};
class AFieldDelegate : public cocoa::TextFieldDelegate
{
};
class ATextDelegate : public cocoa::TextViewDelegate
{
};
class AnOutlineDelegate : public cocoa::OutlineViewDelegate
{
};
class OneItem : public cocoa::OutlineViewDataSource
{
public:
    OneItem() : item(new cocoa::Object) {}
    ~OneItem() override { item->release(); }
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* of) override
    {
        return of == nullptr ? 1 : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long, cocoa::Object*) override
    {
        return item;
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override { return true; }
    cocoa::Object* item;
};

// Whether a slot of that kind holds something now.
bool listed(const char* what)
{
    for (const cocoa::SlotContent& slot : cocoa::filledSlots())
        if (slot.what != nullptr && std::strcmp(slot.what, what) == 0)
            return true;
    return false;
}

// Every public call that gives a library object a new reference of its caller's leaves the
// object as it was while a refusal picks the caller, and takes it once none does. Each row makes
// the library objects it needs, hands one thing in and answers whether it was taken.
TEST_F(HandInRefusalTest, EveryHandInToALibraryObjectIsRefusedWhileARefusalPicksItsCaller)
{
    using namespace cocoa;
    const NSRect frame = NSMakeRect(0, 0, 100, 50);
    auto window = []
    {
        Window* made = new Window(NSMakeRect(100, 100, 200, 100), WindowStyleMaskTitled, 2, false);
        made->setReleasedWhenClosed(false);
        return made;
    };
    struct Row
    {
        const char* what;
        std::function<bool()> handIn;
    };
    const std::vector<Row> rows = {
        {"a subview",
         [&]
         {
             View* parent = new View(frame);
             View* child = new View(frame);
             parent->addSubview(child);
             const bool taken = child->superview() == parent;
             child->release();
             parent->release();
             return taken;
         }},
        {"a click recognizer",
         [&]
         {
             View* view = new View(frame);
             ClickGestureRecognizer* recognizer = new ClickGestureRecognizer(nullptr, nullptr);
             view->addGestureRecognizer(recognizer);
             const bool taken = !view->gestureRecognizers().empty();
             recognizer->release();
             view->release();
             return taken;
         }},
        {"a tracking area",
         [&]
         {
             View* view = new View(frame);
             TrackingArea* area = new TrackingArea(frame, TrackingActiveAlways, nullptr);
             view->addTrackingArea(area);
             const bool taken = !view->trackingAreas().empty();
             area->release();
             view->release();
             return taken;
         }},
        {"a tracking area's owner",
         [&]
         {
             View* owner = new View(frame);
             TrackingArea* area = new TrackingArea(frame, TrackingActiveAlways, owner);
             const bool taken = area->owner() == owner;
             area->release();
             owner->release();
             return taken;
         }},
        {"a click recognizer's target",
         [&]
         {
             Object* target = new Object;
             ClickGestureRecognizer* recognizer = new ClickGestureRecognizer(target, nullptr);
             const bool taken = recognizer->target() == target;
             recognizer->release();
             target->release();
             return taken;
         }},
        {"a next responder",
         [&]
         {
             View* view = new View(frame);
             Taker* next = new Taker;
             view->setNextResponder(next);
             const bool taken = view->nextResponder() == next;
             view->release();
             next->release();
             return taken;
         }},
        {"a content view",
         [&]
         {
             Window* made = window();
             View* content = new View(frame);
             made->setContentView(content);
             const bool taken = made->contentView() == content;
             content->release();
             made->release();
             return taken;
         }},
        {"a first responder",
         [&]
         {
             Window* made = window();
             Taker* first = new Taker;
             const bool taken = made->makeFirstResponder(first) && made->firstResponder() == first;
             made->release();
             first->release();
             return taken;
         }},
        {"a window's delegate",
         [&]
         {
             Window* made = window();
             AWindowDelegate delegate;
             made->setDelegate(&delegate);
             const bool taken = made->delegate() == &delegate;
             made->release();
             return taken;
         }},
        {"a window",
         [&]
         {
             Window* made = window();
             const std::vector<Window*> all = Application::sharedApplication()->windows();
             const bool taken = std::find(all.begin(), all.end(), made) != all.end();
             made->release();
             return taken;
         }},
        {"a control's target and action",
         [&]
         {
             Button* button = new Button(frame);
             Object* target = new Object;
             button->setTarget(target);
             button->setAction(selector(&Taker::act));
             const bool taken = button->target() == target && button->action() != nullptr;
             button->release();
             target->release();
             return taken;
         }},
        {"a control's cell, and its control",
         [&]
         {
             Button* button = new Button(frame);
             Button* other = new Button(frame);
             Cell* cell = new Cell;
             button->setCell(cell);
             cell->setControlView(other);
             const bool taken = button->cell() == cell && cell->controlView() == other;
             cell->release();
             other->release();
             button->release();
             return taken;
         }},
        {"text delegates",
         [&]
         {
             TextField* field = new TextField(frame);
             TextView* text = new TextView(frame);
             AFieldDelegate fieldDelegate;
             ATextDelegate textDelegate;
             field->setDelegate(&fieldDelegate);
             text->setTextDelegate(&textDelegate);
             const bool taken =
                 field->delegate() == &fieldDelegate && text->textDelegate() == &textDelegate;
             text->release();
             field->release();
             return taken;
         }},
        {"an outline view's data source, delegate, column, header and item",
         [&]
         {
             OutlineView* outline = new OutlineView(frame);
             outline->setHeaderView(nullptr);
             OneItem source;
             AnOutlineDelegate delegate;
             TableColumn* column = new TableColumn("name");
             TableHeaderView* header = new TableHeaderView(frame);
             outline->setDataSource(&source);
             outline->setDelegate(&delegate);
             outline->addTableColumn(column);
             outline->setHeaderView(header);
             outline->expandItem(source.item);
             const bool taken =
                 outline->dataSource() == &source && outline->delegate() == &delegate &&
                 outline->tableColumns().size() == 1 && outline->headerView() == header &&
                 outline->isItemExpanded(source.item);
             header->release();
             column->release();
             outline->release();
             return taken;
         }},
        {"a menu item",
         [&]
         {
             PopUpButton* popUp = new PopUpButton(frame, false);
             MenuItem* item = new MenuItem("item");
             popUp->addItem(item);
             const bool taken = popUp->numberOfItems() == 1;
             item->release();
             popUp->release();
             return taken;
         }},
        {"a document view",
         [&]
         {
             ScrollView* scroll = new ScrollView(frame);
             View* document = new View(frame);
             scroll->setDocumentView(document);
             const bool taken = scroll->documentView() == document;
             document->release();
             scroll->release();
             return taken;
         }},
        {"a pasteboard item",
         [&]
         {
             Pasteboard* pasteboard = Pasteboard::generalPasteboard();
             pasteboard->clearContents();
             PasteboardItem* item = new PasteboardItem;
             const bool taken =
                 pasteboard->writeObjects({item}) && pasteboard->pasteboardItems().size() == 1;
             item->release();
             pasteboard->clearContents();
             return taken;
         }},
        {"the current event and a queued one",
         [&]
         {
             Application* application = Application::sharedApplication();
             Event* event =
                 Event::keyEvent(EventTypeKeyDown, NSMakePoint(0, 0), 0, 0, 0, "k", "k", 0);
             application->setCurrentEvent(event);
             application->postEvent(event, false);
             const bool taken =
                 application->currentEvent() == event && application->queuedEventCount() == 1;
             application->setCurrentEvent(nullptr);
             application->__unqueue(event);
             RunLoop::mainRunLoop()->reset();
             return taken;
         }},
        {"the modal stepper",
         []
         {
             Application::sharedApplication()->setModalStepper([](Window*, long) { return false; });
             const bool taken = listed("the application's modal stepper");
             Application::sharedApplication()->setModalStepper(nullptr);
             return taken;
         }},
        {"the current cursor",
         []
         {
             Cursor* cursor = new Cursor(nullptr, NSMakePoint(0, 0));
             cursor->set();
             const bool taken = Cursor::currentCursor() == cursor;
             Cursor::reset();
             cursor->release();
             return taken;
         }},
        {"a drag",
         [&]
         {
             View* source = new View(frame);
             DraggingItem* item = new DraggingItem(String::stringWithUTF8String("carried"));
             item->setImageComponentsProvider([]
                                              { return std::vector<DraggingImageComponent*>(); });
             source->beginDraggingSession({item}, nullptr, source);
             DraggingSession* drag = DraggingSession::current();
             const bool taken = drag != nullptr && drag->draggingSource() == source &&
                                listed("a dragging item's image components provider");
             if (drag != nullptr)
                 drag->moveTo(nullptr, NSMakePoint(-100000, -100000)), drag->drop();
             item->release();
             source->release();
             return taken;
         }},
        {"the window a drag is moved over",
         [&]
         {
             View* source = new View(frame);
             DraggingItem* item = nullptr;
             DraggingSession* drag = nullptr;
             {
                 // Begun by another's code; only the move is the row's.
                 OwnerScope other(&kOther);
                 item = new DraggingItem(String::stringWithUTF8String("carried"));
                 source->beginDraggingSession({item}, nullptr, source);
                 drag = DraggingSession::current();
             }
             Window* over = window();
             if (drag != nullptr)
                 drag->moveTo(over, NSMakePoint(10, 10));
             const bool taken = drag != nullptr && drag->draggingDestinationWindow() == over;
             if (drag != nullptr)
                 drag->moveTo(nullptr, NSMakePoint(-100000, -100000)), drag->drop();
             over->release();
             item->release();
             source->release();
             return taken;
         }},
        {"a web view's script engine",
         [&]
         {
             WebView* web = new WebView(frame);
             web->setJavaScriptEngine([](const std::string&, Object*&, Error*&) {});
             const bool taken = listed("a web view's script engine");
             web->release();
             return taken;
         }},
        {"a timer",
         []
         {
             Timer* timer = Timer::timerWithTimeInterval(1.0, false, [](Timer*) {});
             const bool taken = timer->isValid();
             timer->invalidate();
             return taken;
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        {
            HandInRefusal refusal(picksClosing);
            OwnerScope closing(&kClosing);
            EXPECT_FALSE(row.handIn()) << "taken while the refusal picked its caller";
            refusal.letGoOfHeld();
        }
        {
            OwnerScope other(&kOther);
            EXPECT_TRUE(row.handIn()) << "refused with no refusal";
        }
        AutoreleasePool::drainImplicitPool();
    }
}

// What another thread keeps handing in goes at each look, uncounted: only what the refusal's
// own thread hands in as things go tells the program that letting go leaves more.
TEST_F(HandInRefusalTest, WhatAnotherThreadHandsInGoesAtTheLookUncounted)
{
    struct Mark
    {
        explicit Mark(std::atomic<int>* gone) : gone(gone) {}
        ~Mark() { ++*gone; }
        std::atomic<int>* gone;
    };
    std::atomic<int> gone{0};
    auto handIn = [&gone]
    {
        OwnerScope closing(&kClosing);
        auto mark = std::make_shared<Mark>(&gone);
        RunLoop::mainRunLoop()->performBlock([mark] {});
    };
    HandInRefusal refusal(picksClosing);
    std::thread(handIn).join();
    EXPECT_EQ(gone, 0) << "held for the program's look";
    EXPECT_EQ(refusal.letGoOfHeld(), 0u);
    EXPECT_EQ(gone, 1);
    handIn();
    std::thread(handIn).join();
    EXPECT_EQ(refusal.letGoOfHeld(), 1u);
    EXPECT_EQ(gone, 3);
}

// What a refused hand-in held goes at the refusal's word, and what that hands in as it goes is
// refused in turn: once the code's end runs, at once, in one chain that is cut after 64 links
// (the rest kept unrun for good), however the chain hands in its next link.
TEST_F(HandInRefusalTest, AChainOfRefusedHandInsIsCutAfterSixtyFourLinks)
{
    enum Kind
    {
        Block,
        Timer,
        // A block, while the handing code keeps a reference of its own to the next link until
        // its hand-in has returned: the link goes in the handing code's own frame, deeper each
        // time.
        BlockAlsoHeldByItsCaller,
    };
    for (Kind kind : {Block, Timer, BlockAlsoHeldByItsCaller})
    {
        SCOPED_TRACE(kind == Block ? "blocks" : kind == Timer ? "timers" : "blocks held twice");
        auto ends = std::make_shared<Ends>();
        struct Link
        {
            Link(std::shared_ptr<Ends> ends, Kind kind, int number)
                : ends(std::move(ends)), kind(kind), number(number)
            {
            }
            std::shared_ptr<Ends> ends;
            Kind kind;
            int number;
            ~Link()
            {
                ++ends->count;
                if (number < 200)
                    handIn(ends, kind, number + 1);
            }
            static void handIn(const std::shared_ptr<Ends>& ends, Kind kind, int number)
            {
                auto next = std::make_shared<Link>(ends, kind, number);
                if (kind == BlockAlsoHeldByItsCaller)
                    RunLoop::mainRunLoop()->performBlock([next] {}, 1.0);
                else if (kind == Block)
                    RunLoop::mainRunLoop()->performBlock([next = std::move(next)] {}, 1.0);
                else
                    cocoa::Timer::scheduledTimerWithTimeInterval(
                        1.0, true, [next = std::move(next)](cocoa::Timer*) {});
            }
        };
        {
            HandInRefusal refusal(picksClosing);
            OwnerScope closing(&kClosing);
            Link::handIn(ends, kind, 1);
            EXPECT_EQ(ends->count, 0) << "held for the program's look";
            EXPECT_EQ(refusal.letGoOfHeld(), 1u);
            EXPECT_EQ(ends->count, 1) << "the next link is held again";
            // The held link goes, and the chain it starts is let go of at once.
            refusal.letGoAtOnce();
            EXPECT_EQ(ends->count, 2 + 64);
        }
        size_t pending = RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork&)
                                                          { return true; });
        EXPECT_EQ(pending, 0u) << "a refused link got onto the loop";
    }
}

// A refused timer is done: it never fires, and a loop it is added to later takes nothing.
TEST_F(HandInRefusalTest, ARefusedTimerIsInvalid)
{
    int fired = 0;
    cocoa::Timer* timer = nullptr;
    {
        HandInRefusal refusal(picksClosing);
        OwnerScope closing(&kClosing);
        timer = cocoa::Timer::scheduledTimerWithTimeInterval(0.5, true,
                                                             [&fired](cocoa::Timer*) { ++fired; });
        timer->retain();
    }
    EXPECT_FALSE(timer->isValid());
    RunLoop::mainRunLoop()->addTimer(timer, cocoa::DefaultRunLoopMode);
    RunLoop::advance(2.0);
    EXPECT_EQ(fired, 0);
    timer->release();
}

// A thread whose refused hand-in, let go of on that thread as the code ends, waits for a hop
// to the main thread returns: the refused hop never waits.
TEST_F(HandInRefusalTest, ARefusedWaitingHopReturnsAtOnce)
{
    struct WaitsAsItGoes
    {
        explicit WaitsAsItGoes(std::atomic<int>* hopsBack) : hopsBack(hopsBack) {}
        std::atomic<int>* hopsBack;
        ~WaitsAsItGoes()
        {
            RunLoop::performOnMainThread([] {}, true);
            ++*hopsBack;
        }
    };
    std::atomic<int> hopsBack{0};
    HandInRefusal refusal(picksClosing);
    refusal.letGoAtOnce();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread thread(
        [&hopsBack, done]
        {
            OwnerScope closing(&kClosing);
            // Only the block holds it: it goes inside the refused block's let-go.
            RunLoop::mainRunLoop()->performBlock(
                [held = std::make_shared<WaitsAsItGoes>(&hopsBack)] {});
            done->set_value();
        });
    const bool returned =
        finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the thread waits for a hop only it would let go of";
    if (returned)
        thread.join();
    else
        thread.detach();
    EXPECT_EQ(hopsBack, 1);
}

// Sources, local event monitors and keyboards' callbacks are refused like work: none is added,
// and what each held goes at the refusal's word.
TEST_F(HandInRefusalTest, SourcesMonitorsAndKeyboardCallbacksAreRefused)
{
    struct Mark
    {
        explicit Mark(bool* gone) : gone(gone) {}
        bool* gone;
        ~Mark() { *gone = true; }
    };
    bool sourceGone = false;
    bool monitorGone = false;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    cocoa::Application* application = cocoa::Application::sharedApplication();
    const size_t monitorsBefore = application->monitorCount();
    cocoa::IOHIDManagerRef manager = orv::test::openKeyboards(RunLoop::mainRunLoop());
    static int heard = 0;
    heard = 0;
    {
        HandInRefusal refusal(picksClosing);
        OwnerScope closing(&kClosing);
        auto sourceMark = std::make_shared<Mark>(&sourceGone);
        RunLoop::mainRunLoop()->addFileDescriptor(pipe[0], [sourceMark] {});
        sourceMark.reset();
        auto monitorMark = std::make_shared<Mark>(&monitorGone);
        EXPECT_EQ(application->addLocalMonitorForEventsMatchingMask(
                      ~uint64_t(0), [monitorMark](cocoa::Event* event) { return event; }),
                  nullptr);
        monitorMark.reset();
        cocoa::IOHIDManagerRegisterInputValueCallback(
            manager, [](void*, int, void*, cocoa::IOHIDValueRef) { ++heard; }, nullptr);
        EXPECT_FALSE(sourceGone) << "held for the program's look";
        EXPECT_EQ(refusal.letGoOfHeld(), 2u);
        EXPECT_TRUE(sourceGone);
        EXPECT_TRUE(monitorGone);
    }
    EXPECT_EQ(application->monitorCount(), monitorsBefore);
    EXPECT_EQ(cocoa::HIDManager::forgetCallbacksWhere(
                  [](cocoa::IOHIDValueCallback, const Provenance&) { return true; }),
              0u);
    cocoa::HIDManager::injectKey(4, 1);
    ASSERT_EQ(write(pipe[1], "x", 1), 1);
    RunLoop::advance(1.0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork&) { return true; }),
              0u)
        << "the source was added";
    cocoa::IOHIDManagerClose(manager, 0);
    manager->release();
    close(pipe[0]);
    close(pipe[1]);
}

// A hand-in from another thread is decided under its holder's lock: while the thread asks the
// refusals, whoever looks at the holder waits, so the hand-in is either refused or found there.
// The thread is held inside its question until the look would have ended.
TEST_F(HandInRefusalTest, AHandInFromAnotherThreadIsDecidedUnderItsHoldersLock)
{
    struct Holder
    {
        const char* name;
        // Hands something in on the calling thread, in the other owner's name.
        std::function<void()> handIn;
        // The main thread's look: forgets what it finds, answering how many.
        std::function<size_t()> look;
    };
    cocoa::IOHIDManagerRef manager = cocoa::IOHIDManagerCreate(nullptr, 0);
    cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(100, 100, 200, 100),
                                              cocoa::WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    AWindowDelegate delegate;
    const Holder holders[] = {
        {"the slots", [window, &delegate] { window->setDelegate(&delegate); },
         []
         {
             return cocoa::forgetSlotsWhere([](const cocoa::SlotContent& slot)
                                            { return slot.handedIn.owner == &kOther; });
         }},
        {"the main run loop", [] { RunLoop::mainRunLoop()->performBlock([] {}, 1.0); },
         []
         {
             return RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork& work)
                                                     { return work.handedIn.owner == &kOther; });
         }},
        {"the keyboards",
         [manager]
         {
             cocoa::IOHIDManagerRegisterInputValueCallback(
                 manager, [](void*, int, void*, cocoa::IOHIDValueRef) {}, nullptr);
         },
         []
         {
             return cocoa::HIDManager::forgetCallbacksWhere(
                 [](cocoa::IOHIDValueCallback, const Provenance& handedIn)
                 { return handedIn.owner == &kOther; });
         }},
    };
    for (const Holder& holder : holders)
    {
        SCOPED_TRACE(holder.name);
        std::mutex mutex;
        std::condition_variable changed;
        bool asking = false;
        bool looked = false;
        // Picks nothing, but keeps the thread inside its question until the main thread has
        // looked, or for a fifth of a second.
        HandInRefusal gate(
            [&](const Provenance& handedIn)
            {
                if (handedIn.owner != &kOther)
                    return false;
                std::unique_lock<std::mutex> lock(mutex);
                asking = true;
                changed.notify_all();
                changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return looked; });
                return false;
            });
        std::thread thread(
            [&]
            {
                OwnerScope other(&kOther);
                holder.handIn();
            });
        {
            std::unique_lock<std::mutex> lock(mutex);
            const bool asked =
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return asking; });
            EXPECT_TRUE(asked) << "the hand-in never asked";
            if (!asked)
            {
                lock.unlock();
                thread.join();
                break;
            }
        }
        const size_t found = holder.look();
        {
            std::lock_guard<std::mutex> lock(mutex);
            looked = true;
            changed.notify_all();
        }
        thread.join();
        EXPECT_EQ(found, 1u) << "the look did not wait for the hand-in under way";
        EXPECT_EQ(holder.look(), 0u) << "the hand-in got in after the look";
    }
    manager->release();
    window->release();
}

} // namespace
