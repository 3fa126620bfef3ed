#include "platform/cocoa/Census.h"

#include "platform/cocoa/ClosedCode.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <unordered_set>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cocoa
{

namespace
{

// A thread as the census knows it: whether it is the main thread, and whether it has ended.
// Kept for the process's life (a few bytes a thread), so that a record may always name it.
struct ThreadRecord
{
    bool main = false;
    std::atomic<bool> ended{false};
    // How many times the thread library has ended it so far (see threadEnds).
    int ends = 0;
};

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

    // Every live record, in the order made. Under the lock.
    std::vector<CensusRecord*> liveInOrderMade()
    {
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

bool onMainThread()
{
    return syscall(SYS_gettid) == getpid();
}

// The thread's record ends with the thread: once the thread library has ended it twice, since a
// key it ends first may leave objects of the thread's to end in a second round.
pthread_key_t threadKey()
{
    static const pthread_key_t key = []
    {
        pthread_key_t made;
        pthread_key_create(&made,
                           [](void* value)
                           {
                               ThreadRecord* thread = static_cast<ThreadRecord*>(value);
                               if (thread->ends++ == 0)
                                   pthread_setspecific(threadKey(), thread);
                               else
                                   thread->ended.store(true, std::memory_order_release);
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
    thread->main = onMainThread();
    pthread_setspecific(threadKey(), thread);
    thisThread = thread;
    return thread;
}

// Not under the registry's lock. Kept small: every object made asks.
inline ThreadRecord* currentThread(Registry& census)
{
    return thisThread != nullptr ? thisThread : newThreadRecord(census);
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
    return holding;
}

bool mayLook(const CensusRecord* record, const ThreadRecord* looking)
{
    return record->madeOn == looking || record->madeOn->ended.load(std::memory_order_acquire);
}

} // namespace

CensusRecord* Census::__enter(Object* object, const void* madeBy)
{
    Registry& census = registry();
    ThreadRecord* thread = currentThread(census);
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
    record->object = object;
    record->serial = ++census.lastSerial;
    record->madeBy = madeBy;
    record->madeOn = thread;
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
                            mayLook(record, looking),
                            record->closed.load(std::memory_order_relaxed)});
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
        if (!record->closed.load(std::memory_order_relaxed) && mayLook(record, looking) &&
            record->object->__retainIfAlive())
            held.adopt(record->object);
    return held;
}

void Census::close(Object* object)
{
    object->__record->closed.store(true, std::memory_order_release);
}

bool Census::isClosed(const Object* object)
{
    return object != nullptr && __closed(object->__record);
}

void Census::forget(Object* object)
{
    Registry& census = registry();
    std::lock_guard<CensusLock> lock(census.mutex);
    for (RecordChunk& chunk : census.chunks)
        for (CensusRecord& record : chunk)
            if (record.object == object)
            {
                record.object = nullptr;
                // Never given out again: the memory the object lay in is gone, and nothing of
                // the object may find its record again.
                --census.count;
                return;
            }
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
    // was filled.
    for (const SlotContent& content : filledSlots())
    {
        if (checking.listedSlots.count(content.slot) != 0 ||
            (content.holder != nullptr && going.goes(content.holder)))
            continue;
        const Holding holding = slotHolding(content, content.what);
        if (going.holding(holding))
            found.push_back(Violation{content.holder,
                                      content.holder != nullptr ? Census::className(content.holder)
                                                                : std::string("no holder"),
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
    if (object != nullptr)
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
