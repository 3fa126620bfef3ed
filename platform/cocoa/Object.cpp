#include "platform/cocoa/Object.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/PerThread.h"
#include "platform/cocoa/Provenance.h"

#include <vector>

namespace cocoa
{

namespace
{

// One reference a pool holds, with the owner in whose name it was autoreleased: what a
// program lets go of for an owner is what that owner's code autoreleased, never another's.
struct Autoreleased
{
    Object* object;
    const void* owner;
};

struct PoolFrame
{
    std::vector<Autoreleased> objects;

    void drain()
    {
        // Releasing may autorelease further objects into this frame; keep going until empty.
        while (!objects.empty())
        {
            std::vector<Autoreleased> batch;
            batch.swap(objects);
            for (const Autoreleased& each : batch)
                each.object->release();
        }
    }
};

struct ThreadPools
{
    PoolFrame implicitPool;
    std::vector<PoolFrame*> stack;

    ~ThreadPools() { implicitPool.drain(); }

    PoolFrame& innermost() { return stack.empty() ? implicitPool : *stack.back(); }
};

ThreadPools& threadPools()
{
    static PerThread<ThreadPools>* pools = new PerThread<ThreadPools>;
    return pools->get();
}

} // namespace

Object::Object()
    : __retainCount(1), __madeBy(currentOwner()), __record(Census::__enter(this, __madeBy))
{
}

Object::~Object()
{
    Census::__leave(__record);
}

Object* Object::retain()
{
    __retainCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

bool Object::__retainIfAlive()
{
    long count = __retainCount.load(std::memory_order_relaxed);
    while (count > 0)
        if (__retainCount.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
            return true;
    return false;
}

void Object::release()
{
    if (__retainCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // An object of closed code is never destroyed: its destructor is gone.
    if (Census::__closed(__record))
        ClosedCode::keepObject(this);
    else
        delete this;
}

void releaseOrKeep(Object* object)
{
    if (object != nullptr)
        object->release();
}

Object* Object::autorelease()
{
    threadPools().innermost().objects.push_back(Autoreleased{this, currentOwner()});
    return this;
}

std::string Object::description() const
{
    return "<NSObject>";
}

long Object::retainCount() const { return __retainCount.load(std::memory_order_relaxed); }

void Object::__holdings(Holdings&) const {}

size_t Object::__letGoOf(const Going&)
{
    return 0;
}

AutoreleasePool::AutoreleasePool() { threadPools().stack.push_back(new PoolFrame); }

AutoreleasePool::~AutoreleasePool()
{
    ThreadPools& pools = threadPools();
    PoolFrame* frame = pools.stack.back();
    frame->drain();
    pools.stack.pop_back();
    delete frame;
}

void AutoreleasePool::drain()
{
    ThreadPools& pools = threadPools();
    if (!pools.stack.empty())
        pools.stack.back()->drain();
}

void AutoreleasePool::drainImplicitPool() { threadPools().implicitPool.drain(); }

std::vector<Object*> AutoreleasePool::takeOutAutoreleasedBy(const void* owner)
{
    std::vector<Object*> taken;
    ThreadPools& pools = threadPools();
    auto takeFrom = [&](PoolFrame& frame)
    {
        std::vector<Autoreleased> kept;
        for (const Autoreleased& each : frame.objects)
            if (each.owner == owner)
                taken.push_back(each.object);
            else
                kept.push_back(each);
        frame.objects.swap(kept);
    };
    takeFrom(pools.implicitPool);
    for (PoolFrame* frame : pools.stack)
        takeFrom(*frame);
    return taken;
}

std::vector<std::pair<const Object*, const void*>> AutoreleasePool::heldReferences()
{
    std::vector<std::pair<const Object*, const void*>> held;
    ThreadPools& pools = threadPools();
    for (const Autoreleased& each : pools.implicitPool.objects)
        held.emplace_back(each.object, each.owner);
    for (PoolFrame* frame : pools.stack)
        for (const Autoreleased& each : frame->objects)
            held.emplace_back(each.object, each.owner);
    return held;
}

long AutoreleasePool::implicitPoolSize()
{
    return static_cast<long>(threadPools().implicitPool.objects.size());
}

} // namespace cocoa
