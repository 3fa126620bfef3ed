/*
 * Numeric and geometric helpers. The range, rounding and fraction functions pass straight on to
 * the utils library. The intersection, cosine-law and triangulation functions convert core::Point
 * or core::ArtboardPoint into aip::ArtboardPoint, call the aip geometry routines and rebuild the
 * caller's point type from the result. Random numbers come from the crypto library's generator, or
 * std::random_device when it fails. They are scaled into [0, 1) and then mapped onto integer or
 * double ranges.
 */
#include "common/measure/Numeric.h"

#include "aip/values/ArtboardPoint.h"
#include "aip/values/TrianglesAndLines.h"
#include "geo/Angle.h"
#include "utils/Numeric.h"

#include <openssl/rand.h>

#include <cmath>
#include <cstring>
#include <random>

namespace orv
{
namespace common
{

namespace
{

// Four random bytes. Should the crypto library's source ever fail, the system's own source
// stands in: a random value must never fall back to a fixed one (a constant would make the
// key request's nonce and the art tags predictable).
uint32_t randomWord()
{
    unsigned char bytes[4];
    // RAND_bytes returns 1 on success; the four bytes are copied into the word in the machine's
    // byte order.
    if (RAND_bytes(bytes, sizeof bytes) == 1)
    {
        uint32_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    std::random_device device;
    return static_cast<uint32_t>(device());
}

// Each point type is handed to the aip geometry calls as an aip::ArtboardPoint built from its
// coordinates.
aip::ArtboardPoint hostSide(double x, double y)
{
    return aip::ArtboardPoint(x, y);
}

// Serves both plain and bounded queries. With within null, the unbounded routine runs and no flag
// is written. Otherwise within is true only when a crossing was found and the routine reported it
// on both.
template <class PointT>
bool crossingOf(const PointT& a1, const PointT& a2, const PointT& b1, const PointT& b2,
                PointT& crossing, bool* within)
{
    aip::ArtboardPoint out;
    bool found = false;
    bool onBoth = false;
    if (within != nullptr)
        found = aip::findIntersectionPointWithin(hostSide(a1.x, a1.y), hostSide(a2.x, a2.y),
                                                 hostSide(b1.x, b1.y), hostSide(b2.x, b2.y), out,
                                                 onBoth);
    else
        found = aip::findIntersectionPoint(hostSide(a1.x, a1.y), hostSide(a2.x, a2.y),
                                           hostSide(b1.x, b1.y), hostSide(b2.x, b2.y), out);
    if (within != nullptr)
        *within = found && onBoth;
    // Without a crossing the caller gets the origin, never a stale point of its own.
    crossing = found ? PointT(out.x, out.y) : PointT(0.0, 0.0);
    return found;
}

template <class PointT>
core::Angle triangleAngle(const PointT& p1, const PointT& p2, const PointT& p3)
{
    return core::Angle(
        aip::cosineLawGetAngle(hostSide(p1.x, p1.y), hostSide(p2.x, p2.y), hostSide(p3.x, p3.y)));
}

// The angle is handed on in radians, converted from core::Angle to geo::Angle.
template <class PointT>
PointT footOnRay(const PointT& p1, const PointT& p2, const core::Angle& angle)
{
    const aip::ArtboardPoint foot =
        aip::triangulate(hostSide(p1.x, p1.y), hostSide(p2.x, p2.y),
                         geo::Angle(angle.asRadians(), geo::Angle::RadianUnits));
    return PointT(foot.x, foot.y);
}

} // namespace

// The clamp and range helpers pass straight to utils, for double and int alike.
double checkMin(double value, double minimum)
{
    return utils::checkMin(value, minimum);
}
int checkMin(int value, int minimum)
{
    return utils::checkMin(value, minimum);
}
double checkMax(double value, double maximum)
{
    return utils::checkMax(value, maximum);
}
int checkMax(int value, int maximum)
{
    return utils::checkMax(value, maximum);
}
double checkRange(double value, double bound1, double bound2)
{
    return utils::checkRange(value, bound1, bound2);
}
int checkRange(int value, int bound1, int bound2)
{
    return utils::checkRange(value, bound1, bound2);
}
bool inRange(double value, double bound1, double bound2)
{
    return utils::inRange(value, bound1, bound2);
}
bool inRange(int value, int bound1, int bound2)
{
    return utils::inRange(value, bound1, bound2);
}

// The tolerance's sign is ignored and the test is strict. For example, 1.0 and 1.05 with -0.1 give
// 0.05 < 0.1, which is true; a NaN on either side gives false.
bool equalWithinTol(double a, double b, double tolerance)
{
    // Unlike the framework's comparison, a zero tolerance is not read as "exactly equal".
    return std::fabs(b - a) < std::fabs(tolerance);
}

double random()
{
    // Dividing by 2^32 maps the word onto [0, 1): the largest word gives just under 1, so 1 itself
    // is never returned.
    return static_cast<double>(randomWord()) / 4294967296.0;
}

// Bounds may come in either order and both are included. For 5 and 2, lo is 2 and span is 4, and r
// = 0.99 gives 2 + trunc(3.96) = 5.
int random(int bound1, int bound2)
{
    const int64_t lo = bound1 < bound2 ? bound1 : bound2;
    const int64_t hi = bound1 < bound2 ? bound2 : bound1;
    // In 64 bits: hi - lo + 1 overflows an int for bounds far apart.
    const int64_t span = hi - lo + 1;
    const int64_t result = lo + static_cast<int64_t>(static_cast<double>(span) * random());
    return static_cast<int>(result > hi ? hi : result);
}

double random(double bound1, double bound2)
{
    const double lo = bound1 < bound2 ? bound1 : bound2;
    const double hi = bound1 < bound2 ? bound2 : bound1;
    const double r = random();
    // The widening lets lo + span * r reach hi. For equal bounds the result lands a tiny amount
    // above lo and is clamped back to it.
    double span = hi - lo + 1e-10;
    double result;
    if (std::isfinite(span))
        result = lo + span * r;
    else
        // Bounds near the ends of the double range: their difference overflows, its half does
        // not.
        result = lo + (hi / 2.0 - lo / 2.0) * r * 2.0;
    // The small widening lets the larger bound be reached; it must never lead beyond it.
    return utils::checkRange(result, lo, hi);
}

// The rounding helpers return int64_t from utils.
int64_t floor(double value)
{
    return utils::floor(value);
}
int64_t ceil(double value)
{
    return utils::ceil(value);
}
int64_t round(double value)
{
    return utils::round(value);
}
double roundToDenom(double value, double denominator)
{
    return utils::roundToDenom(value, denominator);
}
double roundToDecimals(double value, int places)
{
    return utils::roundToDecimals(value, static_cast<double>(places));
}
double checkNaN(double value, double fallback)
{
    return utils::checkNaN(value, fallback);
}
double checkInf(double value, double fallback)
{
    return utils::checkInf(value, fallback);
}

// The denominator is passed by reference and read back by callers. With reduce set the fraction is
// reduced, which formatNumber relies on to print 8/16 as 1/2.
void fractionWithDenom(double value, int64_t& denominator, int64_t& numerator, bool reduce)
{
    utils::fractionWithDenom(value, denominator, numerator, reduce);
}

// The four intersection overloads differ only in point type and all share crossingOf.
bool findIntersectionPoint(const core::Point& a1, const core::Point& a2, const core::Point& b1,
                           const core::Point& b2, core::Point& crossing)
{
    return crossingOf(a1, a2, b1, b2, crossing, nullptr);
}

bool findIntersectionPoint(const core::ArtboardPoint& a1, const core::ArtboardPoint& a2,
                           const core::ArtboardPoint& b1, const core::ArtboardPoint& b2,
                           core::ArtboardPoint& crossing)
{
    return crossingOf(a1, a2, b1, b2, crossing, nullptr);
}

bool findIntersectionPointWithin(const core::Point& a1, const core::Point& a2,
                                 const core::Point& b1, const core::Point& b2,
                                 core::Point& crossing, bool& within)
{
    return crossingOf(a1, a2, b1, b2, crossing, &within);
}

bool findIntersectionPointWithin(const core::ArtboardPoint& a1, const core::ArtboardPoint& a2,
                                 const core::ArtboardPoint& b1, const core::ArtboardPoint& b2,
                                 core::ArtboardPoint& crossing, bool& within)
{
    return crossingOf(a1, a2, b1, b2, crossing, &within);
}

core::Angle cosineLawGetAngle(const core::Point& p1, const core::Point& p2, const core::Point& p3)
{
    return triangleAngle(p1, p2, p3);
}

core::Angle cosineLawGetAngle(const core::ArtboardPoint& p1, const core::ArtboardPoint& p2,
                              const core::ArtboardPoint& p3)
{
    return triangleAngle(p1, p2, p3);
}

// Both overloads rebuild the caller's point type from the aip result.
core::Point triangulate(const core::Point& p1, const core::Point& p2, const core::Angle& angle)
{
    return footOnRay(p1, p2, angle);
}

core::ArtboardPoint triangulate(const core::ArtboardPoint& p1, const core::ArtboardPoint& p2,
                                const core::Angle& angle)
{
    return footOnRay(p1, p2, angle);
}

} // namespace common
} // namespace orv
