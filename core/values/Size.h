// A width and a height of the public API, as public fields over a privately owned plain
// size to which they are handed before each operation. Either may be negative. Equality is
// tolerant (relative, ten machine epsilons).
#pragma once

#include "core/values/Angle.h"

#include <memory>

namespace orv
{
namespace geo
{
class Size;
}

namespace core
{

class Size;

// Writes the public fields into the implementation and returns it; owned by the size.
geo::Size* __accessImpl(const Size& size);
Size __accessCtor(const geo::Size& impl);

class Size
{
public:
    Size();
    Size(double width, double height);
    Size(const Size& other);
    virtual ~Size();

    virtual Size& operator=(const Size& other);
    virtual bool operator==(const Size& other) const;
    virtual bool operator!=(const Size& other) const;
    virtual Size operator+(const Size& other) const;
    virtual Size& operator+=(const Size& other);
    virtual Size operator-(const Size& other) const;
    virtual Size& operator-=(const Size& other);
    // The direction of the diagonal from the origin to (width, height), counter-clockwise on
    // screen; a width of exactly 0 counts as 1e-5.
    virtual Angle diagonalAngle() const;
    virtual double diagonalLength() const;

    double width;
    double height;

private:
    friend geo::Size* __accessImpl(const Size& size);
    friend Size __accessCtor(const geo::Size& impl);

    explicit Size(const geo::Size& impl);

    std::unique_ptr<geo::Size> __impl;
};

} // namespace core
} // namespace orv
