#include "platform/cocoa/Object.h"

#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Provenance.h"

#include <vector>

namespace cocoa
{

namespace
{

struct PoolFrame
{
    std::vector<Object*> objects;

    void drain()
    {
        // Releasing may autorelease further objects into this frame; keep going until empty.
        while (!objects.empty())
        {
            std::vector<Object*> batch;
            batch.swap(objects);
            for (Object* object : batch)
                object->release();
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
    static thread_local ThreadPools pools;
    return pools;
}

} // namespace

Object::Object() : __retainCount(1), __madeBy(currentOwner()) {}

Object::~Object() = default;

Object* Object::retain()
{
    __retainCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void Object::release()
{
    if (__retainCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // An object of a closed library's class is never destroyed: its destructor is gone.
    if (ClosedCode::holdsClassOf(this))
        ClosedCode::keepObject(this);
    else
        delete this;
}

void releaseOrKeep(Object* object)
{
    if (object == nullptr)
        return;
    if (ClosedCode::holdsClassOf(object))
        ClosedCode::keepObject(object);
    else
        object->release();
}

Object* Object::autorelease()
{
    threadPools().innermost().objects.push_back(this);
    return this;
}

std::string Object::description() const
{
    return "<NSObject>";
}

long Object::retainCount() const { return __retainCount.load(std::memory_order_relaxed); }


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

std::vector<Object*> AutoreleasePool::takeOutWhere(const std::function<bool(const Object*)>& picked)
{
    std::vector<Object*> taken;
    ThreadPools& pools = threadPools();
    auto takeFrom = [&](PoolFrame& frame)
    {
        std::vector<Object*> kept;
        for (Object* object : frame.objects)
            (picked(object) ? taken : kept).push_back(object);
        frame.objects.swap(kept);
    };
    takeFrom(pools.implicitPool);
    for (PoolFrame* frame : pools.stack)
        takeFrom(*frame);
    return taken;
}

long AutoreleasePool::implicitPoolSize()
{
    return static_cast<long>(threadPools().implicitPool.objects.size());
}

} // namespace cocoa
