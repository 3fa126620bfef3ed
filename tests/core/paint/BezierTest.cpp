// Single Bézier segments: host evaluation, division and lengths, and the tangents, curvature
// and arc test computed here.
#include "core/paint/Bezier.h"

#include "platform/sdk/AIRealBezier.h"
#include "support/FacadeWithPluginFixture.h"

#include <cmath>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// π to double precision, for the expected arc lengths and angles.
constexpr double kPi = 3.141592653589793;
// The handle length of a quarter circle of radius 1.
constexpr double kQuarter = 2 * 0.2761423749153967;

// Counts host calls so the tests can tell when the Bézier suite is asked and when a result needs
// no host.
class BezierTest : public FacadeWithPluginTest
{
protected:
    void SetUp() override
    {
        FacadeWithPluginTest::SetUp();
        host.faults().countCalls(true);
    }

    // The quarter circle of radius r about c from (c.x + r, c.y) to (c.x, c.y - r): up the
    // screen, counter-clockwise.
    static Bezier quarter(double r, ArtboardPoint c = ArtboardPoint(0, 0))
    {
        // The handles sit at r·kQuarter along the tangents, the usual cubic approximation of a
        // circle, so radii and centres come out close to r and c.
        return Bezier(ArtboardPoint(c.x + r, c.y), ArtboardPoint(c.x + r, c.y - r * kQuarter),
                      ArtboardPoint(c.x + r * kQuarter, c.y - r), ArtboardPoint(c.x, c.y - r));
    }

    // Gives the number of calls to one function of the host's Bézier suite since counting began.
    int64_t calls(const char* function)
    {
        return host.faults().calls(kAIRealBezierSuite, function);
    }
};

TEST_F(BezierTest, LengthsAndParametersFromTheHost)
{
    Bezier line(ArtboardPoint(0, 0), ArtboardPoint(10, 0), ArtboardPoint(20, 0),
                ArtboardPoint(30, 0));
    // A straight segment with evenly spaced controls has length 30, and the quarter circle of
    // radius 100 comes within 0.05 of π·50.
    EXPECT_NEAR(line.length(), 30, 1e-9);
    Bezier curve = quarter(100);
    EXPECT_NEAR(curve.length(), kPi * 50, 0.05) << "a quarter of the circle";
    // sublength takes its bounds in either order.
    EXPECT_NEAR(curve.sublength(0.8, 0.2), curve.sublength(0.2, 0.8), 1e-9);
    EXPECT_NEAR(curve.sublength(0, 1), curve.length(), 0.01);

    const int64_t before = calls("TAtLength");
    // Lengths below zero clamp to t 0 and lengths past the end clamp to t 1, both without a host
    // call.
    EXPECT_EQ(curve.tAtLength(-1), 0);
    EXPECT_EQ(curve.tAtLength(curve.length() + 1), 1);
    EXPECT_EQ(calls("TAtLength"), before) << "lengths outside the curve need no host";
    EXPECT_NEAR(line.tAtLength(15), 0.5, 1e-3);
    // Half the arc length lands at 45 degrees, where x = 100/√2.
    EXPECT_NEAR(curve.evaluate(curve.tAtLength(curve.length() / 2)).x, 100 / std::sqrt(2.0), 0.1);

    // evaluate clamps t outside [0, 1] to the end points.
    EXPECT_EQ(curve.evaluate(1.5), curve.endPoint());
    EXPECT_EQ(curve.evaluate(-0.2), curve.startPoint());
}

TEST_F(BezierTest, TangentsAndNormalsTurnCounterClockwiseOnScreen)
{
    Bezier right(ArtboardPoint(0, 0), ArtboardPoint(1, 0), ArtboardPoint(2, 0),
                 ArtboardPoint(3, 0));
    // Angles are measured on screen with y down. Rightward is 0, the normal turns
    // counter-clockwise to π/2, and a segment heading towards +y reads -π/2.
    EXPECT_NEAR(right.tangentAngle(0.5).asRadians(), 0, 1e-12);
    EXPECT_NEAR(right.normalAngle(0.5).asRadians(), kPi / 2, 1e-12) << "up the screen";
    Bezier down(ArtboardPoint(0, 0), ArtboardPoint(0, 1), ArtboardPoint(0, 2), ArtboardPoint(0, 3));
    EXPECT_NEAR(down.tangentAngle(0.5).asRadians(), -kPi / 2, 1e-12);

    // A retracted first handle: the direction towards the second.
    Bezier retracted(ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(5, -5),
                     ArtboardPoint(10, 0));
    // With p1 equal to p0 the derivative at 0 vanishes, so the tangent points from p0 to p2, and
    // (5, -5) gives π/4.
    EXPECT_NEAR(retracted.tangentAngle(0).asRadians(), kPi / 4, 1e-12);
    EXPECT_NEAR(std::cos(quarter(10).tangentAngle(1).asRadians()), -1, 1e-12) << "leftwards";
}

TEST_F(BezierTest, StraightSegmentsHaveNoCurvature)
{
    Bezier straight(ArtboardPoint(0, 0), ArtboardPoint(3, 3), ArtboardPoint(6, 6),
                    ArtboardPoint(10, 10));
    EXPECT_FALSE(straight.curved());
    double r = 7;
    ArtboardPoint c(7, 7);
    // A straight segment answers false and zeroes both outputs, replacing the 7 and (7, 7) given
    // in.
    EXPECT_FALSE(straight.radiusAndCenter(0.5, r, c));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, ArtboardPoint(0, 0));
    EXPECT_FALSE(straight.isCircularArc());
    EXPECT_TRUE(quarter(5).curved());
}

TEST_F(BezierTest, AQuarterCircleIsACircularArcEveryTime)
{
    const Bezier arc = quarter(50, ArtboardPoint(10, 20));
    // At every sampled t the radius must be 50 to within 1e-9 and the centre must match to within
    // 0.05.
    for (double t : {0.0, 0.3, 0.5, 1.0})
    {
        double r = 0;
        ArtboardPoint c;
        ASSERT_TRUE(arc.radiusAndCenter(t, r, c)) << t;
        EXPECT_NEAR(r, 50, 1e-9) << t;
        EXPECT_NEAR(c.x, 10, 0.05) << t;
        EXPECT_NEAR(c.y, 20, 0.05) << t;
    }
    // Twenty calls in a row must give the same answer.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(arc.isCircularArc()) << "the samples are fixed";
    // Handles raised 20 over a 100-wide span make a flattened curve that fails the arc test.
    Bezier flattened(ArtboardPoint(0, 0), ArtboardPoint(0, -20), ArtboardPoint(80, -20),
                     ArtboardPoint(100, 0));
    EXPECT_FALSE(flattened.isCircularArc());
}

// The curvature radius is |B'|^3 / |B' x B''| at the parameter asked for, also on a segment
// that is not circle-like.
TEST_F(BezierTest, CurvatureIsTakenAtTheParameterItself)
{
    const ArtboardPoint p0(0, 0), p1(10, -40), p2(30, -40), p3(100, 0);
    Bezier segment(p0, p1, p2, p3);
    for (double t : {0.1, 0.5, 0.8})
    {
        // The cubic's first and second derivatives, written out here so the expected radius does
        // not depend on the code under test.
        const double u = 1 - t;
        const double dx =
            3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x);
        const double dy =
            3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y);
        const double ddx = 6 * u * (p2.x - 2 * p1.x + p0.x) + 6 * t * (p3.x - 2 * p2.x + p1.x);
        const double ddy = 6 * u * (p2.y - 2 * p1.y + p0.y) + 6 * t * (p3.y - 2 * p2.y + p1.y);
        const double expected = std::pow(dx * dx + dy * dy, 1.5) / std::fabs(dx * ddy - dy * ddx);
        double r = 0;
        ASSERT_TRUE(segment.radius(t, r));
        // The tolerance is relative, one part in 1e9 of the expected radius.
        EXPECT_NEAR(r, expected, expected * 1e-9) << t;
    }
}

TEST_F(BezierTest, DivisionsAndSectionsAreExact)
{
    const Bezier curve = quarter(40);
    Bezier first, second;
    // Dividing at 0.3 gives both halves the same split point, and that point lies on the curve at
    // t = 0.3.
    curve.divide(0.3, first, second);
    EXPECT_EQ(first.startPoint(), curve.startPoint());
    EXPECT_EQ(first.endPoint(), second.startPoint());
    EXPECT_TRUE(first.endPoint().closeTo(curve.evaluate(0.3), 1e-9));

    EXPECT_EQ(curve.section(0, 1), curve);
    // section takes bounds in either order: (0.75, 0.25) is the middle half, so its t = 0.5
    // matches the curve's t = 0.5.
    const Bezier middle = curve.section(0.75, 0.25);
    EXPECT_TRUE(middle.evaluate(0.5).closeTo(curve.evaluate(0.5), 1e-9));
    EXPECT_TRUE(middle.startPoint().closeTo(curve.evaluate(0.25), 1e-9));
    // A zero-width section at t = 1 collapses onto the end point without NaN handles.
    const Bezier point = curve.section(1, 1);
    EXPECT_TRUE(point.startPoint().closeTo(curve.endPoint(), 1e-9)) << "no division by zero";
    EXPECT_FALSE(std::isnan(point.startOutPoint().x));
}

TEST_F(BezierTest, ComparisonBoundsAndReshaping)
{
    const Bezier a(ArtboardPoint(0, 0), ArtboardPoint(1, 1), ArtboardPoint(2, 1),
                   ArtboardPoint(3, 0));
    // Equality allows a difference of 0.00005 in a coordinate but not one of 0.0001.
    EXPECT_EQ(a, Bezier(ArtboardPoint(0.00005, 0), ArtboardPoint(1, 1), ArtboardPoint(2, 1),
                        ArtboardPoint(3, 0)));
    EXPECT_NE(a, Bezier(ArtboardPoint(0.0001, 0), ArtboardPoint(1, 1), ArtboardPoint(2, 1),
                        ArtboardPoint(3, 0)));

    const Bezier far(ArtboardPoint(0, 0), ArtboardPoint(5, -100), ArtboardPoint(6, 0),
                     ArtboardPoint(10, 0));
    // Bounds enclose the control points, so a handle at y = -100 sets the origin even though the
    // curve never reaches that height.
    EXPECT_EQ(far.bounds().origin.y, -100) << "the rectangle of the control points";

    Bezier shaped = a;
    const ArtboardPoint target(1.5, 5);
    // Pulling t = 0.5 through (1.5, 5) moves only the two handles and leaves both end points where
    // they were.
    EXPECT_EQ(shaped.adjustThruPoint(target, 0.5),
              Bezier::StartHandleAdjusted | Bezier::EndHandleAdjusted);
    EXPECT_TRUE(shaped.evaluate(0.5).closeTo(target, 1e-9));
    EXPECT_EQ(shaped.startPoint(), a.startPoint());
    EXPECT_EQ(shaped.endPoint(), a.endPoint());
    // At t = 0 the point to pass through is the start itself, so the start point moves together
    // with its handle.
    EXPECT_EQ(shaped.adjustThruPoint(ArtboardPoint(-1, 0), 0),
              Bezier::StartPointAdjusted | Bezier::StartHandleAdjusted);
    EXPECT_EQ(shaped.startPoint(), ArtboardPoint(-1, 0));
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
