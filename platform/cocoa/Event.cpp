#include "platform/cocoa/Event.h"

#include <atomic>

namespace cocoa
{

namespace
{
std::atomic<uint64_t> modifierState{0};
std::atomic<unsigned long> buttonState{0};
} // namespace

Event::Event(EventType type, long clickCount, uint64_t modifierFlags, long buttonNumber)
    : __type(type), __clickCount(clickCount), __modifierFlags(modifierFlags),
      __buttonNumber(buttonNumber)
{
}

Event* Event::copy() const
{
    return new Event(__type, __clickCount, __modifierFlags, __buttonNumber);
}

uint64_t Event::currentModifierFlags()
{
    return modifierState.load();
}

void Event::setCurrentModifierFlags(uint64_t flags)
{
    modifierState.store(flags);
}

unsigned long Event::pressedMouseButtons()
{
    return buttonState.load();
}

void Event::setPressedMouseButtons(unsigned long buttons)
{
    buttonState.store(buttons);
}

} // namespace cocoa
