/*
 * Implements the cubic Bézier geometry declared alongside. Each function taking a parameter t
 * first clamps it to 0..1, mapping NaN to 0, and the functions build on evaluate and divide.
 * length flattens a curve by recursive halving, and tAtLength bisects on that length. bounds
 * evaluates the curve at its ends and at the roots of each coordinate's derivative. signedArea
 * integrates with a fixed quadrature, and segment and segments turn path points into the curves
 * the other functions take.
 */
#include "platform/host/BezierMath.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{
namespace bezier
{

namespace
{

AIRealPoint lerp(const AIRealPoint& a, const AIRealPoint& b, double t)
{
    return AIRealPoint{a.h + (b.h - a.h) * t, a.v + (b.v - a.v) * t};
}

double distance(const AIRealPoint& a, const AIRealPoint& b)
{
    return std::hypot(b.h - a.h, b.v - a.v);
}

double clamp01(double t)
{
    // std::clamp would pass a NaN through unchanged, so NaN is mapped to 0 first.
    return std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0);
}

double flatLength(const AIRealBezier& b, double flatness, int depth)
{
    const double chord = distance(b.p0, b.p3);
    const double polygon = distance(b.p0, b.p1) + distance(b.p1, b.p2) + distance(b.p2, b.p3);
    // A segment whose handles lie on its chord has polygon equal to chord and returns at once. The
    // depth cap stops a zero flatness from splitting forever, though it still allows up to 2^24
    // pieces, and a negative flatness acts as its absolute value.
    if (polygon - chord <= std::fabs(flatness) || depth >= 24)
        return (polygon + chord) / 2;
    AIRealBezier first, second;
    divide(b, 0.5, first, second);
    return flatLength(first, flatness, depth + 1) + flatLength(second, flatness, depth + 1);
}

// The roots in (0, 1) of one coordinate's derivative: a t^2 + b t + c = 0.
void derivativeRoots(double p0, double p1, double p2, double p3, std::vector<double>& out)
{
    // These are the derivative's coefficients divided by 3, which leaves its roots unchanged.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    // A near-zero a leaves a linear derivative. Roots are pushed unfiltered, so the caller drops
    // those outside 0..1, and a zero discriminant pushes the same root twice.
    if (std::fabs(a) < 1e-12)
    {
        if (std::fabs(b) > 1e-12)
            out.push_back(-c / b);
        return;
    }
    const double d = b * b - 4 * a * c;
    if (d < 0)
        return;
    const double r = std::sqrt(d);
    out.push_back((-b + r) / (2 * a));
    out.push_back((-b - r) / (2 * a));
}

} // namespace

AIRealPoint evaluate(const AIRealBezier& b, double t)
{
    t = clamp01(t);
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * t * u * u, w2 = 3 * t * t * u, w3 = t * t * t;
    return AIRealPoint{w0 * b.p0.h + w1 * b.p1.h + w2 * b.p2.h + w3 * b.p3.h,
                       w0 * b.p0.v + w1 * b.p1.v + w2 * b.p2.v + w3 * b.p3.v};
}

void divide(const AIRealBezier& b, double t, AIRealBezier& first, AIRealBezier& second)
{
    t = clamp01(t);
    // De Casteljau: three interpolations, then two, then one; mid is the point at t and the shared
    // end of both halves.
    const AIRealPoint a = lerp(b.p0, b.p1, t), m = lerp(b.p1, b.p2, t), c = lerp(b.p2, b.p3, t);
    const AIRealPoint ab = lerp(a, m, t), bc = lerp(m, c, t);
    const AIRealPoint mid = lerp(ab, bc, t);
    // whole is a copy because first or second may be the same object as b; writing first would
    // otherwise overwrite the p3 that second still needs.
    const AIRealBezier whole = b;
    first = AIRealBezier{whole.p0, a, ab, mid};
    second = AIRealBezier{mid, bc, c, whole.p3};
}

double length(const AIRealBezier& b, double flatness)
{
    return flatLength(b, flatness, 0);
}

double tAtLength(const AIRealBezier& b, double wanted, double total, double flatness)
{
    if (wanted <= 0)
        return 0;
    if (wanted >= total)
        return 1;
    double lo = 0, hi = 1, t = 0.5;
    // Each step measures the first part from scratch. Sixty halvings shrink the interval below
    // double precision, so the loop ends either within the flatness or at the step limit, which a
    // zero flatness always reaches.
    for (int step = 0; step < 60; ++step)
    {
        t = (lo + hi) / 2;
        AIRealBezier first, second;
        divide(b, t, first, second);
        const double part = length(first, flatness);
        if (std::fabs(part - wanted) <= std::fabs(flatness))
            break;
        (part < wanted ? lo : hi) = t;
    }
    return t;
}

AIRealRect bounds(const AIRealBezier& b)
{
    // Both ends are always candidates; derivative roots outside 0..1 are skipped below.
    std::vector<double> ts = {0, 1};
    derivativeRoots(b.p0.h, b.p1.h, b.p2.h, b.p3.h, ts);
    derivativeRoots(b.p0.v, b.p1.v, b.p2.v, b.p3.v, ts);
    // Starting from p0, which t = 0 reproduces, keeps the rectangle from beginning at zeros.
    AIRealRect out = {b.p0.h, b.p0.v, b.p0.h, b.p0.v};
    for (double t : ts)
    {
        if (t < 0 || t > 1)
            continue;
        const AIRealPoint p = evaluate(b, t);
        out.left = std::min(out.left, p.h);
        out.right = std::max(out.right, p.h);
        // top takes the maximum because v grows upward.
        out.top = std::max(out.top, p.v);
        out.bottom = std::min(out.bottom, p.v);
    }
    return out;
}

double signedArea(const AIRealBezier& b)
{
    // (x y' - y x') / 2 is a polynomial of degree 5: a three-point Gauss-Legendre rule is exact.
    static const double nodes[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    static const double weights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double sum = 0;
    for (int i = 0; i < 3; ++i)
    {
        // Maps each node from -1..1 onto 0..1; the middle node lands at t = 0.5.
        const double t = (nodes[i] + 1) / 2;
        const double u = 1 - t;
        const AIRealPoint p = evaluate(b, t);
        const double dh = 3 * u * u * (b.p1.h - b.p0.h) + 6 * u * t * (b.p2.h - b.p1.h) +
                          3 * t * t * (b.p3.h - b.p2.h);
        const double dv = 3 * u * u * (b.p1.v - b.p0.v) + 6 * u * t * (b.p2.v - b.p1.v) +
                          3 * t * t * (b.p3.v - b.p2.v);
        sum += weights[i] * (p.h * dv - p.v * dh) / 2;
    }
    return sum / 2; // the interval 0..1 is half the rule's -1..1
}

int16_t adjustThroughPoint(AIRealBezier& b, const AIRealPoint& point, double t)
{
    t = clamp01(t);
    const AIRealPoint now = evaluate(b, t);
    const double dh = point.h - now.h, dv = point.v - now.v;
    // At an end, only that anchor and its own handle shift by the full offset, which leaves the
    // far end of the segment where it was.
    if (t <= 0)
    {
        b.p0.h += dh, b.p0.v += dv, b.p1.h += dh, b.p1.v += dv;
        return kAIBezierStartPointMoved | kAIBezierStartHandleMoved;
    }
    if (t >= 1)
    {
        b.p3.h += dh, b.p3.v += dv, b.p2.h += dh, b.p2.v += dv;
        return kAIBezierEndPointMoved | kAIBezierEndHandleMoved;
    }
    // Both handles move alike: the point moves by (3t(1-t)^2 + 3t^2(1-t)) times that.
    const double weight = 3 * t * (1 - t);
    b.p1.h += dh / weight, b.p1.v += dv / weight;
    b.p2.h += dh / weight, b.p2.v += dv / weight;
    return kAIBezierStartHandleMoved | kAIBezierEndHandleMoved;
}

AIRealBezier segment(const AIPathSegment& from, const AIPathSegment& to)
{
    return AIRealBezier{from.anchor, from.out, to.in, to.anchor};
}

std::vector<AIRealBezier> segments(const std::vector<AIPathSegment>& points, bool closed)
{
    std::vector<AIRealBezier> out;
    // Writing i + 1 < size avoids unsigned wrap on an empty path. A single point gives no segment
    // on an open path, and on a closed path one segment from the point back to itself.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        out.push_back(segment(points[i], points[i + 1]));
    if (closed && !points.empty())
        out.push_back(segment(points.back(), points.front()));
    return out;
}

} // namespace bezier
} // namespace host
} // namespace orv
