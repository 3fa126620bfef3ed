/*
 * Checks the public geometry values, whose fields can be written directly, against the aip and geo
 * implementations reached through __accessImpl and __accessCtor. Most tests trace worked numbers
 * through one operation at a time, and they pin down rules that differ from type to type. Points,
 * sizes and interface rectangles compare relatively, artboard points compare exactly, and artboard
 * rectangles compare exactly on the origin but tolerantly on the size. A direction of 90 degrees
 * points toward negative y. The translation setters store ty negated, while the six-number
 * constructor takes ty as given.
 */
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/PathSegPoint.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/TransformMatrix.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/ArtboardSegPoint.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "core/values/TransformMatrix.h"
#include "geo/Size.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using orv::core::Angle;
using orv::core::ArtboardPoint;
using orv::core::ArtboardRect;
using orv::core::ArtboardSegPoint;
using orv::core::Point;
using orv::core::Rect;
using orv::core::Size;
using orv::core::TransformMatrix;

constexpr double pi = 3.141592653589793;

// Shorthand for building an angle in degrees.
Angle degrees(double value)
{
    return Angle(value, Angle::DegreeUnits);
}

// Compares origin and size exactly, field by field.
void expectRect(const Rect& r, double x, double y, double width, double height)
{
    EXPECT_EQ(r.origin.x, x);
    EXPECT_EQ(r.origin.y, y);
    EXPECT_EQ(r.size.width, width);
    EXPECT_EQ(r.size.height, height);
}

TEST(PublicValueTest, FieldsWrittenDirectlyReachTheImplementation)
{
    Point p(1, 2);
    p.x = 7;
    // The hand-written x reaches the implementation, and the addition uses it: 7 + 1 = 8.
    EXPECT_EQ(orv::core::__accessImpl(p)->x, 7);
    EXPECT_EQ((p + Point(1, 1)).x, 8);

    Rect r(0, 0, 10, 10);
    r.size.width = 30;
    EXPECT_EQ(orv::core::__accessImpl(r)->size.width, 30);
    EXPECT_TRUE(r.containsPoint(Point(25, 5)));

    TransformMatrix m;
    m.tx = 4;
    EXPECT_FALSE(m.isIdentity());
    // A tx written by hand makes the matrix non-identity and is carried into the real matrix.
    EXPECT_EQ(orv::core::__accessImpl(m)->toAIRealMatrix().tx, 4);

    ArtboardSegPoint s;
    s.out.x = 3;
    s.corner = true;
    orv::aip::PathSegPoint* impl = orv::core::__accessImpl(s);
    EXPECT_EQ(impl->out.x, 3);
    EXPECT_TRUE(impl->corner);

    // Copies and assignments share nothing.
    Point copy = p;
    copy.x = -1;
    EXPECT_EQ(orv::core::__accessImpl(p)->x, 7);
    Point assigned;
    assigned = p;
    // Assignment gives the target its own implementation, holding a copy of x = 7.
    EXPECT_NE(orv::core::__accessImpl(assigned), orv::core::__accessImpl(p));
    EXPECT_EQ(orv::core::__accessImpl(assigned)->x, 7);
}

TEST(PublicValueTest, BridgesBuildValuesFromImplementations)
{
    Point p = orv::core::__accessCtor(orv::aip::Point(3, 4));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    Size s = orv::core::__accessCtor(orv::geo::Size(5, 6));
    EXPECT_EQ(s.height, 6);
    Rect r = orv::core::__accessCtor(orv::aip::Rect(1, 2, 3, 4));
    expectRect(r, 1, 2, 3, 4);
    TransformMatrix m = orv::core::__accessCtor(orv::aip::TransformMatrix(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(m, TransformMatrix(1, 2, 3, 4, 5, 6));
    ArtboardPoint a = orv::core::__accessCtor(orv::aip::ArtboardPoint(AIRealPoint{1, 2}));
    // The y comes out negated, 2 becomes -2; the rectangle is read as left, top, right, bottom, so
    // its height is 100 - 20 = 80.
    EXPECT_EQ(a.y, -2);
    ArtboardRect ar = orv::core::__accessCtor(orv::aip::ArtboardRect(AIRealRect{0, 100, 50, 20}));
    EXPECT_EQ(ar.size.height, 80);
    ArtboardSegPoint sp = orv::core::__accessCtor(
        orv::aip::PathSegPoint(orv::aip::ArtboardPoint(1, 1), orv::aip::ArtboardPoint(2, 2),
                               orv::aip::ArtboardPoint(3, 3), true));
    // The second point given to PathSegPoint becomes in.
    EXPECT_EQ(sp.in.x, 2);
    EXPECT_TRUE(sp.corner);
}

TEST(PublicPointTest, EqualityIsRelativeAndCloseToAbsolute)
{
    struct Case
    {
        Point a, b;
        bool equal;
    };
    // Near 1, values 1e-15 apart are equal but 4e-15 apart are not; near 1e20, 1e5 apart is still
    // equal. 1e-300 differs from 0, signed zeros match, and NaN never equals itself.
    const Case cases[] = {
        {{1e-300, 0}, {0, 0}, false},    {{1, 1}, {1 + 1e-15, 1}, true},
        {{1, 1}, {1 + 4e-15, 1}, false}, {{1e20, -3}, {1e20 + 1e5, -3}, true},
        {{0, 0}, {-0.0, 0}, true},       {{NAN, 0}, {NAN, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a.x << " vs " << c.b.x);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // closeTo with tolerance 0 needs an exact match. It uses the tolerance's size: 0.4 off passes
    // at -0.5, while exactly 0.5 off fails at 0.5.
    EXPECT_FALSE(Point(1, 1).closeTo(Point(1 + 1e-15, 1), 0));
    EXPECT_TRUE(Point(1, 1).closeTo(Point(1, 1), 0));
    EXPECT_TRUE(Point(1, 1).closeTo(Point(1.4, 0.6), -0.5));
    EXPECT_FALSE(Point(1, 1).closeTo(Point(1.5, 1), 0.5));
}

TEST(PublicPointTest, DirectionsRotationAndMovement)
{
    // ^ gives the direction from the first point to the second and | gives the distance: a 3-4
    // offset gives 5.
    EXPECT_DOUBLE_EQ((Point(0, 0) ^ Point(0, -10)).asRadians(), pi / 2);
    EXPECT_EQ((Point(0, 0) ^ Point(10, 0)).asRadians(), 0);
    EXPECT_EQ(Point(1, 1) | Point(4, 5), 5);

    Point turned = Point(10, 0).rotate(Point(0, 0), degrees(90));
    EXPECT_EQ(turned.x, 0); // the cosine of 90 degrees snaps to 0
    EXPECT_EQ(turned.y, -10);
    // Turning (7, 5) by 180 degrees about (5, 5) reflects it to (3, 5), within rounding.
    Point aboutCentre = Point(7, 5).rotate(Point(5, 5), degrees(180));
    EXPECT_NEAR(aboutCentre.x, 3, 1e-12);
    EXPECT_NEAR(aboutCentre.y, 5, 1e-12);

    Point moved = Point(1, 1).move(2, degrees(90));
    EXPECT_EQ(moved.x, 1);
    EXPECT_EQ(moved.y, -1);
    Point fromLength = Point::LengthAngle(2, degrees(180));
    EXPECT_EQ(fromLength.x, -2);
    EXPECT_EQ(fromLength.y, 0);

    // With the matrix 1, 2, 3, 4, 5, 6: x = 1*1 + 3*2 + 5 = 12 and y = 2*1 + 4*2 + 6 = 16.
    EXPECT_EQ(Point(1, 2).transform(TransformMatrix(1, 2, 3, 4, 5, 6)), Point(12, 16));
    EXPECT_EQ(Point(1, 2).offset(1, 1), Point(2, 3));
    EXPECT_EQ(Point(1, 2).dotProduct(Point(3, 4)), 11);
    Point p(1, 1);
    p += Point(2, 3);
    p -= Point(1, 1);
    EXPECT_EQ(p, Point(2, 3));

    const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A point on the square's left edge counts as inside and one on the right edge as outside; an
    // empty polygon holds nothing.
    EXPECT_TRUE(Point(0, 5).insidePolygon(square));
    EXPECT_FALSE(Point(10, 5).insidePolygon(square));
    EXPECT_FALSE(Point(0, 5).insidePolygon({}));
}

TEST(PublicPointTest, QuickIntersections)
{
    Point out(-1, -1);
    bool within = true;
    // Overlapping collinear segments report no point: within turns false and out keeps (-1, -1).
    EXPECT_FALSE(orv::core::__quickFindIntersectionPointWithin(Point(0, 0), Point(2, 0),
                                                               Point(1, 0), Point(3, 0), out,
                                                               within)); // overlapping
    EXPECT_FALSE(within);
    EXPECT_EQ(out, Point(-1, -1));

    EXPECT_TRUE(orv::core::__quickFindIntersectionPointWithin(Point(0, 0), Point(2, 2), Point(0, 2),
                                                              Point(2, 0), out, within));
    EXPECT_TRUE(within);
    EXPECT_EQ(out, Point(1, 1));

    // The lines are extended as needed, so (5, 0) is found even though it lies past the first
    // segment's end.
    EXPECT_TRUE(orv::core::__quickFindIntersectionPoint(Point(0, 0), Point(1, 0), Point(5, 1),
                                                        Point(5, 2), out));
    EXPECT_EQ(out, Point(5, 0));
}

TEST(PublicSizeTest, TolerantEqualityAndDiagonal)
{
    // Sizes use the same relative tolerance as points.
    EXPECT_EQ(Size(1, 1), Size(1 + 1e-15, 1));
    EXPECT_NE(Size(1, 1), Size(1 + 4e-15, 1));
    EXPECT_NE(Size(1e-300, 0), Size(0, 0));
    // A negative height points up, so 10 by -10 gives a diagonal of pi/4; the 3-by-4 diagonal is
    // 5.
    EXPECT_DOUBLE_EQ(Size(10, -10).diagonalAngle().asRadians(), pi / 4);
    EXPECT_EQ(Size(3, 4).diagonalLength(), 5);
    Size s(1, 2);
    s += Size(1, 1);
    s -= Size(0.5, 0.5);
    EXPECT_EQ(s, Size(1.5, 2.5));
}

TEST(PublicRectTest, EdgeSetters)
{
    struct Case
    {
        const char* name;
        void (Rect::*set)(double);
        double value;
        double x, y, width, height;
    };
    // Each setter moves one edge and keeps the opposite one. setLeft(2) leaves width 8, and
    // setTop(-4) makes the height 10 + 4 = 14.
    const Case cases[] = {
        {"setLeft", &Rect::setLeft, 2, 2, 0, 8, 10},
        {"setRight", &Rect::setRight, 2, 0, 0, 2, 10},
        {"setTop", &Rect::setTop, -4, 0, -4, 10, 14},
        {"setBottom", &Rect::setBottom, 3, 0, 0, 10, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rect r(0, 0, 10, 10);
        (r.*c.set)(c.value);
        expectRect(r, c.x, c.y, c.width, c.height);
    }
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.left(), 1);
    EXPECT_EQ(r.top(), 2);
    EXPECT_EQ(r.right(), 4);
    EXPECT_EQ(r.bottom(), 6);
}

TEST(PublicRectTest, EnclosePoint)
{
    struct Case
    {
        const char* name;
        Point point;
        bool changed;
        double x, y, width, height;
    };
    // The rectangle grows only toward the point: (5, -3) moves the top to -3 and the height to 13,
    // and a point inside changes nothing and returns false.
    const Case cases[] = {
        {"inside", {5, 5}, false, 0, 0, 10, 10},
        {"halfway across, above", {5, -3}, true, 0, -3, 10, 13},
        {"halfway down, right", {14, 5}, true, 0, 0, 14, 10},
        {"beyond the top-left corner", {-1, -2}, true, -1, -2, 11, 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rect r(0, 0, 10, 10);
        EXPECT_EQ(r.enclosePoint(c.point), c.changed);
        expectRect(r, c.x, c.y, c.width, c.height);
    }
    // Equally far from both edges of a line: the right edge moves.
    Rect line(5, 0, 0, 10);
    EXPECT_TRUE(line.enclosePoint(Point(3, 5)));
    expectRect(line, 5, 0, -2, 10);
}

TEST(PublicRectTest, IntersectionUnionAndPinPoints)
{
    const Rect a(0, 0, 10, 10);
    Rect out(9, 9, 9, 9);
    // Touching along x = 10 counts as an intersection of zero width. With no overlap, out is reset
    // to all zeros.
    EXPECT_TRUE(a.intersection(Rect(10, 3, 5, 5), out)); // touching along an edge
    expectRect(out, 10, 3, 0, 5);
    out = Rect(9, 9, 9, 9);
    EXPECT_FALSE(a.intersection(Rect(20, 20, 5, 5), out));
    expectRect(out, 0, 0, 0, 0);

    // The union spans x from 0 to 25 and y from -5 to 10; an inset of 5 on every side leaves a
    // zero size at (5, 5).
    expectRect(a.unionRects(Rect(5, -5, 20, 5)), 0, -5, 25, 15);
    expectRect(a.scale(2, 3), 0, 0, 20, 30);
    expectRect(a.inset(5, 5), 5, 5, 0, 0);
    // A height 1e-14 off still compares equal, but 0.001 off does not.
    EXPECT_EQ(a, Rect(Point(0, 0), Size(10, 10 + 1e-14)));
    EXPECT_NE(a, Rect(0, 0, 10, 10.001));

    const Rect pinned(5, 5, 10, 10);
    // NoPinPoint, and any unknown pin value such as 12, give the origin.
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::NoPinPoint), Point(5, 5));
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::MidCenterPinPoint), Point(10, 10));
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::BottomRightPinPoint), Point(15, 15));
    EXPECT_EQ(pinned.pointFromPinPoint(static_cast<orv::core::BoundsPinPointType>(12)),
              Point(5, 5));

    Rect moved = pinned;
    moved.offset(1, 2);
    // resize replaces the size; + adds the widths, 3 + 1 = 4; area is 3*4 = 12 and the perimeter
    // 2*(3 + 4) = 14.
    moved.resize(3, 4);
    expectRect(moved, 6, 7, 3, 4);
    EXPECT_EQ((moved + Rect(1, 1, 1, 1)).size.width, 4);
    EXPECT_DOUBLE_EQ(moved.area(), 12);
    EXPECT_DOUBLE_EQ(moved.perimeter(), 14);
    // The square at (9, 11) touches only the corner (9, 11), and that counts as overlapping.
    EXPECT_TRUE(moved.overlaps(Rect(9, 11, 1, 1)));

    double width = 0, height = 0;
    // The ellipse through the corners of a 1 by -1 rectangle uses the height's size, so both axes
    // are sqrt(2).
    Rect(0, 0, 1, -1).enclosingEllipse(width, height);
    EXPECT_DOUBLE_EQ(width, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(height, std::sqrt(2.0));
}

TEST(PublicRectTest, LineIntersectionPoints)
{
    const Rect r(0, 0, 10, 10);
    struct Case
    {
        const char* name;
        Point p1, p2;
        double degrees;
        int count;
        Point out1, out2;
    };
    const Point untouched(-99, -99);
    // The square turned 45 degrees about (5, 5) has a half-diagonal of 5*sqrt(2); at y = 6, one
    // below the centre, its half-width is 5*sqrt(2) - 1.
    const double d = 5 * std::sqrt(2.0) - 1;
    const Case cases[] = {
        {"horizontal through the centre", {-5, 5}, {15, 5}, 0, 2, {0, 5}, {10, 5}},
        {"through two corners", {-5, -5}, {15, 15}, 0, 2, {0, 0}, {10, 10}},
        {"stops 0.4 short", {5, 5}, {9.6, 5}, 0, 1, {10, 5}, untouched},
        {"stops 0.6 short", {5, 5}, {9.4, 5}, 0, 0, untouched, untouched},
        {"parallel and overlapping an edge", {2, 0}, {8, 0}, 0, 0, untouched, untouched},
        {"turned square", {-5, 6}, {15, 6}, 45, 2, {5 - d, 6}, {5 + d, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Point out1 = untouched, out2 = untouched;
        // An angle of 0 picks the overload without an angle.
        int count = c.degrees == 0
                        ? r.lineIntersectionPoints(c.p1, c.p2, out1, out2)
                        : r.lineIntersectionPoints(c.p1, c.p2, degrees(c.degrees), out1, out2);
        ASSERT_EQ(count, c.count);
        EXPECT_TRUE(out1.closeTo(c.out1, 1e-9));
        EXPECT_TRUE(out2.closeTo(c.out2, 1e-9));
    }
}

TEST(PublicTransformMatrixTest, CompositionAndInversion)
{
    TransformMatrix m;
    m.setTranslate(5, 7);
    EXPECT_EQ(m.ty, -7);
    m.concatRotate(degrees(90));
    m.concatScale(2, 3);
    // Translated, then turned, then scaled: (1, 1) -> (6, -6) -> (6, 6) -> (12, 18).
    EXPECT_EQ(Point(1, 1).transform(m), Point(12, 18));

    // Prefilled with 9s, so the check proves that invert wrote every field.
    TransformMatrix inverse(9, 9, 9, 9, 9, 9);
    ASSERT_TRUE(m.invert(inverse));
    EXPECT_EQ(Point(12, 18).transform(inverse), Point(1, 1));
    TransformMatrix product = m * inverse;
    EXPECT_NEAR(product.a, 1, 1e-12);
    EXPECT_NEAR(product.b, 0, 1e-12);
    EXPECT_NEAR(product.c, 0, 1e-12);
    EXPECT_NEAR(product.d, 1, 1e-12);
    EXPECT_NEAR(product.tx, 0, 1e-12);
    EXPECT_NEAR(product.ty, 0, 1e-12);

    TransformMatrix composed = m;
    composed.concat(inverse);
    EXPECT_EQ(composed, product);
    composed = m;
    composed *= composed; // the operand is the receiver itself
    EXPECT_EQ(composed, m * m);

    TransformMatrix unchanged(9, 8, 7, 6, 5, 4);
    EXPECT_TRUE(TransformMatrix(1, 2, 2, 4, 0, 0).degenerate());
    // The determinant 1*4 - 2*2 = 0 makes the matrix degenerate, so invert fails and leaves
    // unchanged as it was.
    EXPECT_FALSE(TransformMatrix(1, 2, 2, 4, 0, 0).invert(unchanged));
    EXPECT_EQ(unchanged, TransformMatrix(9, 8, 7, 6, 5, 4));

    TransformMatrix rotation;
    rotation.setRotate(degrees(90));
    EXPECT_EQ(rotation, TransformMatrix(0, 1, -1, 0, 0, 0));
    // setScale replaces only a and d, so the rotation's b and c stay: the determinant is 2*3 -
    // 1*(-1) = 7.
    rotation.setScale(2, 3);
    EXPECT_EQ(rotation, TransformMatrix(2, 1, -1, 3, 0, 0));
    EXPECT_EQ(rotation.determinant(), 7);
    rotation.setIdentity();
    EXPECT_TRUE(rotation.isIdentity());
    rotation.concatTranslate(1, 2);
    // concatTranslate on the identity also stores ty negated, -2.
    EXPECT_EQ(rotation, TransformMatrix(1, 0, 0, 1, 1, -2));
}

TEST(PublicArtboardPointTest, ExactEqualityAndForwardedOperations)
{
    EXPECT_NE(ArtboardPoint(1, 1), ArtboardPoint(1 + 1e-15, 1));
    EXPECT_EQ(ArtboardPoint(1, 1), ArtboardPoint(1, 1));
    // Ordering needs both coordinates: (1, 3) is neither below nor at-or-above (2, 2).
    EXPECT_TRUE(ArtboardPoint(1, 1) < ArtboardPoint(2, 2));
    EXPECT_FALSE(ArtboardPoint(1, 3) < ArtboardPoint(2, 2));
    EXPECT_FALSE(ArtboardPoint(1, 3) >= ArtboardPoint(2, 2));

    ArtboardPoint p(6, -4);
    // Adding a number adds it to both coordinates, giving (7, -3); the product is component by
    // component, giving (14, 3).
    p += 1;
    p *= ArtboardPoint(2, -1);
    EXPECT_EQ(p, ArtboardPoint(14, 3));
    EXPECT_EQ(p / 2 - ArtboardPoint(7, 1.5), ArtboardPoint(0, 0));
    EXPECT_DOUBLE_EQ((ArtboardPoint() ^ ArtboardPoint(0, -3)).asRadians(), pi / 2);
    EXPECT_EQ(ArtboardPoint(10, 0).rotate(ArtboardPoint(), degrees(90)), ArtboardPoint(0, -10));
    EXPECT_EQ(ArtboardPoint(1, 1).move(2, degrees(0)), ArtboardPoint(3, 1));
    EXPECT_EQ(ArtboardPoint::LengthAngle(3, degrees(90)), ArtboardPoint(0, -3));
    EXPECT_EQ(ArtboardPoint(1, 2).transform(TransformMatrix(1, 2, 3, 4, 5, 6)),
              ArtboardPoint(12, 16));
    EXPECT_TRUE(ArtboardPoint(1, 1).closeTo(ArtboardPoint(1.005, 0.995), 0.01));
    EXPECT_FALSE(ArtboardPoint(5, 5).insidePolygon({}));
    // In the triangle below the diagonal y = x, (2, 5) lies above the diagonal and (6, 5) below
    // it.
    EXPECT_FALSE(ArtboardPoint(2, 5).insidePolygon({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_TRUE(ArtboardPoint(6, 5).insidePolygon({{0, 0}, {10, 0}, {10, 10}}));
}

TEST(PublicArtboardRectTest, OwnRulesOfThePublicRectangle)
{
    // Origins compare exactly, sizes tolerantly.
    const ArtboardRect r = ArtboardRect::XYWidthHeight(0, 0, 10, 10);
    EXPECT_EQ(r, ArtboardRect::XYWidthHeight(0, 0, 10 + 1e-14, 10));
    // A 1e-300 shift of the origin is enough to make two rectangles unequal.
    EXPECT_NE(r, ArtboardRect::XYWidthHeight(1e-300, 0, 10, 10));

    ArtboardRect fromCorners(ArtboardPoint(1, 2), ArtboardPoint(4, -2));
    EXPECT_EQ(fromCorners, ArtboardRect::LeftTopRightBottom(1, 2, 4, -2));
    // The height is bottom minus top: -2 - 2 = -4.
    EXPECT_EQ(fromCorners.size.height, -4);

    // Pin 0 is the point (0, 0), unlike the interface rectangle's top-left corner.
    const ArtboardRect pinned = ArtboardRect::XYWidthHeight(5, 5, 10, 10);
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::NoPinPoint), ArtboardPoint(0, 0));
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::TopLeftPinPoint), ArtboardPoint(5, 5));
    EXPECT_EQ(pinned.pointFromPinPoint(orv::core::MidRightPinPoint), ArtboardPoint(15, 10));
    // An unknown pin value gives the top-left corner.
    EXPECT_EQ(pinned.pointFromPinPoint(static_cast<orv::core::BoundsPinPointType>(-3)),
              ArtboardPoint(5, 5));

    // A failed intersection leaves out as it was.
    ArtboardRect out = ArtboardRect::XYWidthHeight(9, 9, 9, 9);
    EXPECT_FALSE(r.intersection(ArtboardRect::XYWidthHeight(20, 0, 1, 1), out));
    EXPECT_EQ(out, ArtboardRect::XYWidthHeight(9, 9, 9, 9));
    EXPECT_TRUE(r.intersection(ArtboardRect::XYWidthHeight(5, 5, 10, 10), out));
    EXPECT_EQ(out, ArtboardRect::XYWidthHeight(5, 5, 5, 5));

    // A missed line writes (0, 0) to both outputs.
    ArtboardPoint out1(7, 7), out2(7, 7);
    EXPECT_EQ(r.lineIntersectionPoints(ArtboardPoint(-5, 20), ArtboardPoint(15, 20), out1, out2),
              0);
    EXPECT_EQ(out1, ArtboardPoint(0, 0));
    EXPECT_EQ(out2, ArtboardPoint(0, 0));
    out2 = ArtboardPoint(7, 7);
    EXPECT_EQ(
        r.lineIntersectionPoints(ArtboardPoint(5, 5), ArtboardPoint(15, 5), degrees(0), out1, out2),
        1);
    // The angle overload meets the right edge once at (10, 5) and writes (0, 0) to out2.
    EXPECT_EQ(out1, ArtboardPoint(10, 5));
    EXPECT_EQ(out2, ArtboardPoint(0, 0));

    // enclosePoint copies back only what changed.
    ArtboardRect grown = r;
    EXPECT_FALSE(grown.enclosePoint(ArtboardPoint(5, 5)));
    EXPECT_TRUE(grown.enclosePoint(ArtboardPoint(5, -3)));
    EXPECT_EQ(grown, ArtboardRect::LeftTopRightBottom(0, -3, 10, 10));

    ArtboardRect edges = r;
    edges.setLeft(2);
    edges.setBottom(4);
    // setLeft and setBottom keep the other edges, so right stays 10.
    EXPECT_EQ(edges, ArtboardRect::LeftTopRightBottom(2, 0, 10, 4));
    EXPECT_EQ(edges.right(), 10);
    // Width 10.4 is 0.4 off, inside the 0.5 tolerance.
    EXPECT_TRUE(r.equalWithinTol(ArtboardRect::XYWidthHeight(0, 0, 10.4, 10), 0.5));
    EXPECT_EQ(r.unionRects(ArtboardRect::XYWidthHeight(-1, 5, 1, 10)),
              ArtboardRect::LeftTopRightBottom(-1, 0, 10, 15));
    EXPECT_EQ(r.scale(0.5, 2).size, Size(5, 20));
    EXPECT_EQ(r.inset(1, 1), ArtboardRect::XYWidthHeight(1, 1, 8, 8));
    // The far corner (10, 10) counts as contained, and a rectangle touching that corner counts as
    // overlapping.
    EXPECT_TRUE(r.containsPoint(ArtboardPoint(10, 10)));
    EXPECT_TRUE(r.overlaps(ArtboardRect::XYWidthHeight(10, 10, 1, 1)));
    EXPECT_EQ(r.area(), 100);
}

TEST(PublicArtboardSegPointTest, EqualityAndCurvature)
{
    const ArtboardSegPoint corner(ArtboardPoint(1, 2), true);
    // A corner point built from one position has in and out at the anchor.
    EXPECT_EQ(corner.in, ArtboardPoint(1, 2));
    EXPECT_EQ(corner.out, ArtboardPoint(1, 2));
    EXPECT_EQ(corner, ArtboardSegPoint(ArtboardPoint(1, 2), ArtboardPoint(1, 2),
                                       ArtboardPoint(1, 2), true));
    EXPECT_NE(corner, ArtboardSegPoint(ArtboardPoint(1, 2), false));
    // Comparison is exact here: 1e-15 in the anchor's y is a difference.
    EXPECT_NE(ArtboardSegPoint(), ArtboardSegPoint(ArtboardPoint(0, 1e-15), false));

    ArtboardSegPoint first(ArtboardPoint(0, 0), false);
    const ArtboardSegPoint next(ArtboardPoint(10, 0), false);
    EXPECT_FALSE(first.curved(next));
    first.out = ArtboardPoint(0.01, 0);
    // An out handle 0.01 from the anchor makes the segment curved, while 0.009 does not.
    EXPECT_TRUE(first.curved(next));
    first.out.x = 0.009;
    EXPECT_FALSE(first.curved(next));

    ArtboardSegPoint copy = first;
    copy.anchor.x = 5;
    // The copy owns its points, so moving its anchor leaves first unchanged.
    EXPECT_EQ(first.anchor.x, 0);
}

} // namespace
