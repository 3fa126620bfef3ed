/*
 * Shared callback helpers for the mix-ins. replaceCallback moves ownership into a held slot.
 * runGuarded and runInContext run a callback between the host facade's pushContext and popContext,
 * and runGuarded also raises a caller-owned running flag meanwhile.
 */
#include "orv_pui/Sources/WidgetCallbacks.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace pui
{

void replaceCallback(utils::Callback*& held, utils::Callback* callback)
{
    // Setting the same pointer again must not delete it, or the slot would hold freed memory.
    if (held != callback)
        delete held;
    held = callback;
}

void runGuarded(bool& running, const utils::Callback* callback, const Widget* owner)
{
    if (callback == nullptr)
        return;
    std::weak_ptr<int> alive;
    if (owner != nullptr)
        alive = owner->lifeToken();
    if (aip::Illustrator* facade = aip::Illustrator::instance())
        facade->pushContext();
    running = true;
    callback->execute();
    // Once the owner is gone, the flag may lie in freed memory, so it is left untouched.
    if (owner == nullptr || !alive.expired())
        running = false;
    // The callback may have shut the plug-in down, taking the facade with it.
    if (aip::Illustrator* facade = aip::Illustrator::instance())
        facade->popContext();
}

void runInContext(const utils::Callback* callback)
{
    if (aip::Illustrator* facade = aip::Illustrator::instance())
        facade->pushContext();
    if (callback != nullptr)
        callback->execute();
    if (aip::Illustrator* facade = aip::Illustrator::instance())
        facade->popContext();
}

} // namespace pui
} // namespace orv
