// What every behaviour mix-in does with the user's callbacks: a setter owns the callback it is
// given and deletes the one it held unless it is the same; a run is guarded against re-entry
// and happens inside a pushed host application context.
#pragma once

#include "utils/Callback.h"

namespace orv
{
namespace pui
{

// Takes ownership of callback, deleting the held one unless it is the same object.
void replaceCallback(utils::Callback*& held, utils::Callback* callback);

class Widget;

// Runs the callback between a push and a pop of the host's application context, with the
// running flag set meanwhile. The callback may destroy the widget that holds the flag (a
// button that closes its own panel): the flag is not touched after the callback when the
// owner went.
void runGuarded(bool& running, const utils::Callback* callback, const Widget* owner);

// Runs the callback (when there is one) between a push and a pop of the host's application
// context: what the host's panel and bar procedures and the window delegates do.
void runInContext(const utils::Callback* callback);

} // namespace pui
} // namespace orv
