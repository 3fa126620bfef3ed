// The bridges between public handles and what stands behind them: __accessImpl hands the
// framework's units the host-side object of a handle, __accessCtor wraps a host handle in a
// new public handle. The value types (Point, Rect, Angle …) declare theirs with the type.
// Only the framework's own units call these; the product never does.
#pragma once

#include "core/dispatch/Annotator.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "core/dispatch/Timer.h"
#include "platform/sdk/AITypes.h"

namespace orv
{
namespace aip
{
class Annotator;
class Timer;
} // namespace aip

namespace plat
{
class PersistentData;
}

namespace core
{

// The host-side timer or annotator behind the handle; null for an empty handle.
orv::aip::Timer* __accessImpl(const Timer& timer);
orv::aip::Annotator* __accessImpl(const Annotator& annotator);

class PrefData;

// The persistent-data object behind a preference value; null for an empty handle. Containers
// take the objects of the values they store through it.
orv::plat::PersistentData* __accessImpl(const PrefData& data);

// The value factory: a new kind object (owned by the caller) over the data object, of the
// kind its persistent type selects; null for a null object, one without node or a type no
// kind stands for. On success the new object's record owns the data object (the caller must
// not delete it); on a null result it stays the caller's.
PrefData* __accessCtor(orv::plat::PersistentData*& data);

// A handle that shares the record registered for the host menu item; an empty handle when
// none is registered.
MenuItem __accessCtor(AIMenuItemHandle item);

// A handle on the host menu group, with its header item (none when null).
MenuGroup __accessCtor(AIMenuGroup group, AIMenuItemHandle headerItem);

} // namespace core
} // namespace orv
