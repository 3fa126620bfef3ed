#include "platform/cocoa/Census.h"

#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Era.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <dlfcn.h>
#include <limits.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unordered_set>

namespace cocoa
{

namespace
{

// A thread as the census knows it: whether it has ended, for good. Kept for the process's life
// (a few bytes a thread), so that a record may always name it.
//
// A thread has ended only once nothing of it can make an object any more: not when its routine
// returns, nor after any round of the thread library's key destructors (a later round, or a
// sanitizer's own ends, may still run code that makes objects), but when the kernel has ended
// it. The thread holds a robust mutex of its record from its first object on; the kernel marks
// such a mutex as its owner's end once the thread is gone for good, and a thread that looks
// finds that mark by trying the mutex.
struct ThreadRecord
{
    ThreadRecord()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
        pthread_mutex_init(&alive, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ThreadRecord(const ThreadRecord&) = delete;
    ThreadRecord& operator=(const ThreadRecord&) = delete;

    pthread_mutex_t alive;
    std::atomic<bool> ended{false};
    // How many rounds of the thread library's key destructors have reached it: each publishes
    // what the thread did before it to whoever finds the thread ended.
    std::atomic<int> rounds{0};
    // The last walk that found it still running (under the census's lock), so that a walk asks
    // the kernel once per thread.
    uint64_t runningInWalk = 0;
};

// The thread library's own calls for the mutex a thread holds for its life, found as the
// library loads (asked for later, the loader's lock would be taken where a closing library may
// hold it): that mutex is never waited for, and a checker of the order of locks (a thread
// sanitizer's) that saw it held would take every lock the thread takes later for one taken
// under it.
struct MutexCalls
{
    int (*lock)(pthread_mutex_t*) = &pthread_mutex_lock;
    int (*trylock)(pthread_mutex_t*) = &pthread_mutex_trylock;
    int (*unlock)(pthread_mutex_t*) = &pthread_mutex_unlock;
};

template <class Call> void threadLibraryCall(Call& call, const char* name)
{
    if (void* found = dlsym(RTLD_NEXT, name))
        call = reinterpret_cast<Call>(found);
}

const MutexCalls& threadLibraryMutex()
{
    static const MutexCalls calls = []
    {
        MutexCalls found;
        threadLibraryCall(found.lock, "pthread_mutex_lock");
        threadLibraryCall(found.trylock, "pthread_mutex_trylock");
        threadLibraryCall(found.unlock, "pthread_mutex_unlock");
        return found;
    }();
    return calls;
}
[[gnu::constructor]] void findThreadLibraryMutex()
{
    threadLibraryMutex();
}

} // namespace

// One live object: never read through, so that the census can list, keep and forget an object
// without touching it. A record takes a cache line of its own: it is written as its object is
// made and ends, and read as its last reference goes, and no other record is touched then.
struct alignas(64) CensusRecord
{
    Object* object = nullptr;
    uint64_t serial = 0;
    const void* madeBy = nullptr;
    ThreadRecord* madeOn = nullptr;
    // When it was made (Era.h).
    uint64_t era = 0;
    // The next free record, while this one is free.
    CensusRecord* nextFree = nullptr;
    std::atomic<bool> closed{false};
};

namespace
{

// Records lie in pages of their own, away from the heap where the objects and all else lie, so
// that the census does not spread what a program walks over more pages.
template <class T> struct OwnPages
{
    using value_type = T;
    OwnPages() = default;
    template <class U> OwnPages(const OwnPages<U>&) {}
    T* allocate(size_t n)
    {
        void* pages = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* pages, size_t n) { munmap(pages, n * sizeof(T)); }
    template <class U> bool operator==(const OwnPages<U>&) const { return true; }
    template <class U> bool operator!=(const OwnPages<U>&) const { return false; }
};
using RecordChunk = std::vector<CensusRecord, OwnPages<CensusRecord>>;

// The census's lock: held for a few instructions as an object is made or ends, which happens
// all the time, and for a walk of every record, which is rare; a waiter spins, and after a
// while lets its processor go.
class CensusLock
{
public:
    void lock()
    {
        while (__held.exchange(true, std::memory_order_acquire))
            for (int spins = 0; __held.load(std::memory_order_relaxed); ++spins)
                if (spins > 100)
                    sched_yield();
    }
    void unlock() { __held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> __held{false};
};

// The records, in chunks that are never freed (an object made while the process's statics end
// still finds its census): a live one names its object, a free one is on the free list, last
// freed first, so that an object made just after another ended finds its record in the cache.
// A walk finds the live ones in the chunks and sets them in the order made by their serials.
struct Registry
{
    CensusLock mutex;
    CensusRecord* free = nullptr;
    std::deque<RecordChunk> chunks;
    uint64_t lastSerial = 0;
    size_t count = 0;
    std::deque<ThreadRecord> threads;
    // Walks so far: each asks afresh which threads have ended.
    uint64_t walks = 0;
    // Where objects lay whose memory went (forgotten), until a new object is made there.
    std::unordered_set<const Object*> gone;

    // Every live record, in the order made; a walk of its own. Under the lock.
    std::vector<CensusRecord*> liveInOrderMade()
    {
        ++walks;
        std::vector<CensusRecord*> live;
        live.reserve(count);
        for (RecordChunk& chunk : chunks)
            for (CensusRecord& record : chunk)
                if (record.object != nullptr)
                    live.push_back(&record);
        std::sort(live.begin(), live.end(), [](const CensusRecord* a, const CensusRecord* b)
                  { return a->serial < b->serial; });
        return live;
    }
};

Registry& registry()
{
    static Registry* one = new Registry;
    return *one;
}

// The thread's record goes through the rounds of the thread library's key destructors, each
// publishing what the thread did so far, but the last, which the sanitizers keep for their own
// ends; that the thread ended is the kernel's word (ThreadRecord).
pthread_key_t threadKey()
{
    static const pthread_key_t key = []
    {
        pthread_key_t made;
        pthread_key_create(&made,
                           [](void* value)
                           {
                               ThreadRecord* thread = static_cast<ThreadRecord*>(value);
                               if (thread->rounds.fetch_add(1, std::memory_order_release) + 1 <
                                   PTHREAD_DESTRUCTOR_ITERATIONS - 1)
                                   pthread_setspecific(threadKey(), thread);
                           });
        return made;
    }();
    return key;
}

// The calling thread's record, kept at hand (a plain value: see PerThread.h) once made.
[[gnu::tls_model("initial-exec")]] thread_local ThreadRecord* thisThread = nullptr;

// The calling thread's first record. Not under the registry's lock.
[[gnu::noinline]] ThreadRecord* newThreadRecord(Registry& census)
{
    ThreadRecord* thread;
    {
        std::lock_guard<CensusLock> lock(census.mutex);
        census.threads.emplace_back();
        thread = &census.threads.back();
    }
    // Held until the kernel ends the thread.
    threadLibraryMutex().lock(&thread->alive);
    pthread_setspecific(threadKey(), thread);
    thisThread = thread;
    return thread;
}

// Not under the registry's lock. Kept small: every object made asks.
inline ThreadRecord* currentThread(Registry& census)
{
    return thisThread != nullptr ? thisThread : newThreadRecord(census);
}

// Whether the thread has ended for good. Under the registry's lock: a walk asks the kernel once
// for each thread it finds running.
bool hasEnded(Registry& census, ThreadRecord* thread)
{
    if (thread->ended.load(std::memory_order_acquire))
        return true;
    if (thread->runningInWalk == census.walks)
        return false;
    const int tried = threadLibraryMutex().trylock(&thread->alive);
    if (tried == EOWNERDEAD)
    {
        // Nobody holds it again: given up unmended, it leaves the looking thread's own list.
        threadLibraryMutex().unlock(&thread->alive);
        thread->rounds.load(std::memory_order_acquire);
        thread->ended.store(true, std::memory_order_release);
        return true;
    }
    if (tried == 0)
        threadLibraryMutex().unlock(&thread->alive);
    thread->runningInWalk = census.walks;
    return false;
}

// What a slot holds, as a holding: what it names by what was taken as it was filled.
Holding slotHolding(const SlotContent& content, const char* member)
{
    Holding holding;
    holding.member = member;
    holding.kind = content.callableType != nullptr ? Holding::Keeps
                   : content.retained              ? Holding::Retains
                                                   : Holding::Names;
    holding.named = content.held;
    holding.namedClass = content.heldClass;
    holding.namedOwner = content.heldOwner;
    holding.callableType = content.callableType;
    holding.function = content.function;
    holding.handedIn = content.handedIn;
    holding.era = content.era;
    return holding;
}

// Under the registry's lock.
bool mayLook(Registry& census, const CensusRecord* record, const ThreadRecord* looking)
{
    return record->madeOn == looking || hasEnded(census, record->madeOn);
}

} // namespace

CensusRecord* Census::__enter(Object* object, const void* madeBy)
{
    Registry& census = registry();
    ThreadRecord* thread = currentThread(census);
    const uint64_t era = currentEra();
    std::lock_guard<CensusLock> lock(census.mutex);
    if (census.free == nullptr)
    {
        census.chunks.emplace_back(1024);
        for (CensusRecord& each : census.chunks.back())
        {
            each.nextFree = census.free;
            census.free = &each;
        }
    }
    CensusRecord* record = census.free;
    census.free = record->nextFree;
    // Objects are made in runs: the next one's record is on its way as this one is made.
    __builtin_prefetch(census.free, 1);
    // A new object where a forgotten one lay: the address is this one's now.
    if (__anyGone.load(std::memory_order_relaxed))
        census.gone.erase(object);
    record->object = object;
    record->serial = ++census.lastSerial;
    record->madeBy = madeBy;
    record->madeOn = thread;
    record->era = era;
    record->closed.store(false, std::memory_order_relaxed);
    ++census.count;
    return record;
}

void Census::__leave(CensusRecord* record)
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    if (record->object == nullptr)
        return;
    record->object = nullptr;
    record->nextFree = census.free;
    census.free = record;
    --census.count;
}

bool Census::__closed(const CensusRecord* record)
{
    return record->closed.load(std::memory_order_acquire);
}

std::vector<Census::Entry> Census::entries()
{
    Registry& census = registry();
    const ThreadRecord* looking = currentThread(census);
    std::lock_guard<CensusLock> lock(census.mutex);
    std::vector<Entry> all;
    all.reserve(census.count);
    for (const CensusRecord* record : census.liveInOrderMade())
        all.push_back(Entry{record->object, record->serial, record->madeBy,
                            mayLook(census, record, looking),
                            record->closed.load(std::memory_order_relaxed), record->era, record});
    return all;
}

std::vector<std::pair<uintptr_t, uintptr_t>> Census::__recordMemory()
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    std::vector<std::pair<uintptr_t, uintptr_t>> memory;
    for (const RecordChunk& chunk : census.chunks)
        memory.emplace_back(reinterpret_cast<uintptr_t>(chunk.data()),
                            reinterpret_cast<uintptr_t>(chunk.data() + chunk.size()));
    return memory;
}

size_t Census::count()
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return census.count;
}

uint64_t Census::lastSerial()
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return census.lastSerial;
}

uint64_t Census::serialOf(const Object* object)
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return object->__censusRecord()->serial;
}

HeldObjects Census::gather()
{
    HeldObjects held;
    Registry& census = registry();
    const ThreadRecord* looking = currentThread(census);
    std::lock_guard<CensusLock> lock(census.mutex);
    for (CensusRecord* record : census.liveInOrderMade())
        if (!record->closed.load(std::memory_order_relaxed) && mayLook(census, record, looking) &&
            record->object->__retainIfAlive())
            held.adopt(record->object);
    return held;
}

Object* Census::hold(const Entry& entry)
{
    if (entry.record == nullptr)
        return nullptr;
    Registry& census = registry();
    const ThreadRecord* looking = currentThread(census);
    CensusRecord* record = const_cast<CensusRecord*>(entry.record);
    std::lock_guard<CensusLock> lock(census.mutex);
    if (record->object != entry.object || record->serial != entry.serial ||
        record->closed.load(std::memory_order_relaxed))
        return nullptr;
    // One look, not a walk: a thread found running by the last walk counts as running.
    if (!mayLook(census, record, looking) || !record->object->__retainIfAlive())
        return nullptr;
    return record->object;
}

void Census::close(Object* object)
{
    object->__record->closed.store(true, std::memory_order_release);
}

std::atomic<bool> Census::__anyGone{false};

bool Census::__goneAt(const Object* object)
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return census.gone.count(object) != 0;
}

bool Census::isClosed(const Object* object)
{
    return object != nullptr && (__gone(object) || __closed(object->__record));
}

void Census::forget(const Entry& entry)
{
    if (entry.record == nullptr)
        return;
    Registry& census = registry();
    CensusRecord* record = const_cast<CensusRecord*>(entry.record);
    std::lock_guard<CensusLock> lock(census.mutex);
    if (record->object != entry.object || record->serial != entry.serial)
        return;
    // Never given out again: nothing of the object may find its record again.
    record->object = nullptr;
    --census.count;
    census.gone.insert(entry.object);
    __anyGone.store(true, std::memory_order_release);
}

void Census::__shared(Object* object)
{
    // A thread of its own that every thread may look at, as at one that ended.
    static ThreadRecord* const everyone = []
    {
        ThreadRecord* thread = new ThreadRecord;
        thread->ended.store(true, std::memory_order_relaxed);
        return thread;
    }();
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    object->__record->madeOn = everyone;
}

std::vector<bool> Census::__mayTouch(const std::vector<const CensusRecord*>& holders)
{
    std::vector<bool> may;
    may.reserve(holders.size());
    Registry& census = registry();
    const ThreadRecord* looking = currentThread(census);
    std::lock_guard<CensusLock> lock(census.mutex);
    // A look of its own: which threads ended is asked afresh.
    ++census.walks;
    for (const CensusRecord* holder : holders)
        may.push_back(holder == nullptr ||
                      (holder->object != nullptr &&
                       !holder->closed.load(std::memory_order_relaxed) &&
                       mayLook(census, holder, looking)));
    return may;
}

const void* Census::__madeBy(const CensusRecord* holder)
{
    if (holder == nullptr)
        return nullptr;
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return holder->madeBy;
}

bool Census::__closedOrGone(const CensusRecord* holder)
{
    if (holder == nullptr)
        return false;
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    return holder->object == nullptr || holder->closed.load(std::memory_order_relaxed);
}

std::string Census::className(const Object* object)
{
    if (Census::isClosed(object))
        return "a closed object";
    const char* mangled = typeid(*object).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

size_t Census::letGo(const Going& going)
{
    // Everyone is held until the pass ends, so that nothing it names is freed under it.
    const HeldObjects everyone = gather();
    size_t let = 0;
    for (Object* object : everyone)
        if (!going.goes(object))
            let += object->__letGoOf(going);
    // The slots last: a holder may first want to ask what its slot holds (a window asks its
    // first responder to resign).
    // After a close, what the slots kept is closed code's: kept, never given back.
    let += forgetSlotsWhere(
        [&going](const SlotContent& content)
        {
            return going.other(slotHolding(content, nullptr));
        },
        !going.mayCall());
    return let;
}

namespace
{


std::string whatIs(const Holding& holding, const Going& going)
{
    if (holding.object != nullptr && going.object(holding.object))
        return "an object that goes (" + Census::className(holding.object) + ")";
    if (holding.named != nullptr && holding.callableType == nullptr && holding.function == nullptr)
        return "what a slot names, which goes";
    if (holding.callableType != nullptr || holding.function != nullptr)
        return "code that goes";
    return "what was handed in by code that goes";
}

} // namespace

std::vector<Census::Violation> Census::check(const Going& going)
{
    struct Checking : public Holdings
    {
        Checking(const Going& going, std::vector<Violation>& found) : going(going), found(found) {}
        void hold(const Holding& holding) override
        {
            if (going.holding(holding))
                found.push_back(
                    Violation{holder, holder != nullptr ? Census::className(holder) : std::string(),
                              holding.member != nullptr ? holding.member : "",
                              whatIs(holding, going)});
        }
        void listed(const Slot& slot) override { listedSlots.insert(&slot); }
        const Going& going;
        std::vector<Violation>& found;
        const Object* holder = nullptr;
        std::unordered_set<const Slot*> listedSlots;
    };
    std::vector<Violation> found;
    Checking checking(going, found);
    const HeldObjects everyone = gather();
    for (const Object* object : everyone)
        if (!going.goes(object))
        {
            checking.holder = object;
            object->__holdings(checking);
        }
    // Every filled slot that no holder listed (one of a holder another running thread made, one
    // with no holder, one its holder's class forgot to list) is looked at by what it saw when it
    // was filled. A holder this thread may not look at is never read: the census says whose it
    // is, as a slot names what it holds.
    const std::unordered_set<const Object*> held(everyone.begin(), everyone.end());
    for (const SlotContent& content : filledSlots())
    {
        if (checking.listedSlots.count(content.slot) != 0)
            continue;
        const bool lookedAt = content.holder != nullptr && held.count(content.holder) != 0;
        if (lookedAt && going.goes(content.holder))
            continue;
        if (!lookedAt && content.holder != nullptr)
        {
            Holding holder;
            holder.named = content.holder;
            holder.namedOwner = __madeBy(content.holderRecord);
            if (__closedOrGone(content.holderRecord) || going.other(holder))
                continue;
        }
        const Holding holding = slotHolding(content, content.what);
        if (!going.holding(holding))
            continue;
        // Named only when found: a class's name costs a demangling.
        const std::string holderClass =
            lookedAt                    ? Census::className(content.holder)
            : content.holder != nullptr ? "an object of another running thread"
                                        : "no holder";
        found.push_back(Violation{content.holder, holderClass,
                                  std::string("an unlisted slot, ") +
                                      (content.what != nullptr ? content.what : ""),
                                  whatIs(holding, going)});
    }
    return found;
}

void Holdings::retains(const Object* object, const char* member)
{
    __holdsObject(object, member, Holding::Retains);
}

void Holdings::names(const Object* object, const char* member)
{
    __holdsObject(object, member, Holding::Names);
}

void Holdings::__holdsObject(const Object* object, const char* member, Holding::Kind kind)
{
    if (object == nullptr)
        return;
    Holding holding;
    holding.member = member;
    holding.kind = kind;
    holding.object = object;
    hold(holding);
}

void Holdings::slot(const Slot& slot, const char* member)
{
    listed(slot);
    const SlotContent content = slot.content();
    if (content.held == nullptr && content.callableType == nullptr)
        return;
    hold(slotHolding(content, member));
}

void Holdings::runs(const void* function, const Provenance& handedIn, const char* member)
{
    if (function != nullptr)
        hold(Holding::code(function, handedIn, member));
}

void Going::cannotLetGo(const Object*, const Object*, const std::string&) const {}

bool Going::names(const Slot& slot) const
{
    const SlotContent content = slot.content();
    return content.held != nullptr && other(slotHolding(content, nullptr));
}

void HeldObjects::add(Object* object)
{
    // What went with its memory is not held: it cannot be freed under anyone.
    if (object != nullptr && !Census::__gone(object))
        __objects.push_back(object->retain());
}

void HeldObjects::adopt(Object* object)
{
    __objects.push_back(object);
}

HeldObjects::~HeldObjects()
{
    for (auto it = __objects.rbegin(); it != __objects.rend(); ++it)
        releaseOrKeep(*it);
}

} // namespace cocoa
