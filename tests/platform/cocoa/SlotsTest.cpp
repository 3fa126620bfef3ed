// What library objects hold of others sits in slots: every kind of slot is listed with its
// holder, the held object's class and owner and who filled it, and forgetting empties it; a drag
// whose source or items are forgotten ends without calling a forgotten source; and an event
// runs in the name of whoever made the view (or target) it reaches.
#include "CensusSupport.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace
{

using namespace cocoa;

// Owner tokens: whose code makes the held objects, and whose code fills the slots.
const char makerTag = 0;
// The two tags hold the same value, but each token is the address of its own tag, so `maker` and
// `hander` always differ; only these addresses are ever compared, never the bytes behind them.
const char handerTag = 0;
const void* const maker = &makerTag;
const void* const hander = &handerTag;

// Where the module that holds the address is loaded.
const void* moduleOf(const void* address)
{
    // dladdr fills `info` for the loaded module that contains `address` and returns nonzero; the
    // module's base address is returned, so any two addresses in the same module give the same
    // result. When dladdr finds no module it returns 0, and the result is nullptr.
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// Whatever a library object may hold of its user.
class Held : public View,
             public WindowDelegate,
             public TextFieldDelegate,
             public TextViewDelegate,
             public OutlineViewDataSource,
             public OutlineViewDelegate
{
public:
    // With no frame given, the view is 50 by 50 at the origin.
    explicit Held(NSRect frame = NSMakeRect(0, 0, 50, 50)) : View(frame) {}
    // This is the action the button and recognizer cases point at; it only counts the calls.
    void act(Object*) { ++actions; }
    // The data source reports no children, so an outline view that holds it shows no rows.
    long outlineViewNumberOfChildrenOfItem(OutlineView*, Object*) override { return 0; }
    Object* outlineViewChildOfItem(OutlineView*, long, Object*) override { return nullptr; }
    bool outlineViewIsItemExpandable(OutlineView*, Object*) override { return false; }
    // Accepting with a copy lets a drag from outside settle over this view in the drag destination
    // case.
    unsigned long draggingEntered(DraggingInfo*) override { return DragOperationCopy; }
    // Each end of a drag this view was the source of is recorded with the operation it ended with.
    void draggingSessionEnded(DraggingSession*, NSPoint, unsigned long operation) override
    {
        ended.push_back(operation);
    }
    long actions = 0;
    std::vector<unsigned long> ended;
};

// A subclass of TextField made in the maker's name, so the class the slot reports, HeldField, can
// be told apart from the plain TextField the library uses.
class HeldField : public TextField
{
public:
    using TextField::TextField;
};

// A plain function with the script engine's signature, so its code address can be matched against
// the slot's `function`.
void engineFunction(const std::string&, Object*&, Error*&) {}

// One filled slot as a case expects to find it, and how to tell that its holder let go.
struct Filled
{
    // The object whose slot was filled; the test releases it once the case is over.
    Object* holder = nullptr;
    // The address the slot is expected to store: the base pointer the setter took, which under
    // Held's multiple inheritance can differ from the Held* itself.
    const void* held = nullptr;
    // The dynamic class of the held object, taken by typeid from a reference, so it names Held
    // even where `held` was cast to a base.
    const std::type_info* heldClass = nullptr;
    // Set only through objectSlot, and there always to `maker`.
    const void* heldOwner = nullptr;
    // Set only for slots that keep a callable; then slots are matched by this type instead of by
    // the held address, and no held object, class or owner is expected.
    const std::type_info* callableType = nullptr;
    // The code address the slot is expected to name; it stays nullptr for cases that name none,
    // and the test then expects nullptr.
    const void* function = nullptr;
    // Asks the holder through its own accessors whether the slot is now empty; it is run after
    // forgetting.
    std::function<bool()> emptied;
    // Filled by the drag itself, not by the code that called: nobody handed it in.
    bool byTheFrameworks = false;
    // Released when the case is over, holder last.
    std::vector<Object*> keep;
};

struct SlotCase
{
    // The case's name, shown by SCOPED_TRACE when an expectation fails.
    const char* kind;
    // Fills the slot; runs in the hander's name, with `held` made in the maker's.
    std::function<Filled(Held* held, Window* window)> fill;
};

// Fills in holder, held address, dynamic class and owner for a slot that holds an object;
// `function`, `callableType` and `keep` are left for the case to set.
template <class T>
Filled objectSlot(Object* holder, const void* held, const T& object, std::function<bool()> emptied)
{
    Filled filled;
    filled.holder = holder;
    filled.held = held;
    // `object` is a reference to a polymorphic class, so typeid yields its dynamic class: for
    // `*held` this is Held, for `*text` the String object's class.
    filled.heldClass = &typeid(object);
    filled.heldOwner = maker;
    filled.emptied = std::move(emptied);
    return filled;
}

// The cases are built once, on the first call, and every run of the test walks the same list in
// order.
const std::vector<SlotCase>& slotCases()
{
    static const std::vector<SlotCase> cases = {
        {"window delegate",
         [](Held* held, Window*)
         {
             // The holder is a window of the case's own, not the test's window, so releasing
             // `filled.holder` frees only it.
             Window* window =
                 new Window(NSMakeRect(0, 0, 100, 100), WindowStyleMaskTitled, 2, false);
             // Without this, closing would release the window; the case's final release is meant
             // to be its only one.
             window->setReleasedWhenClosed(false);
             window->setDelegate(held);
             // The slot stores a WindowDelegate*, so the expected address is that base's address,
             // not the Held*.
             return objectSlot(window, static_cast<WindowDelegate*>(held), *held,
                               [window] { return window->delegate() == nullptr; });
         }},
        {"control target",
         [](Held* held, Window*)
         {
             // The slot names the action's code with the target.
             Button* button = new Button(NSMakeRect(0, 0, 80, 20));
             // The action is set before the target; the slot is expected to name the selector's
             // code as its `function`.
             button->setAction(selector(&Held::act));
             button->setTarget(held);
             Filled filled = objectSlot(button, static_cast<Object*>(held), *held,
                                        [button] { return button->target() == nullptr; });
             filled.function = selectorCode(selector(&Held::act));
             return filled;
         }},
        {"recognizer target",
         [](Held* held, Window*)
         {
             // The target and action are given together in the constructor, so the slot is filled
             // while the recognizer is made, still in the hander's name.
             ClickGestureRecognizer* recognizer =
                 new ClickGestureRecognizer(held, selector(&Held::act));
             Filled filled = objectSlot(recognizer, static_cast<Object*>(held), *held,
                                        [recognizer] { return recognizer->target() == nullptr; });
             filled.function = selectorCode(selector(&Held::act));
             return filled;
         }},
        {"tracking area owner",
         [](Held* held, Window*)
         {
             // The area's owner is stored as a View*, so that base's address is what must be
             // found.
             TrackingArea* area =
                 new TrackingArea(NSMakeRect(0, 0, 10, 10), TrackingMouseEnteredAndExited, held);
             return objectSlot(area, static_cast<View*>(held), *held,
                               [area] { return area->owner() == nullptr; });
         }},
        {"text field delegate",
         [](Held* held, Window*)
         {
             TextField* field = new TextField(NSMakeRect(0, 0, 80, 20));
             field->setDelegate(held);
             return objectSlot(field, static_cast<TextFieldDelegate*>(held), *held,
                               [field] { return field->delegate() == nullptr; });
         }},
        {"text view delegate",
         [](Held* held, Window*)
         {
             TextView* text = new TextView(NSMakeRect(0, 0, 80, 20));
             text->setTextDelegate(held);
             return objectSlot(text, static_cast<TextViewDelegate*>(held), *held,
                               [text] { return text->textDelegate() == nullptr; });
         }},
        {"field editor's field",
         [](Held*, Window*)
         {
             // The field is made in the maker's name although the case runs in the hander's; the
             // `held` argument is not used, so the held object here is this field.
             HeldField* field = nullptr;
             {
                 OwnerScope made(maker);
                 field = new HeldField(NSMakeRect(0, 0, 80, 20));
             }
             TextView* editor = new TextView(NSMakeRect(0, 0, 80, 20));
             // As a field editor the text view takes the field as its delegate, and the slot holds
             // a TextField*.
             editor->setFieldEditor(true);
             editor->setDelegate(field);
             Filled filled = objectSlot(editor, static_cast<TextField*>(field), *field,
                                        [editor] { return editor->delegate() == nullptr; });
             // The test releases only `held` and the holder itself, so the field's own reference
             // is given back through `keep`.
             filled.keep.push_back(field);
             return filled;
         }},
        {"outline view data source",
         [](Held* held, Window*)
         {
             // Each outline case makes its own outline view, so exactly one slot of that holder
             // holds the expected base address.
             OutlineView* outline = new OutlineView(NSMakeRect(0, 0, 100, 100));
             outline->setDataSource(held);
             return objectSlot(outline, static_cast<OutlineViewDataSource*>(held), *held,
                               [outline] { return outline->dataSource() == nullptr; });
         }},
        {"outline view delegate",
         [](Held* held, Window*)
         {
             OutlineView* outline = new OutlineView(NSMakeRect(0, 0, 100, 100));
             outline->setDelegate(held);
             return objectSlot(outline, static_cast<OutlineViewDelegate*>(held), *held,
                               [outline] { return outline->delegate() == nullptr; });
         }},
        {"web view script engine (a lambda)",
         [](Held*, Window*)
         {
             // The engine is a lambda, so the slot holds no object: it is found by the lambda's
             // unique type and no held address, class or owner is expected.
             WebView* web = new WebView(NSMakeRect(0, 0, 100, 100));
             auto engine = [](const std::string&, Object*&, Error*&) {};
             web->setJavaScriptEngine(engine);
             Filled filled;
             filled.holder = web;
             filled.callableType = &typeid(engine);
             // Nothing else about the engine can be read back, so emptiness is judged by running a
             // script and seeing it fail.
             filled.emptied = [web]
             {
                 // Without an engine every script fails.
                 Error* failed = nullptr;
                 // The completion writes `failed` through a reference; advancing the run loop lets
                 // it run before the lambda returns.
                 web->evaluateJavaScript("1", [&failed](Object*, Error* error) { failed = error; });
                 RunLoop::advance(0.01);
                 return failed != nullptr;
             };
             return filled;
         }},
        {"web view script engine (a function)",
         [](Held*, Window*)
         {
             WebView* web = new WebView(NSMakeRect(0, 0, 100, 100));
             // A function pointer's type is shared by every function of this signature, so
             // `function` also records the address to tell which one the slot names.
             web->setJavaScriptEngine(&engineFunction);
             Filled filled;
             filled.holder = web;
             filled.callableType = &typeid(&engineFunction);
             filled.function = reinterpret_cast<const void*>(&engineFunction);
             filled.emptied = [web]
             {
                 Error* failed = nullptr;
                 web->evaluateJavaScript("1", [&failed](Object*, Error* error) { failed = error; });
                 RunLoop::advance(0.01);
                 return failed != nullptr;
             };
             return filled;
         }},
        {"dragging item's image provider",
         [](Held*, Window*)
         {
             // The item carries no writer; only its image provider slot is of interest here.
             DraggingItem* item = new DraggingItem(nullptr);
             auto provider = [] { return std::vector<DraggingImageComponent*>(); };
             item->setImageComponentsProvider(provider);
             Filled filled;
             filled.holder = item;
             filled.callableType = &typeid(provider);
             // Emptiness is judged by what the item now gives as image components.
             filled.emptied = [item] { return item->imageComponents().empty(); };
             return filled;
         }},
        {"dragging item's writer (retained)",
         [](Held*, Window*)
         {
             // The carried string is made in the maker's name, so the slot reports the maker as
             // its owner.
             String* text = nullptr;
             {
                 OwnerScope made(maker);
                 text = String::stringWithUTF8String("carried");
             }
             DraggingItem* item = new DraggingItem(text);
             Filled filled = objectSlot(item, static_cast<Object*>(text), *text,
                                        [item] { return item->item() == nullptr; });
             // The test takes a reference of its own so the string outlives the item; `before`
             // counts it. If the count is 3 here, forgetting must leave 2: the item's reference
             // given back. `keep` then releases the test's own.
             text->retain();
             const long before = text->retainCount();
             filled.emptied = [item, text, before]
             { return item->item() == nullptr && text->retainCount() == before - 1; };
             filled.keep.push_back(text);
             return filled;
         }},
        {"drag source (retained)",
         [](Held* held, Window*)
         {
             // A drag session begins with `held` as its source and no event; once the session
             // holds the item, the case's own reference is released.
             DraggingItem* item = new DraggingItem(nullptr);
             DraggingSession* session = held->beginDraggingSession({item}, nullptr, held);
             item->release();
             // The session is kept alive as the holder, so it can still be asked for its source
             // after forgetting and released at the end.
             session->retain();
             // The source's count while the session holds it; forgetting must drop it by exactly
             // one, the session's reference.
             const long before = held->retainCount();
             Filled filled = objectSlot(session, static_cast<View*>(held), *held, nullptr);
             filled.emptied = [session, held, before]
             { return session->draggingSource() == nullptr && held->retainCount() == before - 1; };
             return filled;
         }},
        {"drag item (retained)",
         [](Held* held, Window*)
         {
             // The item is made in the maker's name and is itself the held object, so its class
             // and owner are what the slot must report.
             DraggingItem* item = nullptr;
             {
                 OwnerScope made(maker);
                 item = new DraggingItem(nullptr);
             }
             // The case keeps its own reference to the item, unlike the drag source case, and
             // gives it back through `keep`.
             DraggingSession* session = held->beginDraggingSession({item}, nullptr, held);
             session->retain();
             Filled filled = objectSlot(session, static_cast<Object*>(item), *item,
                                        [session] { return session->items().empty(); });
             filled.keep.push_back(item);
             return filled;
         }},
        {"drag destination (retained)",
         [](Held* held, Window* window)
         {
             // The view must accept strings and sit in a window for a drag to reach it as a
             // destination.
             held->registerForDraggedTypes({PasteboardTypeString});
             window->contentView()->addSubview(held);
             // A drag from another application has no source in this process, and moving it over
             // the view makes the session fill its destination itself; hence `byTheFrameworks`,
             // and no owner or caller is expected.
             DraggingSession* session = DraggingSession::beginFromOutside({"x"});
             session->retain();
             // The view's (5, 5) is converted into window coordinates, which is where the session
             // is moved.
             session->moveTo(window, held->convertPointToBase(NSMakePoint(5, 5)));
             Filled filled = objectSlot(session, static_cast<View*>(held), *held,
                                        [session] { return session->destination() == nullptr; });
             filled.byTheFrameworks = true;
             return filled;
         }},
    };
    return cases;
}

class CocoaSlots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with an empty main run loop under virtual time, the time
        // RunLoop::advance moves in the script engine checks.
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
    }
    void TearDown() override
    {
        // A drag a test left running is ended first, so no session carries over into the next
        // test.
        if (DraggingSession* session = DraggingSession::current())
            session->drop();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        // Objects autoreleased during the test are freed here, before the next one begins.
        AutoreleasePool::drainImplicitPool();
    }

    // The filled slots of the holder that hold `held` (or a callable of the type).
    static std::vector<SlotContent> slotsOf(const Filled& filled)
    {
        // Every listed slot is scanned; the holder must match, and then either the callable type
        // or the held address, whichever the case recorded.
        std::vector<SlotContent> found;
        for (const SlotContent& content : filledSlots())
            if (content.holder == filled.holder &&
                (filled.callableType != nullptr ? content.callableType == filled.callableType
                                                : content.held == filled.held))
                found.push_back(content);
        return found;
    }
};

TEST_F(CocoaSlots, EverySlotIsListedWithWhatItHoldsAndWhoFilledItAndForgettingEmptiesIt)
{
    for (const SlotCase& slotCase : slotCases())
    {
        SCOPED_TRACE(slotCase.kind);
        // Each case gets a fresh window, released at the end of the iteration.
        Window* window =
            new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->setReleasedWhenClosed(false);
        Held* held = nullptr;
        {
            // Held is made in the maker's name, while the slot is filled below in the hander's:
            // the two owners are kept apart so each can be checked.
            OwnerScope made(maker);
            held = new Held;
        }
        Filled filled;
        {
            OwnerScope handing(hander);
            filled = slotCase.fill(held, window);
        }

        const std::vector<SlotContent> found = slotsOf(filled);
        // Exactly one listed slot of this holder must hold the object or callable; none or two
        // stops this case.
        ASSERT_EQ(found.size(), 1u);
        const SlotContent& content = found.front();
        if (filled.callableType == nullptr)
        {
            ASSERT_NE(content.heldClass, nullptr);
            // Classes are compared as types, not by the address of their type_info, which need not
            // be unique.
            EXPECT_EQ(*content.heldClass, *filled.heldClass);
            EXPECT_EQ(content.heldOwner, filled.heldOwner);
            EXPECT_EQ(content.callableType, nullptr);
        }
        else
        {
            EXPECT_EQ(content.held, nullptr);
            EXPECT_EQ(content.heldClass, nullptr);
            EXPECT_EQ(content.heldOwner, nullptr);
        }
        // Cases that set no `function` expect the slot to name none.
        EXPECT_EQ(content.function, filled.function);
        if (filled.byTheFrameworks)
        {
            EXPECT_EQ(content.handedIn.owner, nullptr);
            EXPECT_EQ(content.handedIn.caller, nullptr);
        }
        else
        {
            // The hander's scope was open while the case filled the slot, so it is recorded as the
            // one that handed the object in.
            EXPECT_EQ(content.handedIn.owner, hander);
            // The filling call returns into this test's code, not into the library's.
            EXPECT_EQ(moduleOf(content.handedIn.caller),
                      moduleOf(reinterpret_cast<const void*>(&moduleOf)));
            EXPECT_NE(moduleOf(content.handedIn.caller),
                      moduleOf(reinterpret_cast<const void*>(&forgetSlotsWhere)));
        }

        // The same match as slotsOf, used as the predicate for forgetting.
        auto pick = [&filled](const SlotContent& slot)
        {
            return slot.holder == filled.holder &&
                   (filled.callableType != nullptr ? slot.callableType == filled.callableType
                                                   : slot.held == filled.held);
        };
        // Forgetting returns how many slots it emptied: exactly this one.
        EXPECT_EQ(forgetSlotsWhere(pick), 1u);
        EXPECT_TRUE(filled.emptied());
        // Besides the holder's own accessor, the listing must no longer show the slot.
        EXPECT_TRUE(slotsOf(filled).empty());
        // Nothing is left to forget.
        EXPECT_EQ(forgetSlotsWhere(pick), 0u);

        // The drag cases leave a session running; it is ended before their objects are released.
        if (DraggingSession* session = DraggingSession::current())
            session->drop();
        for (Object* kept : filled.keep)
            kept->release();
        // Only the drag destination case put `held` into the window; in the other cases it has no
        // superview.
        held->removeFromSuperview();
        held->release();
        filled.holder->release();
        window->release();
        AutoreleasePool::drainImplicitPool();
    }
}

// A holder another running thread made is that thread's to use: forgetting on the main thread
// leaves its slots as they are (the holder's rule would run here while the thread runs it), and the
// check names it without reading it. Once the thread has ended, both are the main thread's.
TEST_F(CocoaSlots, ASlotOfAHolderAnotherRunningThreadMadeIsLeftToThatThread)
{
    // The data source is made in the maker's name; the outline view is made on the worker thread.
    Held* source = nullptr;
    {
        OwnerScope made(maker);
        source = new Held;
    }
    std::mutex mutex;
    std::condition_variable changed;
    OutlineView* outline = nullptr;
    bool mayEnd = false;
    // The worker makes the outline view, fills its data source in the hander's name, publishes it
    // under the lock, then stays alive for up to 10 seconds until told it may end.
    std::thread worker(
        [&]
        {
            OutlineView* made = new OutlineView(NSMakeRect(0, 0, 50, 50));
            {
                OwnerScope handing(hander);
                made->setDataSource(source);
            }
            std::unique_lock<std::mutex> lock(mutex);
            outline = made;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return mayEnd; });
        });
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The main thread waits up to 10 seconds for the worker to publish its outline view; if it
        // never does, the test stops here.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return outline != nullptr; }));
    }
    // Picks every slot handed in in the hander's name, here only the worker's data source slot.
    auto handedInByHander = [](const SlotContent& slot) { return slot.handedIn.owner == hander; };
    // While the worker runs, the slot is left alone: nothing is counted as forgotten and the data
    // source is unchanged.
    EXPECT_EQ(forgetSlotsWhere(handedInByHander), 0u);
    EXPECT_EQ(outline->dataSource(), source);
    const orvtest::TestGoing going(hander);
    // The check must report the worker's outline view as a holder, and name it by the phrase below
    // rather than by its class, without reading it.
    const std::vector<Census::Violation> found = Census::check(going);
    const auto named = std::find_if(found.begin(), found.end(),
                                    [&](const Census::Violation& v) { return v.holder == outline; });
    ASSERT_NE(named, found.end());
    EXPECT_EQ(named->holderClass, "an object of another running thread");
    {
        std::lock_guard<std::mutex> lock(mutex);
        // `mayEnd` is set under the lock so the worker's predicate sees it when woken; the notify
        // follows the unlock.
        mayEnd = true;
    }
    changed.notify_all();
    // Once the worker has ended, its objects are the main thread's, so the same predicate now
    // forgets the slot and the data source is gone.
    worker.join();
    EXPECT_EQ(forgetSlotsWhere(handedInByHander), 1u);
    EXPECT_EQ(outline->dataSource(), nullptr);
    outline->release();
    source->release();
}

TEST_F(CocoaSlots, ASlotSetAgainOrEmptiedSinceThePredicateSawItIsNotForgotten)
{
    Held* first = new Held;
    Held* second = new Held;
    Button* button = new Button(NSMakeRect(0, 0, 80, 20));
    // The button's target slot holds `first`; no action is set.
    button->setTarget(first);
    // The predicate itself refills the slot: the new filling was never judged and stays.
    const size_t forgotten = forgetSlotsWhere(
        [&](const SlotContent& slot)
        {
            if (slot.holder != button)
                return false;
            // The predicate refills the slot with `second` while it is being judged, and says yes
            // for the old filling; slots of other holders are passed over.
            button->setTarget(second);
            return true;
        });
    // The new filling was never judged, so nothing is forgotten and `second` stays.
    EXPECT_EQ(forgotten, 0u);
    EXPECT_EQ(button->target(), second);

    // A holder that dies before its turn takes its slot with it.
    TextField* field = new TextField(NSMakeRect(0, 0, 80, 20));
    // Both the field and the button now hold `first`, so two slots are offered to the predicate.
    field->setDelegate(first);
    button->setTarget(first);
    const size_t count = forgetSlotsWhere(
        [&](const SlotContent& slot)
        {
            if (slot.holder == field && field != nullptr)
            {
                // The predicate releases the field's last reference, so the field goes away while
                // its slot waits its turn; that slot is not counted. The null check keeps a second
                // visit from releasing it again.
                field->release();
                field = nullptr;
                return true;
            }
            return slot.holder == button;
        });
    // Only the button's slot is forgotten, whichever of the two is judged first.
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(button->target(), nullptr);

    button->release();
    first->release();
    second->release();
}

// After a close, what a forgotten slot kept is closed code's: giving a callable back would run
// its destructor, so it is kept; otherwise it is given back at once.
TEST_F(CocoaSlots, WhatAForgottenSlotKeptIsKeptUnrunAfterACloseAndGivenBackOtherwise)
{
    struct Holder : Object
    {
        // A slot for a callable of its own, filled directly with a provenance in the hander's
        // name.
        CallableSlot<void()> callable{this, "a test's callable"};
    };
    for (bool afterAClose : {false, true})
    {
        SCOPED_TRACE(afterAClose ? "after a close" : "before a close");
        int destroyed = 0;
        // The deleter counts how often the int is freed, which happens only when the last copy of
        // the pointer goes, here the callable's.
        std::shared_ptr<int> marker(new int(0), [&destroyed](int* value)
                                    {
                                        ++destroyed;
                                        delete value;
                                    });
        Holder* holder = new Holder;
        // The callable captures a copy of `marker`; the slot must accept it.
        ASSERT_TRUE(holder->callable.set([marker] { ++*marker; }, Provenance{hander, nullptr}));
        // With the test's reference dropped, only the stored callable keeps the int alive.
        marker.reset();
        // The second argument says whether forgetting happens after a close.
        const size_t forgotten = forgetSlotsWhere(
            [holder](const SlotContent& slot) { return slot.holder == holder; }, afterAClose);
        EXPECT_EQ(forgotten, 1u);
        EXPECT_FALSE(holder->callable);
        // After a close the callable is kept, unrun, so the int is not freed; before a close it is
        // given back and freed at once: 1.
        EXPECT_EQ(destroyed, afterAClose ? 0 : 1);
        holder->release();
    }
}

// A cell view that counts the living ones.
class CountedCell : public View
{
public:
    // The count goes up with each cell made and down with each destroyed, so it always equals the
    // cells still alive.
    explicit CountedCell(NSRect frame) : View(frame) { ++living; }
    ~CountedCell() override { --living; }
    static long living;
};
long CountedCell::living = 0;

// Two top-level items, each row a cell view kept for reuse.
class Rows : public Object, public OutlineViewDataSource, public OutlineViewDelegate
{
public:
    // The two items are plain objects owned by Rows and released in its destructor.
    Rows() : items{new Object, new Object} {}
    ~Rows() override
    {
        for (Object* item : items)
            item->release();
    }
    long outlineViewNumberOfChildrenOfItem(OutlineView*, Object* item) override
    {
        // Only the root, asked for as nullptr, has children: two, one per item.
        return item == nullptr ? long(items.size()) : 0;
    }
    Object* outlineViewChildOfItem(OutlineView*, long index, Object*) override
    {
        return items[size_t(index)];
    }
    bool outlineViewIsItemExpandable(OutlineView*, Object*) override { return false; }
    View* outlineViewViewForTableColumn(OutlineView*, TableColumn*, Object*) override
    {
        // Every call makes a new cell; the identifier lets the outline view keep it for reuse.
        View* cell = new CountedCell(NSMakeRect(0, 0, 10, 10));
        cell->setIdentifier("cell");
        return cell;
    }
    std::vector<Object*> items;
};

TEST_F(CocoaSlots, AnOutlineViewLetsGoOfWhatAForgottenDataSourceOrDelegateGaveIt)
{
    struct Row
    {
        const char* forgotten;
        bool dataSource;
        // Rows the outline view reports after forgetting: 0 once its data source is gone, still 2
        // when only the delegate is.
        long rowsAfter;
        // The cell views left: the delegate's wait for reuse while it is there.
        long cellsAfter;
    };
    // Forgetting the data source leaves all 4 cells alive, since the delegate that made them is
    // still there; forgetting the delegate frees all of them.
    for (const Row& row : {Row{"the data source", true, 0, 4}, Row{"the delegate", false, 2, 0}})
    {
        SCOPED_TRACE(row.forgotten);
        Window* window =
            new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->setReleasedWhenClosed(false);
        OutlineView* outline = new OutlineView(NSMakeRect(0, 0, 200, 150));
        TableColumn* column = new TableColumn("name");
        outline->addTableColumn(column);
        column->release();
        window->contentView()->addSubview(outline);
        Rows* rows = new Rows;
        outline->setDataSource(rows);
        outline->setDelegate(rows);
        // Two rows come from the data source's two top-level items.
        ASSERT_EQ(outline->numberOfRows(), 2);
        // A reload gives the first cells up for reuse and asks for new ones.
        outline->reloadData();
        ASSERT_NE(outline->viewAtColumnRow(0, 0), nullptr);
        // Two rows in one column gave 2 cells, and the reload asked for 2 more while keeping the
        // first 2 for reuse: 4 alive.
        ASSERT_EQ(CountedCell::living, 4);
        // The outline view holds a reference to the item it shows, on top of Rows' own.
        EXPECT_GT(rows->items[0]->retainCount(), 1);

        // The slot stores the base pointer its setter took, so that base's address is what must be
        // matched.
        const void* forgotten =
            row.dataSource ? static_cast<const void*>(static_cast<OutlineViewDataSource*>(rows))
                           : static_cast<OutlineViewDelegate*>(rows);
        EXPECT_EQ(forgetSlotsWhere([&](const SlotContent& slot)
                                   { return slot.holder == outline && slot.held == forgotten; }),
                  1u);
        // No cell is shown; a forgotten delegate's cell views are gone, those waiting for reuse
        // too.
        EXPECT_EQ(outline->viewAtColumnRow(0, 0), nullptr);
        EXPECT_EQ(CountedCell::living, row.cellsAfter);
        EXPECT_EQ(outline->numberOfRows(), row.rowsAfter);
        // A forgotten data source takes its items along.
        if (row.dataSource)
        {
            // With the data source forgotten, each item is held only by Rows again: a count of 1.
            for (Object* item : rows->items)
                EXPECT_EQ(item->retainCount(), 1);
        }

        outline->removeFromSuperview();
        outline->release();
        rows->release();
        window->release();
        AutoreleasePool::drainImplicitPool();
        // Once everything is released and the pool drained, every cell is gone.
        EXPECT_EQ(CountedCell::living, 0);
    }
}

// A source that begins a drag on the first mouse drag, and a destination that notes each step.
class DragSource : public View
{
public:
    using View::View;
    void mouseDown(Event*) override {}
    void mouseDragged(Event* event) override
    {
        // Once a drag is running, further drags of the mouse begin no new one.
        if (DraggingSession::current() != nullptr)
            return;
        // The session keeps the item, so the view's own reference is released right after it
        // begins.
        DraggingItem* item = new DraggingItem(String::stringWithUTF8String("dragged"));
        beginDraggingSession({item}, event, this);
        item->release();
    }
    unsigned long draggingSessionSourceOperationMask(DraggingSession*, long) override
    {
        // Counts how often the drag asks its source; a later drop must not raise it.
        ++asked;
        return DragOperationCopy;
    }
    void draggingSessionEnded(DraggingSession*, NSPoint, unsigned long operation) override
    {
        ended.push_back(operation);
    }
    long asked = 0;
    std::vector<unsigned long> ended;
};

class DragTarget : public View
{
public:
    explicit DragTarget(NSRect frame) : View(frame)
    {
        // The target accepts strings from the moment it is made.
        registerForDraggedTypes({PasteboardTypeString});
    }
    unsigned long draggingEntered(DraggingInfo*) override
    {
        steps.push_back("entered");
        return DragOperationCopy;
    }
    void draggingExited(DraggingInfo*) override { steps.push_back("exited"); }
    bool performDragOperation(DraggingInfo* info) override
    {
        // A drag from another application has no source, and that is noted apart from a drag of
        // this view's.
        steps.push_back(info->draggingSource() == nullptr ? "perform from outside" : "perform");
        return true;
    }
    std::vector<std::string> steps;
};

TEST_F(CocoaSlots, ADragWhoseSourceOrItemsAreForgottenEndsAndALaterDropNeverReachesTheSource)
{
    struct Row
    {
        const char* forgotten;
        bool source;
        bool items;
        // What the source hears as the drag ends: nothing once it is itself forgotten.
        std::vector<unsigned long> ended;
    };
    // Forgetting the source leaves it hearing nothing; forgetting only the items makes the drag
    // end and tell the source so with no operation; forgetting both hears nothing.
    const std::vector<Row> rows = {
        {"the source", true, false, {}},
        {"the items", false, true, {DragOperationNone}},
        {"both", true, true, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.forgotten);
        UserDriver user;
        Window* window =
            new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->setReleasedWhenClosed(false);
        window->makeKeyAndOrderFront(nullptr);
        DragSource* source = nullptr;
        {
            OwnerScope made(maker);
            source = new DragSource(NSMakeRect(10, 10, 80, 30));
        }
        DragTarget* target = new DragTarget(NSMakeRect(150, 10, 100, 60));
        window->contentView()->addSubview(source);
        window->contentView()->addSubview(target);
        // The count before the drag; after forgetting, the session must have given back the
        // reference it took.
        const long sourceReferences = source->retainCount();

        // The drag begins and rests over the target, never let go.
        user.pressAt(source, NSMakePoint(40, 15));
        // Pressing and then dragging 3 points further calls the source's mouseDragged, which
        // begins the session.
        user.dragTo(source, NSMakePoint(43, 18));
        DraggingSession* session = DraggingSession::current();
        ASSERT_NE(session, nullptr);
        Event::setPressedMouseButtons(0);
        // The drag is moved over the target's (10, 10) in window coordinates, where it only
        // enters.
        session->moveTo(window, target->convertPointToBase(NSMakePoint(10, 10)));
        ASSERT_EQ(target->steps, std::vector<std::string>({"entered"}));
        // The session has the one item the source made.
        const DraggingItem* item = session->items().front();
        const long asked = source->asked;

        const size_t forgotten = forgetSlotsWhere(
            [&](const SlotContent& slot)
            {
                // Only the session's slots are picked: the one holding the source, the one holding
                // the item, or both, as the row says.
                return slot.holder == session &&
                       ((row.source && slot.held == source) || (row.items && slot.held == item));
            });
        // At least one slot: two in the row that forgets both.
        EXPECT_GE(forgotten, 1u);
        EXPECT_EQ(DraggingSession::current(), nullptr);
        EXPECT_EQ(source->ended, row.ended);
        // The drag left the target as a cancelled drag does.
        EXPECT_EQ(target->steps, std::vector<std::string>({"entered", "exited"}));
        // The session let go of all it held, the source included.
        EXPECT_EQ(source->retainCount(), sourceReferences);
        // The session may already be freed; its address is only compared, never used.
        for (const SlotContent& slot : filledSlots())
            EXPECT_NE(slot.holder, session);

        // A drag of another application now goes to the target alone.
        const UserDriver::DragResult drop =
            user.dropFromOutside(target, {"from afar"}, NSMakePoint(10, 10));
        EXPECT_EQ(drop.performed, DragOperationCopy);
        EXPECT_EQ(target->steps.back(), "perform from outside");
        EXPECT_EQ(source->ended, row.ended);
        EXPECT_EQ(source->asked, asked);

        source->removeFromSuperview();
        source->release();
        target->release();
        window->release();
        AutoreleasePool::drainImplicitPool();
    }
}

// What a handler sees: whose name it runs in, and the maker of what it makes.
struct Seen
{
    std::string what;
    const void* owner;
    const void* made;
};

std::vector<Seen>& seen()
{
    // One list shared by every probe; each row clears it before acting.
    static std::vector<Seen> list;
    return list;
}

void note(const std::string& what)
{
    // An object is made and freed only to learn whose name new objects are being made in at this
    // moment.
    Object* made = new Object;
    seen().push_back(Seen{what, currentOwner(), made->madeBy()});
    made->release();
}

// Notes every event and drag call that reaches it.
class Probe : public View
{
public:
    using View::View;
    // Accepting first responder lets keys reach the probe once it is made first responder.
    bool acceptsFirstResponder() const override { return true; }
    void mouseDown(Event*) override { note("mouseDown"); }
    void mouseUp(Event*) override { note("mouseUp"); }
    void mouseDragged(Event*) override { note("mouseDragged"); }
    void rightMouseDown(Event*) override { note("rightMouseDown"); }
    void mouseEntered(Event*) override { note("mouseEntered"); }
    void mouseExited(Event*) override { note("mouseExited"); }
    void mouseMoved(Event*) override { note("mouseMoved"); }
    void keyDown(Event*) override { note("keyDown"); }
    void keyUp(Event*) override { note("keyUp"); }
    void act(Object*) { note("action"); }
    unsigned long draggingEntered(DraggingInfo*) override
    {
        note("draggingEntered");
        return DragOperationCopy;
    }
    bool performDragOperation(DraggingInfo*) override
    {
        note("performDragOperation");
        return true;
    }
};

// Begins a drag of its own from a drag of the mouse, and notes every call of the drag, as source
// and as destination.
class DragProbe : public Probe
{
public:
    using Probe::Probe;
    // Unlike DragSource, every drag of the mouse notes itself and begins a new session, with the
    // view's bounds as the item's frame.
    void mouseDragged(Event* event) override
    {
        note("mouseDragged");
        DraggingItem* item = new DraggingItem(String::stringWithUTF8String("carried"));
        item->setDraggingFrame(bounds());
        beginDraggingSession({item}, event, this);
        item->release();
    }
    unsigned long draggingSessionSourceOperationMask(DraggingSession*, long) override
    {
        note("sourceOperationMask");
        return DragOperationCopy;
    }
    void draggingSessionEnded(DraggingSession*, NSPoint, unsigned long) override
    {
        note("sessionEnded");
    }
    unsigned long draggingUpdated(DraggingInfo*) override
    {
        note("draggingUpdated");
        return DragOperationCopy;
    }
    void draggingExited(DraggingInfo*) override { note("draggingExited"); }
    bool prepareForDragOperation(DraggingInfo*) override
    {
        note("prepareForDragOperation");
        return true;
    }
    void concludeDragOperation(DraggingInfo*) override { note("concludeDragOperation"); }
    bool performKeyEquivalent(Event*) override
    {
        note("performKeyEquivalent");
        // Returning false lets the key equivalent go on past this view, after it is noted.
        return false;
    }
};

// A window whose own dispatch notes each event.
class ProbeWindow : public Window
{
public:
    using Window::Window;
    void sendEvent(Event* event) override
    {
        // The dispatch is noted, then carried on by Window so the event still reaches its views.
        note("sendEvent");
        Window::sendEvent(event);
    }
};

// Every call the frameworks make into code of another owner's runs in that owner's name: the
// dispatch of a window of its, key equivalents of its content view, a drag's calls into its
// source and its destination; and the field editor of its window is made in its name, whoever
// first asks for it.
TEST_F(CocoaSlots, EveryCallIntoAnotherOwnersCodeRunsInItsName)
{
    UserDriver user;
    ProbeWindow* window = nullptr;
    DragProbe* source = nullptr;
    DragProbe* destination = nullptr;
    {
        // The window and both views are made in the maker's name; the rest is set up in no scope.
        OwnerScope made(maker);
        window = new ProbeWindow(NSMakeRect(100, 100, 400, 300), WindowStyleMaskTitled, 2, false);
        source = new DragProbe(NSMakeRect(10, 10, 80, 40));
        destination = new DragProbe(NSMakeRect(200, 10, 80, 40));
    }
    window->setReleasedWhenClosed(false);
    window->makeKeyAndOrderFront(nullptr);
    destination->registerForDraggedTypes({PasteboardTypeString});
    window->contentView()->addSubview(source);
    window->contentView()->addSubview(destination);
    // The test asks for the field editor with no owner scope open, yet it must be made in the
    // maker's name: the window's owner.
    EXPECT_EQ(window->fieldEditor(true, nullptr)->madeBy(), maker);

    struct Row
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard; // among what is heard, in order
    };
    const std::vector<Row> rows = {
        {"a click in a window of its", [&] { user.click(destination); }, {"sendEvent"}},
        // The host's window, whose content view is of another owner's.
        {"a key equivalent",
         [&]
         {
             // The host window is made with no scope open; only its content view is the maker's,
             // so the key equivalent reaches code of the maker's through a host window.
             Window* host =
                 new Window(NSMakeRect(600, 100, 200, 100), WindowStyleMaskTitled, 2, false);
             host->setReleasedWhenClosed(false);
             DragProbe* content = nullptr;
             {
                 OwnerScope made(maker);
                 content = new DragProbe(NSMakeRect(0, 0, 200, 100));
             }
             host->setContentView(content);
             content->release();
             host->makeKeyAndOrderFront(nullptr);
             user.pressKey("e", EventModifierFlagCommand);
             host->orderOut(nullptr);
             host->release();
             // The probe window is made key again so the next rows act on it.
             window->makeKeyAndOrderFront(nullptr);
         },
         {"performKeyEquivalent"}},
        {"a drag between views of its",
         [&] { user.dragAndDrop(source, destination); },
         {"mouseDragged", "sourceOperationMask", "draggingEntered", "draggingUpdated",
          "prepareForDragOperation", "performDragOperation", "concludeDragOperation",
          "sessionEnded"}},
        {"a drag that leaves a view of its",
         [&]
         {
             user.pressAt(source, NSMakePoint(5, 5));
             user.dragTo(source, NSMakePoint(9, 9));
             DraggingSession* drag = DraggingSession::current();
             ASSERT_NE(drag, nullptr);
             // The drag enters the destination, then is moved far away from it so the destination
             // hears it leave, and is dropped there.
             drag->moveTo(window, destination->convertPointToBase(NSMakePoint(5, 5)));
             drag->moveTo(nullptr, NSMakePoint(-100000, -100000));
             drag->drop();
         },
         {"draggingEntered", "draggingExited", "sessionEnded"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        seen().clear();
        row.act();
        std::vector<std::string> heard;
        for (const Seen& one : seen())
        {
            // Every noted call, whatever the row, must have run in the maker's name and made
            // objects in the maker's name.
            EXPECT_EQ(one.owner, maker) << one.what;
            EXPECT_EQ(one.made, maker) << one.what;
            heard.push_back(one.what);
        }
        // Each expected call, in order, among what was heard.
        auto at = heard.begin();
        for (const std::string& expected : row.heard)
        {
            at = std::find(at, heard.end(), expected);
            EXPECT_NE(at, heard.end()) << expected << " not heard in order";
        }
        // Each row must leave no owner scope open behind it.
        EXPECT_EQ(currentOwner(), nullptr);
    }
    window->orderOut(nullptr);
    for (View* view : std::vector<View*>{source, destination})
    {
        view->removeFromSuperview();
        view->release();
    }
    window->release();
}

TEST_F(CocoaSlots, AnEventRunsInTheNameOfWhoeverMadeTheViewOrTargetItReaches)
{
    // The host's window and views, and views and targets of another owner's code among them.
    UserDriver user;
    // The window, button, clickable view and hostProbe are made with no scope open; only `probe`
    // and `target` are the maker's.
    Window* window = new Window(NSMakeRect(100, 100, 400, 300), WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    window->makeKeyAndOrderFront(nullptr);
    Probe* probe = nullptr;
    Probe* target = nullptr;
    {
        OwnerScope made(maker);
        probe = new Probe(NSMakeRect(10, 10, 80, 40));
        target = new Probe(NSMakeRect(0, 0, 1, 1));
    }
    probe->registerForDraggedTypes({PasteboardTypeString});
    Button* button = new Button(NSMakeRect(100, 10, 80, 20));
    // The button's action goes to a target of the maker's, so the action runs in the maker's name
    // though the button is not.
    button->setTarget(target);
    button->setAction(selector(&Probe::act));
    View* clickable = new View(NSMakeRect(200, 10, 40, 40));
    // The recognizer's action also goes to `target`; the clickable view keeps the recognizer, so
    // the local reference is released.
    ClickGestureRecognizer* recognizer = new ClickGestureRecognizer(target, selector(&Probe::act));
    clickable->addGestureRecognizer(recognizer);
    recognizer->release();
    Probe* hostProbe = new Probe(NSMakeRect(300, 10, 40, 40));
    for (View* view : std::vector<View*>{probe, button, clickable, hostProbe})
        window->contentView()->addSubview(view);

    struct Row
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard;
        const void* owner;
    };
    const std::vector<Row> rows = {
        {"a click", [&] { user.click(probe); }, {"mouseDown", "mouseUp"}, maker},
        {"a right click", [&] { user.rightClick(probe); }, {"rightMouseDown"}, maker},
        {"a drag of the mouse",
         [&]
         {
             user.pressAt(probe, NSMakePoint(5, 5));
             user.dragTo(probe, NSMakePoint(9, 9));
             user.releaseAt(probe, NSMakePoint(9, 9));
         },
         {"mouseDown", "mouseDragged", "mouseUp"},
         maker},
        {"keys",
         [&]
         {
             window->makeFirstResponder(probe);
             user.type("k");
         },
         {"keyDown", "keyUp"},
         maker},
        {"the mouse coming and going",
         [&]
         {
             // The area makes `probe` its owner, so entering, moving and leaving reach the probe.
             TrackingArea* area = new TrackingArea(
                 probe->bounds(),
                 TrackingMouseEnteredAndExited | TrackingMouseMoved | TrackingActiveAlways, probe);
             probe->addTrackingArea(area);
             user.hover(probe);
             user.leave();
             probe->removeTrackingArea(area);
             area->release();
         },
         {"mouseEntered", "mouseMoved", "mouseExited"},
         maker},
        {"a control's action", [&] { user.click(button); }, {"action"}, maker},
        {"a recognizer's action", [&] { user.click(clickable); }, {"action"}, maker},
        {"a drop",
         [&] { user.dropFromOutside(probe, {"dropped"}, NSMakePoint(5, 5)); },
         {"draggingEntered", "performDragOperation"},
         maker},
        // The host's view runs in the host's name, whoever's code dispatched the event.
        {"a click on the host's view dispatched in another's name",
         [&]
         {
             // The click is dispatched while the hander's scope is open, yet the host's view must
             // run in no one's name: the owner it was made in, nullptr.
             OwnerScope other(hander);
             user.click(hostProbe);
         },
         {"mouseDown", "mouseUp"},
         nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        seen().clear();
        row.act();
        std::vector<std::string> heard;
        for (const Seen& one : seen())
        {
            heard.push_back(one.what);
            EXPECT_EQ(one.owner, row.owner) << one.what;
            EXPECT_EQ(one.made, row.owner) << one.what;
        }
        // Unlike the previous test, the calls heard must be exactly these, with no others.
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(currentOwner(), nullptr);
    }

    for (View* view : std::vector<View*>{probe, button, clickable, hostProbe})
    {
        view->removeFromSuperview();
        view->release();
    }
    // The target is in no view, so it is released on its own.
    target->release();
    window->release();
}

} // namespace
