// The shell's numeric helpers: clamping and tolerant comparison, random numbers from the
// crypto library's generator, rounding to whole numbers, a denominator or decimal places,
// fractions, replacement of not-a-number and infinite values, and four plane-geometry
// helpers on public points. They hold no state. The measurement formatter rounds and builds
// fractions with them; the network and tag services draw their random values here, so these
// must not be predictable.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/Point.h"

#include <cstdint>

namespace orv
{
namespace common
{

// Clamping and range tests; range bounds may be given in either order.
double checkMin(double value, double minimum);
int checkMin(int value, int minimum);
double checkMax(double value, double maximum);
int checkMax(int value, int maximum);
double checkRange(double value, double bound1, double bound2);
int checkRange(int value, int bound1, int bound2);
bool inRange(double value, double bound1, double bound2);
bool inRange(int value, int bound1, int bound2);

// Strict: |b - a| < |tolerance|, so a tolerance of 0 never holds, not even for equal values.
bool equalWithinTol(double a, double b, double tolerance);

// Uniform in [0, 1), from four bytes of the crypto library's random source.
double random();
// An integer from the smaller to the larger bound, both included.
int random(int bound1, int bound2);
// From the smaller bound to the larger, both included.
double random(double bound1, double bound2);

// floor goes toward zero, ceil away from zero, round to the nearest with halves away from zero.
int64_t floor(double value);
int64_t ceil(double value);
int64_t round(double value);
// The nearest multiple of 1/|denominator|; the most negative finite double for a denominator
// of 0.
double roundToDenom(double value, double denominator);
// Rounded to |places| decimal places.
double roundToDecimals(double value, int places);
double checkNaN(double value, double fallback);
// fallback for +infinity, -fallback for -infinity.
double checkInf(double value, double fallback);

// The value as numerator over the denominator, in lowest terms when reduce is set; nothing
// changes for a denominator of 0 or a value that is not finite.
void fractionWithDenom(double value, int64_t& denominator, int64_t& numerator, bool reduce);

// The crossing of the line through a1 and a2 with the line through b1 and b2; false for
// parallel lines, and then the point is (0, 0).
bool findIntersectionPoint(const core::Point& a1, const core::Point& a2, const core::Point& b1,
                           const core::Point& b2, core::Point& crossing);
bool findIntersectionPoint(const core::ArtboardPoint& a1, const core::ArtboardPoint& a2,
                           const core::ArtboardPoint& b1, const core::ArtboardPoint& b2,
                           core::ArtboardPoint& crossing);
// The same, and within tells whether the crossing lies on both segments (up to the small
// allowance of the shared line routine); false for parallel lines.
bool findIntersectionPointWithin(const core::Point& a1, const core::Point& a2,
                                 const core::Point& b1, const core::Point& b2,
                                 core::Point& crossing, bool& within);
bool findIntersectionPointWithin(const core::ArtboardPoint& a1, const core::ArtboardPoint& a2,
                                 const core::ArtboardPoint& b1, const core::ArtboardPoint& b2,
                                 core::ArtboardPoint& crossing, bool& within);
// The angle at p1 of the triangle p1 p2 p3, by the law of cosines.
core::Angle cosineLawGetAngle(const core::Point& p1, const core::Point& p2, const core::Point& p3);
core::Angle cosineLawGetAngle(const core::ArtboardPoint& p1, const core::ArtboardPoint& p2,
                              const core::ArtboardPoint& p3);
// The foot of the perpendicular from p2 on the ray that leaves p1 in the direction of the
// angle.
core::Point triangulate(const core::Point& p1, const core::Point& p2, const core::Angle& angle);
core::ArtboardPoint triangulate(const core::ArtboardPoint& p1, const core::ArtboardPoint& p2,
                                const core::Angle& angle);

} // namespace common
} // namespace orv
