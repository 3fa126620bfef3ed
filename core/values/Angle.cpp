/*
 * Wraps a geo::Angle held by an owned pointer. Each constructor allocates a separate plain angle
 * and the destructor deletes it, and each member forwards to it, passing public units through
 * implUnits. Operations that yield an angle return a new plain angle, which the explicit
 * constructor wraps in a fresh public Angle. __accessImpl and __accessCtor let the other value
 * types reach the plain angle or wrap one.
 */
#include "core/values/Angle.h"

#include "geo/Angle.h"

namespace orv
{
namespace core
{

namespace
{

// The public units default to degrees where the plain ones default to radians.
geo::Angle::Units implUnits(Angle::Units units)
{
    // DegreeUnits and every value outside the four named units reach the default branch, so
    // Angle(90.0, Units(99)) means 90 degrees.
    switch (units)
    {
    case Angle::RadianUnits:
        return geo::Angle::RadianUnits;
    case Angle::GradianUnits:
        return geo::Angle::GradianUnits;
    case Angle::TurnUnits:
        return geo::Angle::TurnUnits;
    default:
        return geo::Angle::DegreeUnits;
    }
}

} // namespace

Angle::Angle() : __impl(new geo::Angle()) {}

Angle::Angle(double value, Units units) : __impl(new geo::Angle(value, implUnits(units))) {}

Angle::Angle(const geo::Angle& angle) : __impl(new geo::Angle(angle)) {}

// The copy is deep: each Angle deletes its own pointer in the destructor, so sharing one plain
// angle between two handles would delete it twice.
Angle::Angle(const Angle& other) : __impl(new geo::Angle(*other.__impl)) {}

Angle::~Angle()
{
    delete __impl;
}

bool Angle::equalWithinTol(const Angle& other, const Angle& tolerance) const
{
    return __impl->equalWithinTol(*other.__impl, *tolerance.__impl);
}

// Every comparison forwards to the plain angles, which compare directions modulo a full turn, so
// an angle and the same angle plus 2pi are equal.
bool Angle::operator==(const Angle& other) const
{
    return *__impl == *other.__impl;
}
bool Angle::operator!=(const Angle& other) const
{
    return *__impl != *other.__impl;
}
bool Angle::operator<(const Angle& other) const
{
    return *__impl < *other.__impl;
}
bool Angle::operator<=(const Angle& other) const
{
    return *__impl <= *other.__impl;
}
bool Angle::operator>(const Angle& other) const
{
    return *__impl > *other.__impl;
}
bool Angle::operator>=(const Angle& other) const
{
    return *__impl >= *other.__impl;
}

// Each result is a temporary plain angle that the explicit constructor copies into a new
// allocation.
Angle Angle::operator-() const
{
    return Angle(-*__impl);
}
Angle Angle::operator+(const Angle& other) const
{
    return Angle(*__impl + *other.__impl);
}
Angle Angle::operator-(const Angle& other) const
{
    return Angle(*__impl - *other.__impl);
}
Angle Angle::operator*(const Angle& other) const
{
    return Angle(*__impl * *other.__impl);
}
Angle Angle::operator/(const Angle& other) const
{
    return Angle(*__impl / *other.__impl);
}

// Copies the value into the plain angle this object already owns, so the pointer never changes and
// nothing is allocated or freed.
Angle& Angle::operator=(const Angle& other)
{
    *__impl = *other.__impl;
    return *this;
}

Angle& Angle::operator+=(const Angle& other)
{
    // The compound forms build a temporary through the binary operator and copy it back through
    // operator=.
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

Angle Angle::operator*(double factor) const
{
    // This is scaling by a number, unlike operator*(const Angle&): Pi() * 3 gives 3pi radians and
    // is not brought back into 0..2pi.
    return Angle(__impl->asRadians() * factor, RadianUnits);
}

Angle Angle::operator/(double divisor) const
{
    return Angle(__impl->asRadians() / divisor, RadianUnits);
}

Angle& Angle::operator*=(double factor)
{
    // The in-place forms write the scaled radian value back into the existing plain angle instead
    // of building a temporary.
    __impl->setValueInUnits(__impl->asRadians() * factor, geo::Angle::RadianUnits);
    return *this;
}

Angle& Angle::operator/=(double divisor)
{
    __impl->setValueInUnits(__impl->asRadians() / divisor, geo::Angle::RadianUnits);
    return *this;
}

double Angle::asRadians() const
{
    return __impl->asRadians();
}
double Angle::asDegrees() const
{
    return __impl->asDegrees();
}
double Angle::asGradians() const
{
    return __impl->asGradians();
}
double Angle::asTurns() const
{
    return __impl->asTurns();
}

double Angle::valueInUnits(Units units) const
{
    // The units go through implUnits in both directions, so reading or writing in an unknown unit
    // uses degrees.
    return __impl->valueInUnits(implUnits(units));
}

void Angle::setValueInUnits(double value, Units units)
{
    __impl->setValueInUnits(value, implUnits(units));
}

// The range and constrain methods leave this angle unchanged and return a new one.
Angle Angle::range0To2Pi() const
{
    return Angle(__impl->range0To2Pi());
}
Angle Angle::rangeNegPiToPi() const
{
    return Angle(__impl->rangeNegPiToPi());
}
Angle Angle::nearest45() const
{
    return Angle(__impl->nearest45());
}
Angle Angle::constrain0ToPi() const
{
    return Angle(__impl->constrain0ToPi());
}

Angle Angle::constrainPiOver2To3PiOver2() const
{
    return Angle(__impl->constrainPiOver2To3PiOver2());
}

Angle Angle::constrainPiTo2Pi() const
{
    return Angle(__impl->constrainPiTo2Pi());
}

Angle Angle::constrainNegPiOver2ToPiOver2() const
{
    return Angle(__impl->constrainNegPiOver2ToPiOver2());
}

Angle Angle::bisect(const Angle& other) const
{
    return Angle(__impl->bisect(*other.__impl));
}
Angle Angle::delta(const Angle& other) const
{
    return Angle(__impl->delta(*other.__impl));
}

bool Angle::firstQuadrant() const
{
    return __impl->firstQuadrant();
}
bool Angle::secondQuadrant() const
{
    return __impl->secondQuadrant();
}
bool Angle::thirdQuadrant() const
{
    return __impl->thirdQuadrant();
}
bool Angle::fourthQuadrant() const
{
    return __impl->fourthQuadrant();
}
int16_t Angle::quadrantNumber() const
{
    return __impl->quadrantNumber();
}

double Angle::sin(double tolerance) const
{
    return __impl->sin(tolerance);
}
double Angle::cos(double tolerance) const
{
    return __impl->cos(tolerance);
}
double Angle::tan(double tolerance) const
{
    return __impl->tan(tolerance);
}

Angle Angle::Zero()
{
    return Angle(geo::Angle::Zero());
}
Angle Angle::Pi()
{
    return Angle(geo::Angle::Pi());
}
Angle Angle::TwoPi()
{
    return Angle(geo::Angle::TwoPi());
}

Angle Angle::asin(double value, double tolerance)
{
    return Angle(geo::Angle::asin(value, tolerance));
}

Angle Angle::acos(double value, double tolerance)
{
    return Angle(geo::Angle::acos(value, tolerance));
}

Angle Angle::atan(double value, double tolerance)
{
    return Angle(geo::Angle::atan(value, tolerance));
}

Angle operator*(double factor, const Angle& angle)
{
    return angle * factor;
}

// Returns the owned pointer itself, not a copy. It stays valid only while the Angle lives, and
// callers must not delete it.
geo::Angle* __accessImpl(const Angle& angle)
{
    return angle.__impl;
}

Angle __accessCtor(const geo::Angle& impl)
{
    return Angle(impl);
}

} // namespace core
} // namespace orv
