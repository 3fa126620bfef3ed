/*
 * Tests points, sizes, rectangles and affine matrices. Matrix results are checked by applying them
 * to points with apply, not through the class's own transform code. The rectangle cases fix how
 * negative sizes and touching edges behave. The matrix cases separate set from concat and fix the
 * order in which products compose. They also check inversion, including into the receiver, and
 * that equality has no tolerance.
 */
#include "geo/Point.h"
#include "geo/Rect.h"
#include "geo/Size.h"
#include "geo/TransformMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using orv::geo::Angle;
using orv::geo::Point;
using orv::geo::Rect;
using orv::geo::Size;
using orv::geo::TransformMatrix;

constexpr double pi = 3.141592653589793;

// Applies the matrix to a point the way the host does: the point as a row vector.
Point apply(const TransformMatrix& m, const Point& p)
{
    // So x' = a·x + c·y + tx and y' = b·x + d·y + ty: a and b carry the input x, c and d carry the
    // input y, and the translation is added last.
    return Point(m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty);
}

TEST(GeoPointTest, ArithmeticLeavesOperandsAndOffsetLeavesTheReceiver)
{
    Point p(1, 2);
    Point sum = p + Point(10, 20);
    EXPECT_EQ(sum.x, 11);
    EXPECT_EQ(sum.y, 22);
    p -= Point(3, 5);
    EXPECT_EQ(p.x, -2);
    EXPECT_EQ(p.y, -3);
    // Point::offset returns a moved copy and leaves p at (-2, -3), unlike -=, which changes p.
    Point moved = p.offset(2, 3);
    EXPECT_EQ(moved.x, 0);
    EXPECT_EQ(moved.y, 0);
    EXPECT_EQ(p.x, -2);
}

TEST(GeoPointTest, InsidePolygonUsesTheEvenOddRuleWithoutTolerance)
{
    const Point square[] = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    // An L whose notch is the square (5, 5)-(10, 10).
    const Point ell[] = {Point(0, 0), Point(10, 0), Point(10, 5),
                         Point(5, 5), Point(5, 10), Point(0, 10)};
    struct Case
    {
        const Point* polygon;
        std::size_t count;
        Point point;
        bool inside;
    };
    // With no tolerance, points on the left and top edges come out inside and points on the right
    // and bottom edges outside. A vertex count of zero or a null array gives false.
    const Case cases[] = {
        {square, 4, Point(5, 5), true},   {square, 4, Point(0, 5), true}, // left edge
        {square, 4, Point(10, 5), false},                                 // right edge
        {square, 4, Point(5, 0), true},                                   // top edge
        {square, 4, Point(5, 10), false},                                 // bottom edge
        {square, 4, Point(-1, 5), false}, {ell, 6, Point(2, 8), true},
        {ell, 6, Point(8, 8), false}, // in the notch
        {ell, 6, Point(8, 2), true},      {square, 0, Point(5, 5), false},
        {nullptr, 4, Point(5, 5), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.point.x << ", " << c.point.y << ") of " << c.count << " vertices");
        EXPECT_EQ(c.point.insidePolygon(c.polygon, c.count), c.inside);
    }
}

TEST(GeoSizeTest, DiagonalAngleAndLength)
{
    struct Case
    {
        double width, height, radians;
    };
    // The expected values are atan2(-height, width), so y is negated. A zero width with a nonzero
    // height is nudged to about 1e-5 first, and that is where the last row's odd constant comes
    // from.
    const Case cases[] = {
        {10, 0, 0},
        {0, 0, 0},
        {10, 10, -pi / 4}, // down the screen is clockwise
        {10, -10, pi / 4},
        {-10, 0, -pi}, // atan2 of (-0, -10): the same direction as pi
        {0, 10, std::atan2(-10.0, 9.999999999999999e-06)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.width << ", " << c.height << ")");
        EXPECT_DOUBLE_EQ(Size(c.width, c.height).diagonalAngle().asRadians(), c.radians);
    }
    // Straight down, a hair short of a quarter turn, not a division by zero.
    double down = Size(0, 10).diagonalAngle().asRadians();
    EXPECT_GT(down, -pi / 2);
    EXPECT_LT(down, -pi / 2 + 1e-5);

    // sqrt(3² + 4²) = 5, so the sign of a side does not change the length.
    EXPECT_EQ(Size(3, -4).diagonalLength(), 5);
    Size s(1, 2);
    s += Size(1, 1);
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.height, 3);
}

TEST(GeoRectTest, NegativeSizesSpanTheirExtentOnEachAxis)
{
    // A width of -10 from x = 20 spans 10 to 20, with both ends inclusive.
    const Rect r(20, 0, -10, 5); // x from 10 to 20
    struct Case
    {
        double x;
        bool inside;
    };
    const Case cases[] = {{10, true}, {15, true}, {20, true}, {9.99, false}, {20.01, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(r.containsPoint(Point(c.x, 2)), c.inside);
    }
    // NaN fails every bound comparison, so it is never contained.
    EXPECT_FALSE(r.containsPoint(Point(std::numeric_limits<double>::quiet_NaN(), 2)));
    // Area and perimeter use the sizes' magnitudes: 10·5 = 50 and 2·(10 + 5) = 30.
    EXPECT_EQ(r.area(), 50);
    EXPECT_EQ(r.perimeter(), 30);
    EXPECT_TRUE(r.overlaps(Rect(0, 0, 10, 1))); // touches x = 10
}

TEST(GeoRectTest, OverlapsCountsTouchingEdges)
{
    const Rect r(0, 0, 10, 10);
    struct Case
    {
        const char* name;
        Rect other;
        bool overlaps;
    };
    // Rects are closed, so sharing only an edge or a corner counts as overlap. Each case is
    // checked in both orders. A width of -4.999 from 15 ends at 10.001, just clear of r's right
    // edge at 10.
    const Case cases[] = {
        {"shares the right edge", Rect(10, 0, 5, 5), true},
        {"shares the bottom edge", Rect(0, 10, 5, 5), true},
        {"shares a corner", Rect(10, 10, 5, 5), true},
        {"apart on x", Rect(10.001, 0, 5, 5), false},
        {"apart on y", Rect(0, -5.001, 5, 5), false},
        {"negative width down to 10", Rect(15, 5, -5, 1), true},
        {"negative width down to 10.001", Rect(15, 5, -4.999, 1), false},
        {"inside", Rect(3, 3, 2, 2), true},
        {"around", Rect(-5, -5, 30, 30), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.overlaps(r), c.overlaps);
    }
}

TEST(GeoRectTest, InsetOffsetResizeAndPinPoints)
{
    Rect r(0, 0, 10, 10);
    // inset moves every side inward by the amount, shrinking the size by twice it: 10 - 2·5 = 0
    // and 10 - 2·6 = -2. A negative amount grows the rect, so an inset of -2 on y gives origin -2
    // and height 10 + 4 = 14.
    Rect collapsed = r.inset(5, 5);
    EXPECT_EQ(collapsed.origin.x, 5);
    EXPECT_EQ(collapsed.origin.y, 5);
    EXPECT_EQ(collapsed.size.width, 0);
    EXPECT_EQ(collapsed.size.height, 0);
    Rect inverted = r.inset(6, 6);
    EXPECT_EQ(inverted.size.width, -2);
    EXPECT_EQ(inverted.size.height, -2);
    Rect grown = r.inset(-1, -2);
    EXPECT_EQ(grown.origin.y, -2);
    EXPECT_EQ(grown.size.height, 14);
    EXPECT_EQ(r.size.width, 10); // inset leaves the receiver

    // Rect::offset moves the receiver in place, unlike Point::offset. resize replaces the size and
    // keeps the origin, which gives the box from (2, 4) to (22, 12) used for the pin points.
    r.offset(2, 4);
    r.resize(20, 8);
    EXPECT_EQ(r.origin.x, 2);
    EXPECT_EQ(r.origin.y, 4);

    struct Case
    {
        const char* name;
        Point point;
        double x, y;
    };
    // The pin points take y as growing downward: top is origin.y = 4, bottom is 4 + 8 = 12, and
    // the centres lie halfway.
    const Case cases[] = {
        {"topLeft", r.topLeft(), 2, 4},           {"topCenter", r.topCenter(), 12, 4},
        {"topRight", r.topRight(), 22, 4},        {"midLeft", r.midLeft(), 2, 8},
        {"midCenter", r.midCenter(), 12, 8},      {"midRight", r.midRight(), 22, 8},
        {"bottomLeft", r.bottomLeft(), 2, 12},    {"bottomCenter", r.bottomCenter(), 12, 12},
        {"bottomRight", r.bottomRight(), 22, 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.point.x, c.x);
        EXPECT_EQ(c.point.y, c.y);
    }

    // + and - act on all four fields: (1,2,3,4) + (10,20,30,40) = (11,22,33,44). Subtracting the
    // first rect gives back the second.
    Rect sum = Rect(1, 2, 3, 4) + Rect(10, 20, 30, 40);
    EXPECT_EQ(sum.origin.y, 22);
    EXPECT_EQ(sum.size.width, 33);
    sum -= Rect(1, 2, 3, 4);
    EXPECT_EQ(sum.origin.x, 10);
    EXPECT_EQ(sum.size.height, 40);
}

TEST(GeoTransformMatrixTest, SettersReplaceOnlyTheirFieldsAndConcatComposes)
{
    TransformMatrix rotation;
    // setRotate puts cos in a and d, sin in b and -sin in c, so a quarter turn gives (0, 1, -1,
    // 0).
    rotation.setRotate(Angle(90, Angle::DegreeUnits));
    EXPECT_EQ(rotation.a, 0); // the cosine of a quarter turn snaps to 0
    EXPECT_EQ(rotation.b, 1);
    EXPECT_EQ(rotation.c, -1);
    EXPECT_EQ(rotation.d, 0);

    TransformMatrix set = rotation;
    // setScale overwrites only a and d and keeps the rotation's b and c. concatScale instead
    // scales the whole result: after the rotation, x' = -y and y' = x, so scaling gives b = 1·3 =
    // 3 and c = -1·2 = -2.
    set.setScale(2, 3);
    EXPECT_EQ(set, TransformMatrix(2, 1, -1, 3, 0, 0));

    TransformMatrix concatenated = rotation;
    concatenated.concatScale(2, 3);
    EXPECT_EQ(concatenated, TransformMatrix(0, 3, -2, 0, 0, 0));

    TransformMatrix translation;
    // The y offset is stored negated, so translating (1, 1) by (5, 7) gives (6, -6) under apply.
    translation.setTranslate(5, 7);
    EXPECT_EQ(translation.ty, -7);
    Point moved = apply(translation, Point(1, 1));
    EXPECT_EQ(moved.x, 6);
    EXPECT_EQ(moved.y, -6);

    // Translate, then rotate: the rotation acts on the translated point.
    TransformMatrix m;
    // concat calls add steps after the existing ones. The translation moves (1, 0) to (6, 0), and
    // the quarter turn then gives x = -1·0 = 0 and y = 1·6 = 6.
    m.concatTranslate(5, 0);
    m.concatRotate(Angle(90, Angle::DegreeUnits));
    Point p = apply(m, Point(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 6, 1e-12);

    // operator* is receiver first, argument after, whatever the pair.
    const TransformMatrix a(1, 2, 3, 4, 5, 6), b(-1, 0.5, 2, 3, -7, 1);
    const Point q(0.25, -3);
    Point viaProduct = apply(a * b, q);
    Point stepwise = apply(b, apply(a, q));
    EXPECT_DOUBLE_EQ(viaProduct.x, stepwise.x);
    EXPECT_DOUBLE_EQ(viaProduct.y, stepwise.y);
    TransformMatrix c = a;
    // concat is the in-place form of operator*, with the receiver's step first.
    c.concat(b);
    EXPECT_EQ(c, a * b);
}

TEST(GeoTransformMatrixTest, InversionRoundTrips)
{
    // The last matrix's determinant, 2e-6, is small but above the threshold for degenerate
    // matrices tested below.
    const TransformMatrix cases[] = {
        TransformMatrix(2, 0, 0, 3, 4, 5), TransformMatrix(0, 1, -1, 0, 10, -20),
        TransformMatrix(1.5, 0.25, -0.75, 2, -3, 8),
        TransformMatrix(0.001, 0, 0, 0.002, 0, 0), // determinant 2e-6
    };
    for (const TransformMatrix& m : cases)
    {
        SCOPED_TRACE(testing::Message() << m.a << " " << m.b << " " << m.c << " " << m.d);
        // The output is filled with 9s, so a successful invert must overwrite all six fields.
        TransformMatrix inverse(9, 9, 9, 9, 9, 9);
        ASSERT_TRUE(m.invert(inverse));
        // Both product orders must give the identity: the linear part to 1e-12 and the translation
        // to 1e-9.
        for (const TransformMatrix& product : {m * inverse, inverse * m})
        {
            EXPECT_NEAR(product.a, 1, 1e-12);
            EXPECT_NEAR(product.b, 0, 1e-12);
            EXPECT_NEAR(product.c, 0, 1e-12);
            EXPECT_NEAR(product.d, 1, 1e-12);
            EXPECT_NEAR(product.tx, 0, 1e-9);
            EXPECT_NEAR(product.ty, 0, 1e-9);
        }
        Point p(3, -7);
        Point back = apply(inverse, apply(m, p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);

        // In place: out may be the receiver.
        TransformMatrix self = m;
        // Inverting into the receiver must match the separate result, so invert has to read every
        // field before it writes any.
        ASSERT_TRUE(self.invert(self));
        EXPECT_EQ(self, inverse);
    }
}

TEST(GeoTransformMatrixTest, DegenerateMatricesDoNotInvert)
{
    const TransformMatrix singular(1e-7, 0, 0, 1, 3, 4); // determinant 1e-7
    EXPECT_TRUE(singular.degenerate());
    TransformMatrix out(9, 9, 9, 9, 9, 9);
    // invert returns false for a degenerate matrix and resets out to the identity, so the 9s do
    // not survive.
    EXPECT_FALSE(singular.invert(out));
    EXPECT_TRUE(out.isIdentity());
    EXPECT_FALSE(TransformMatrix(2e-6, 0, 0, 1, 0, 0).degenerate());
    // 1·4 - 2·2 = 0, so the determinant is exactly zero.
    EXPECT_TRUE(TransformMatrix(1, 2, 2, 4, 0, 0).degenerate()); // parallel rows
}

TEST(GeoTransformMatrixTest, EqualityIsExact)
{
    double TransformMatrix::*fields[] = {&TransformMatrix::a,  &TransformMatrix::b,
                                         &TransformMatrix::c,  &TransformMatrix::d,
                                         &TransformMatrix::tx, &TransformMatrix::ty};
    // Each field in turn is nudged by 1e-15 from the identity. Any change must break both
    // isIdentity and ==, and setIdentity must then restore all six fields.
    for (double TransformMatrix::*field : fields)
    {
        TransformMatrix m;
        m.*field += 1e-15;
        EXPECT_FALSE(m.isIdentity());
        EXPECT_NE(m, TransformMatrix());
        m.setIdentity();
        EXPECT_TRUE(m.isIdentity());
    }
    TransformMatrix withNaN;
    withNaN.tx = std::numeric_limits<double>::quiet_NaN();
    // A NaN in any field makes the matrix unequal to itself, because each field is compared as a
    // double.
    EXPECT_FALSE(withNaN == withNaN);
}

} // namespace
