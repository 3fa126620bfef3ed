/*
 * Implements the plain size: a copyable width and height with component-wise sum and difference,
 * plus the direction and length of the diagonal from the origin to the corner (width, height).
 */
#include "geo/Size.h"

#include "utils/Numeric.h"

#include <cmath>

namespace orv
{
namespace geo
{

namespace
{
// Keeps the arc tangent of the diagonal away from a zero denominator.
constexpr double zeroWidthGuard = 9.999999999999999e-06;
} // namespace

Size::Size() : width(0.0), height(0.0) {}

Size::Size(double width_, double height_) : width(width_), height(height_) {}

Size::Size(const Size& other) : width(other.width), height(other.height) {}

Size::~Size() {}

Size& Size::operator=(const Size& other)
{
    width = other.width;
    height = other.height;
    return *this;
}

Size Size::operator+(const Size& other) const
{
    return Size(width + other.width, height + other.height);
}

Size& Size::operator+=(const Size& other)
{
    return this->operator=(this->operator+(other));
}

Size Size::operator-(const Size& other) const
{
    return Size(width - other.width, height - other.height);
}

Size& Size::operator-=(const Size& other)
{
    return this->operator=(this->operator-(other));
}

Angle Size::diagonalAngle() const
{
    double w = utils::checkZero(width, zeroWidthGuard);
    // Height is negated because y grows downwards, which makes screen directions turn
    // counter-clockwise: (10, -10), up and to the right on screen, gives atan2(10, 10) = pi/4.
    return Angle(std::atan2(-height, w), Angle::RadianUnits);
}

double Size::diagonalLength() const
{
    return std::sqrt(width * width + height * height);
}

} // namespace geo
} // namespace orv
