#include "core/dispatch/IntToolData.h"

#include "core/dispatch/IntToolSubclass.h"

namespace orv
{
namespace core
{

// A handle makes its record and holds its first share.
__IntToolData::__IntToolData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntToolData::~__IntToolData()
{
    delete impl;
}

} // namespace core
} // namespace orv
