// The converters between the public path style (fill, stroke, dash) with its map of known
// fields and the host's path-style record and map. They keep no state and need no plug-in
// object.
//
// Towards the host: caps and joins 100, 110, 120 become 0, 1, 2 (other values leave the host
// field 0); dash offset and lengths narrow to single precision; a fill colour without a
// host-side colour goes as no paint, a stroke colour as black; clip and lock-clip are false
// (and marked known in the map). The dash count is kept within 0 to 6, the lengths the record
// holds, both ways.
#pragma once

#include "core/paint/PathStyle.h"
#include "platform/sdk/AIPathStyle.h"

namespace orv
{
namespace core
{

AIPathStyle __pubPathStyleToIntPathStyle(const PathStyle& style);
PathStyle __intPathStyleToPubPathStyle(const AIPathStyle& style);
// A public colour flag stands for the five flags of the host's colour map; it reads true
// only when all five are set.
AIPathStyleMap __pubPathStyleMapToIntPathStyleMap(const PathStyle::Map& map);
PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& map);

} // namespace core
} // namespace orv
