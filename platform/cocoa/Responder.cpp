/*
 * Default event handling for responders. Each mouse, key and command method hands the event to the
 * next responder through passAlong. passAlong keeps a per-thread stack of the responders now
 * passing an event, so a chain that loops back to one of them stops there. The next-responder link
 * is an ObjectSlot: setNextResponder sets it along with its caller's provenance, while
 * __linkNextResponder links it without one. The census and layout hooks report that slot after the
 * base Object's.
 */
#include "platform/cocoa/Responder.h"

#include "platform/cocoa/PerThread.h"

#include <algorithm>
#include <vector>

namespace cocoa
{

namespace
{

// The responders passing an event along on this thread, innermost last. A chain that comes
// back to one of them ends there: a loop of next responders cannot pass an event round for
// ever.
std::vector<const Responder*>& passingOnThisThread()
{
    // Heap-allocated and never deleted, so the per-thread storage stays usable even during static
    // destruction.
    static PerThread<std::vector<const Responder*>>* passing =
        new PerThread<std::vector<const Responder*>>;
    return passing->get();
}

template <class Pass> void passAlong(const Responder* from, Responder* next, Pass pass)
{
    std::vector<const Responder*>& passing = passingOnThisThread();
    // Stops when there is no next responder, when a responder names itself, or when next is
    // already on the stack. With A→B→A, A pushes itself and calls B; B finds A on the stack and
    // the event ends there.
    if (next == nullptr || next == from ||
        std::find(passing.begin(), passing.end(), next) != passing.end())
        return;
    // Pushes from before the call and pops it in the destructor, so the stack is restored even
    // when a handler throws.
    struct Step
    {
        Step(std::vector<const Responder*>& passing, const Responder* responder)
            : passing(passing)
        {
            passing.push_back(responder);
        }
        ~Step() { passing.pop_back(); }
        std::vector<const Responder*>& passing;
    } step(passing, from);
    // Only from is pushed. next joins the stack only when it passes the event further, through its
    // own passAlong.
    pass(next);
}

} // namespace

void Responder::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    // Reports the slot under its member name after the base class's holdings.
    holdings.slot(__nextResponder, "Responder::__nextResponder");
}

void Responder::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Responder, __nextResponder);
}

Responder::Responder() : __nextResponder(this, "the next responder of a responder") {}

Responder::~Responder() = default;

void Responder::setNextResponder(Responder* responder)
{
    // __builtin_return_address(0) takes the caller's code address as the provenance. The noinline
    // in the header keeps this frame, so that address is setNextResponder's caller.
    __nextResponder.set(responder, Provenance::here(__builtin_return_address(0)));
}

void Responder::__linkNextResponder(Responder* responder)
{
    // Unlike setNextResponder, this passes no provenance.
    __nextResponder.link(responder);
}

void Responder::mouseDown(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseDown(event); });
}

void Responder::mouseUp(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseUp(event); });
}

void Responder::mouseDragged(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseDragged(event); });
}

void Responder::rightMouseDown(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->rightMouseDown(event); });
}

void Responder::rightMouseDragged(Event* event)
{
    passAlong(this, __nextResponder.get(),
              [&](Responder* next) { next->rightMouseDragged(event); });
}

void Responder::rightMouseUp(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->rightMouseUp(event); });
}

void Responder::mouseMoved(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseMoved(event); });
}

void Responder::mouseEntered(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseEntered(event); });
}

void Responder::mouseExited(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->mouseExited(event); });
}

void Responder::keyDown(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->keyDown(event); });
}

void Responder::keyUp(Event* event)
{
    passAlong(this, __nextResponder.get(), [&](Responder* next) { next->keyUp(event); });
}

void Responder::doCommandBySelector(const std::string& selector)
{
    passAlong(this, __nextResponder.get(),
              [&](Responder* next) { next->doCommandBySelector(selector); });
}

bool Responder::performKeyEquivalent(Event*)
{
    // The base class handles no key equivalent and, unlike the event methods, does not pass it
    // along.
    return false;
}

} // namespace cocoa
