// The census: every live library object is known from its making to its end, with the thread and
// the owner it was made for; a walk holds what it visits; a thread works for the owner whose code
// started it; letting go over the census leaves nothing of what goes held, whatever destructors
// do meanwhile; and the check names every holder that still holds it.
#include "CensusSupport.h"
#include "support/Keeper.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace
{

using cocoa::Census;
using orvtest::TestGoing;

// The owner a test makes things for, as a host names a plug-in's code.
const char kPluginToken = 0;
const void* const kPlugin = &kPluginToken;

bool gathered(const cocoa::Object* object)
{
    const cocoa::HeldObjects everyone = Census::gather();
    return std::find(everyone.begin(), everyone.end(), object) != everyone.end();
}

const Census::Entry* entryOf(const std::vector<Census::Entry>& entries, const cocoa::Object* object)
{
    for (const Census::Entry& entry : entries)
        if (entry.object == object)
            return &entry;
    return nullptr;
}

TEST(CensusTest, KnowsEveryObjectFromItsMakingToItsEndInTheOrderMade)
{
    // The application, which a view tells of its end, is made on first use.
    cocoa::Application::sharedApplication();
    const size_t before = Census::count();
    cocoa::Object* first = new cocoa::Object;
    cocoa::Object* second;
    {
        cocoa::OwnerScope plugin(kPlugin);
        second = new cocoa::View(cocoa::NSMakeRect(0, 0, 1, 1));
    }
    EXPECT_EQ(Census::count(), before + 2);
    EXPECT_GT(Census::serialOf(second), Census::serialOf(first));
    EXPECT_EQ(Census::lastSerial(), Census::serialOf(second));
    const std::vector<Census::Entry> entries = Census::entries();
    ASSERT_NE(entryOf(entries, second), nullptr);
    EXPECT_EQ(entryOf(entries, second)->madeBy, kPlugin);
    EXPECT_EQ(entryOf(entries, first)->madeBy, nullptr);
    EXPECT_TRUE(entryOf(entries, first)->mayLook);
    // A gathering holds a reference to each, and gives it back as it ends.
    {
        const cocoa::HeldObjects everyone = Census::gather();
        EXPECT_EQ(first->retainCount(), 2);
    }
    EXPECT_EQ(first->retainCount(), 1);
    first->release();
    second->release();
    EXPECT_EQ(Census::count(), before);
    EXPECT_EQ(entryOf(Census::entries(), first), nullptr);
}

// Whatever starts a thread, std::thread or the thread library itself, the thread works for the
// owner whose code started it, and so do the threads it starts in turn.
TEST(CensusTest, AThreadWorksForTheOwnerWhoseCodeStartedIt)
{
    const void* seen = reinterpret_cast<const void*>(1);
    const void* seenByItsThread = reinterpret_cast<const void*>(1);
    const void* madeBy = reinterpret_cast<const void*>(1);
    {
        cocoa::OwnerScope plugin(kPlugin);
        std::thread thread(
            [&]
            {
                seen = cocoa::currentOwner();
                cocoa::Object* made = new cocoa::Object;
                madeBy = made->madeBy();
                made->release();
                std::thread inner([&] { seenByItsThread = cocoa::currentOwner(); });
                inner.join();
            });
        thread.join();
    }
    EXPECT_EQ(seen, kPlugin);
    EXPECT_EQ(madeBy, kPlugin);
    EXPECT_EQ(seenByItsThread, kPlugin);

    const void* seenByAPthread = reinterpret_cast<const void*>(1);
    {
        cocoa::OwnerScope plugin(kPlugin);
        pthread_t thread;
        ASSERT_EQ(pthread_create(
                      &thread, nullptr,
                      [](void* seen) -> void*
                      {
                          *static_cast<const void**>(seen) = cocoa::currentOwner();
                          return nullptr;
                      },
                      &seenByAPthread),
                  0);
        pthread_join(thread, nullptr);
    }
    EXPECT_EQ(seenByAPthread, kPlugin);
    // Started by the program itself, a thread works for nobody.
    std::thread([&] { seen = cocoa::currentOwner(); }).join();
    EXPECT_EQ(seen, nullptr);
}

// An object another thread made may still be under construction there: it is not gathered while
// that thread runs, and is once the thread has ended.
TEST(CensusTest, AnotherRunningThreadsObjectsAreGatheredOnlyOnceItEnded)
{
    std::mutex mutex;
    std::condition_variable changed;
    cocoa::Object* made = nullptr;
    bool mayEnd = false;
    std::thread thread(
        [&]
        {
            std::unique_lock<std::mutex> lock(mutex);
            made = new cocoa::Object;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return mayEnd; });
        });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return made != nullptr; }));
    }
    const std::vector<Census::Entry> entries = Census::entries();
    ASSERT_NE(entryOf(entries, made), nullptr);
    EXPECT_FALSE(entryOf(entries, made)->mayLook);
    EXPECT_FALSE(gathered(made));
    {
        std::lock_guard<std::mutex> lock(mutex);
        mayEnd = true;
    }
    changed.notify_all();
    thread.join();
    EXPECT_TRUE(gathered(made));
    made->release();
}

// A thread's end runs the thread library's key destructors round after round, and a late round (a
// pool drained, a run loop ended) may still make objects: until the kernel has ended the thread,
// what it makes is a running thread's, never gathered, also while it is being made.
struct LateMaking
{
    std::mutex mutex;
    std::condition_variable changed;
    cocoa::Object* made = nullptr;
    bool looked = false;
    int rounds = 0;
};
LateMaking* gLate = nullptr;
pthread_key_t gLateKey;

// Half made until the test has looked.
class MadeLate : public cocoa::Object
{
public:
    MadeLate()
    {
        std::unique_lock<std::mutex> lock(gLate->mutex);
        gLate->made = this;
        gLate->changed.notify_all();
        gLate->changed.wait_for(lock, std::chrono::seconds(10), [] { return gLate->looked; });
    }
};

TEST(CensusTest, AThreadHasEndedOnlyOnceNothingOfItCanMakeAnObject)
{
    LateMaking late;
    gLate = &late;
    // In the third round, after the census's own key has been through two.
    ASSERT_EQ(pthread_key_create(&gLateKey,
                                 [](void* value)
                                 {
                                     if (++gLate->rounds < 3)
                                         pthread_setspecific(gLateKey, value);
                                     else
                                         new MadeLate;
                                 }),
              0);
    std::thread thread(
        []
        {
            // The census knows the thread from its first object on.
            (new cocoa::Object)->release();
            pthread_setspecific(gLateKey, gLate);
        });
    {
        std::unique_lock<std::mutex> lock(late.mutex);
        ASSERT_TRUE(late.changed.wait_for(lock, std::chrono::seconds(10),
                                          [&] { return late.made != nullptr; }));
    }
    const std::vector<Census::Entry> entries = Census::entries();
    ASSERT_NE(entryOf(entries, late.made), nullptr);
    EXPECT_FALSE(entryOf(entries, late.made)->mayLook);
    EXPECT_FALSE(gathered(late.made)) << "gathered while it was being made";
    {
        std::lock_guard<std::mutex> lock(late.mutex);
        late.looked = true;
    }
    late.changed.notify_all();
    thread.join();
    EXPECT_EQ(late.rounds, 3);
    EXPECT_TRUE(gathered(late.made));
    late.made->release();
    pthread_key_delete(gLateKey);
    gLate = nullptr;
}

// An object whose last reference went is being destroyed: a walk meanwhile (here its own end's)
// never takes it up again, which would end it twice.
class GatheringAsItEnds : public cocoa::Object
{
public:
    ~GatheringAsItEnds() override { seen = gathered(this); }
    static bool seen;
};
bool GatheringAsItEnds::seen = true;

TEST(CensusTest, AnObjectBeingDestroyedIsNeverGathered)
{
    (new GatheringAsItEnds)->release();
    EXPECT_FALSE(GatheringAsItEnds::seen);
}

// An object in memory that goes away (a static of a library that closed without ending it) is
// forgotten by its record: from then on nothing reads, retains or releases it, a collection and
// a view that held it drop it unasked, and an object made later where it lay is like any other,
// which forgetting the first again never touches.
TEST(CensusTest, WhatIsForgottenIsNeverReadAndANewObjectWhereItLayIsLikeAnyOther)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    ASSERT_GE(page, sizeof(cocoa::View));
    void* memory = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    cocoa::View* host = new cocoa::View(cocoa::NSMakeRect(0, 0, 10, 10));
    cocoa::Array* array = cocoa::Array::create();
    // In nobody's name, of the library's class: only where it lies makes it anyone's.
    cocoa::View* lost = new (memory) cocoa::View(cocoa::NSMakeRect(0, 0, 5, 5));
    host->addSubview(lost);
    array->append(lost);
    ASSERT_NE(entryOf(Census::entries(), lost), nullptr);
    const Census::Entry entry = *entryOf(Census::entries(), lost);
    Census::forget(entry);
    ASSERT_EQ(mprotect(memory, page, PROT_NONE), 0) << "its memory is gone";

    EXPECT_TRUE(Census::isClosed(lost));
    EXPECT_TRUE(cocoa::ClosedCode::closedAt(lost));
    EXPECT_EQ(Census::className(lost), "a closed object");
    EXPECT_EQ(entryOf(Census::entries(), lost), nullptr);
    EXPECT_FALSE(gathered(lost));
    cocoa::releaseOrKeep(lost);
    cocoa::HeldObjects{}.add(lost);
    TestGoing closed(nullptr, false);
    closed.objects = {lost};
    orvtest::letGoOfAll(closed);
    EXPECT_TRUE(host->subviews().empty());
    EXPECT_EQ(array->count(), 0u);
    EXPECT_TRUE(orvtest::stillHeld(closed).empty()) << orvtest::stillHeld(closed).front();

    ASSERT_EQ(mprotect(memory, page, PROT_READ | PROT_WRITE), 0);
    cocoa::Object* later = new (memory) cocoa::Object;
    EXPECT_FALSE(Census::isClosed(later));
    EXPECT_FALSE(cocoa::ClosedCode::closedAt(later));
    Census::forget(entry);
    EXPECT_TRUE(gathered(later)) << "forgetting the first again took the later one";
    later->retain();
    EXPECT_EQ(later->retainCount(), 2);
    later->release();
    later->~Object();
    munmap(memory, page);
    array->release();
    host->release();
}

// What an autorelease pool holds stays the pool's unless the owner autoreleased it itself.
TEST(CensusTest, PoolsGiveOnlyTheOwnersOwnReferencesBack)
{
    cocoa::AutoreleasePool pool;
    cocoa::Object* hosts = (new cocoa::Object)->autorelease();
    cocoa::Object* plugins;
    {
        cocoa::OwnerScope plugin(kPlugin);
        plugins = (new cocoa::Object)->autorelease();
        hosts->retain();
        hosts->autorelease();
    }
    const std::vector<cocoa::Object*> taken = cocoa::AutoreleasePool::takeOutAutoreleasedBy(kPlugin);
    EXPECT_EQ(taken, (std::vector<cocoa::Object*>{plugins, hosts}));
    for (cocoa::Object* each : taken)
        each->release();
    EXPECT_EQ(hosts->retainCount(), 1) << "the host's own reference stays in the pool";
}

// A view of the plug-in's whose end takes a companion out of its superview and releases it, an
// overlay whose end frees the view beside it, a window whose content goes with its delegate:
// letting go holds what it visits, so no walk reads a freed object (the sanitizers watch).
class Overlay : public cocoa::View
{
public:
    Overlay(cocoa::View* companion, std::function<void()> atEnd = nullptr)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 10, 10)), __companion(cocoa::retained(companion)),
          __atEnd(std::move(atEnd))
    {
    }
    ~Overlay() override
    {
        if (__companion != nullptr)
        {
            __companion->removeFromSuperview();
            __companion->release();
        }
        if (__atEnd)
            __atEnd();
    }

private:
    cocoa::View* __companion;
    std::function<void()> __atEnd;
};

TEST(CensusTest, LettingGoSurvivesWhatDestructorsRemoveReleaseAndMake)
{
    cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(0, 0, 200, 200),
                                              cocoa::WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    cocoa::View* host = new cocoa::View(cocoa::NSMakeRect(0, 0, 200, 200));
    window->setContentView(host);
    host->release();
    cocoa::View* companion = new cocoa::View(cocoa::NSMakeRect(0, 0, 5, 5));
    cocoa::View* made = nullptr;
    {
        cocoa::OwnerScope plugin(kPlugin);
        // The companion is the host's, and only the host view and the overlays hold it.
        host->addSubview(companion);
        companion->release();
        for (int i = 0; i < 3; ++i)
        {
            Overlay* overlay = new Overlay(companion,
                                           [host, &made]
                                           {
                                               // As it goes, it makes and hands in more.
                                               cocoa::View* late =
                                                   new cocoa::View(cocoa::NSMakeRect(0, 0, 1, 1));
                                               host->addSubview(late);
                                               late->release();
                                               made = late;
                                           });
            host->addSubview(overlay);
            overlay->release();
        }
    }
    TestGoing going(kPlugin);
    {
        // As a host lets go: what the plug-in's code runs meanwhile is its own.
        cocoa::OwnerScope plugin(kPlugin);
        EXPECT_GE(orvtest::letGoOfAll(going), 1);
        EXPECT_LT(orvtest::letGoOfAll(going), 1) << "a second round finds nothing";
    }
    EXPECT_TRUE(orvtest::stillHeld(going).empty()) << orvtest::stillHeld(going).front();
    EXPECT_NE(made, nullptr) << "the overlays went while the host let go";
    EXPECT_TRUE(host->subviews().empty());
    window->display();
    window->release();
}

// What a view, a window and the application let go of, each member at a time, whether the code
// is still there to call (before a close) or not (after it: nothing of it is called).
struct Member
{
    const char* name;
    // Puts a thing of the plug-in's into the member of a library object of the host's, and
    // answers the host's objects to look at afterwards.
    std::function<void(cocoa::Window* window, cocoa::View* host, cocoa::Object*& going)> put;
};

class Planted : public cocoa::View
{
public:
    Planted() : cocoa::View(cocoa::NSMakeRect(10, 10, 20, 20)) {}
    static int calls;
    bool acceptsFirstResponder() const override { return true; }
    bool resignFirstResponder() override
    {
        ++calls;
        return true;
    }
    void act(cocoa::Object*) { ++calls; }

protected:
    void viewDidMoveToWindow() override { ++calls; }
    void willRemoveSubview(cocoa::View*) override { ++calls; }
};
int Planted::calls = 0;

void PrintTo(const Member& member, std::ostream* out)
{
    *out << member.name;
}

const Member kMembers[] = {
    {"a subview", [](cocoa::Window*, cocoa::View* host, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         host->addSubview(view);
         going = view;
     }},
    {"a superview", [](cocoa::Window*, cocoa::View* host, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         host->addSubview(view);
         cocoa::OwnerScope hosts(nullptr);
         cocoa::View* inner = new cocoa::View(cocoa::NSMakeRect(0, 0, 5, 5));
         view->addSubview(inner);
         inner->release();
         going = view;
     }},
    {"a content view", [](cocoa::Window* window, cocoa::View*, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         {
             cocoa::OwnerScope hosts(nullptr);
             cocoa::View* inner = new cocoa::View(cocoa::NSMakeRect(0, 0, 5, 5));
             view->addSubview(inner);
             inner->release();
         }
         window->setContentView(view);
         going = view;
     }},
    {"a first responder", [](cocoa::Window* window, cocoa::View* host, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         host->addSubview(view);
         window->makeFirstResponder(view);
         going = view;
     }},
    {"a click recognizer's target and its view",
     [](cocoa::Window*, cocoa::View* host, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         host->addSubview(view);
         cocoa::ClickGestureRecognizer* recognizer =
             new cocoa::ClickGestureRecognizer(view, cocoa::selector(&Planted::act));
         host->addGestureRecognizer(recognizer);
         recognizer->release();
         going = view;
     }},
    {"a tracking area's owner", [](cocoa::Window*, cocoa::View* host, cocoa::Object*& going)
     {
         Planted* view = new Planted;
         host->addSubview(view);
         cocoa::TrackingArea* area = new cocoa::TrackingArea(
             host->bounds(), cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways,
             view);
         host->addTrackingArea(area);
         area->release();
         going = view;
     }},
    {"a window of its own", [](cocoa::Window*, cocoa::View*, cocoa::Object*& going)
     {
         cocoa::Window* own = new cocoa::Window(cocoa::NSMakeRect(300, 300, 50, 50),
                                                cocoa::WindowStyleMaskTitled, 2, false);
         own->setReleasedWhenClosed(false);
         own->makeKeyAndOrderFront(nullptr);
         going = own;
     }},
    {"a perform on the main loop", [](cocoa::Window*, cocoa::View*, cocoa::Object*& going)
     {
         Planted* target = new Planted;
         cocoa::RunLoop::mainRunLoop()->performSelector(target, cocoa::selector(&Planted::act),
                                                        nullptr, 1.0);
         going = target;
     }},
    {"a local event monitor", [](cocoa::Window*, cocoa::View*, cocoa::Object*& going)
     {
         cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
             ~uint64_t(0),
             [](cocoa::Event* event)
             {
                 ++Planted::calls;
                 return event;
             });
         going = new Planted;
     }},
};

class CensusLetGo : public ::testing::TestWithParam<std::tuple<Member, bool>>
{
protected:
    void SetUp() override { cocoa::RunLoop::setVirtualTime(true); }
    void TearDown() override { cocoa::RunLoop::setVirtualTime(false); }
};

TEST_P(CensusLetGo, NothingOfWhatGoesIsHeldAfterwardsAndTheHostsObjectsWork)
{
    const Member& member = std::get<0>(GetParam());
    const bool codeLoaded = std::get<1>(GetParam());
    cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(100, 100, 200, 200),
                                              cocoa::WindowStyleMaskTitled, 2, false);
    window->setReleasedWhenClosed(false);
    cocoa::View* host = new cocoa::View(cocoa::NSMakeRect(0, 0, 200, 200));
    window->setContentView(host);
    window->makeKeyAndOrderFront(nullptr);
    cocoa::Object* going = nullptr;
    {
        cocoa::OwnerScope plugin(kPlugin);
        member.put(window, host, going);
    }
    ASSERT_NE(going, nullptr);
    TestGoing whatGoes(kPlugin, codeLoaded);
    ASSERT_FALSE(orvtest::stillHeld(whatGoes).empty()) << "the row holds nothing of the plug-in's";
    if (!codeLoaded)
        cocoa::ClosedCode::close(going, "Closed", "a planted object");
    Planted::calls = 0;

    orvtest::letGoOfAll(whatGoes);

    EXPECT_TRUE(orvtest::stillHeld(whatGoes).empty()) << orvtest::stillHeld(whatGoes).front();
    if (!codeLoaded)
    {
        EXPECT_EQ(Planted::calls, 0) << "closed code was called";
    }
    // The host's window and view go on working; nothing of the plug-in's runs.
    Planted::calls = 0;
    cocoa::UserDriver person;
    window->makeKeyAndOrderFront(nullptr);
    EXPECT_TRUE(person.click(window->contentView()));
    person.hover(window->contentView());
    person.type("k");
    cocoa::RunLoop::advance(2.0);
    window->display();
    EXPECT_EQ(Planted::calls, 0) << "the plug-in's code ran after it was let go of";
    window->orderOut(nullptr);
    window->release();
    host->release();
    going->release();
}

INSTANTIATE_TEST_SUITE_P(Members, CensusLetGo,
                         ::testing::Combine(::testing::ValuesIn(kMembers), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Member, bool>>& info)
                         {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + (std::get<1>(info.param) ? "_Loaded" : "_Closed");
                         });

// The check relies on each class's own list: a holder that lists what it holds but does not let
// go of it is named, with its member.
TEST(CensusTest, TheCheckNamesEveryHolderThatStillHoldsWhatGoes)
{
    cocoa::Object* plugins;
    {
        cocoa::OwnerScope plugin(kPlugin);
        plugins = new cocoa::Object;
    }
    orvtest::Keeper* keeper = new orvtest::Keeper(cocoa::retained(plugins));
    TestGoing going(kPlugin);
    orvtest::letGoOfAll(going);
    const std::vector<Census::Violation> found = Census::check(going);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].holder, keeper);
    EXPECT_NE(found[0].holderClass.find("Keeper"), std::string::npos);
    EXPECT_EQ(found[0].member, "Keeper::__kept");
    keeper->release();
    plugins->release();
    EXPECT_TRUE(Census::check(going).empty());
}

} // namespace
