/*
 * Keeps a width and a height as public fields over an owned geo::Size. __accessImpl copies the
 * fields into it before each sum, difference, diagonal angle or diagonal length. Results come back
 * as new Sizes built from the geo value. Assignment and equality use only the public fields.
 */
#include "core/values/Size.h"

#include "geo/Size.h"
#include "utils/Numeric.h"

namespace orv
{
namespace core
{

Size::Size() : Size(0.0, 0.0) {}

// Both the public fields and the implementation start from the same two numbers.
Size::Size(double width_, double height_)
    : width(width_), height(height_), __impl(new geo::Size(width_, height_))
{
}

Size::Size(const Size& other) : Size(other.width, other.height) {}

Size::Size(const geo::Size& impl)
    : width(impl.width), height(impl.height), __impl(new geo::Size(impl))
{
}

Size::~Size() {}

// Only the public numbers are copied; the implementation is kept and refreshed at its next access.
Size& Size::operator=(const Size& other)
{
    if (this != &other)
    {
        width = other.width;
        height = other.height;
    }
    return *this;
}

bool Size::operator==(const Size& other) const
{
    // A tolerant comparison, so values that differ only by rounding compare equal.
    return utils::equalWithinRelTol(width, other.width) &&
           utils::equalWithinRelTol(height, other.height);
}

bool Size::operator!=(const Size& other) const
{
    return !this->operator==(other);
}

Size Size::operator+(const Size& other) const
{
    // Both implementations are refreshed from their public fields before the host adds them.
    return Size(*__accessImpl(*this) + *__accessImpl(other));
}

Size& Size::operator+=(const Size& other)
{
    return this->operator=(this->operator+(other));
}

Size Size::operator-(const Size& other) const
{
    return Size(*__accessImpl(*this) - *__accessImpl(other));
}

Size& Size::operator-=(const Size& other)
{
    return this->operator=(this->operator-(other));
}

Angle Size::diagonalAngle() const
{
    // The geo angle is turned into a public Angle through Angle's own friend constructor.
    return __accessCtor(__accessImpl(*this)->diagonalAngle());
}

double Size::diagonalLength() const
{
    return __accessImpl(*this)->diagonalLength();
}

// The const size's owned object can still be written, so this keeps the implementation equal to
// the public fields.
geo::Size* __accessImpl(const Size& size)
{
    size.__impl->width = size.width;
    size.__impl->height = size.height;
    return size.__impl.get();
}

Size __accessCtor(const geo::Size& impl)
{
    return Size(impl);
}

} // namespace core
} // namespace orv
