/*
 * No-op definitions for __Dummy; nothing() is the empty target of the do-nothing callback.
 */
#include "core/plugin/Callback.h"

namespace orv
{
namespace core
{

__Dummy::__Dummy() {}

__Dummy::__Dummy(const __Dummy&) {}

__Dummy::~__Dummy() {}

__Dummy& __Dummy::operator=(const __Dummy&)
{
    return *this;
}

void __Dummy::nothing() {}

} // namespace core
} // namespace orv
