#include "platform/cocoa/Provenance.h"

#include "platform/cocoa/Era.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <dlfcn.h>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace cocoa
{

namespace
{

// The library is loaded as its program starts (the host and every bundle link it), so its
// thread-local values sit in the static block, reached without a call.
[[gnu::tls_model("initial-exec")]] thread_local const void* threadOwner = nullptr;

std::mutex refusalsMutex;
std::vector<HandInRefusal*> refusals;
// Whether any refusal lives: every hand-in asks, and almost always none does.
std::atomic<bool> anyRefusal{false};

// Each switch to letting go at once begins new chains on every thread.
std::atomic<unsigned> atOnceGeneration{0};

// Kept, never destroyed: a destructor would only hand in more.
void keepForGood(std::deque<std::shared_ptr<void>>& pending)
{
    static std::mutex keptMutex;
    static std::vector<std::shared_ptr<void>>* kept = new std::vector<std::shared_ptr<void>>;
    std::lock_guard<std::mutex> lock(keptMutex);
    kept->insert(kept->end(), pending.begin(), pending.end());
    pending.clear();
}

// What a new thread runs, and the owner whose code started it.
struct ThreadStart
{
    void* (*routine)(void*);
    void* argument;
    const void* owner;
};

using PthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// The thread library's own, found as the library loads, before any code of a user's can start
// a thread (asked for later, the loader's lock would be taken where a closing library may hold
// it).
PthreadCreate threadLibraryCreate()
{
    static const PthreadCreate create =
        reinterpret_cast<PthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    return create;
}
[[gnu::constructor]] void findThreadLibraryCreate()
{
    threadLibraryCreate();
}

// The start goes with the thread's end, through a key of the thread library: a sanitizer's own
// start, which this one runs before, may not have readied the thread for its allocator yet.
// Made as the library loads, before any thread of a user's starts. Nothing before the routine
// is instrumented either: a thread sanitizer readies the thread in its own start, which runs
// after this one.
pthread_key_t threadStartKey;
[[gnu::constructor]] void makeThreadStartKey()
{
    pthread_key_create(&threadStartKey,
                       [](void* start) { delete static_cast<ThreadStart*>(start); });
}

[[gnu::no_sanitize("thread")]] void* startInOwnersName(void* argument)
{
    const ThreadStart* start = static_cast<ThreadStart*>(argument);
    pthread_setspecific(threadStartKey, argument);
    threadOwner = start->owner;
    return start->routine(start->argument);
}

} // namespace

} // namespace cocoa

// A thread works for the owner whose code started it: what it makes and hands in is that
// owner's, whatever its code is and whatever the compiler made of its calls. Every thread of
// the process starts here (this library comes before the C library in the order symbols are
// looked up), and goes on in the thread library's own start.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument)
{
    const cocoa::PthreadCreate create = cocoa::threadLibraryCreate();
    const void* owner = cocoa::threadOwner;
    if (owner == nullptr)
        return create(thread, attributes, routine, argument);
    cocoa::ThreadStart* start = new cocoa::ThreadStart{routine, argument, owner};
    const int result = create(thread, attributes, &cocoa::startInOwnersName, start);
    if (result != 0)
        delete start;
    return result;
}

namespace cocoa
{

Provenance Provenance::here(const void* caller)
{
    return Provenance{threadOwner, caller, currentEra()};
}

const void* currentOwner()
{
    return threadOwner;
}

const void* exchangeCurrentOwner(const void* owner)
{
    const void* previous = threadOwner;
    threadOwner = owner;
    return previous;
}

HandInRefusal::HandInRefusal(std::function<bool(const Provenance&)> picked)
    : __picked(std::move(picked)), __madeBy(Provenance::here(__builtin_return_address(0))),
      __pickedType(&__picked.target_type())
{
    std::lock_guard<std::mutex> lock(refusalsMutex);
    refusals.push_back(this);
    anyRefusal = true;
}

HandInRefusal::~HandInRefusal()
{
    std::vector<std::pair<std::shared_ptr<void>, bool>> held;
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        // A program that let go of its code may have ended it already.
        auto it = std::find(refusals.begin(), refusals.end(), this);
        if (it != refusals.end())
            refusals.erase(it);
        anyRefusal = !refusals.empty();
        held.swap(__held);
    }
}

size_t HandInRefusal::endWhere(const std::function<bool(const Made&)>& picked,
                               bool keepWhatTheyKept)
{
    std::vector<Made> seen;
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        for (const HandInRefusal* refusal : refusals)
            seen.push_back(Made{refusal->__madeBy, refusal, refusal->__pickedType});
    }
    // The predicate sees what was taken as each was made, outside the lock.
    std::vector<const void*> chosen;
    for (const Made& made : seen)
        if (picked(made))
            chosen.push_back(made.at);
    std::deque<std::shared_ptr<void>> ended;
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        for (const void* at : chosen)
        {
            auto it = std::find(refusals.begin(), refusals.end(), at);
            if (it == refusals.end())
                continue;
            ++count;
            HandInRefusal* refusal = *it;
            refusals.erase(it);
            ended.push_back(std::make_shared<std::function<bool(const Provenance&)>>(
                std::move(refusal->__picked)));
            refusal->__picked = nullptr;
            for (auto& held : refusal->__held)
                ended.push_back(std::move(held.first));
            refusal->__held.clear();
        }
        anyRefusal = !refusals.empty();
    }
    if (keepWhatTheyKept)
        keepForGood(ended);
    ended.clear();
    return count;
}

std::vector<HandInRefusal::Made> HandInRefusal::living()
{
    std::lock_guard<std::mutex> lock(refusalsMutex);
    std::vector<Made> all;
    for (const HandInRefusal* refusal : refusals)
        all.push_back(Made{refusal->__madeBy, refusal, refusal->__pickedType});
    return all;
}

bool refusedHere(const void* caller)
{
    return HandInRefusal::refuses(Provenance::here(caller));
}

bool HandInRefusal::refuses(const Provenance& handedIn)
{
    if (!anyRefusal)
        return false;
    std::lock_guard<std::mutex> lock(refusalsMutex);
    for (const HandInRefusal* refusal : refusals)
        if (refusal->__picked(handedIn))
            return true;
    return false;
}

void HandInRefusal::letGoOf(const Provenance& handedIn, std::shared_ptr<void> held)
{
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        for (HandInRefusal* refusal : refusals)
            if (!refusal->__atOnce && refusal->__picked(handedIn))
            {
                refusal->__held.emplace_back(std::move(held),
                                             std::this_thread::get_id() == refusal->__ownThread);
                return;
            }
    }
    __letGoNow(std::move(held));
}

size_t HandInRefusal::letGoOfHeld()
{
    std::vector<std::pair<std::shared_ptr<void>, bool>> held;
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        held.swap(__held);
    }
    size_t count = 0;
    // One at a time, in the order they came.
    for (auto& [each, onOwnThread] : held)
    {
        each.reset();
        count += onOwnThread ? 1 : 0;
    }
    return count;
}

void HandInRefusal::letGoAtOnce()
{
    {
        std::lock_guard<std::mutex> lock(refusalsMutex);
        __atOnce = true;
    }
    ++atOnceGeneration;
    while (letGoOfHeld() != 0)
    {
    }
}

void HandInRefusal::__letGoNow(std::shared_ptr<void> held)
{
    // Only plain values are thread-local: a thread-local with a destructor would register
    // with the dynamic loader, whose lock a closing library's destructor may hold while it
    // waits for this thread.
    thread_local std::deque<std::shared_ptr<void>>* lettingGo = nullptr;
    // The chain this thread lets go of: where on the stack it began, and its links so far. A
    // hand-in that comes deeper on the stack than the chain's start, after its let-go has
    // returned, still comes of what the chain let go of (a destructor of what went, which let
    // go of another reference to the next link as it returned): it is a link of that chain,
    // so that a chain through the handing code's own frames is cut too.
    thread_local const char* chainStart = nullptr;
    thread_local int chainLinks = 0;
    thread_local unsigned chainGeneration = 0;
    if (lettingGo != nullptr)
    {
        lettingGo->push_back(std::move(held));
        return;
    }
    std::deque<std::shared_ptr<void>> pending;
    pending.push_back(std::move(held));
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    const unsigned generation = atOnceGeneration.load();
    if (chainStart == nullptr || here >= chainStart || chainGeneration != generation)
    {
        chainStart = here;
        chainLinks = 0;
        chainGeneration = generation;
    }
    lettingGo = &pending;
    while (!pending.empty())
    {
        if (chainLinks >= kChain)
        {
            keepForGood(pending);
            break;
        }
        ++chainLinks;
        std::shared_ptr<void> next = std::move(pending.front());
        pending.pop_front();
        next.reset();
    }
    lettingGo = nullptr;
}

} // namespace cocoa
