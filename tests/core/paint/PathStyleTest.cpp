/*
 * Pins PathStyle's defaults, the all-or-nothing constructor of its Map, and the value copies of
 * stroke and dash data. It then drives the converters to and from the host's AIPathStyle and
 * AIPathStyleMap, and to and from the text engine's cap and join codes. Round trips show what
 * survives the host's single-precision fields. Out-of-range caps, joins and dash counts show how
 * each direction clamps or defaults.
 */
#include "core/paint/PathStyle.h"
#include "core/bridge/PathStyleConverters.h"

#include "support/FacadeWithPluginFixture.h"

#include <cstring>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class PathStyleTest : public FacadeWithPluginTest
{
};

// Every flag of a map, nested ones and the six length flags included.
std::vector<bool> flagsOf(const PathStyle::Map& map)
{
    // Gathers every flag of the map in one fixed order, so one vector comparison covers them all.
    const StrokeStyle::Map& s = map.stroke;
    std::vector<bool> flags = {map.useFill,   map.fill.color, map.fill.overprint,
                               map.useStroke, s.color,        s.overprint,
                               s.width,       s.cap,          s.join,
                               s.miterLimit,  s.dash.count,   s.dash.offset,
                               map.evenOdd,   map.resolution};
    for (bool length : s.dash.lengths)
        flags.push_back(length);
    return flags;
}

TEST_F(PathStyleTest, DefaultsAndMaps)
{
    PathStyle style;
    EXPECT_FALSE(style.useFill);
    EXPECT_FALSE(style.useStroke);
    EXPECT_EQ(style.fill.color.colorType(), ArtColor::TypeNone);
    EXPECT_EQ(style.stroke.color.colorType(), ArtColor::TypeNone);
    EXPECT_FALSE(style.fill.overprint || style.stroke.overprint || style.evenOdd);
    EXPECT_EQ(style.stroke.width, 0);
    EXPECT_EQ(style.stroke.dash.count, 0);
    EXPECT_EQ(style.stroke.dash.offset, 0);
    for (double length : style.stroke.dash.lengths)
        EXPECT_EQ(length, 0);
    EXPECT_EQ(style.stroke.cap, StrokeStyle::ButtCap);
    EXPECT_EQ(style.stroke.join, StrokeStyle::MiterJoin);
    EXPECT_EQ(style.stroke.miterLimit, 0);
    EXPECT_EQ(style.resolution, 800.0);

    // Map(true) and Map(false) set every flag, dash lengths included, to that value.
    for (bool known : {true, false})
        for (bool flag : flagsOf(PathStyle::Map(known)))
            EXPECT_EQ(flag, known);
}

TEST_F(PathStyleTest, CopiesOwnTheirColoursAndDashes)
{
    StrokeStyle source;
    source.color = ArtColor::red();
    source.width = 2;
    source.dash.count = 3;
    source.dash.lengths[4] = 9; // beyond the count, kept as it is
    // After this copy, changes to the copy's colour, width and lengths leave the source as it was.
    // The copy keeps entry 4 beyond the count.
    StrokeStyle copy = source;
    copy.color = ArtColor::blue();
    copy.width = 5;
    copy.dash.lengths[0] = 7;
    EXPECT_EQ(source.color, ArtColor::red());
    EXPECT_EQ(source.width, 2);
    EXPECT_EQ(source.dash.lengths[0], 0);
    EXPECT_EQ(copy.dash.lengths[4], 9);

    PathStyle path;
    path.stroke = source;
    // A whole PathStyle copies its stroke the same way.
    PathStyle other(path);
    other.stroke.color = ArtColor(0.5);
    EXPECT_EQ(path.stroke.color, ArtColor::red());
}

TEST_F(PathStyleTest, ConvertingToTheHostAndBack)
{
    PathStyle style;
    style.useFill = true;
    style.fill.color = ArtColor(0.2, 0.4, 0.6);
    style.fill.overprint = true;
    style.useStroke = true;
    style.stroke.color = ArtColor(0.25);
    style.stroke.width = 3;
    style.stroke.cap = StrokeStyle::ProjectingCap;
    style.stroke.join = StrokeStyle::RoundJoin;
    style.stroke.miterLimit = 4;
    style.stroke.dash.count = 2;
    style.stroke.dash.lengths[0] = 0.1;
    style.stroke.dash.offset = 0.3;
    style.evenOdd = true;
    style.resolution = 600;

    // A three-value colour becomes kThreeColor and a single value kGrayColor. PathStyle has no
    // clip, so clip and lockClip come out 0.
    AIPathStyle host = __pubPathStyleToIntPathStyle(style);
    EXPECT_EQ(host.fillPaint, 1);
    EXPECT_EQ(host.fill.color.kind, kThreeColor);
    EXPECT_EQ(host.stroke.color.kind, kGrayColor);
    EXPECT_EQ(host.stroke.cap, kAIProjectingCap);
    EXPECT_EQ(host.stroke.join, kAIRoundJoin);
    EXPECT_EQ(host.stroke.dash.array[0], 0.1f);
    EXPECT_EQ(host.clip, 0);
    EXPECT_EQ(host.lockClip, 0);

    PathStyle back = __intPathStyleToPubPathStyle(host);
    EXPECT_TRUE(back.useFill && back.useStroke && back.evenOdd && back.fill.overprint);
    EXPECT_EQ(back.fill.color, style.fill.color);
    EXPECT_EQ(back.stroke.color, ArtColor(0.25));
    EXPECT_EQ(back.stroke.cap, StrokeStyle::ProjectingCap);
    EXPECT_EQ(back.stroke.join, StrokeStyle::RoundJoin);
    // The host holds dash values in single precision. 0.1 returns as 0.1f widened to double, not
    // as 0.1.
    EXPECT_EQ(back.stroke.dash.lengths[0], static_cast<double>(0.1f)) << "single precision";
    EXPECT_EQ(back.stroke.dash.offset, static_cast<double>(0.3f));
    EXPECT_EQ(back.resolution, 600);
}

TEST_F(PathStyleTest, OutOfRangeCapsJoinsAndDashCounts)
{
    PathStyle style;
    // Cap 130 and join 95 match no case, so the host fields keep their starting 0.
    style.stroke.cap = static_cast<StrokeStyle::CapStyle>(130);
    style.stroke.join = static_cast<StrokeStyle::JoinStyle>(95);
    AIPathStyle host = __pubPathStyleToIntPathStyle(style);
    EXPECT_EQ(host.stroke.cap, 0) << "an unlisted cap leaves the host field as it started";
    EXPECT_EQ(host.stroke.join, 0);

    // Host codes 7 and 3 read back as ButtCap and MiterJoin.
    host.stroke.cap = 7;
    host.stroke.join = 3;
    PathStyle back = __intPathStyleToPubPathStyle(host);
    EXPECT_EQ(back.stroke.cap, StrokeStyle::ButtCap);
    EXPECT_EQ(back.stroke.join, StrokeStyle::MiterJoin);

    // The record holds six lengths: counts are kept to 0..6 both ways.
    struct Case
    {
        int16_t count;
        int16_t host;
    };
    // The count is clamped to 0..6 towards the host: 9 and 32767 give 6, -3 gives 0, and 4 is
    // kept.
    for (const Case& c : {Case{9, 6}, Case{-3, 0}, Case{4, 4}, Case{32767, 6}})
    {
        style.stroke.dash.count = c.count;
        EXPECT_EQ(__pubPathStyleToIntPathStyle(style).stroke.dash.length, c.host) << c.count;
    }
    // From the host, 200 gives 6 and -1 gives 0.
    host.stroke.dash.length = 200;
    EXPECT_EQ(__intPathStyleToPubPathStyle(host).stroke.dash.count, 6);
    host.stroke.dash.length = -1;
    EXPECT_EQ(__intPathStyleToPubPathStyle(host).stroke.dash.count, 0);
}

TEST_F(PathStyleTest, TextEngineCapsAndJoins)
{
    struct Case
    {
        int32_t pub;
        int32_t engine;
    };
    // Towards the engine: anything but round and projecting (or bevel) is code 0.
    for (const Case& c : {Case{100, 0}, Case{110, 1}, Case{120, 2}, Case{130, 0}, Case{2, 0}})
    {
        // Caps and joins share one table: 100, 110 and 120 map to 0, 1 and 2, and 130 or 2 fall
        // back to 0.
        EXPECT_EQ(__pubCapStyleToIntCapStyle(static_cast<StrokeStyle::CapStyle>(c.pub)), c.engine)
            << c.pub;
        EXPECT_EQ(__pubJoinStyleToIntJoinStyle(static_cast<StrokeStyle::JoinStyle>(c.pub)),
                  c.engine)
            << c.pub;
    }
    // Back from the engine: unknown codes read as butt and miter.
    for (const Case& c : {Case{100, 0}, Case{110, 1}, Case{120, 2}, Case{100, 3}, Case{100, -1}})
    {
        // Engine codes 3 and -1 both read back as 100.
        EXPECT_EQ(__intCapStyleToPubCapStyle(static_cast<ATE::LineCapType>(c.engine)), c.pub)
            << c.engine;
        EXPECT_EQ(__intJoinStyleToPubJoinStyle(static_cast<ATE::LineJoinType>(c.engine)), c.pub)
            << c.engine;
    }
}

TEST_F(PathStyleTest, MapsStandForTheFiveColourFlagsTogether)
{
    // Even an all-false map yields clip and lockClip of 1, while the fill colour's kind and c4
    // flags stay 0.
    AIPathStyleMap host = __pubPathStyleMapToIntPathStyleMap(PathStyle::Map(false));
    EXPECT_EQ(host.clip, 1) << "clip and lock-clip are always stated";
    EXPECT_EQ(host.lockClip, 1);
    EXPECT_EQ(host.fill.color.kind + host.fill.color.c4, 0);

    PathStyle::Map known(false);
    // One public colour flag fans out to the kind and all four channel flags, c1 to c4.
    known.fill.color = true;
    known.stroke.dash.lengths[5] = true;
    host = __pubPathStyleMapToIntPathStyleMap(known);
    EXPECT_TRUE(host.fill.color.kind && host.fill.color.c1 && host.fill.color.c2 &&
                host.fill.color.c3 && host.fill.color.c4);
    EXPECT_FALSE(host.stroke.color.kind);
    EXPECT_TRUE(host.stroke.dash.array[5]);

    // Setting every byte to 1 makes every flag true. Clearing c3 then leaves the fill colour with
    // four of its five flags, which reads back as false.
    std::memset(&host, 1, sizeof(host));
    host.fill.color.c3 = 0;
    PathStyle::Map back = __intPathStyleMapToPubPathStyleMap(host);
    EXPECT_FALSE(back.fill.color) << "four of five colour flags";
    EXPECT_TRUE(back.stroke.color);
    EXPECT_TRUE(back.stroke.dash.lengths[5]);
    EXPECT_TRUE(back.resolution);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
