/*
 * Checks the artboard geometry values. These are points and rectangles in a frame where y grows
 * down the screen, converted to and from the host's AIRealPoint and AIRealRect by negating the
 * vertical axis. Tests cover their arithmetic, orderings, angles, rotations and rectangle edits,
 * plus the triangle and line-intersection helpers. Most tests walk a table of cases with
 * SCOPED_TRACE naming the failing one. expectPoint compares exactly unless a tolerance is passed,
 * so trigonometric results get a small tolerance while conversions and arithmetic must match
 * exactly.
 */
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/PathSegPoint.h"
#include "aip/values/TrianglesAndLines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using orv::aip::ArtboardPoint;
using orv::aip::ArtboardRect;
using orv::aip::PathSegPoint;
using orv::aip::Size;
using orv::geo::Angle;

constexpr double pi = 3.141592653589793;

// Builds an Angle in degree units from a plain number for the case tables.
Angle degrees(double value)
{
    return Angle(value, Angle::DegreeUnits);
}

// A zero tolerance means exact equality on both coordinates; any other value compares each
// coordinate with EXPECT_NEAR.
void expectPoint(const ArtboardPoint& p, double x, double y, double tolerance = 0)
{
    if (tolerance == 0)
    {
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, y);
    }
    else
    {
        EXPECT_NEAR(p.x, x, tolerance);
        EXPECT_NEAR(p.y, y, tolerance);
    }
}

TEST(ArtboardPointTest, HostPointsHaveTheirVerticalAxisNegated)
{
    // The host v of 20 becomes y = -20; converting back negates again, giving 20.
    ArtboardPoint p(AIRealPoint{10, 20});
    expectPoint(p, 10, -20);
    AIRealPoint back = p.toAIRealPoint();
    EXPECT_EQ(back.h, 10);
    EXPECT_EQ(back.v, 20);
    // Assigning a host point applies the same negation.
    p = AIRealPoint{-1.5, -2.5};
    expectPoint(p, -1.5, 2.5);
}

TEST(ArtboardPointTest, OrderingsHoldOnBothCoordinates)
{
    struct Case
    {
        ArtboardPoint a, b;
        bool less, lessEqual, greater, greaterEqual;
    };
    // An ordering holds only when it holds on both coordinates. (1,3) against (2,2) has the
    // smaller x but the larger y, so all four are false; (2,1) against (2,3) gives <= but not <,
    // since x is equal.
    const Case cases[] = {
        {{1, 1}, {2, 2}, true, true, false, false},
        {{1, 3}, {2, 2}, false, false, false, false}, // neither < nor >=
        {{2, 2}, {2, 2}, false, true, false, true},
        {{3, 2}, {2, 1}, false, false, true, true},
        {{2, 1}, {2, 3}, false, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.a.x << ", " << c.a.y << ") vs (" << c.b.x << ", " << c.b.y << ")");
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a <= c.b, c.lessEqual);
        EXPECT_EQ(c.a > c.b, c.greater);
        EXPECT_EQ(c.a >= c.b, c.greaterEqual);
    }
    EXPECT_TRUE(ArtboardPoint(1, 2) == ArtboardPoint(1, 2));
    EXPECT_TRUE(ArtboardPoint(1, 2) != ArtboardPoint(1, 2 + 1e-15)); // exact
    // NaN compares unequal to everything, so a point holding NaN is not equal to itself.
    EXPECT_TRUE(ArtboardPoint(NAN, 0) != ArtboardPoint(NAN, 0));
}

TEST(ArtboardPointTest, Arithmetic)
{
    // Scalars apply to both coordinates and points apply coordinate by coordinate: p * (2,3) is
    // (6*2, -4*3) = (12, -12).
    ArtboardPoint p(6, -4);
    expectPoint(p + 1, 7, -3);
    expectPoint(p - 1, 5, -5);
    expectPoint(p * 0.5, 3, -2);
    expectPoint(p / 2, 3, -2);
    expectPoint(p * ArtboardPoint(2, 3), 12, -12);
    expectPoint(p / ArtboardPoint(3, -2), 2, 2);
    expectPoint(p - ArtboardPoint(6, -4), 0, 0);
    // Traced: (6,-4) + (1,1) = (7,-3); times 2 gives (14,-6); minus 4 gives (10,-10); divided by
    // (5,-2) gives (2,5).
    p += ArtboardPoint(1, 1);
    p *= 2;
    p -= 4;
    p /= ArtboardPoint(5, -2);
    expectPoint(p, 2, 5);
    // 1*3 + 2*(-4) = -5.
    EXPECT_EQ(ArtboardPoint(1, 2).dotProduct(ArtboardPoint(3, -4)), -5);
    expectPoint(ArtboardPoint(1, 2).offset(-1, 3), 0, 5);
    // The | operator gives the distance: the offset (3,4) has length 5.
    EXPECT_EQ(ArtboardPoint(1, 1) | ArtboardPoint(4, 5), 5);
}

TEST(ArtboardPointTest, DirectionsAreCounterClockwiseOnScreen)
{
    const ArtboardPoint origin;
    struct Case
    {
        ArtboardPoint to;
        double radians;
    };
    // With y growing down the screen, (0,-10) lies above the origin and reads pi/2, and (-10,-10),
    // up and to the left, reads 3pi/4.
    const Case cases[] = {
        {{10, 0}, 0},
        {{0, -10}, pi / 2}, // up the screen
        {{0, 10}, -pi / 2},
        {{-10, -10}, 3 * pi / 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radians);
        EXPECT_DOUBLE_EQ((origin ^ c.to).asRadians(), c.radians);
        // LengthAngle and move go back along the same direction.
        ArtboardPoint there = origin.move(origin | c.to, origin ^ c.to);
        expectPoint(there, c.to.x, c.to.y, 1e-12);
    }
    // The snapped trigonometry makes quarter turns exact.
    expectPoint(ArtboardPoint::LengthAngle(2, degrees(90)), 0, -2);
}

TEST(ArtboardPointTest, RotateTurnsAboutTheCentre)
{
    struct Case
    {
        ArtboardPoint point, center;
        double degrees;
        ArtboardPoint expected;
    };
    // Positive angles turn counter-clockwise on screen, so (10,0) about the origin by 90 degrees
    // goes to (0,-10), above it. (6,5) about (5,5) by 45 degrees goes to (5+√0.5, 5-√0.5). A point
    // on the centre stays put.
    const Case cases[] = {
        {{10, 0}, {0, 0}, 90, {0, -10}},
        {{10, 0}, {0, 0}, -90, {0, 10}},
        {{10, 0}, {0, 0}, 180, {-10, 0}},
        {{6, 5}, {5, 5}, 90, {5, 4}},
        {{6, 5}, {5, 5}, 45, {5 + std::sqrt(0.5), 5 - std::sqrt(0.5)}},
        {{3, 4}, {3, 4}, 33, {3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        expectPoint(c.point.rotate(c.center, degrees(c.degrees)), c.expected.x, c.expected.y,
                    1e-12);
    }
    // About the origin by a quarter turn nothing is left of the sine and cosine.
    expectPoint(ArtboardPoint(10, 0).rotate(ArtboardPoint(), degrees(90)), 0, -10);

    orv::geo::TransformMatrix m(1, 2, 3, 4, 5, 6);
    // With the matrix read as a, b, c, d, tx, ty, (1,1) maps to (1*1 + 1*3 + 5, 1*2 + 1*4 + 6) =
    // (9, 12).
    expectPoint(ArtboardPoint(1, 1).transform(m), 9, 12);
}

TEST(ArtboardPointTest, InsidePolygon)
{
    const ArtboardPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A point on the left edge counts as inside and one on the right edge does not; with a vertex
    // count of 0 nothing is inside.
    EXPECT_TRUE(ArtboardPoint(0, 5).insidePolygon(square, 4));
    EXPECT_FALSE(ArtboardPoint(10, 5).insidePolygon(square, 4));
    EXPECT_FALSE(ArtboardPoint(5, 5).insidePolygon(square, 0));
}

TEST(ArtboardRectTest, HostRectanglesConvertBothWays)
{
    // The origin is the top-left corner with its v negated, so y = -100; the height is top minus
    // bottom, 100 - 20 = 80.
    ArtboardRect r(AIRealRect{0, 100, 50, 20});
    expectPoint(r.origin, 0, -100);
    EXPECT_EQ(r.size.width, 50);
    EXPECT_EQ(r.size.height, 80);
    AIRealRect back = r.toAIRealRect();
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 100);
    EXPECT_EQ(back.right, 50);
    EXPECT_EQ(back.bottom, 20);

    // When top is below bottom the height comes out negative, -80, and converting back restores
    // top and bottom as given.
    ArtboardRect upsideDown(AIRealRect{0, 20, 50, 100}); // top below bottom
    EXPECT_EQ(upsideDown.size.height, -80);
    back = upsideDown.toAIRealRect();
    EXPECT_EQ(back.top, 20);
    EXPECT_EQ(back.bottom, 100);

    upsideDown = AIRealRect{1, 2, 3, 4};
    expectPoint(upsideDown.origin, 1, -2);

    // From corners (1,2) and (4,-2): width 4 - 1 = 3 and height -2 - 2 = -4; the negative height
    // is kept as it is.
    ArtboardRect fromCorners(ArtboardPoint(1, 2), ArtboardPoint(4, -2));
    EXPECT_EQ(fromCorners.size.width, 3);
    EXPECT_EQ(fromCorners.size.height, -4);
    ArtboardRect ltrb = ArtboardRect::LeftTopRightBottom(1, 2, 4, -2);
    EXPECT_TRUE(ltrb.equalWithinTol(fromCorners, 0));
}

TEST(ArtboardRectTest, EdgeSettersKeepTheOppositeEdge)
{
    struct Case
    {
        const char* name;
        void (ArtboardRect::*set)(double);
        double value;
        double x, y, width, height;
    };
    // Starting from (0,0,10,10), setLeft(2) moves x to 2 and shrinks the width to 8 so the right
    // edge stays at 10. setTop(12) moves y to 12 and the height becomes 10 - 12 = -2 to keep the
    // bottom at 10. setRight and setBottom change only the size.
    const Case cases[] = {
        {"setLeft", &ArtboardRect::setLeft, 2, 2, 0, 8, 10},
        {"setRight", &ArtboardRect::setRight, 2, 0, 0, 2, 10},
        {"setTop", &ArtboardRect::setTop, 12, 0, 12, 10, -2},
        {"setBottom", &ArtboardRect::setBottom, -5, 0, 0, 10, -5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArtboardRect r = ArtboardRect::XYWidthHeight(0, 0, 10, 10);
        (r.*c.set)(c.value);
        expectPoint(r.origin, c.x, c.y);
        EXPECT_EQ(r.size.width, c.width);
        EXPECT_EQ(r.size.height, c.height);
    }
}

TEST(ArtboardRectTest, PinPointsAndTolerantEquality)
{
    const ArtboardRect r = ArtboardRect::XYWidthHeight(5, 5, 10, 20);
    struct Case
    {
        int pin;
        double x, y;
    };
    // Pins 1 to 9 walk the nine points row by row from top-left to bottom-right of (5,5,10,20),
    // with x at 5, 10, 15 and y at 5, 15, 25. Pins 0, 10 and -1 lie outside that range and give
    // the origin.
    const Case cases[] = {{0, 5, 5},   {1, 5, 5},   {2, 10, 5},  {3, 15, 5},
                          {4, 5, 15},  {5, 10, 15}, {6, 15, 15}, {7, 5, 25},
                          {8, 10, 25}, {9, 15, 25}, {10, 5, 5},  {-1, 5, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pin);
        expectPoint(r.pointFromPinPoint(static_cast<orv::aip::BoundsPinPointType>(c.pin)), c.x,
                    c.y);
    }

    ArtboardRect wider = r;
    wider.size.width += 0.5;
    // Widths differing by exactly the tolerance are unequal; the difference must be below it.
    EXPECT_FALSE(r.equalWithinTol(wider, 0.5)); // strict
    EXPECT_TRUE(r.equalWithinTol(wider, 0.51));
    // inset(1,2) takes 2 off both top and bottom: 20 - 4 = 16. scale(2, 0.5) halves the height to
    // 10 and leaves the origin's x at 5.
    EXPECT_EQ(r.inset(1, 2).size.height, 16);
    EXPECT_EQ(r.scale(2, 0.5).size.height, 10);
    EXPECT_EQ(r.scale(2, 0.5).origin.x, 5);
}

TEST(ArtboardRectTest, EnclosePointMovesTheNearerEdge)
{
    struct Case
    {
        const char* name;
        ArtboardPoint point;
        bool changed;
        double left, top, right, bottom;
    };
    // Each point starts against (0,0,10,10). Points inside or on an edge change nothing. (5,-3)
    // moves only the top up to -3, (-2,5) only the left, and (12,14) both right and bottom.
    const Case cases[] = {
        {"inside", {5, 5}, false, 0, 0, 10, 10},
        {"on an edge", {10, 5}, false, 0, 0, 10, 10},
        {"halfway across, above", {5, -3}, true, 0, -3, 10, 10},
        {"left", {-2, 5}, true, -2, 0, 10, 10},
        {"beyond a corner", {12, 14}, true, 0, 0, 12, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArtboardRect r = ArtboardRect::XYWidthHeight(0, 0, 10, 10);
        EXPECT_EQ(r.enclosePoint(c.point), c.changed);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r.top(), c.top);
        EXPECT_EQ(r.right(), c.right);
        EXPECT_EQ(r.bottom(), c.bottom);
        // After every case the rectangle contains its point, edge points included.
        EXPECT_TRUE(r.containsPoint(c.point));
    }

    // A degenerate rectangle: both edges equally far, so the right edge moves.
    ArtboardRect line = ArtboardRect::XYWidthHeight(5, 0, 0, 10);
    EXPECT_TRUE(line.enclosePoint(ArtboardPoint(7, 5)));
    EXPECT_EQ(line.left(), 5);
    EXPECT_EQ(line.right(), 7);

    // A negative width is grown on the side of its smaller extent, not flipped.
    ArtboardRect flipped = ArtboardRect::XYWidthHeight(20, 0, -10, 10);
    EXPECT_TRUE(flipped.enclosePoint(ArtboardPoint(5, 5)));
    EXPECT_TRUE(flipped.containsPoint(ArtboardPoint(5, 5)));
    // (20,0,-10,10) spans x 10..20; taking in x = 5 makes it span 5..20, 15 wide, so the area is
    // 15 * 10 = 150.
    EXPECT_EQ(flipped.area(), 150);
}

TEST(ArtboardRectTest, UnionIntersectionAndEllipse)
{
    const ArtboardRect a = ArtboardRect::XYWidthHeight(0, 0, 10, 10);
    // (5,-5,20,5) spans x 5..25 and y -5..0; united with the 0..10 square it gives left 0, top -5,
    // right 25, bottom 10.
    ArtboardRect u = a.unionRects(ArtboardRect::XYWidthHeight(5, -5, 20, 5));
    EXPECT_TRUE(u.equalWithinTol(ArtboardRect::LeftTopRightBottom(0, -5, 25, 10), 1e-12));

    // out starts with values no case produces, so each check sees the call overwrite it.
    ArtboardRect out = ArtboardRect::XYWidthHeight(9, 9, 9, 9);
    // Rectangles that only share the edge x = 10 still intersect, giving a zero-width rectangle.
    EXPECT_TRUE(a.intersection(ArtboardRect::XYWidthHeight(10, 2, 5, 5), out)); // touching
    EXPECT_TRUE(out.equalWithinTol(ArtboardRect::LeftTopRightBottom(10, 2, 10, 7), 1e-12));
    EXPECT_TRUE(a.intersection(ArtboardRect::XYWidthHeight(-5, 5, 10, 10), out));
    EXPECT_TRUE(out.equalWithinTol(ArtboardRect::LeftTopRightBottom(0, 5, 5, 10), 1e-12));

    out = ArtboardRect::XYWidthHeight(9, 9, 9, 9);
    // No overlap returns false and resets out to the default rectangle.
    EXPECT_FALSE(a.intersection(ArtboardRect::XYWidthHeight(11, 0, 5, 5), out));
    EXPECT_TRUE(out.equalWithinTol(ArtboardRect(), 0));

    // Out may be the receiver itself.
    ArtboardRect self = a;
    EXPECT_TRUE(self.intersection(ArtboardRect::XYWidthHeight(5, 5, 10, 10), self));
    EXPECT_TRUE(self.equalWithinTol(ArtboardRect::LeftTopRightBottom(5, 5, 10, 10), 1e-12));

    double width = 0, height = 0;
    // For width -3 and height 4 the sign is dropped: the ellipse through the corners has axes √2
    // times the sides, 3√2 and 4√2, i.e. 6/√2 and 8/√2.
    ArtboardRect::XYWidthHeight(0, 0, -3, 4).enclosingEllipse(width, height);
    EXPECT_DOUBLE_EQ(width, 6 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(height, 8 / std::sqrt(2.0));
}

TEST(ArtboardRectTest, LineIntersectionPoints)
{
    const ArtboardRect r = ArtboardRect::XYWidthHeight(0, 0, 10, 10);
    struct Case
    {
        const char* name;
        ArtboardPoint p1, p2;
        double degrees;
        int count;
        ArtboardPoint out1, out2;
    };
    // Marker left in the out parameters that a case does not fill.
    const ArtboardPoint untouched(-99, -99);
    const double d = 5 * std::sqrt(2.0) - 1; // half the diamond's diagonal, minus the offset
    // Hits come back ordered left to right whichever way the segment runs. A segment ending 0.4
    // short of the edge still counts as reaching it, while one ending 0.6 short does not. A line
    // along an edge reports both corners.
    const Case cases[] = {
        {"through the centre", {-5, 5}, {15, 5}, 0, 2, {0, 5}, {10, 5}},
        {"right to left", {15, 5}, {-5, 5}, 0, 2, {0, 5}, {10, 5}},
        {"through two corners", {-5, -5}, {15, 15}, 0, 2, {0, 0}, {10, 10}},
        {"ends inside", {5, 5}, {15, 5}, 0, 1, {10, 5}, untouched},
        {"stops 0.4 short", {5, 5}, {9.6, 5}, 0, 1, {10, 5}, untouched},
        {"stops 0.6 short", {5, 5}, {9.4, 5}, 0, 0, untouched, untouched},
        {"misses", {-5, 20}, {15, 20}, 0, 0, untouched, untouched},
        {"along an edge", {-5, 0}, {15, 0}, 0, 2, {0, 0}, {10, 0}},
        {"turned square", {-5, 6}, {15, 6}, 45, 2, {5 - d, 6}, {5 + d, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArtboardPoint out1 = untouched, out2 = untouched;
        // A zero angle picks the unrotated overload. Otherwise the rectangle is taken as turned by
        // that angle, and the turned-square hits lie symmetrically about x = 5, the centre.
        int count = c.degrees == 0
                        ? r.lineIntersectionPoints(c.p1, c.p2, out1, out2)
                        : r.lineIntersectionPoints(c.p1, c.p2, degrees(c.degrees), out1, out2);
        ASSERT_EQ(count, c.count);
        expectPoint(out1, c.out1.x, c.out1.y, 1e-9);
        expectPoint(out2, c.out2.x, c.out2.y, 1e-9);
    }
}

TEST(PathSegPointTest, HostSegmentsAndCurvature)
{
    // Host segment points are negated in v like plain points; a host corner value of 2 counts as
    // true, and converting back writes it as 1.
    AIPathSegment host{};
    host.anchor = AIRealPoint{1, 2};
    host.in = AIRealPoint{3, 4};
    host.out = AIRealPoint{5, 6};
    host.corner = 2;
    PathSegPoint p(host);
    expectPoint(p.anchor, 1, -2);
    expectPoint(p.in, 3, -4);
    expectPoint(p.out, 5, -6);
    EXPECT_TRUE(p.corner);
    AIPathSegment back = p.toAIPathSegment();
    EXPECT_EQ(back.in.v, 4);
    EXPECT_EQ(back.out.h, 5);
    EXPECT_EQ(back.corner, 1);
    // Assigning a host segment with corner 0 clears the flag.
    host.corner = 0;
    p = host;
    EXPECT_FALSE(p.corner);

    // A single host point with true builds a segment whose out handle is that point, negated to
    // (7,-8).
    PathSegPoint fromHostPoint(AIRealPoint{7, 8}, true);
    expectPoint(fromHostPoint.out, 7, -8);

    struct Case
    {
        const char* name;
        ArtboardPoint firstOut, nextIn;
        bool curved;
    };
    // A segment counts as curved once either handle lies at least 0.01 from its anchor: 0.01 away
    // is curved, 0.009 is not.
    const Case cases[] = {
        {"handles on the anchors", {0, 0}, {10, 0}, false},
        {"out handle 0.01 away", {0.01, 0}, {10, 0}, true},
        {"out handle 0.009 away", {0.009, 0}, {10, 0}, false},
        {"in handle 0.01 away", {0, 0}, {10, -0.01}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PathSegPoint first(ArtboardPoint(0, 0), ArtboardPoint(0, 0), c.firstOut, true);
        PathSegPoint next(ArtboardPoint(10, 0), c.nextIn, ArtboardPoint(10, 0), true);
        EXPECT_EQ(first.curved(next), c.curved);
    }
}

TEST(TrianglesTest, CosineLaw)
{
    struct Case
    {
        ArtboardPoint a, b, c;
        double radians;
    };
    // The angle is the one at a between b and c: (1,0) and (0,1) seen from the origin make pi/2.
    // When a coincides with b or with c, the result is pi/2.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {0, 1}, pi / 2}, {{0, 0}, {2, 0}, {1, 0}, 0},
        {{0, 0}, {1, 0}, {-1, 0}, pi},    {{0, 0}, {1, 0}, {1, 1}, pi / 4},
        {{0, 0}, {0, 0}, {3, 4}, pi / 2}, // a on b
        {{0, 0}, {3, 4}, {0, 0}, pi / 2}, // a on c
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radians);
        EXPECT_NEAR(orv::aip::cosineLawGetAngle(c.a, c.b, c.c).asRadians(), c.radians, 1e-12);
    }
}

TEST(TrianglesTest, TriangulateProjectsOntoTheRay)
{
    const ArtboardPoint a(0, 0), b(3, 4);
    // Projecting b = (3,4) on the ray from a along +x gives (3,0), and the opposite direction
    // gives the same point, so the projection does not stop at the ray's start.
    expectPoint(orv::aip::triangulate(a, b, a ^ ArtboardPoint(1, 0)), 3, 0, 1e-12);
    expectPoint(orv::aip::triangulate(a, b, a ^ ArtboardPoint(-1, 0)), 3, 0, 1e-12);
    // Straight down the screen (-pi/2) the projection is (0, 4).
    expectPoint(orv::aip::triangulate(a, b, Angle(-pi / 2, Angle::RadianUnits)), 0, 4, 1e-12);
}

TEST(TrianglesTest, LineIntersections)
{
    struct Case
    {
        const char* name;
        ArtboardPoint p1, p2, p3, p4;
        bool meet;
        ArtboardPoint crossing;
        bool within;
    };
    // Parallel, collinear-overlapping and zero-length inputs report no meeting and leave out
    // alone. Otherwise the crossing of the infinite lines is returned, and within says whether it
    // lies on the segments. A crossing 0.4 beyond an end still counts as within, 0.6 does not, and
    // far beyond both does not.
    const Case cases[] = {
        {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}, true},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {}, false},
        {"overlapping on one line", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}, false},
        {"degenerate segment", {1, 1}, {1, 1}, {0, 0}, {2, 0}, false, {}, false},
        {"0.4 beyond the end", {0, 0}, {1, 0}, {1.4, -1}, {1.4, 1}, true, {1.4, 0}, true},
        {"0.6 beyond the end", {0, 0}, {1, 0}, {1.6, -1}, {1.6, 1}, true, {1.6, 0}, false},
        {"far beyond both", {0, 0}, {1, 1}, {10, 0}, {11, -1}, true, {5, 5}, false},
        {"at an end", {0, 0}, {4, 0}, {4, -1}, {4, 3}, true, {4, 0}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ArtboardPoint untouched(-7, -7);
        ArtboardPoint out = untouched;
        EXPECT_EQ(orv::aip::findIntersectionPoint(c.p1, c.p2, c.p3, c.p4, out), c.meet);
        // When the lines do not meet, out must still hold the marker.
        const ArtboardPoint expected = c.meet ? c.crossing : untouched;
        expectPoint(out, expected.x, expected.y, 1e-12);

        out = untouched;
        // within starts opposite to the expected answer, so the check fails unless the call writes
        // it.
        bool within = !c.within;
        EXPECT_EQ(orv::aip::findIntersectionPointWithin(c.p1, c.p2, c.p3, c.p4, out, within),
                  c.meet);
        EXPECT_EQ(within, c.within);
        expectPoint(out, expected.x, expected.y, 1e-12);
    }
}

} // namespace
