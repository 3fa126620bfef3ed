/*
 * Builds recognizers that hold their target in a slot instead of retaining it, and send the action
 * to that target through recognize. Each constructor records the action's provenance, which is
 * where the code that built the recognizer called from. recognize runs the action in the name of
 * the target's maker. The census hooks report the target slot, the action's code and the view.
 * __letGoOf drops the action when its code goes. When the view goes, it asks the view to take the
 * recognizer out if calls are allowed, then forgets the view.
 */
#include "platform/cocoa/GestureRecognizer.h"

#include "platform/cocoa/View.h"

namespace cocoa
{

// The provenance is the address this call returns to, so the target and action are credited to the
// code that called the public constructor.
GestureRecognizer::GestureRecognizer(Object* target, Selector action)
    : GestureRecognizer(target, action, Provenance::here(__builtin_return_address(0)))
{
}

GestureRecognizer::GestureRecognizer(Object* target, Selector action, const Provenance& handedIn)
    : __target(this, "a click recognizer's target"), __action(action),
      __actionHandedIn(handedIn), __view(nullptr)
{
    __target.set(target, handedIn, selectorCode(action));
}

void GestureRecognizer::recognize()
{
    Object* target = __target.get();
    // If the slot has lost its target, or __letGoOf has cleared the action, recognizing does
    // nothing.
    if (target == nullptr || __action == nullptr)
        return;
    // The action runs under the target's maker as owner for as long as maker lives.
    OwnerScope maker(target->madeBy());
    (target->*__action)(this);
}

void GestureRecognizer::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__target, "GestureRecognizer::__target");
    holdings.runs(selectorCode(__action), __actionHandedIn, "GestureRecognizer::__action");
    holdings.names(__view, "GestureRecognizer::__view");
}

void GestureRecognizer::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, GestureRecognizer, __target, __action, __actionHandedIn, __view);
}

size_t GestureRecognizer::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // The action is dropped only when the going code matches the action's code together with the
    // provenance recorded for it. Dropping it counts one toward the total returned.
    if (__action != nullptr &&
        going.other(Holding::code(selectorCode(__action), __actionHandedIn)))
    {
        __action = nullptr;
        __actionHandedIn = Provenance{};
        ++let;
    }
    if (going.goes(__view))
    {
        // The view holds the recognizer; it takes it out, or, closed, is not asked.
        HeldObjects self(std::vector<GestureRecognizer*>{this});
        if (going.mayCall())
            __view->removeGestureRecognizer(this);
        __view = nullptr;
        ++let;
    }
    return let;
}

void ClickGestureRecognizer::__layout(Layout& layout) const
{
    GestureRecognizer::__layout(layout);
    ORV_LAYOUT(layout, ClickGestureRecognizer, __clicks);
}

ClickGestureRecognizer::ClickGestureRecognizer(Object* target, Selector action)
    : GestureRecognizer(target, action, Provenance::here(__builtin_return_address(0)))
{
}

GestureRecognizer::~GestureRecognizer() = default;

ClickGestureRecognizer::~ClickGestureRecognizer() = default;

} // namespace cocoa
