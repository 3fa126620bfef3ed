#include "platform/cocoa/GestureRecognizer.h"

namespace cocoa
{

GestureRecognizer::GestureRecognizer(Object* target, Selector action)
    : GestureRecognizer(target, action, Provenance::here(__builtin_return_address(0)))
{
}

GestureRecognizer::GestureRecognizer(Object* target, Selector action, const Provenance& handedIn)
    : __target(this, "a click recognizer's target"), __action(action), __view(nullptr)
{
    __target.set(target, handedIn, selectorCode(action));
}

void GestureRecognizer::recognize()
{
    Object* target = __target.get();
    if (target == nullptr || __action == nullptr)
        return;
    OwnerScope maker(target->madeBy());
    (target->*__action)(this);
}

ClickGestureRecognizer::ClickGestureRecognizer(Object* target, Selector action)
    : GestureRecognizer(target, action, Provenance::here(__builtin_return_address(0)))
{
}

GestureRecognizer::~GestureRecognizer() = default;

ClickGestureRecognizer::~ClickGestureRecognizer() = default;

} // namespace cocoa
