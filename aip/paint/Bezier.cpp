/*
 * Keeps one cubic segment as four control points in artwork units and sends each host operation a
 * record built fresh from them, converting points and lengths on the way in and back on the way
 * out. Evaluation, division, length, the parameter at a length and reshaping go through the host's
 * bezier suite. When that suite pointer is null, evaluate falls back to the local polynomial,
 * length answers 0, divide answers two copies of the whole segment, and adjustThruPoint changes
 * nothing. Tangents, curvature, the arc test and the bounds are computed locally from the
 * derivatives, and the curvature and arc tests build on curved().
 */
#include "aip/paint/Bezier.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/values/TrianglesAndLines.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace aip
{

namespace
{

// The single-precision 0.01, widened: the flatness of every length the host computes.
constexpr double kFlatness = 0.009999999776482582;
// One unit in the last place below 0.0001.
constexpr double kRetracted = 9.999999999999999e-05;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// The parameters at which the arc test samples the radius.
constexpr double kFirstSample = 0.07;

// The suite pointer the constructors fill. Each host call in this file is guarded by a null check
// on it first.
const AIRealBezierSuite* beziers()
{
    return __orvplugin_sAIRealBezier;
}

// Clamps a parameter into 0..1, so 1.3 becomes 1 and -0.2 becomes 0.
double clamp01(double t)
{
    return utils::checkRange(t, 0.0, 1.0);
}

// Artwork to host: divided by the document scale factor, then turned into the host's point. With a
// factor of 2, (10, 20) becomes the host's point for (5, 10).
AIRealPoint toHost(const ArtboardPoint& point)
{
    return (point / Art::documentScale()).toAIRealPoint();
}

// The inverse of toHost: converted first, then multiplied by the scale factor.
ArtboardPoint fromHost(const AIRealPoint& point)
{
    return ArtboardPoint(point) * Art::documentScale();
}

// Euclidean length of a vector, e.g. (3, 4) gives 5.
double magnitude(const ArtboardPoint& v)
{
    return std::sqrt(v.dotProduct(v));
}

} // namespace

// Acquires the suite so that later host calls can find it.
Bezier::Bezier()
{
    Suite::AcquireIfMissing(kAIRealBezierSuite, kAIRealBezierSuiteVersion,
                            __orvplugin_sAIRealBezier);
}

Bezier::Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
               const ArtboardPoint& p3)
    : __p0(p0), __p1(p1), __p2(p2), __p3(p3)
{
    Suite::AcquireIfMissing(kAIRealBezierSuite, kAIRealBezierSuiteVersion,
                            __orvplugin_sAIRealBezier);
}

Bezier::Bezier(const PathSegPoint& a, const PathSegPoint& b)
    : Bezier(a.anchor, a.out, b.in, b.anchor)
{
}

// Delegates to the default constructor so that the suite is acquired, then converts the host's
// points back into artwork units.
Bezier::Bezier(const AIRealBezier& bezier) : Bezier()
{
    setPoints(bezier);
}

Bezier::Bezier(const Bezier& other)
    : __p0(other.__p0), __p1(other.__p1), __p2(other.__p2), __p3(other.__p3)
{
}

Bezier& Bezier::operator=(const Bezier& other)
{
    __p0 = other.__p0;
    __p1 = other.__p1;
    __p2 = other.__p2;
    __p3 = other.__p3;
    return *this;
}

Bezier::~Bezier() = default;

ArtboardPoint Bezier::startPoint() const
{
    return __p0;
}

ArtboardPoint Bezier::startOutPoint() const
{
    return __p1;
}

ArtboardPoint Bezier::endInPoint() const
{
    return __p2;
}

ArtboardPoint Bezier::endPoint() const
{
    return __p3;
}

// Built on every host call, so the stored points always stay in artwork units.
AIRealBezier Bezier::__aiRealBezier() const
{
    return AIRealBezier{toHost(__p0), toHost(__p1), toHost(__p2), toHost(__p3)};
}

void Bezier::setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                       const ArtboardPoint& p3)
{
    __p0 = p0;
    __p1 = p1;
    __p2 = p2;
    __p3 = p3;
}

void Bezier::setPoints(const AIRealBezier& bezier)
{
    setPoints(fromHost(bezier.p0), fromHost(bezier.p1), fromHost(bezier.p2), fromHost(bezier.p3));
}

// The host reshapes a copy in host units. All four points are then replaced by the converted
// result, even when nothing moved. Only the low four bits of the host's answer are kept. Without
// the suite it answers 0 and leaves the points as they are.
int16_t Bezier::adjustThruPoint(const ArtboardPoint& point, double t)
{
    if (beziers() == nullptr)
        return 0;
    AIRealBezier record = __aiRealBezier();
    const AIRealPoint target = toHost(point);
    const int16_t result = beziers()->AdjustThroughPoint(&record, &target, clamp01(t));
    setPoints(record);
    return static_cast<int16_t>(result & 0xF);
}

// a and b start as the whole record, so without the suite both halves equal the segment. The
// caller owns both new segments.
void Bezier::divide(double t, Bezier*& first, Bezier*& second) const
{
    const AIRealBezier record = __aiRealBezier();
    AIRealBezier a = record, b = record;
    if (beziers() != nullptr)
        beziers()->Divide(&record, clamp01(t), &a, &b);
    first = new Bezier(a);
    second = new Bezier(b);
}

// The parameters are ordered and clamped first, so (0.8, 0.2) acts like (0.2, 0.8). A pair that
// collapses, such as (1.5, 2), which clamps to (1, 1), answers a point segment at lo.
Bezier* Bezier::section(double t1, double t2) const
{
    const double lo = clamp01(std::min(t1, t2));
    const double hi = clamp01(std::max(t1, t2));
    if (hi <= lo)
    {
        const ArtboardPoint p = evaluate(lo);
        return new Bezier(p, p, p, p);
    }
    // The part after lo, then its part before the parameter that hi has on it: the exact
    // sub-curve, whatever the lengths of the pieces.
    Bezier *before = nullptr, *after = nullptr;
    divide(lo, before, after);
    Bezier *piece = nullptr, *rest = nullptr;
    // hi is remapped onto the part after lo. For lo 0.2 and hi 0.6 this gives 0.4 / 0.8 = 0.5. 1 -
    // lo cannot be zero here, because hi > lo and hi ≤ 1.
    after->divide((hi - lo) / (1 - lo), piece, rest);
    // Only piece is returned. The three helper segments are freed here.
    delete before;
    delete after;
    delete rest;
    return piece;
}

ArtboardPoint Bezier::evaluate(double t) const
{
    // Without the suite the local polynomial answers. Otherwise the host's point is converted
    // back.
    if (beziers() == nullptr)
        return __at(clamp01(t));
    const AIRealBezier record = __aiRealBezier();
    AIRealPoint point = {0, 0};
    beziers()->Evaluate(&record, clamp01(t), &point);
    return fromHost(point);
}

// The host measures in host units at the flatness, and the result is scaled back. It is 0 without
// the suite.
double Bezier::length() const
{
    if (beziers() == nullptr)
        return 0;
    const AIRealBezier record = __aiRealBezier();
    return beziers()->Length(&record, kFlatness) * Art::documentScale();
}

// The total minus the length before lo and the length after hi. For a total of 10, with 2 before
// lo and 3 after hi, the answer is 5. The two middle halves b and c are made only to be freed.
double Bezier::sublength(double t1, double t2) const
{
    const double lo = std::min(t1, t2), hi = std::max(t1, t2);
    const double total = length();
    Bezier *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    divide(clamp01(lo), a, b);
    divide(clamp01(hi), c, d);
    const double result = total - a->length() - d->length();
    delete a;
    delete b;
    delete c;
    delete d;
    return result;
}

// Both wanted and total are handed over in host units. With a factor of 2, a wanted length of 6
// and a total of 10 pass 3 and 5. The bounds checks run before the suite check.
double Bezier::tAtLength(double wanted) const
{
    if (wanted < 0)
        return 0;
    const double total = length();
    if (wanted > total)
        return 1;
    if (beziers() == nullptr)
        return 0;
    const double s = Art::documentScale();
    const AIRealBezier record = __aiRealBezier();
    double t = 0;
    beziers()->TAtLength(&record, wanted / s, total / s, kFlatness, &t);
    return t;
}

// Exact ends, including clamped out-of-range values, use a chord to a handle. When that handle
// lies within kRetracted of its anchor, the other handle is used instead. An interior t uses a
// point ahead along the derivative; dividing by 3 only shortens it, so the angle does not change.
geo::Angle Bezier::tangentAngle(double t) const
{
    t = clamp01(t);
    if (t == 0)
        return __p0.closeTo(__p1, kRetracted) ? __p0 ^ __p2 : __p0 ^ __p1;
    if (t == 1)
        return __p2.closeTo(__p3, kRetracted) ? __p1 ^ __p3 : __p2 ^ __p3;
    const ArtboardPoint at = __at(t);
    return at ^ (at + __firstDerivative(t) / 3);
}

geo::Angle Bezier::normalAngle(double t) const
{
    return tangentAngle(t) + geo::Angle(kHalfPi, geo::Angle::RadianUnits);
}

// For each handle, two vectors of the handle's length are compared within 0.01: one along the
// handle and one along the middle leg p1 to p2. A retracted start handle skips the first test. A
// retracted end handle then answers false, so a segment with both handles retracted, or with
// collinear points like (0,0), (10,0), (20,0), (30,0), is not curved.
bool Bezier::curved() const
{
    const double tolerance = 0.01;
    if (!__p0.closeTo(__p1, tolerance))
    {
        const double l = __p0 | __p1;
        if (!ArtboardPoint::LengthAngle(l, __p0 ^ __p1)
                 .closeTo(ArtboardPoint::LengthAngle(l, __p1 ^ __p2), tolerance))
            return true;
    }
    if (__p2.closeTo(__p3, tolerance))
        return false;
    const double l = __p3 | __p2;
    return !ArtboardPoint::LengthAngle(l, __p3 ^ __p2)
                .closeTo(ArtboardPoint::LengthAngle(l, __p2 ^ __p1), tolerance);
}

// Bernstein form. t = 0 gives p0 and t = 1 gives p3; at t = 0.5 the weights are 1/8, 3/8, 3/8,
// 1/8.
ArtboardPoint Bezier::__at(double t) const
{
    const double u = 1 - t;
    return __p0 * (u * u * u) + __p1 * (3 * t * u * u) + __p2 * (3 * t * t * u) +
           __p3 * (t * t * t);
}

// At t = 0 this is 3(p1 - p0), the start handle scaled.
ArtboardPoint Bezier::__firstDerivative(double t) const
{
    const double u = 1 - t;
    return (__p1 - __p0) * (3 * u * u) + (__p2 - __p1) * (6 * u * t) + (__p3 - __p2) * (3 * t * t);
}

// Linear in t: it blends the two second differences of the control polygon.
ArtboardPoint Bezier::__secondDerivative(double t) const
{
    return (__p2 - __p1 * 2 + __p0) * (6 * (1 - t)) + (__p3 - __p2 * 2 + __p1) * (6 * t);
}

// The outputs are reset first, so every false answer leaves a zero radius and the origin.
bool Bezier::radiusAndCenter(double t, double& r, ArtboardPoint& c) const
{
    r = 0;
    c = ArtboardPoint();
    if (!curved())
        return false;
    const geo::Angle quarter(kHalfPi, geo::Angle::RadianUnits);
    // A point is built on each end's normal line, the direction to the adjacent handle turned a
    // quarter, so that the two normals can be crossed.
    const ArtboardPoint normal0 = __p0.move(kPi, (__p0 ^ __p1) + quarter);
    const ArtboardPoint normal3 = __p3.move(kPi, (__p3 ^ __p2) + quarter);
    ArtboardPoint crossing;
    findIntersectionPoint(__p0, normal0, __p3, normal3, crossing);
    const double r0 = __p0 | crossing, r3 = __p3 | crossing;
    // The segment counts as circle-like when the other end and the samples at 0.25, 0.5 and 0.75
    // all lie within r0 / 24 of the crossing. An r0 of 48 allows 2.
    const double allowance = r0 / 24;
    bool circleLike = std::fabs(r0 - r3) <= allowance;
    for (double s : {0.25, 0.5, 0.75})
        circleLike = circleLike && std::fabs((__at(s) | crossing) - r0) <= allowance;
    // The curvature is taken at the parameter asked for.
    const double u = clamp01(t);
    const ArtboardPoint d1 = __firstDerivative(u), d2 = __secondDerivative(u);
    const double speed = magnitude(d1);
    // By Lagrange's identity this is the squared length of d1 × d2. Below 1e-12 the curve is
    // straight at t, and false is answered.
    const double cross = d1.dotProduct(d1) * d2.dotProduct(d2) - std::pow(d1.dotProduct(d2), 2);
    if (cross < 1e-12)
        return false;
    // The radius of curvature |d1|³ / |d1 × d2|, written as sqrt(speed⁶ / cross). A circle-like
    // segment answers r0 instead.
    r = circleLike ? r0 : std::sqrt(std::pow(speed, 6) / cross);
    // The part of d2 at right angles to d1, scaled. It points towards the centre, which lies r
    // along it from the curve's point.
    const ArtboardPoint turn = d2 / speed - d1 * (d1.dotProduct(d2) / (speed * speed * speed));
    const ArtboardPoint at = __at(u);
    c = at.move(r, at ^ (at + turn));
    return true;
}

bool Bezier::radius(double t, double& r) const
{
    ArtboardPoint unused;
    return radiusAndCenter(t, r, unused);
}

bool Bezier::center(double t, ArtboardPoint& c) const
{
    double unused;
    return radiusAndCenter(t, unused, c);
}

// A retracted handle rejects the segment before any sampling. The samples run at 0.07 + i · 0.093,
// ending at 0.907. Any sample that does not bend, or that differs from the first by more than
// kRetracted, answers false.
bool Bezier::isCircularArc() const
{
    if (__p0.closeTo(__p1, kRetracted) || __p3.closeTo(__p2, kRetracted))
        return false;
    const double step = (1 - kFirstSample) / 10;
    double radii[10];
    for (int i = 0; i < 10; ++i)
        if (!radius(kFirstSample + i * step, radii[i]))
            return false;
    for (int i = 1; i < 10; ++i)
        if (!utils::equalWithinTol(radii[i], radii[0], kRetracted))
            return false;
    return true;
}

// The control points' hull encloses the curve, so this rectangle holds it but may be larger than
// the curve's tight bounds.
ArtboardRect Bezier::bounds() const
{
    const double left = std::min({__p0.x, __p1.x, __p2.x, __p3.x});
    const double top = std::min({__p0.y, __p1.y, __p2.y, __p3.y});
    const double right = std::max({__p0.x, __p1.x, __p2.x, __p3.x});
    const double bottom = std::max({__p0.y, __p1.y, __p2.y, __p3.y});
    return ArtboardRect(ArtboardPoint(left, top), ArtboardPoint(right, bottom));
}

// Each point is compared with its counterpart within kRetracted, about 1e-4.
bool Bezier::sameAs(const Bezier* other) const
{
    return other != nullptr && __p0.closeTo(other->__p0, kRetracted) &&
           __p1.closeTo(other->__p1, kRetracted) && __p2.closeTo(other->__p2, kRetracted) &&
           __p3.closeTo(other->__p3, kRetracted);
}

} // namespace aip
} // namespace orv
