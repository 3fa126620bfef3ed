// Hit tests on paths: points, control points, segments, fills, guides and path clipping masks.
#include "support/PathFixture.h"

#include "core/document/HitData.h"

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class PathHitTest : public PathTest
{
protected:
    // With no art, the whole document is searched; with an art, only that art is. The final false
    // differs from hitOn in the crossings tests, which passes true.
    HitData hitAt(double x, double y, HitRequest request, const Art* art = nullptr,
                  double tolerance = 2.0)
    {
        return HitData(art, ArtboardPoint(x, y), request, tolerance, false);
    }

    static constexpr HitRequest kAll = HitRequest(-65537);
};

TEST_F(PathHitTest, PointsOfOpenAndClosedPaths)
{
    corners({{0, 0}, {10, 0}, {20, 0}}, false);
    // The open path has anchors at 0, 10 and 20. The last anchor is reported on the segment before
    // it, segment 1, with t held just inside 1. The first anchor is reported on segment 0 with t
    // just past 0.
    HitData last = hitAt(20.5, 0, HitRequest(9));
    ASSERT_TRUE(last.hit());
    EXPECT_EQ(last.hitType(), HitData::AnchorPointHitType);
    EXPECT_EQ(last.segPointIndex(), 2);
    EXPECT_EQ(last.segIndex(), 1);
    EXPECT_EQ(last.tValue(), 0.9999);
    HitData first = hitAt(0, 0.5, HitRequest(9));
    EXPECT_EQ(first.segPointIndex(), 0);
    EXPECT_EQ(first.segIndex(), 0);
    EXPECT_EQ(first.tValue(), 9.999999999999999e-05);
    // The middle anchor (10, 0) is reported with a parameter of exactly 0.
    EXPECT_EQ(hitAt(10, 1, HitRequest(9)).tValue(), 0);

    DocumentModelTest::make(kAIArtTypeGroup, nullptr); // nothing to hit
    host::ArtRecord* closed = corners({{100, 0}, {110, 0}, {110, 10}}, true);
    Art closedArt(closed->handle());
    // In the closed triangle, anchor 2 at (110, 10) begins the closing segment, index 2, at t = 0.
    HitData onClosed = hitAt(110, 10, HitRequest(9), &closedArt);
    EXPECT_EQ(onClosed.segIndex(), 2);
    EXPECT_EQ(onClosed.tValue(), 0);
}

TEST_F(PathHitTest, SegmentsAreHitWithTheirParameter)
{
    corners({{0, 0}, {100, 0}}, false);
    // The query is 1 unit off the line, within the tolerance of 2. The hit is the foot (25, 0) on
    // segment 0.
    HitData onLine = hitAt(25, 1, HitRequest(9));
    ASSERT_TRUE(onLine.hit());
    EXPECT_EQ(onLine.hitType(), HitData::SegmentHitType);
    EXPECT_EQ(onLine.segIndex(), 0);
    EXPECT_TRUE(onLine.point().closeTo(ArtboardPoint(25, 0), 1e-6));
    std::unique_ptr<Bezier> segment = onLine.bezier();
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->endPoint(), ArtboardPoint(100, 0));
    EXPECT_NEAR(segment->evaluate(onLine.tValue()).x, 25, 0.01) << "the parameter of the foot";
    EXPECT_FALSE(hitAt(25, 1, HitRequest(7)).hit()) << "no segment test without its bit";
    EXPECT_FALSE(hitAt(25, 3, HitRequest(9)).hit()) << "beyond the tolerance";

    // A curved segment: the nearest sampled point.
    path({{{0, 100}, {0, 100}, {0, 60}}, {{100, 100}, {100, 60}, {100, 100}}}, false);
    // The control points are (0, 100), (0, 60), (100, 60) and (100, 100). At t = 0.5 the curve is
    // at x = 50 and y = 0.125·100 + 0.75·60 + 0.125·100 = 70, so a query at (50, 71) lands near t
    // = 0.5.
    HitData onCurve = hitAt(50, 71, HitRequest(9));
    ASSERT_TRUE(onCurve.hit());
    EXPECT_EQ(onCurve.hitType(), HitData::SegmentHitType);
    EXPECT_NEAR(onCurve.tValue(), 0.5, 0.05);
    EXPECT_NEAR(onCurve.point().y, 70, 0.5);
}

TEST_F(PathHitTest, ControlPointsAnchorsAndTheOrderOfChoice)
{
    // The out handle of point 0 lies 1.5 to the right of the query, the anchor 1.5 to its left.
    path({{{0, 0}, {0, 0}, {3, 0}}, {{50, 0}, {50, 0}, {50, 0}}}, false);
    // At x = 1.5 the anchor and its out handle are equally far, and the handle is reported.
    HitData tie = hitAt(1.5, 0, HitRequest(7));
    EXPECT_EQ(tie.hitType(), HitData::OutControlPointHitType) << "a later kind must be closer";
    // At x = 1.0 the anchor is 1 away and the handle 2 away, so the anchor wins.
    HitData nearer = hitAt(1.0, 0, HitRequest(7));
    EXPECT_EQ(nearer.hitType(), HitData::AnchorPointHitType);
    // A handle within the tolerance of its anchor is never hit.
    path({{{0, 20}, {0, 20}, {1, 20}}, {{50, 20}, {50, 20}, {50, 20}}}, false);
    // This handle lies 1 from its anchor, inside the 2-unit tolerance.
    EXPECT_EQ(hitAt(1.2, 20, HitRequest(4)).hit(), false);
}

TEST_F(PathHitTest, FillsAndGuides)
{
    // A fill turns an inside query into an art hit at the query point itself. Clearing hasFill on
    // the same record removes that hit.
    host::ArtRecord* filled = corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    filled->hasFill = true;
    HitData inside = hitAt(5, 5, kAll);
    ASSERT_TRUE(inside.hit());
    EXPECT_EQ(inside.hitType(), HitData::ArtHitType);
    EXPECT_EQ(inside.point(), ArtboardPoint(5, 5));
    filled->hasFill = false;
    EXPECT_FALSE(hitAt(5, 5, kAll).hit());

    host::ArtRecord* guide = corners({{100, 0}, {200, 0}}, false);
    guide->guide = true;
    // The guide is missed under kAll, yet found under request -1 and under request 9 with 0x10000
    // added.
    EXPECT_FALSE(hitAt(150, 0, kAll).hit());
    EXPECT_TRUE(hitAt(150, 0, HitRequest(-1)).hit());
    EXPECT_TRUE(hitAt(150, 0, HitRequest(9 | 0x10000)).hit());
}

TEST_F(PathHitTest, PathMasksClipWhatTheirGroupHolds)
{
    // A clipped group holds the square mask and a placed rectangle. By the rectangle order of
    // placed() in the resources tests, the rectangle spans 0 to 50 on both artboard axes.
    host::ArtRecord* group = make(kAIArtTypeGroup, nullptr);
    group->clipped = true;
    host::ArtRecord* mask = corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, group);
    mask->attributes |= 0x1000;
    make(kAIArtTypePlaced, group, {0, 0, 50, -50});
    Art groupArt(group->handle());
    HitData within = hitAt(5, 5, kAll, &groupArt);
    ASSERT_TRUE(within.hit());
    EXPECT_EQ(within.hitType(), HitData::ArtHitType);
    // (30, 30) lies inside the placed art but outside the 10 by 10 mask.
    EXPECT_FALSE(hitAt(30, 30, kAll, &groupArt).hit()) << "outside the mask";
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
