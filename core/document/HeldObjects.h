// What the dictionary, array and entry handles share when a host-side call hands them an
// identifier or an art: the out-handle is filled from it and nothing the call gave is kept.
#pragma once

#include "aip/document/Art.h"
#include "aip/document/UID.h"
#include "core/document/Art.h"
#include "core/document/UID.h"

namespace orv
{
namespace core
{

// Fills the out-handle from a host-side identifier the caller was given, whose count is then
// given back; false for none.
inline bool takeUID(orv::aip::UID* found, UID& uid)
{
    if (found == nullptr)
        return false;
    uid = __accessCtor(*found);
    found->release();
    return true;
}

// Points the out-handle at a host-side art the caller was given, which a handle takes over;
// false for none.
inline bool takeArt(orv::aip::Art* found, Art& art)
{
    if (found == nullptr)
        return false;
    __accessBind(art, found);
    return true;
}

} // namespace core
} // namespace orv
