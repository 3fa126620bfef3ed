// The path facet: reading and writing points and segments with their index rules, editing,
// selection, shape tests, lengths and containment, through the simulated host's path suite.
#include "support/PathFixture.h"

#include "core/document/CurrentDocument.h"
#include "platform/host/Blocks.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIPaintStyle.h"
#include "platform/sdk/AIPath.h"
#include "platform/sdk/AIPathStyle.h"

#include <cmath>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// The handle length for each quarter arc, as a fraction of the radius, used by circle().
constexpr double kQuarter = 2 * 0.2761423749153967;

class PathArtTest : public PathTest
{
protected:
    // Collects the anchor x of each point so that tests can compare point order as a plain list.
    static std::vector<double> xsOf(const std::vector<ArtboardSegPoint>& points)
    {
        std::vector<double> out;
        for (const ArtboardSegPoint& p : points)
            out.push_back(p.anchor.x);
        return out;
    }

    // Points at x = 0, 1, 2 … along y = 0.
    host::ArtRecord* line(int count, bool closed)
    {
        std::vector<Point> points;
        // y alternates between 0 and 1, so consecutive points zigzag rather than lie on one line.
        for (int i = 0; i < count; ++i)
            points.push_back({double(i), double(i % 2)});
        return corners(points, closed);
    }

    // A circle of radius r about (cx, cy) made of four quarter arcs, starting at the right.
    host::ArtRecord* circle(double r, double cx, double cy)
    {
        const double k = r * kQuarter;
        // Each point is given as anchor, in handle and out handle; for r = 50 about the origin, k
        // is about 27.6, and each out handle leans toward the next anchor.
        return path({{{cx + r, cy}, {cx + r, cy + k}, {cx + r, cy - k}},
                     {{cx, cy - r}, {cx + k, cy - r}, {cx - k, cy - r}},
                     {{cx - r, cy}, {cx - r, cy - k}, {cx - r, cy + k}},
                     {{cx, cy + r}, {cx - k, cy + r}, {cx + k, cy + r}}},
                    true);
    }
};

TEST_F(PathArtTest, SegmentCountsAndSegmentsOfClosedAndOpenPaths)
{
    // A single point gives no segment when open but one segment when closed, and asking for a
    // segment that does not exist returns null.
    Art open1(line(1, false)->handle());
    EXPECT_EQ(open1.path()->segCount(), 0);
    EXPECT_EQ(open1.path()->bezier(0), nullptr);
    Art closed1(line(1, true)->handle());
    EXPECT_EQ(closed1.path()->segCount(), 1);

    Art open4(line(4, false)->handle());
    // An index past the end is clamped to the last segment, which on the open path runs from x = 2
    // to x = 3.
    std::unique_ptr<Bezier> last = open4.path()->bezier(99);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->startPoint().x, 2);
    EXPECT_EQ(last->endPoint().x, 3);
    Art closed4(line(4, true)->handle());
    last = closed4.path()->bezier(99);
    EXPECT_EQ(last->startPoint().x, 3);
    EXPECT_EQ(last->endPoint().x, 0) << "the closing segment";

    PathArt& p = *closed4.path();
    // segs(start, count) returns count + 1 points and wraps on a closed path, and -1 counts back
    // from the end to point 3; asking for all four segments gives only the four distinct points.
    EXPECT_EQ(xsOf(p.segs(3, 1)), (std::vector<double>{3, 0}));
    EXPECT_EQ(xsOf(p.segs(-1, 1)), (std::vector<double>{3, 0}));
    EXPECT_EQ(xsOf(p.segs(2, 2)), (std::vector<double>{2, 3}));
    EXPECT_EQ(xsOf(p.segs(0, 4)), (std::vector<double>{0, 1, 2, 3}));
    Art open5(line(5, false)->handle());
    // On the open path, segs(1, 2) gives three points, segPoints(3, 10) is cut off at the last
    // point, and segPoints(-5, 2) starts at point 0.
    EXPECT_EQ(xsOf(open5.path()->segs(1, 2)), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(xsOf(open5.path()->segPoints(3, 10)), (std::vector<double>{3, 4}));
    EXPECT_EQ(xsOf(open5.path()->segPoints(-5, 2)), (std::vector<double>{0, 1}));
    EXPECT_TRUE(open5.path()->segPoints(0, 0).empty());
    // Counts below what the reads can hold are refused.
    EXPECT_TRUE(open5.path()->segPoints(0, -3).empty());
    // A count of zero segments returns nothing, just like a negative count.
    EXPECT_TRUE(open5.path()->segs(0, 0).empty());
    EXPECT_TRUE(open5.path()->segs(0, -2).empty());

    Art empty(line(0, false)->handle());
    // An empty path still gives a two-point phantom at the origin; on an open path the phantom
    // runs from the last point back to the first.
    std::vector<ArtboardSegPoint> phantom = empty.path()->phantomSeg();
    ASSERT_EQ(phantom.size(), 2u);
    EXPECT_EQ(phantom[0].anchor, ArtboardPoint(0, 0));
    EXPECT_EQ(xsOf(open5.path()->phantomSeg()), (std::vector<double>{4, 0}));
}

TEST_F(PathArtTest, WritingAndInsertingPoints)
{
    host::ArtRecord* closed = line(4, true);
    Art art(closed->handle());
    std::vector<ArtboardSegPoint> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(ArtboardSegPoint(ArtboardPoint(10 + i, 0), true));
    // Writing five points from index 0 onto a four-point closed path stops at the path's end.
    art.path()->setSegs(0, five);
    EXPECT_EQ(xs(closed), (std::vector<double>{10, 11, 12, 13})) << "the fifth is dropped";

    host::ArtRecord* open = line(3, false);
    Art front(open->handle());
    // Index -1 inserts in front of the first point.
    front.path()->insertSegPoints(-1, {ArtboardSegPoint(ArtboardPoint(-1, 0), true)});
    EXPECT_EQ(xs(open), (std::vector<double>{-1, 0, 1, 2})) << "in front of an open path";
    // The two points go in after point 1, between the ends of segment 1.
    front.path()->insertSegs(1, {ArtboardSegPoint(ArtboardPoint(7, 0), true),
                                 ArtboardSegPoint(ArtboardPoint(8, 0), true)});
    EXPECT_EQ(xs(open), (std::vector<double>{-1, 0, 7, 8, 1, 2})) << "every point given";
}

TEST_F(PathArtTest, DeletingSegmentsFollowsTheTable)
{
    struct Case
    {
        int16_t start, count;
        std::vector<double> left;
    };
    // Each case gives the x values that remain on a five-point open path; deleting segment 3, for
    // example, drops only the end point 4, and a count of 0 changes nothing.
    for (const Case& c : {Case{1, 1, {0, 3, 4}}, Case{1, 2, {0, 1, 3, 4}}, Case{3, 1, {0, 1, 2, 3}},
                          Case{0, 2, {2, 3, 4}}, Case{0, 4, {}}, Case{2, 0, {0, 1, 2, 3, 4}}})
    {
        host::ArtRecord* open = line(5, false);
        Art art(open->handle());
        art.path()->deleteSegs(c.start, c.count);
        EXPECT_EQ(xs(open), c.left) << c.start << "," << c.count;
    }
    host::ArtRecord* closed = line(4, true);
    Art art(closed->handle());
    // Deleting segment 1 of a closed path opens it at that gap, so the path now starts at point 2
    // and keeps all four points.
    art.path()->deleteSegs(1, 1);
    EXPECT_FALSE(closed->closed);
    EXPECT_EQ(xs(closed), (std::vector<double>{2, 3, 0, 1}));
    host::ArtRecord* whole = line(4, true);
    Art all(whole->handle());
    // Deleting every segment of a closed path empties it and also clears the closed flag.
    all.path()->deleteSegs(0, 4);
    EXPECT_TRUE(whole->segments.empty());
    EXPECT_FALSE(whole->closed);
}

TEST_F(PathArtTest, RotatingReversingAndSplitting)
{
    host::ArtRecord* four = line(4, true);
    Art art(four->handle());
    // Rotating by -1 moves the last point to the front; rotating by 5 on four points works like
    // rotating by 1 and restores the order.
    art.path()->rotateSegPoints(-1);
    EXPECT_EQ(xs(four), (std::vector<double>{3, 0, 1, 2}));
    art.path()->rotateSegPoints(5);
    EXPECT_EQ(xs(four), (std::vector<double>{0, 1, 2, 3}));
    art.path()->reverseSegs();
    EXPECT_EQ(xs(four), (std::vector<double>{3, 2, 1, 0}));
    Art empty(line(0, false)->handle());
    empty.path()->rotateSegPoints(3); // nothing to rotate

    host::ArtRecord* curve =
        path({{{0, 0}, {0, 0}, {0, -40}}, {{100, 0}, {100, -40}, {100, 0}}}, false);
    Art split(curve->handle());
    const Bezier before = *split.path()->bezier(0);
    // Splitting at t = 0.5 adds the curve's midpoint as a new point; each half then covers half of
    // the old parameter range, so left(t) matches before(t / 2) and right(t) matches before(0.5 +
    // t / 2).
    split.path()->insertSegPointAtT(0, 0.5);
    ASSERT_EQ(split.path()->segPointCount(), 3);
    EXPECT_TRUE(split.path()->segPoints(1, 1)[0].anchor.closeTo(before.evaluate(0.5), 1e-9));
    const Bezier left = *split.path()->bezier(0), right = *split.path()->bezier(1);
    for (double t : {0.1, 0.6})
    {
        EXPECT_TRUE(left.evaluate(t).closeTo(before.evaluate(t / 2), 1e-9)) << t;
        EXPECT_TRUE(right.evaluate(t).closeTo(before.evaluate(0.5 + t / 2), 1e-9)) << t;
    }
}

TEST_F(PathArtTest, SelectionCodesTranslate)
{
    host::ArtRecord* closed = line(4, true);
    Art art(closed->handle());
    PathArt& p = *art.path();
    // State 1 is not a known selection state, so it is refused and the host entry stays 0.
    EXPECT_FALSE(p.setSegPointSelected(0, PathArt::SegPointSelectionState(1)));
    EXPECT_EQ(closed->segmentSelection[0], 0);
    EXPECT_TRUE(p.setSegPointSelected(3, PathArt::SegPointFullySelected));
    EXPECT_EQ(closed->segmentSelection[3], kSegmentPointSelected);
    EXPECT_EQ(p.segPointSelected(3), PathArt::SegPointFullySelected);
    EXPECT_TRUE(p.setSegPointSelected(1, PathArt::SegPointOutSelected));
    EXPECT_EQ(closed->segmentSelection[1], kSegmentOutSelected);
    EXPECT_EQ(p.segPointSelected(1), PathArt::SegPointOutSelected);
    // Segment 3 is the closing segment from point 3 to point 0, so it counts as selected only once
    // point 0 is also selected.
    EXPECT_FALSE(p.segSelected(3)) << "the closing segment needs point 0 too";
    p.setSegPointSelected(0, PathArt::SegPointFullySelected);
    EXPECT_TRUE(p.segSelected(3));
    EXPECT_FALSE(p.allSegPointsSelected());
    // Among (0,0), (1,1), (2,0) and (3,1), point 2 lies about 0.45 from (2.2, 0.4) and is the
    // nearest.
    EXPECT_EQ(p.segPointClosestToPoint(ArtboardPoint(2.2, 0.4)), 2);
}

TEST_F(PathArtTest, StylesAlignmentAndSimplifying)
{
    host::ArtRecord* record = line(4, false);
    Art art(record->handle());
    PathStyle style;
    style.useStroke = true;
    style.stroke.width = 3;
    style.stroke.color = ArtColor::red();
    art.path()->setStyle(style);
    EXPECT_TRUE(record->hasStroke);
    EXPECT_EQ(record->strokeWidth, 3);
    EXPECT_EQ(art.path()->style().stroke.color, ArtColor::red());
    art.path()->setStrokeAlignment(PathArt::StrokeAlignInside);
    EXPECT_EQ(record->strokeAlignment, kAIStrokeAlignmentInside);
    // An unknown alignment is sent to the host as centre alignment.
    art.path()->setStrokeAlignment(PathArt::StrokeAlignment(99));
    EXPECT_EQ(record->strokeAlignment, kAIStrokeAlignmentCenter);

    // Zigzag points stay; a point on the chord of its neighbours goes.
    EXPECT_FALSE(art.path()->simplify(0.1));
    // The middle point lies only 0.01 off the chord, within the 0.1 tolerance, so it is removed.
    host::ArtRecord* straight = corners({{0, 0}, {5, 0.01}, {10, 0}}, false);
    Art simplified(straight->handle());
    EXPECT_TRUE(simplified.path()->simplify(0.1));
    EXPECT_EQ(xs(straight), (std::vector<double>{0, 10}));
    // After simplifying, the host's memory blocks are all returned and the helper pointer is reset
    // to null.
    EXPECT_EQ(host.blocks().outstanding(), 0u) << "the host's working memory was given back";
    EXPECT_EQ(__pathArtMemHelper, nullptr);
}

// The square (0,0) (10,0) (10,10) (0,10): the ray goes left, so only the right edge counts as
// inside.
TEST_F(PathArtTest, ContainmentOfPoints)
{
    Art square(corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)->handle());
    struct Case
    {
        double x, y;
        bool inside;
    };
    // The right edge at x = 10 counts as inside, while the other three edges and the point at x =
    // 15 count as outside.
    for (const Case& c : {Case{5, 5, true}, Case{10, 5, true}, Case{0, 5, false}, Case{5, 0, false},
                          Case{5, 10, false}, Case{15, 5, false}})
        EXPECT_EQ(square.path()->containsPoint(ArtboardPoint(c.x, c.y)), c.inside)
            << c.x << "," << c.y;
    Art open(corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false)->handle());
    EXPECT_FALSE(open.path()->containsPoint(ArtboardPoint(5, 5)));
    // A path with only one point contains only that exact point.
    Art single(corners({{3, 3}}, false)->handle());
    EXPECT_TRUE(single.path()->containsPoint(ArtboardPoint(3, 3)));
    EXPECT_FALSE(single.path()->containsPoint(ArtboardPoint(3.00001, 3)));

    Art round(circle(50, 0, 0)->handle());
    // (30, 30) lies about 42.4 from the centre and (45, 45) about 63.6, on either side of the
    // radius 50.
    EXPECT_TRUE(round.path()->containsPoint(ArtboardPoint(30, 30)));
    EXPECT_FALSE(round.path()->containsPoint(ArtboardPoint(45, 45)));
}

TEST_F(PathArtTest, ShapeTests)
{
    // Four axis-aligned corners count as rectangular even though the path is open.
    Art rect(corners({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, false)->handle());
    EXPECT_TRUE(rect.path()->isRectangular());
    // These four corners form a square turned 45 degrees, and it is reported as neither
    // rectangular nor an ellipse.
    Art turned(corners({{0, 0}, {10, 10}, {0, 20}, {-10, 10}}, true)->handle());
    EXPECT_FALSE(turned.path()->isRectangular());
    EXPECT_FALSE(turned.path()->isEllipse()) << "a rhombus";

    Art two(corners({{0, 0}, {5, 5}}, false)->handle());
    EXPECT_TRUE(two.path()->isStraight());
    Angle direction;
    ASSERT_TRUE(two.path()->angle(direction));
    EXPECT_NEAR(direction.asDegrees(), -45, 1e-9) << "down the screen";
    // Points that keep going the same way along one line are straight; a path that turns back
    // along its line is not, and then no angle is given.
    Art onward(corners({{0, 0}, {1, 0}, {3, 0}}, false)->handle());
    EXPECT_TRUE(onward.path()->isStraight());
    Art back(corners({{0, 0}, {3, 0}, {1, 0}}, false)->handle());
    EXPECT_FALSE(back.path()->isStraight());
    EXPECT_FALSE(back.path()->angle(direction));
    EXPECT_FALSE(rect.path()->isStraight());

    Art round(circle(40, 100, 100)->handle());
    EXPECT_TRUE(round.path()->isEllipse());
    // isCircular is asked repeatedly to show the answer is the same each time.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(round.path()->isCircular()) << "the arc samples are fixed";
    EXPECT_FALSE(round.path()->hasStraightSegs());
    EXPECT_TRUE(rect.path()->hasStraightSegs());
}

TEST_F(PathArtTest, LengthsAreasAndWinding)
{
    host::ArtRecord* squareRecord = corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Art square(squareRecord->handle());
    PathArt& p = *square.path();
    EXPECT_NEAR(p.length(), 40, 1e-9);
    // The sign of area() depends on the winding order, so only its size is checked.
    EXPECT_NEAR(std::fabs(p.area()), 100, 1e-9);
    EXPECT_NEAR(square.area(), 100, 1e-9) << "the art measures through its path facet";
    EXPECT_NEAR(square.perimeter(), 40, 1e-9);
    // sublength gives the same result in either order; from point 0 to point 2 it covers two
    // 10-long sides, and an end past the path covers the whole perimeter of 40.
    EXPECT_NEAR(p.sublength(2, 0), p.sublength(0, 2), 1e-12);
    EXPECT_NEAR(p.sublength(0, 2), 20, 1e-9);
    EXPECT_NEAR(p.sublength(0, 99), 40, 1e-9);
    EXPECT_NEAR(p.sublength(1, 0.8, 1, 0.2), p.sublength(1, 0.2, 1, 0.8), 1e-9);
    // From halfway along segment 0 to halfway along segment 2 is 5 + 10 + 5 = 20.
    EXPECT_NEAR(p.sublength(0, 0.5, 2, 0.5), 20, 1e-6);
    // Corner points keep their handles on the anchors, so the parameter runs unevenly.
    EXPECT_NEAR(p.bezier(0)->evaluate(p.tAtLength(0, 2.5)).x, 2.5, 1e-3);
    EXPECT_NEAR(p.tAtLength(0, 50), 1, 1e-3) << "beyond the segment: near its end";

    const PathArt::WindingOrderType order = p.windingOrder();
    const auto ys = [](const host::ArtRecord* art)
    {
        std::vector<double> out;
        for (const Point& point : anchors(art))
            out.push_back(point.y);
        return out;
    };
    const std::vector<double> before = ys(squareRecord);
    // Asking for the current order, or for the unknown order 3, leaves the points as they are;
    // only the opposite order changes them.
    p.setWindingOrder(order);
    EXPECT_EQ(ys(squareRecord), before) << "already so";
    p.setWindingOrder(PathArt::WindingOrderType(3));
    EXPECT_EQ(ys(squareRecord), before);
    p.setWindingOrder(order == PathArt::NegativeAreaWinding ? PathArt::NonNegativeAreaWinding
                                                            : PathArt::NegativeAreaWinding);
    EXPECT_NE(p.windingOrder(), order);
    EXPECT_NE(ys(squareRecord), before);
}

TEST_F(PathArtTest, EndsAndMiddles)
{
    // Two points at the same place have no length, and the midpoint is that place.
    Art dot(corners({{4, 4}, {4, 4}}, false)->handle());
    EXPECT_FALSE(dot.path()->hasLength());
    EXPECT_EQ(dot.path()->midPoint(), ArtboardPoint(4, 4));
    Art bend(corners({{0, 0}, {10, 0}, {10, 10}}, false)->handle());
    // The bent path is 20 long, so its midpoint lies 10 along, at the corner (10, 0).
    EXPECT_TRUE(bend.path()->midPoint().closeTo(ArtboardPoint(10, 0), 0.01));
    ArtboardPoint first, last;
    bend.path()->endPoints(first, last);
    EXPECT_EQ(first, ArtboardPoint(0, 0));
    EXPECT_EQ(last, ArtboardPoint(10, 10));
    Art straight(corners({{0, 0}, {4, 0}, {10, 0}}, false)->handle());
    // The path is 10 long, so the midpoint (5, 0) falls inside the second segment.
    EXPECT_EQ(straight.path()->midPoint(), ArtboardPoint(5, 0));
}

TEST_F(PathArtTest, StyleOfTheSelectionAndTheDefaults)
{
    host::ArtRecord* first = line(2, false);
    host::ArtRecord* second = line(3, false);
    line(2, false); // not selected: its style takes no part
    PathStyle grey;
    grey.useFill = true;
    grey.fill.color = ArtColor(0.5);
    grey.useStroke = true;
    grey.stroke.width = 2;
    for (host::ArtRecord* record : {first, second})
    {
        Art(record->handle()).path()->setStyle(grey);
        record->attributes |= kAIArtAttrSelected;
    }

    PathStyle style;
    PathStyle::Map map(false);
    // With both selected paths sharing the same grey style, the map marks the fill colour and
    // stroke width as known.
    ASSERT_TRUE(current().selectedArtPathStyle(style, map));
    EXPECT_EQ(style.fill.color, ArtColor(0.5));
    EXPECT_TRUE(map.fill.color);
    EXPECT_TRUE(map.stroke.width);

    // Different grey levels: the one component of a grey decides for all four.
    second->pathStyle.fill.color.c.g.gray = 0.25;
    ASSERT_TRUE(current().selectedArtPathStyle(style, map));
    // Only the fill grey differs, so the fill colour is no longer known while the shared stroke
    // colour still is.
    EXPECT_FALSE(map.fill.color);
    EXPECT_TRUE(map.stroke.color);

    // A pattern paint the whole selection shares is still not known as a colour.
    for (host::ArtRecord* record : {first, second})
        record->pathStyle.fill.color = AIColor{kPattern, {}};
    ASSERT_TRUE(current().selectedArtPathStyle(style, map));
    EXPECT_FALSE(map.fill.color);

    // Only what the map marks known is applied to the selection.
    PathStyle thick = grey;
    thick.stroke.width = 7;
    thick.fill.color = ArtColor(0.9);
    PathStyle::Map widthOnly(false);
    widthOnly.stroke.width = true;
    // With a map that marks only the stroke width, the width is written and the pattern fill
    // stays; without a map, the whole style is applied.
    current().setSelectedArtPathStyle(thick, widthOnly);
    EXPECT_EQ(first->strokeWidth, 7);
    EXPECT_EQ(first->pathStyle.fill.color.kind, kPattern);
    current().setSelectedArtPathStyle(thick);
    EXPECT_EQ(Art(second->handle()).path()->style().fill.color, ArtColor(0.9));
    EXPECT_EQ(current().selectedArtPathStyle().stroke.width, 7);

    // A refused read leaves the arguments alone and reads as the default style.
    host.faults().failFunction(kAIPathStyleSuite, "GetCurrentPathStyle", host::FaultMode::Always);
    style.stroke.width = 42;
    map.evenOdd = true;
    EXPECT_FALSE(current().selectedArtPathStyle(style, map));
    EXPECT_EQ(style.stroke.width, 42);
    EXPECT_TRUE(map.evenOdd);
    EXPECT_EQ(current().selectedArtPathStyle().stroke.width, PathStyle().stroke.width);
    host.faults().clear();

    // The defaults for new paths and new text are kept apart.
    current().setDefaultPathStyle(thick);
    current().setDefaultTextStyle(grey);
    EXPECT_EQ(current().defaultPathStyle().stroke.width, 7);
    EXPECT_EQ(current().defaultTextStyle().stroke.width, 2);
    EXPECT_EQ(document->initialPathStyle.stroke.width, 7);
    host.faults().failFunction(kAIPathStyleSuite, "GetInitialPathStyle");
    EXPECT_EQ(current().defaultPathStyle().stroke.width, PathStyle().stroke.width);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
