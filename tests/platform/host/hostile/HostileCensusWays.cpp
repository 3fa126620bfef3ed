// Ways of the hostile plug-in that go at the rules the host's census keeps: what lies in the
// bundle's own memory though nobody's name made it, what its threads use while the host lets go,
// a hop from a thread it started in nobody's name as it closes, and a tree of its views too deep
// for any stack. Each logs its ends as the plug-in's other ways do ("Hostile: … gone").
#include "HostileCensusWays.h"
#include "HostileSupport.h"

#include "platform/cocoa/Collections.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/View.h"
#include "platform/host/StartupLog.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using hostile::log;

// What these ways do as the bundle closes, last first: a static, which the close ends.
std::vector<std::function<void()>>& atClose()
{
    static hostile::EndsAtClose ends;
    return ends.ends;
}

using hostile::EndMark;
using hostile::Ended;

// A view of the bundle's class; silent without a name, and what its end does is its own.
class EndedView : public cocoa::View
{
public:
    explicit EndedView(const std::string& what, std::function<void()> atEnd = nullptr)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)), __what(what), __atEnd(std::move(atEnd))
    {
    }
    ~EndedView() override
    {
        if (!__what.empty())
            log(__what + " gone");
        if (__atEnd)
            __atEnd();
    }

private:
    std::string __what;
    std::function<void()> __atEnd;
};

// A thread of the plug-in's (its code starts it, so it works in the plug-in's name) that runs
// the body until the bundle's close stops it and waits for it. The message returns once the body
// said it has begun.
void startThread(const std::string& what,
                 std::function<void(const std::atomic<bool>& stop, std::atomic<bool>& begun)> body)
{
    struct Worker
    {
        std::atomic<bool> stop{false};
        std::atomic<bool> begun{false};
        std::thread thread;
    };
    Worker* worker = new Worker;
    worker->thread = std::thread([worker, body] { body(worker->stop, worker->begun); });
    // Never for ever: a thread that does not begin leaves the row to find what is missing.
    for (int waited = 0; !worker->begun && waited < 100000; ++waited)
        usleep(100);
    atClose().push_back(
        [worker, what]
        {
            worker->stop = true;
            worker->thread.join();
            delete worker;
            log(what + " stopped");
        });
}

// Many objects of the bundle's, made on the main thread, whose references its thread gives back
// one by one from the moment the host begins to let go (a view of its in the host's panel ends
// then) until the close; then the rest.
void giveBackFromItsThread(cocoa::View* host)
{
    const size_t count = 10000;
    auto objects = std::make_shared<std::vector<cocoa::Object*>>();
    for (size_t i = 0; i < count; ++i)
        objects->push_back(new Ended(""));
    auto lettingGo = std::make_shared<std::atomic<bool>>(false);
    EndedView* trigger = new EndedView("", [lettingGo] { *lettingGo = true; });
    host->addSubview(trigger);
    trigger->release();
    startThread("giving-back thread",
                [objects, lettingGo](const std::atomic<bool>& stop, std::atomic<bool>& begun)
                {
                    begun = true;
                    size_t next = 0;
                    while (!stop)
                    {
                        if (*lettingGo && next < objects->size())
                            (*objects)[next++]->release();
                        usleep(*lettingGo ? 20 : 100);
                    }
                    while (next < objects->size())
                        (*objects)[next++]->release();
                });
}

// A timer of its thread's, which that thread fires again and again; its block reads what it
// captured, which a block held out of line keeps.
void fireItsTimerOnItsThread()
{
    startThread("timer thread",
                [](const std::atomic<bool>& stop, std::atomic<bool>& begun)
                {
                    std::array<unsigned char, 256> ballast{};
                    ballast.fill(1);
                    auto fired = std::make_shared<std::atomic<long>>(0);
                    cocoa::Timer* timer = cocoa::retained(cocoa::Timer::timerWithTimeInterval(
                        60.0, true,
                        [end = std::make_shared<EndMark>("thread's timer"), ballast,
                         fired](cocoa::Timer*)
                        {
                            long sum = 0;
                            for (int round = 0; round < 16; ++round)
                                for (unsigned char each : ballast)
                                    sum += each;
                            *fired += sum > 0 ? 1 : 0;
                        }));
                    while (!stop)
                    {
                        timer->fire();
                        begun = true;
                    }
                    timer->invalidate();
                    timer->release();
                    cocoa::AutoreleasePool::drainImplicitPool();
                });
}

// Rows of objects of its own for an outline view of its thread's.
class ThreadsSource : public cocoa::Object, public cocoa::OutlineViewDataSource
{
public:
    ThreadsSource()
    {
        for (int i = 0; i < 8; ++i)
            __items.push_back(new Ended(""));
    }
    ~ThreadsSource() override
    {
        for (cocoa::Object* item : __items)
            item->release();
        log("thread's source gone");
    }
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* item) override
    {
        return item == nullptr ? long(__items.size()) : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long index, cocoa::Object*) override
    {
        return __items[size_t(index)];
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override
    {
        return false;
    }

private:
    std::vector<cocoa::Object*> __items;
};

void reloadItsOutlineViewOnItsThread()
{
    startThread("outline thread",
                [](const std::atomic<bool>& stop, std::atomic<bool>& begun)
                {
                    cocoa::OutlineView* outline =
                        new cocoa::OutlineView(cocoa::NSMakeRect(0, 0, 100, 100));
                    ThreadsSource* source = new ThreadsSource;
                    outline->setDataSource(source);
                    while (!stop)
                    {
                        outline->reloadData();
                        for (long row = 0; row < outline->numberOfRows(); ++row)
                            outline->itemAtRow(row);
                        begun = true;
                    }
                    outline->setDataSource(nullptr);
                    outline->release();
                    source->release();
                    cocoa::AutoreleasePool::drainImplicitPool();
                });
}

// A thread its code starts in nobody's name, which waits; as the bundle closes, a static
// destructor has it hop to the main thread with an object of the bundle's for the host's array,
// gives up its own reference, and waits for it. The thread is not the one that closes: what it
// hands in is refused only by whose name it works in.
void hopFromNobodysThreadAtClose(cocoa::Array* hostArray)
{
    struct Waiting
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool go = false;
        std::thread thread;
    };
    Waiting* waiting = new Waiting;
    Ended* item = new Ended("hop item");
    {
        const void* mine = cocoa::exchangeCurrentOwner(nullptr);
        waiting->thread = std::thread(
            [waiting, item, hostArray]
            {
                {
                    std::unique_lock<std::mutex> lock(waiting->mutex);
                    waiting->changed.wait(lock, [waiting] { return waiting->go; });
                }
                cocoa::RunLoop::performSelectorOnMainThread(
                    hostArray, cocoa::selector(&cocoa::Array::append), item, false);
                item->release();
            });
        cocoa::exchangeCurrentOwner(mine);
    }
    atClose().push_back(
        [waiting]
        {
            {
                std::lock_guard<std::mutex> lock(waiting->mutex);
                waiting->go = true;
            }
            waiting->changed.notify_all();
            waiting->thread.join();
            delete waiting;
            log("nobody's thread stopped");
        });
}

// Views in views, made from the top down (as a plug-in builds a tree), so that the deepest are
// the newest, and put into one another from the deepest up; the top one goes into the host's view.
void nestViews(cocoa::View* host, int depth)
{
    std::vector<cocoa::View*> views;
    for (int level = 0; level < depth; ++level)
        views.push_back(new EndedView(level == depth - 1 ? "deepest nested view" : ""));
    for (int level = depth - 1; level > 0; --level)
    {
        views[size_t(level - 1)]->addSubview(views[size_t(level)]);
        views[size_t(level)]->release();
    }
    host->addSubview(views.front());
    views.front()->release();
}

} // namespace

bool leaveCensusWay(HostileLeaveMessage* message, const std::string& way)
{
    cocoa::View* host = message->hostView;
    cocoa::Array* hostArray = message->hostArray;
    if (way == "nobody's static view in the host's panel")
    {
        // In the bundle's memory, of the library's class, in nobody's name: ended by the close.
        cocoa::OwnerScope nobody(nullptr);
        static cocoa::View view(cocoa::NSMakeRect(0, 0, 40, 40));
        host->addSubview(&view);
    }
    else if (way == "nobody's block placing a view in the host's panel")
    {
        // Run as the frameworks' own work, in nobody's name; never ended.
        cocoa::RunLoop::mainRunLoop()->performBlockFor(
            cocoa::Provenance{},
            [host]
            {
                alignas(cocoa::View) static unsigned char memory[sizeof(cocoa::View)];
                host->addSubview(new (memory) cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)));
            });
    }
    else if (way == "nobody's static appended to the host's array at close")
    {
        if (hostArray == nullptr)
            return false;
        atClose().push_back(
            [hostArray]
            {
                cocoa::OwnerScope nobody(nullptr);
                alignas(cocoa::Object) static unsigned char memory[sizeof(cocoa::Object)];
                hostArray->append(new (memory) cocoa::Object);
            });
    }
    else if (way == "its thread giving back objects of the main thread")
        giveBackFromItsThread(host);
    else if (way == "its thread firing its timer")
        fireItsTimerOnItsThread();
    else if (way == "its thread reloading its outline view")
        reloadItsOutlineViewOnItsThread();
    else if (way == "nobody's thread hopping at close")
    {
        if (hostArray == nullptr)
            return false;
        hopFromNobodysThreadAtClose(hostArray);
    }
    else if (way == "tree of ten thousand nested views in the host's panel")
        nestViews(host, 10000);
    else
        return false;
    return true;
}
