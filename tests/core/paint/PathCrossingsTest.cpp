// Where paths cross the document's other paths, and trimming and extending paths at those
// crossings.
#include "support/PathFixture.h"

#include "core/document/HitData.h"

#include <cmath>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class PathCrossingsTest : public PathTest
{
protected:
    // Builds a hit against the given art only, at (x, y) with request 9 and a tolerance of 2.0,
    // and expects it to land. A miss is reported with its coordinates, but the test keeps running.
    // The HitData is returned either way, so trim or extend then sees whatever the test found.
    HitData hitOn(const Art& art, double x, double y)
    {
        HitData hit(&art, ArtboardPoint(x, y), HitRequest(9), 2.0, true);
        EXPECT_TRUE(hit.hit()) << x << "," << y;
        return hit;
    }

    // The anchors' x, to the parameters' precision (the host measures to 0.01).
    static std::vector<double> roughXs(const host::ArtRecord* art)
    {
        std::vector<double> out;
        // Rounds to one decimal. For example, 49.96 becomes round(499.6) / 10 = 50.0, so results
        // can be compared exactly with whole-number lists.
        for (double x : xs(art))
            out.push_back(std::round(x * 10) / 10);
        return out;
    }

    static std::vector<double> pointXs(const std::vector<std::shared_ptr<HitData>>& hits)
    {
        // Rounds to three decimals so exact vector comparisons survive floating noise. For
        // example, 19.99996 becomes round(19999.96) / 1000 = 20.
        std::vector<double> out;
        for (const auto& hit : hits)
            out.push_back(std::round(hit->point().x * 1000) / 1000);
        return out;
    }
};

TEST_F(PathCrossingsTest, StraightAndCurvedCrossings)
{
    // The probe runs from (0, 0) to (100, 0). Every crossing asserted below lies on y = 0.
    Art probe(corners({{0, 0}, {100, 0}}, false)->handle());
    EXPECT_TRUE(probe.path()->getIntersections(0, false).empty()) << "nothing to cross";
    // A vertical line at x = 30 is the first other art. It crosses the probe's only segment,
    // segment 0, at (30, 0).
    corners({{30, -10}, {30, 10}}, false);
    std::vector<std::shared_ptr<HitData>> one = probe.path()->getIntersections(0, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0]->point().closeTo(ArtboardPoint(30, 0), 1e-6));
    EXPECT_EQ(one[0]->segIndex(), 0);
    EXPECT_EQ(one[0]->hitType(), HitData::SegmentHitType);
    // The hit names the probing path, not the art it crosses.
    std::unique_ptr<Art> hitArt = one[0]->art();
    EXPECT_EQ(*hitArt, probe) << "hits on the probing path";

    // A curve that crosses the probe twice.
    path({{{50, 10}, {50, 10}, {55, -30}}, {{90, 10}, {85, -30}, {90, 10}}}, false);
    // The curve's control points are (50, 10), (55, -30), (85, -30) and (90, 10). They are
    // mirrored about x = 70, so the two roots on y = 0 sum to 140. The count of three adds these
    // two to the crossing at x = 30, which stays at index 0.
    std::vector<std::shared_ptr<HitData>> three = probe.path()->getIntersections(0, false);
    ASSERT_EQ(three.size(), 3u);
    for (size_t i : {1, 2})
        EXPECT_NEAR(three[i]->point().y, 0, 1e-6) << "on the probe";
    EXPECT_NEAR(three[1]->point().x + three[2]->point().x, 140, 0.01) << "the curve's symmetry";
    EXPECT_LT(three[1]->point().x, three[2]->point().x);
    // A first argument of 0 gave all three crossings; 1 caps the list at one.
    EXPECT_EQ(probe.path()->getIntersections(1, false).size(), 1u) << "the limit";

    // Asked through the same path interface, art of compound type yields no crossings.
    Art compound(make(kAIArtTypeCompoundPath, nullptr)->handle());
    EXPECT_TRUE(compound.path()->getIntersections(0, false).empty()) << "not a path";
}

TEST_F(PathCrossingsTest, OwnJointsAreLeftOutButOwnCrossingsFound)
{
    // Consecutive segments meet at the shared anchor (50, 0), and that meeting is not reported as
    // a crossing.
    Art bend(corners({{0, 0}, {50, 0}, {50, 50}}, false)->handle());
    EXPECT_TRUE(bend.path()->getIntersections(0, false).empty()) << "the joint at (50, 0)";
    // The last segment runs down x = 25 from y = 150 to 80. It crosses the first segment, which
    // lies on y = 100, at (25, 100).
    Art loop(corners({{0, 100}, {50, 100}, {50, 150}, {25, 150}, {25, 80}}, false)->handle());
    std::vector<std::shared_ptr<HitData>> self = loop.path()->getIntersections(0, false);
    // Only the first crossing is checked, so how many times the self-crossing is listed is not
    // pinned here.
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(self.front()->point().closeTo(ArtboardPoint(25, 100), 1e-6));
}

// Every real crossing is found once and placed where it lies, also within the hit test's two
// units of an anchor of the probing path, where the test itself would name the anchor.
TEST_F(PathCrossingsTest, CrossingsNearAndAtAnchorsAreFoundOnceWhereTheyLie)
{
    // Each case gives a probe, one other path and the single point where they must cross.
    struct Case
    {
        const char* what;
        std::vector<Point> probe;
        std::vector<Point> other;
        Point crossing;
    };
    // In "next to a bend", the probe's second segment rises with slope 1 from (50, 0), so x = 51
    // gives y = 1. In "near the other's corner", the other's first segment goes from (30, -10) to
    // (31, 1) and reaches y = 0 at t = 10/11, so x = 30 + 10/11.
    const Case cases[] = {
        {"just before the middle point", {{0, 0}, {50, 0}, {100, 0}}, {{49, -10}, {49, 10}}, {49, 0}},
        {"just after the middle point", {{0, 0}, {50, 0}, {100, 0}}, {{51, -10}, {51, 10}}, {51, 0}},
        {"at the middle point", {{0, 0}, {50, 0}, {100, 0}}, {{50, -10}, {50, 10}}, {50, 0}},
        {"next to a bend", {{0, 0}, {50, 0}, {100, 50}}, {{51, -10}, {51, 10}}, {51, 1}},
        {"near the start", {{0, 0}, {50, 0}, {100, 0}}, {{1, -10}, {1, 10}}, {1, 0}},
        {"near the end", {{0, 0}, {50, 0}, {100, 0}}, {{99, -10}, {99, 10}}, {99, 0}},
        {"at the start", {{0, 0}, {50, 0}, {100, 0}}, {{0, -10}, {0, 10}}, {0, 0}},
        {"at the other's corner", {{0, 0}, {100, 0}}, {{30, -10}, {30, 0}, {40, 10}}, {30, 0}},
        {"near the other's corner", {{0, 0}, {100, 0}}, {{30, -10}, {31, 1}, {40, 10}},
         {30 + 10.0 / 11, 0}},
    };
    for (const Case& c : cases)
    {
        // Both paths are created per case and disposed at the end of the loop, so art from earlier
        // cases adds no crossings.
        host::ArtRecord* probeRecord = corners(c.probe, false);
        host::ArtRecord* otherRecord = corners(c.other, false);
        Art probe(probeRecord->handle());
        std::vector<std::shared_ptr<HitData>> found = probe.path()->getIntersections(0, false);
        // Exactly one crossing is required. A crossing at or near the shared middle anchor must
        // not come back from both neighbouring segments.
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_TRUE(found[0]->point().closeTo(ArtboardPoint(c.crossing.x, c.crossing.y), 1e-6))
            << c.what << ": " << found[0]->point().x << "," << found[0]->point().y;
        // Its place on the probing path is the crossing itself.
        std::unique_ptr<Bezier> segment = probe.path()->bezier(found[0]->segIndex());
        // The segment index and parameter must agree with the point. Evaluating that segment at
        // tValue lands within 0.01 of the crossing.
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(segment->evaluate(found[0]->tValue())
                        .closeTo(ArtboardPoint(c.crossing.x, c.crossing.y), 0.01))
            << c.what << ": segment " << found[0]->segIndex() << " t " << found[0]->tValue();
        for (host::ArtRecord* art : {probeRecord, otherRecord})
            Art(art->handle()).dispose();
    }
}

// A trim between a crossing and another one next to the middle point removes that piece only.
TEST_F(PathCrossingsTest, TrimmingNextToAMiddlePointKeepsEverythingElse)
{
    // hitX is where the trim is clicked, other holds the x of each vertical wall, kept holds the
    // original's anchors afterwards, and duplicate holds those of the split-off copy. With the hit
    // at 35 between walls 20 and 49, the piece from 20 to 49 goes. The original then keeps 49, 50
    // and 100, and the copy holds 0 and 20. With the hit at 60, the middle anchor 50 survives in
    // the copy.
    const struct
    {
        double hitX;
        std::vector<double> other;
        std::vector<double> kept;
        std::vector<double> duplicate;
    } cases[] = {{35, {20, 49}, {49, 50, 100}, {0, 20}},
                 {60, {51, 80}, {80, 100}, {0, 50, 51}},
                 {49.5, {49, 50.5}, {50.5, 100}, {0, 49}}};
    for (const auto& c : cases)
    {
        host::ArtRecord* record = corners({{0, 0}, {50, 0}, {100, 0}}, false);
        std::vector<host::ArtRecord*> walls;
        for (double x : c.other)
            walls.push_back(corners({{x, -10}, {x, 10}}, false));
        Art line(record->handle());
        Art out;
        // Trims at the hit with arguments true, TrimBoth and false. The original record keeps one
        // side, and out receives the other side as a new path.
        ASSERT_EQ(line.path()->trim(hitOn(line, c.hitX, 0), true, PathArt::TrimBoth, false, out),
                  0);
        EXPECT_EQ(roughXs(record), c.kept) << c.hitX;
        ASSERT_FALSE(out.isEmpty()) << c.hitX;
        std::vector<double> start;
        // Collects the duplicate's anchor x values, rounded as roughXs rounds them.
        for (const ArtboardSegPoint& p : out.path()->segPoints(0, 10))
            start.push_back(std::round(p.anchor.x * 10) / 10);
        EXPECT_EQ(start, c.duplicate) << c.hitX;
        out.dispose();
        line.dispose();
        for (host::ArtRecord* wall : walls)
            Art(wall->handle()).dispose();
    }
}

TEST_F(PathCrossingsTest, GuidesGroupsAndLockedArt)
{
    Art probe(corners({{0, 0}, {100, 0}}, false)->handle());
    host::ArtRecord* guide = corners({{10, -10}, {10, 10}}, false);
    guide->guide = true;
    // The guide at x = 10 is left out unless the second argument is true.
    EXPECT_TRUE(probe.path()->getIntersections(0, false).empty());
    EXPECT_EQ(probe.path()->getIntersections(0, true).size(), 1u);

    host::ArtRecord* group = make(kAIArtTypeGroup, nullptr);
    corners({{20, -10}, {20, 10}}, false, group);
    host::ArtRecord* locked = make(kAIArtTypeGroup, nullptr);
    corners({{30, -10}, {30, 10}}, false, locked);
    locked->attributes |= kAIArtAttrLocked;
    // The crossing at 20, inside an unlocked group, is found. The one at 30, inside the locked
    // group, is not, and the guide is left out as before.
    EXPECT_EQ(pointXs(probe.path()->getIntersections(0, false)), (std::vector<double>{20}));

    Art inGroup(group->children.front()->handle());
    // This overload takes one art and reports only crossings with it, even with guides allowed.
    EXPECT_EQ(pointXs(probe.path()->getIntersections(inGroup, 0, true)), (std::vector<double>{20}))
        << "only the crossing on that art";
    Art onGuide(guide->handle());
    EXPECT_TRUE(probe.path()->getIntersections(onGuide, 0, true).empty())
        << "the art's own test takes no guides";
}

TEST_F(PathCrossingsTest, TrimmingWithoutCrossingsCutsTheShorterEnd)
{
    host::ArtRecord* record = corners({{0, 0}, {100, 0}}, false);
    Art line(record->handle());
    Art out;
    // With no other art, the hit at 80 splits the line into 80 before and 20 after. The shorter
    // end piece is cut, and no duplicate is made.
    ASSERT_EQ(line.path()->trim(hitOn(line, 80, 0), true, PathArt::TrimBoth, false, out), 0);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(roughXs(record), (std::vector<double>{0, 80})) << "the end piece after the hit goes";

    host::ArtRecord* other = corners({{0, 50}, {100, 50}}, false);
    Art second(other->handle());
    // At 50 both pieces are 50 long. The tie removes the start, leaving 50 to 100.
    ASSERT_EQ(second.path()->trim(hitOn(second, 50, 50), true, PathArt::TrimBoth, false, out), 0);
    EXPECT_EQ(roughXs(other), (std::vector<double>{50, 100})) << "the middle cuts the start";
}

TEST_F(PathCrossingsTest, TrimmingBetweenCrossingsLeavesTwoPaths)
{
    host::ArtRecord* record = corners({{0, 0}, {100, 0}}, false);
    corners({{30, -10}, {30, 10}}, false);
    corners({{70, -10}, {70, 10}}, false);
    Art line(record->handle());
    Art out;
    // Walls at 30 and 70 bound the piece under the hit at 50, and trimming with both directions
    // removes that piece. The original keeps 70 to 100, and the piece from 0 to 30 goes to out.
    ASSERT_EQ(line.path()->trim(hitOn(line, 50, 0), true, PathArt::TrimBoth, false, out), 0);
    EXPECT_EQ(roughXs(record), (std::vector<double>{70, 100}));
    ASSERT_FALSE(out.isEmpty());
    std::vector<ArtboardSegPoint> start = out.path()->segPoints(0, 10);
    // The duplicate is the two-anchor piece from 0 to 30.
    ASSERT_EQ(start.size(), 2u);
    EXPECT_NEAR(start[1].anchor.x, 30, 0.01);
    EXPECT_EQ(*out.sibling(), line) << "the duplicate lies above the path";
    out.dispose();
}

TEST_F(PathCrossingsTest, DirectionsAndSplittingOnly)
{
    struct Case
    {
        PathArt::TrimDirectionType direction;
        std::vector<double> left;
    };
    // With walls at 30 and 70 and the hit at 50, TrimAfter leaves only 70 to 100 and TrimBefore
    // only 0 to 30. Neither makes a duplicate.
    for (const Case& c : {Case{PathArt::TrimAfter, {70, 100}}, Case{PathArt::TrimBefore, {0, 30}}})
    {
        host::ArtRecord* record = corners({{0, 0}, {100, 0}}, false);
        host::ArtRecord* a = corners({{30, -10}, {30, 10}}, false);
        host::ArtRecord* b = corners({{70, -10}, {70, 10}}, false);
        Art line(record->handle());
        Art out;
        ASSERT_EQ(line.path()->trim(hitOn(line, 50, 0), true, c.direction, false, out), 0);
        EXPECT_EQ(roughXs(record), c.left) << c.direction;
        EXPECT_TRUE(out.isEmpty());
        for (host::ArtRecord* art : {record, a, b})
            Art(art->handle()).dispose();
    }
    host::ArtRecord* record = corners({{0, 0}, {100, 0}}, false);
    corners({{30, -10}, {30, 10}}, false);
    corners({{70, -10}, {70, 10}}, false);
    Art line(record->handle());
    Art out;
    // With the second argument false, the path gains anchors at both crossings. It stays one
    // record of four anchors, and nothing is removed.
    ASSERT_EQ(line.path()->trim(hitOn(line, 50, 0), false, PathArt::TrimBoth, false, out), 0);
    EXPECT_EQ(roughXs(record), (std::vector<double>{0, 30, 70, 100})) << "split, nothing removed";
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(PathCrossingsTest, TrimAndExtendRefuseWhatTheyCannotDo)
{
    Art closed(corners({{0, 0}, {10, 0}, {10, 10}}, true)->handle());
    Art open(corners({{0, 50}, {10, 50}, {20, 50}, {30, 50}}, false)->handle());
    Art out;
    // Each refusal returns a nonzero code and leaves the art unchanged. A closed path refuses trim
    // with 20 and extend with 140.
    EXPECT_EQ(closed.path()->trim(hitOn(closed, 5, 0), true, PathArt::TrimBoth, false, out), 20);
    EXPECT_EQ(closed.path()->extend(hitOn(closed, 5, 0), hitOn(open, 5, 50), false), 140);
    // An open path refuses trim with the same code, 10, for a hit on other art and for an empty
    // HitData.
    EXPECT_EQ(open.path()->trim(hitOn(closed, 5, 0), true, PathArt::TrimBoth, false, out), 10);
    EXPECT_EQ(open.path()->trim(HitData(), true, PathArt::TrimBoth, false, out), 10);
    EXPECT_EQ(open.path()->extend(hitOn(closed, 5, 0), hitOn(open, 5, 50), false), 110);
    // The hit at 15 on the open path is its own, but the closed path as boundary gives 130.
    EXPECT_EQ(open.path()->extend(hitOn(open, 15, 50), hitOn(closed, 5, 0), false), 130);
    Art single(corners({{200, 200}}, false)->handle());
    // The hit on the one-anchor path is built directly rather than through hitOn, so no landed hit
    // is expected of it. Extending it returns 150.
    EXPECT_EQ(
        single.path()->extend(HitData(&single, ArtboardPoint(200, 200), HitRequest(9), 2, true),
                              hitOn(open, 5, 50), false),
        150);
}

// On the artboard (y from -792 to 0): a horizontal line ending short of a vertical wall.
TEST_F(PathCrossingsTest, ExtendingAStraightEndMovesItToTheBoundary)
{
    // The hit at 190 lies nearer the end anchor (200, -300). That anchor moves along y = -300
    // until it meets the wall at x = 400.
    host::ArtRecord* record = corners({{100, -300}, {200, -300}}, false);
    host::ArtRecord* wall = corners({{400, -500}, {400, -100}}, false);
    Art line(record->handle());
    Art boundary(wall->handle());
    ASSERT_EQ(line.path()->extend(hitOn(line, 190, -300), hitOn(boundary, 400, -200), false), 0);
    ASSERT_EQ(record->segments.size(), 2u);
    EXPECT_NEAR(anchors(record)[1].x, 400, 0.02);
    EXPECT_NEAR(anchors(record)[1].y, -300, 1e-6);
    // The moved end keeps no handle: its in handle equals its anchor.
    EXPECT_EQ(record->segments[1].in.h, record->segments[1].anchor.h) << "a corner";
    EXPECT_FALSE(record->centerPointVisible);

    // The start, when the hit lies nearer it: leftwards the wall is never met.
    host::ArtRecord* another = corners({{100, -400}, {200, -400}}, false);
    Art second(another->handle());
    // From the start anchor, leftwards along y = -300, the line never meets x = 400. Extend
    // returns 120 and changes nothing.
    ASSERT_EQ(second.path()->extend(hitOn(second, 110, -400), hitOn(boundary, 400, -200), false),
              120);
    EXPECT_EQ(xs(another), (std::vector<double>{100, 200})) << "left as it was";
}

TEST_F(PathCrossingsTest, ExtendingACurvedEndAddsAStraightSegment)
{
    // The end's in handle (180, -300) makes the end tangent horizontal. Extending therefore
    // appends a straight third anchor on the wall near y = -300, instead of moving the curved end.
    host::ArtRecord* record = path(
        {{{100, -300}, {100, -300}, {150, -350}}, {{200, -300}, {180, -300}, {200, -300}}}, false);
    host::ArtRecord* wall = corners({{350, -600}, {350, -50}}, false);
    Art curve(record->handle());
    Art boundary(wall->handle());
    ASSERT_EQ(curve.path()->extend(hitOn(curve, 199, -300), hitOn(boundary, 350, -100), false), 0);
    ASSERT_EQ(record->segments.size(), 3u);
    EXPECT_NEAR(anchors(record)[2].x, 350, 0.02);
    EXPECT_NEAR(anchors(record)[2].y, -300, 0.1) << "along the end tangent";
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
