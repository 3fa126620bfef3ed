#include "platform/cocoa/AutoreleasePool.h"

#include "platform/cocoa/Object.h"
#include "platform/cocoa/PerThread.h"

#include <algorithm>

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
    // The pool that pushed it, by its address alone (null for the implicit pool): a pool a
    // program popped may lie in memory that is gone.
    const AutoreleasePool* pool = nullptr;
    Provenance pushedBy;
    std::vector<Autoreleased> objects;

    void drain()
    {
        // Releasing may autorelease further objects into this frame; keep going until empty.
        while (!objects.empty())
        {
            std::vector<Autoreleased> batch;
            batch.swap(objects);
            for (const Autoreleased& each : batch)
                releaseOrKeep(each.object);
        }
    }
};

struct ThreadPools
{
    PoolFrame implicitPool;
    std::vector<PoolFrame*> stack;

    ~ThreadPools() { implicitPool.drain(); }

    PoolFrame& innermost() { return stack.empty() ? implicitPool : *stack.back(); }

    // The pool's own frame (the innermost, unless pools were ended out of order), or null once
    // a program popped it.
    PoolFrame* frameOf(const AutoreleasePool* pool) const
    {
        for (size_t i = stack.size(); i-- > 0;)
            if (stack[i]->pool == pool)
                return stack[i];
        return nullptr;
    }

    void remove(PoolFrame* frame)
    {
        if (!stack.empty() && stack.back() == frame)
            stack.pop_back();
        else
            stack.erase(std::remove(stack.begin(), stack.end(), frame), stack.end());
    }
};

ThreadPools& threadPools()
{
    static PerThread<ThreadPools>* pools = new PerThread<ThreadPools>;
    return pools->get();
}

} // namespace

AutoreleasePool::AutoreleasePool()
{
    PoolFrame* frame = new PoolFrame;
    frame->pool = this;
    frame->pushedBy = Provenance::here(__builtin_return_address(0));
    threadPools().stack.push_back(frame);
}

AutoreleasePool::~AutoreleasePool()
{
    ThreadPools& pools = threadPools();
    // Almost always the innermost.
    PoolFrame* frame = !pools.stack.empty() && pools.stack.back()->pool == this
                           ? pools.stack.back()
                           : pools.frameOf(this);
    if (frame == nullptr)
        return;
    frame->drain();
    // What the drain released may have pushed and ended pools of its own: the frame is looked
    // for again by itself.
    pools.remove(frame);
    delete frame;
}

void AutoreleasePool::drain()
{
    if (PoolFrame* frame = threadPools().frameOf(this))
        frame->drain();
}

void AutoreleasePool::drainImplicitPool()
{
    threadPools().implicitPool.drain();
}

long AutoreleasePool::implicitPoolSize()
{
    return static_cast<long>(threadPools().implicitPool.objects.size());
}

void AutoreleasePool::__autorelease(Object* object)
{
    threadPools().innermost().objects.push_back(Autoreleased{object, currentOwner()});
}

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

std::vector<AutoreleasePool::Pushed> AutoreleasePool::pushedPools()
{
    std::vector<Pushed> pushed;
    for (const PoolFrame* frame : threadPools().stack)
        pushed.push_back(Pushed{frame->pool, frame->pushedBy});
    return pushed;
}

size_t AutoreleasePool::popPoolsWhere(const std::function<bool(const Pushed&)>& picked)
{
    ThreadPools& pools = threadPools();
    size_t popped = 0;
    for (size_t i = 0; i < pools.stack.size();)
    {
        PoolFrame* frame = pools.stack[i];
        if (!picked(Pushed{frame->pool, frame->pushedBy}))
        {
            ++i;
            continue;
        }
        // What it holds stays autoreleased, in the pool that would have held it had the code
        // never pushed this one: whoever autoreleased it may still use it until that drains.
        PoolFrame& under = i == 0 ? pools.implicitPool : *pools.stack[i - 1];
        under.objects.insert(under.objects.end(), frame->objects.begin(), frame->objects.end());
        pools.stack.erase(pools.stack.begin() + long(i));
        delete frame;
        ++popped;
    }
    return popped;
}

} // namespace cocoa
