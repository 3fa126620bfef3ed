#include "platform/cocoa/Object.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <vector>

namespace cocoa
{

namespace
{

// Ends nest: an object's end gives back what it held, which may end more, and so on down a tree
// (views in views, arrays of arrays). Past this depth an end is left to the outermost end of the
// thread, which ends what was left one after another, so that no end recurses by the depth of a
// tree; above it, ends nest as they come. What is left has been let go of by its holder, which
// cut its own links to it first (a subview's superview), and ends before the outermost release
// returns.
const int kDeepestEnd = 32;
// A plain value (see PerThread.h): how deep the thread's ends nest now, and what was left.
struct Ends
{
    int depth;
    std::vector<Object*>* left;
};
[[gnu::tls_model("initial-exec")]] thread_local Ends ends = {0, nullptr};

[[gnu::noinline]] void endWhatWasLeft()
{
    std::vector<Object*>* left = ends.left;
    // What these ends leave in turn joins the same list, behind them.
    for (size_t next = 0; next < left->size(); ++next)
    {
        ends.depth = 1;
        delete (*left)[next];
        ends.depth = 0;
    }
    ends.left = nullptr;
    delete left;
}

[[gnu::noinline]] void leaveForTheOutermostEnd(Object* object)
{
    if (ends.left == nullptr)
        ends.left = new std::vector<Object*>;
    ends.left->push_back(object);
}

// The last reference went.
[[gnu::noinline]] void endObject(Object* object)
{
    // An object of closed code is never destroyed: its destructor is gone.
    if (Census::__closed(object->__censusRecord()))
    {
        ClosedCode::keepObject(object);
        return;
    }
    Ends& thread = ends;
    if (thread.depth >= kDeepestEnd)
    {
        leaveForTheOutermostEnd(object);
        return;
    }
    ++thread.depth;
    delete object;
    if (--thread.depth == 0 && thread.left != nullptr)
        endWhatWasLeft();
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
    // Asked only of objects the census lists, under its lock: never of one whose memory went.
    long count = __retainCount.load(std::memory_order_relaxed);
    while (count > 0)
        if (__retainCount.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
            return true;
    return false;
}

void Object::release()
{
    // Where the memory is gone nothing is read or written: what a pool or a holder still gives
    // back after a close may lie there.
    if (Census::__gone(this))
        return;
    if (__retainCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        endObject(this);
}

void releaseOrKeep(Object* object)
{
    // Asked before any call: a checked build reads an object's class as it calls a member.
    if (object != nullptr && !Census::__gone(object))
        object->release();
}

Object* Object::autorelease()
{
    AutoreleasePool::__autorelease(this);
    return this;
}

std::string Object::description() const
{
    return "<NSObject>";
}

long Object::retainCount() const { return __retainCount.load(std::memory_order_relaxed); }

void Object::__holdings(Holdings&) const {}

void Object::__layout(Layout& layout) const
{
    layout.table(this);
    // The record is the census's, which never reads the object through it.
    ORV_LAYOUT(layout, Object, __retainCount, __madeBy, Layout::identity(__record));
}

size_t Object::__letGoOf(const Going&)
{
    return 0;
}

} // namespace cocoa
