// A width and a height of the plain geometry, in double precision. Either may be negative.
// The host-side size derives from it and adds only conversions.
#pragma once

#include "geo/Angle.h"

namespace orv
{
namespace geo
{

class Size
{
public:
    Size();
    Size(double width, double height);
    Size(const Size& other);
    virtual ~Size();

    virtual Size& operator=(const Size& other);
    virtual Size operator+(const Size& other) const;
    virtual Size& operator+=(const Size& other);
    virtual Size operator-(const Size& other) const;
    virtual Size& operator-=(const Size& other);

    // The direction of the diagonal from the origin to (width, height), counter-clockwise on
    // screen: (10, 0) gives 0, (0, 10) a hair above -pi/2. A width of exactly 0 is replaced
    // by 1e-5 first.
    virtual Angle diagonalAngle() const;
    virtual double diagonalLength() const;

    double width;
    double height;
};

} // namespace geo
} // namespace orv
