/*
 * Holds one artboard's recorded id, bounds, ruler origin and name as plain fields.
 */
#include "core/dispatch/ArtboardStats.h"

namespace orv
{
namespace core
{

// Only the id marks emptiness; the other fields are default-constructed.
__ArtboardStats::__ArtboardStats() : id(-1) {}

__ArtboardStats::__ArtboardStats(int32_t id_, const orv::aip::ArtboardRect& bounds_,
                                 const orv::aip::ArtboardPoint& rulerOrigin_,
                                 const std::string& name_)
    : id(id_), bounds(bounds_), rulerOrigin(rulerOrigin_), name(name_)
{
}

__ArtboardStats::~__ArtboardStats() {}

} // namespace core
} // namespace orv
