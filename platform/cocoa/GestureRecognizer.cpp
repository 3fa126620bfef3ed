#include "platform/cocoa/GestureRecognizer.h"

namespace cocoa
{

GestureRecognizer::GestureRecognizer(Object* target, Selector action)
    : __target(target), __action(action), __view(nullptr)
{
}

void GestureRecognizer::recognize()
{
    if (__target != nullptr && __action != nullptr)
        (__target->*__action)(this);
}

} // namespace cocoa
