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
#include "platform/sdk/ATETypes.h"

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

// The text engine's line caps and joins: round (110) and projecting or bevel (120) become
// codes 1 and 2; anything else, butt or miter included, gives 0. Back from the engine, codes 1
// and 2 give 110 and 120 and any other code 100.
ATE::LineCapType __pubCapStyleToIntCapStyle(StrokeStyle::CapStyle cap);
StrokeStyle::CapStyle __intCapStyleToPubCapStyle(ATE::LineCapType cap);
ATE::LineJoinType __pubJoinStyleToIntJoinStyle(StrokeStyle::JoinStyle join);
StrokeStyle::JoinStyle __intJoinStyleToPubJoinStyle(ATE::LineJoinType join);

} // namespace core
} // namespace orv
