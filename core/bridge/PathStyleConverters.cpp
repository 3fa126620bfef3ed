/*
 * Translates public path styles, and their maps of known fields, to and from the host's path-style
 * record and map, with helpers for cap and join codes and for colour maps. Towards the host the
 * record is zeroed first, fields are copied, the dash count is bounded to six, and a fallback
 * colour is used when a public colour has no host-side object. Back from the host, each colour is
 * wrapped in a new public colour and cap and join codes map back, with 100 as the default. The map
 * converters reduce each host map field to a non-zero test, and the five-flag colour map collapses
 * to one public flag.
 */
#include "core/bridge/PathStyleConverters.h"

#include "aip/paint/ArtColor.h"

#include <algorithm>
#include <cstring>

namespace orv
{
namespace core
{

namespace
{

// The host record holds six lengths; a count beyond them would make the host read past them.
int16_t boundedDashCount(int16_t count)
{
    return static_cast<int16_t>(std::clamp<int>(count, 0, 6));
}

// Uses the public colour's host object when it has one, otherwise the given fallback.
AIColor hostColor(const ArtColor& color, const aip::ArtColor& fallback)
{
    const aip::ArtColor* impl = __accessImpl(color);
    return impl != nullptr ? impl->toAIColor() : fallback.toAIColor();
}

// Only 100, 110 and 120 convert, to 0, 1 and 2 (110 gives 1). Any other value leaves host
// untouched and returns false, so callers must zero the target beforehand.
bool hostStyleCode(int32_t publicValue, int32_t& host)
{
    switch (publicValue)
    {
    case 100:
    case 110:
    case 120:
        host = (publicValue - 100) / 10;
        return true;
    default:
        return false;
    }
}

// Host codes 0 to 2 give 100, 110 and 120; any other code gives 100.
int32_t publicStyleCode(int32_t host)
{
    return host >= 0 && host <= 2 ? 100 + 10 * host : 100;
}

void setColorMap(AIColorMap& map, bool known)
{
    const AIBoolean flag = known ? 1 : 0;
    map = {flag, flag, flag, flag, flag};
}

// True only when all five flags are non-zero, so a partly known host colour reads as unknown.
bool colorMapKnown(const AIColorMap& map)
{
    return map.kind && map.c1 && map.c2 && map.c3 && map.c4;
}

} // namespace

AIPathStyle __pubPathStyleToIntPathStyle(const PathStyle& style)
{
    AIPathStyle host;
    // Zeroing first keeps an unknown cap or join at 0, since hostStyleCode does not write one.
    std::memset(&host, 0, sizeof(host));
    host.fillPaint = style.useFill;
    host.strokePaint = style.useStroke;
    host.evenodd = style.evenOdd;
    host.resolution = style.resolution;
    host.clip = 0;
    host.lockClip = 0;

    host.fill.overprint = style.fill.overprint;
    // A fill colour with no host object goes as no paint; the stroke below falls back to black.
    host.fill.color = hostColor(style.fill.color, aip::ArtColor::none());

    const StrokeStyle& stroke = style.stroke;
    host.stroke.overprint = stroke.overprint;
    host.stroke.width = stroke.width;
    host.stroke.miterLimit = stroke.miterLimit;
    hostStyleCode(stroke.cap, host.stroke.cap);
    hostStyleCode(stroke.join, host.stroke.join);
    host.stroke.color = hostColor(stroke.color, aip::ArtColor::black());
    // Bounded to 0 to 6, so a count of 9 becomes 6 and -1 becomes 0.
    host.stroke.dash.length = boundedDashCount(stroke.dash.count);
    host.stroke.dash.offset = static_cast<float>(stroke.dash.offset);
    // All six lengths are copied whatever the count is.
    for (int i = 0; i < 6; ++i)
        host.stroke.dash.array[i] = static_cast<float>(stroke.dash.lengths[i]);
    return host;
}

PathStyle __intPathStyleToPubPathStyle(const AIPathStyle& host)
{
    PathStyle style;
    style.useFill = host.fillPaint != 0;
    style.useStroke = host.strokePaint != 0;
    style.evenOdd = host.evenodd != 0;
    style.resolution = host.resolution;
    style.fill.overprint = host.fill.overprint != 0;
    // Each host colour is wrapped in a new public colour object.
    style.fill.color = __accessCtor(aip::ArtColor(host.fill.color));

    StrokeStyle& stroke = style.stroke;
    stroke.overprint = host.stroke.overprint != 0;
    stroke.width = host.stroke.width;
    stroke.miterLimit = host.stroke.miterLimit;
    stroke.color = __accessCtor(aip::ArtColor(host.stroke.color));
    stroke.cap = static_cast<StrokeStyle::CapStyle>(publicStyleCode(host.stroke.cap));
    stroke.join = static_cast<StrokeStyle::JoinStyle>(publicStyleCode(host.stroke.join));
    // The host's count is bounded the same way on the way back.
    stroke.dash.count = boundedDashCount(host.stroke.dash.length);
    stroke.dash.offset = host.stroke.dash.offset;
    for (int i = 0; i < 6; ++i)
        stroke.dash.lengths[i] = host.stroke.dash.array[i];
    return style;
}

AIPathStyleMap __pubPathStyleMapToIntPathStyleMap(const PathStyle::Map& map)
{
    AIPathStyleMap host;
    std::memset(&host, 0, sizeof(host));
    host.fillPaint = map.useFill;
    host.strokePaint = map.useStroke;
    host.evenodd = map.evenOdd;
    host.resolution = map.resolution;
    // The converted style always states both (false).
    host.clip = 1;
    host.lockClip = 1;

    setColorMap(host.fill.color, map.fill.color);
    host.fill.overprint = map.fill.overprint;

    const StrokeStyle::Map& stroke = map.stroke;
    setColorMap(host.stroke.color, stroke.color);
    host.stroke.overprint = stroke.overprint;
    host.stroke.width = stroke.width;
    host.stroke.cap = stroke.cap;
    host.stroke.join = stroke.join;
    host.stroke.miterLimit = stroke.miterLimit;
    host.stroke.dash.length = stroke.dash.count;
    host.stroke.dash.offset = stroke.dash.offset;
    for (int i = 0; i < 6; ++i)
        host.stroke.dash.array[i] = stroke.dash.lengths[i];
    return host;
}

PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& host)
{
    // Starts from an all-false map, then sets each flag from whether the matching host field is
    // non-zero.
    PathStyle::Map map(false);
    map.useFill = host.fillPaint != 0;
    map.useStroke = host.strokePaint != 0;
    map.evenOdd = host.evenodd != 0;
    map.resolution = host.resolution != 0;
    map.fill.color = colorMapKnown(host.fill.color);
    map.fill.overprint = host.fill.overprint != 0;

    StrokeStyle::Map& stroke = map.stroke;
    stroke.color = colorMapKnown(host.stroke.color);
    stroke.overprint = host.stroke.overprint != 0;
    stroke.width = host.stroke.width != 0;
    stroke.cap = host.stroke.cap != 0;
    stroke.join = host.stroke.join != 0;
    stroke.miterLimit = host.stroke.miterLimit != 0;
    stroke.dash.count = host.stroke.dash.length != 0;
    stroke.dash.offset = host.stroke.dash.offset != 0;
    for (int i = 0; i < 6; ++i)
        stroke.dash.lengths[i] = host.stroke.dash.array[i] != 0;
    return map;
}

// An unknown public value falls back to 0, the same code that butt or miter (100) gives.
ATE::LineCapType __pubCapStyleToIntCapStyle(StrokeStyle::CapStyle cap)
{
    int32_t code = 0;
    return static_cast<ATE::LineCapType>(hostStyleCode(cap, code) ? code : 0);
}

StrokeStyle::CapStyle __intCapStyleToPubCapStyle(ATE::LineCapType cap)
{
    return static_cast<StrokeStyle::CapStyle>(publicStyleCode(cap));
}

ATE::LineJoinType __pubJoinStyleToIntJoinStyle(StrokeStyle::JoinStyle join)
{
    int32_t code = 0;
    return static_cast<ATE::LineJoinType>(hostStyleCode(join, code) ? code : 0);
}

StrokeStyle::JoinStyle __intJoinStyleToPubJoinStyle(ATE::LineJoinType join)
{
    return static_cast<StrokeStyle::JoinStyle>(publicStyleCode(join));
}

} // namespace core
} // namespace orv
