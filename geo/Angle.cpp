/*
 * Implements Angle on one radian field, which construction, sum, difference and negation store as
 * computed. Anonymous helpers wrap a value into 0..2pi or -pi..pi and compare two wrapped
 * directions across the full turn. Comparisons, product, quotient, bisect, delta, quadrants and
 * the constrain functions wrap their operands through these helpers before working. Units are
 * converted only at construction, setValueInUnits and valueInUnits; trigonometry hands the raw
 * radians and the caller's tolerance to utils.
 */
#include "geo/Angle.h"

#include "utils/Numeric.h"

#include <cmath>
#include <limits>

namespace orv
{
namespace geo
{

namespace
{

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double eps = utils::relativeTolerance;

// Beyond this many full turns the stepping loops of the normalisations would take long, or
// forever where a step of 2pi no longer changes the value; such angles are reduced with
// fmod first. Below it the result is bit for bit that of stepping.
constexpr double steppingLimit = 1024.0 * twoPi;

// An infinite angle has no direction: it becomes not-a-number, which the normalisations
// and comparisons pass through.
double reduceForStepping(double a)
{
    if (std::isinf(a))
        return std::numeric_limits<double>::quiet_NaN();
    // fmod keeps the sign of a and lands within one turn of zero, so the loops below take at most
    // one step: -7000 reduces to about -0.532, then steps to about 5.752.
    if (std::fabs(a) > steppingLimit)
        return std::fmod(a, twoPi);
    return a;
}

double normalise0To2Pi(double a)
{
    if (a == 0.0)
        return a;
    a = reduceForStepping(a);
    // A NaN from reduceForStepping fails every comparison, so both loops and the snapping test are
    // skipped and NaN is returned.
    while (a < 0.0)
        a += twoPi;
    // Tested after the upward loop and before the downward one, so a value a hair above or below
    // 2pi ends as exactly 2pi rather than as a tiny remainder.
    if (std::fabs(a - twoPi) <= eps * std::fmax(twoPi, a))
        return twoPi;
    while (a > twoPi)
        a -= twoPi;
    return a;
}

double normaliseNegPiToPi(double a)
{
    if (a == 0.0)
        return a;
    a = reduceForStepping(a);
    while (a < -pi)
        a += twoPi;
    if (std::fabs(a - pi) <= eps * std::fmax(pi, std::fabs(a)))
        return pi;
    while (a > pi)
        a -= twoPi;
    return a;
}

// Equality of two directions already brought into 0..2pi.
bool equalDirections(double a, double b)
{
    // The tolerance scales with the larger magnitude; the two shifted tests let directions on
    // either side of the seam match: 0 and 2pi give d = -2pi, and d + 2pi = 0.
    double f = eps * std::fmax(std::fabs(a), std::fabs(b));
    double d = a - b;
    return std::fabs(d) <= f || std::fabs(d - twoPi) <= f || std::fabs(d + twoPi) <= f;
}

} // namespace

Angle::Angle() : __radians(0.0) {}

Angle::Angle(double value, Units units) : __radians(_convertAngleToRadians(value, units)) {}

Angle::Angle(const Angle& other) = default;

Angle::~Angle() = default;

double Angle::_convertAngleToRadians(double value, Units units)
{
    switch (units)
    {
    case DegreeUnits:
        return value * 0.017453292519943295;
    case GradianUnits:
        return value * 0.015707963267948967;
    case TurnUnits:
        return value * 6.283185307179586;
    default:
        return value;
    }
}

double Angle::_convertRadiansToUnits(double radians, Units units)
{
    switch (units)
    {
    case DegreeUnits:
        return radians * 57.29577951308232;
    case GradianUnits:
        return radians * 63.66197723675813;
    case TurnUnits:
        return radians * 0.15915494309189535;
    default:
        return radians;
    }
}

bool Angle::equalWithinTol(const Angle& other, const Angle& tolerance) const
{
    // Only the directions are wrapped; the tolerance is used as given. The shifted tests catch
    // pairs across the seam: 1 and 359 degrees wrap to about 0.0175 and 6.2657, and a + 2pi lies
    // about 0.0349 from b.
    double a = normalise0To2Pi(__radians);
    double b = normalise0To2Pi(other.__radians);
    double t = tolerance.__radians;
    return utils::equalWithinTol(a, b, t) || utils::equalWithinTol(a + twoPi, b, t) ||
           utils::equalWithinTol(a - twoPi, b, t) || utils::equalWithinTol(a, b + twoPi, t) ||
           utils::equalWithinTol(a, b - twoPi, t);
}

bool Angle::operator==(const Angle& other) const
{
    return equalDirections(normalise0To2Pi(__radians), normalise0To2Pi(other.__radians));
}

bool Angle::operator!=(const Angle& other) const
{
    return !(*this == other);
}

bool Angle::operator<(const Angle& other) const
{
    // Ordering is by position in 0..2pi, not cyclic: -10 degrees wraps to 350 and so is greater
    // than 10 degrees.
    return normalise0To2Pi(__radians) < normalise0To2Pi(other.__radians);
}

bool Angle::operator<=(const Angle& other) const
{
    return *this < other || *this == other;
}

bool Angle::operator>(const Angle& other) const
{
    return normalise0To2Pi(__radians) > normalise0To2Pi(other.__radians);
}

bool Angle::operator>=(const Angle& other) const
{
    return *this > other || *this == other;
}

Angle Angle::operator-() const
{
    return Angle(-__radians, RadianUnits);
}

Angle Angle::operator+(const Angle& other) const
{
    // Raw values are summed with no wrapping: 350 and 20 degrees give 370 degrees, which only the
    // comparisons and range functions treat as 10.
    return Angle(__radians + other.__radians, RadianUnits);
}

Angle Angle::operator-(const Angle& other) const
{
    return Angle(__radians - other.__radians, RadianUnits);
}

Angle Angle::operator*(const Angle& other) const
{
    double a = normalise0To2Pi(__radians);
    double b = normalise0To2Pi(other.__radians);
    // Both factors become fractions of a turn, are multiplied and scaled back: 90 times 180
    // degrees is 0.25 * 0.5 = 0.125 turn, or 45 degrees.
    return Angle(twoPi * (a / twoPi) * (b / twoPi), RadianUnits);
}

Angle Angle::operator/(const Angle& other) const
{
    double a = normalise0To2Pi(__radians);
    double b = normalise0To2Pi(other.__radians);
    // A divisor of zero radians has a turn fraction of 0, so the quotient is infinite, or NaN when
    // the receiver is also zero; a divisor of 2pi counts as one turn and leaves the wrapped
    // receiver.
    return Angle(twoPi * (a / twoPi) / (b / twoPi), RadianUnits);
}

Angle& Angle::operator=(const Angle& other)
{
    __radians = other.__radians;
    return *this;
}

Angle& Angle::operator+=(const Angle& other)
{
    return *this = *this + other;
}
Angle& Angle::operator-=(const Angle& other)
{
    return *this = *this - other;
}
Angle& Angle::operator*=(const Angle& other)
{
    return *this = *this * other;
}
Angle& Angle::operator/=(const Angle& other)
{
    return *this = *this / other;
}

double Angle::asRadians() const
{
    return valueInUnits(RadianUnits);
}
double Angle::asDegrees() const
{
    return valueInUnits(DegreeUnits);
}
double Angle::asGradians() const
{
    return valueInUnits(GradianUnits);
}
double Angle::asTurns() const
{
    return valueInUnits(TurnUnits);
}

double Angle::valueInUnits(Units units) const
{
    return _convertRadiansToUnits(__radians, units);
}

void Angle::setValueInUnits(double value, Units units)
{
    __radians = _convertAngleToRadians(value, units);
}

Angle Angle::Zero()
{
    return Angle(0.0, RadianUnits);
}
Angle Angle::Pi()
{
    return Angle(pi, RadianUnits);
}
Angle Angle::TwoPi()
{
    return Angle(twoPi, RadianUnits);
}

Angle Angle::range0To2Pi() const
{
    return Angle(normalise0To2Pi(__radians), RadianUnits);
}

Angle Angle::rangeNegPiToPi() const
{
    return Angle(normaliseNegPiToPi(__radians), RadianUnits);
}

Angle Angle::nearest45() const
{
    constexpr double pi8 = 0.39269908169872414;
    constexpr double pi3_8 = 1.1780972450961724;
    constexpr double pi5_8 = 1.9634954084936207;
    constexpr double pi7_8 = 2.748893571891069;

    // The result starts at pi, which catches every angle beyond the outermost bounds on either
    // side, including -pi itself and NaN.
    double a = normaliseNegPiToPi(__radians);
    double result = pi;
    // Each boundary goes to the result nearer zero, since positive ranges include their upper end
    // and negative ranges their lower end.
    if (a >= -pi8 && a <= pi8)
        result = 0.0;
    else if (a > pi8 && a <= pi3_8)
        result = pi / 4.0;
    else if (a > pi3_8 && a <= pi5_8)
        result = pi / 2.0;
    else if (a > pi5_8 && a <= pi7_8)
        result = 3.0 * pi / 4.0;
    else if (a >= -pi3_8 && a < -pi8)
        result = -pi / 4.0;
    else if (a >= -pi5_8 && a < -pi3_8)
        result = -pi / 2.0;
    else if (a >= -pi7_8 && a < -pi5_8)
        result = -3.0 * pi / 4.0;
    return Angle(result, RadianUnits);
}

Angle Angle::_constrainCustom(double low, double high) const
{
    constexpr double tol = 1e-5;
    double c = normalise0To2Pi(__radians);
    double lo = low < high ? low : high;
    double hi = low < high ? high : low;
    double span = hi - lo;
    // A span that is nearly a quarter, half or full turn is snapped to that constant, so the
    // stepping below moves by exactly pi/2, pi or 2pi.
    if (utils::equalWithinTol(span, pi / 2.0, tol))
        span = pi / 2.0;
    else if (utils::equalWithinTol(span, pi, tol))
        span = pi;
    else if (utils::equalWithinTol(span, twoPi, tol))
        span = twoPi;
    if (!(span > 0.0))
        return Angle(lo, RadianUnits);

    if (utils::equalWithinTol(c, lo, tol))
        return Angle(lo, RadianUnits);
    // Steps by the span, not by a full turn, so a half-turn span maps a direction to the opposite
    // one on the same line: in -pi/2..pi/2, 3pi/4 fails both end tests, drops once by pi and
    // becomes -pi/4.
    while (c < lo)
        c += span;
    if (utils::equalWithinTol(c, hi, tol))
        return Angle(hi, RadianUnits);
    while (c > hi)
        c -= span;
    return Angle(c, RadianUnits);
}

Angle Angle::constrain0ToPi() const
{
    return _constrainCustom(0.0, pi);
}

Angle Angle::constrainPiOver2To3PiOver2() const
{
    return _constrainCustom(pi / 2.0, 3.0 * pi / 2.0);
}

Angle Angle::constrainPiTo2Pi() const
{
    return _constrainCustom(pi, twoPi);
}

Angle Angle::constrainNegPiOver2ToPiOver2() const
{
    return _constrainCustom(-pi / 2.0, pi / 2.0);
}

Angle Angle::bisect(const Angle& other) const
{
    double a = normalise0To2Pi(__radians);
    double b = normalise0To2Pi(other.__radians);
    double m = (a + b) / 2.0;
    // When the wrapped values lie more than a half turn apart, the plain mean bisects the longer
    // arc, so pi is added: 350 and 10 degrees average to 180, which becomes 360.
    return Angle(std::fabs(b - a) > pi ? m + pi : m, RadianUnits);
}

Angle Angle::delta(const Angle& other) const
{
    // The wrapped difference is brought into -pi..pi before its absolute value is taken: 10 and
    // 350 degrees give 340, then -20, then 20 degrees.
    double d = normalise0To2Pi(other.__radians) - normalise0To2Pi(__radians);
    if (d > pi)
        d -= twoPi;
    else if (d < -pi)
        d += twoPi;
    return Angle(std::fabs(d), RadianUnits);
}

bool Angle::firstQuadrant() const
{
    double a = normalise0To2Pi(__radians);
    return a >= 0.0 && a < pi / 2.0;
}

bool Angle::secondQuadrant() const
{
    double a = normalise0To2Pi(__radians);
    return a >= pi / 2.0 && a < pi;
}

bool Angle::thirdQuadrant() const
{
    double a = normalise0To2Pi(__radians);
    return a >= pi && a < 3.0 * pi / 2.0;
}

bool Angle::fourthQuadrant() const
{
    double a = normalise0To2Pi(__radians);
    return a >= 3.0 * pi / 2.0 && a <= twoPi;
}

int16_t Angle::quadrantNumber() const
{
    if (firstQuadrant())
        return 1;
    if (secondQuadrant())
        return 2;
    if (thirdQuadrant())
        return 3;
    if (fourthQuadrant())
        return 4;
    // Reached only for NaN, which fails every quadrant test; any other value wraps into 0..2pi,
    // which the four tests cover.
    return 0;
}

double Angle::sin(double tolerance) const
{
    return utils::sin(__radians, tolerance);
}
double Angle::cos(double tolerance) const
{
    return utils::cos(__radians, tolerance);
}
double Angle::tan(double tolerance) const
{
    return utils::tan(__radians, tolerance);
}

Angle Angle::asin(double value, double tolerance)
{
    return Angle(utils::asin(value, tolerance), RadianUnits);
}

Angle Angle::acos(double value, double tolerance)
{
    return Angle(utils::acos(value, tolerance), RadianUnits);
}

Angle Angle::atan(double value, double tolerance)
{
    return Angle(utils::atan(value, tolerance), RadianUnits);
}

} // namespace geo
} // namespace orv
