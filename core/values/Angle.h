// The public angle value: kept in radians, given and read in degrees, radians, gradians or
// turns. It owns a plain angle to which every operation is forwarded, and adds scaling by a
// number. Comparisons treat angles as directions, modulo a full turn; arithmetic keeps the
// plain value.
#pragma once

#include <cstdint>

namespace orv
{
namespace geo
{
class Angle;
}

namespace core
{

class Angle;

geo::Angle* __accessImpl(const Angle& angle);
Angle __accessCtor(const geo::Angle& impl);

class Angle
{
public:
    // Any other value counts as degrees.
    enum Units : int32_t
    {
        RadianUnits = 1,
        DegreeUnits = 2,
        GradianUnits = 3,
        TurnUnits = 4
    };

    Angle();
    Angle(double value, Units units);
    explicit Angle(const geo::Angle& angle);
    Angle(const Angle& other);
    virtual ~Angle();

    virtual bool equalWithinTol(const Angle& other, const Angle& tolerance) const;
    virtual bool operator==(const Angle& other) const;
    virtual bool operator!=(const Angle& other) const;
    virtual bool operator<(const Angle& other) const;
    virtual bool operator<=(const Angle& other) const;
    virtual bool operator>(const Angle& other) const;
    virtual bool operator>=(const Angle& other) const;

    virtual Angle operator-() const;
    virtual Angle operator+(const Angle& other) const;
    virtual Angle operator-(const Angle& other) const;
    // In turns of the directions brought into 0..2pi: pi * pi is pi/2.
    virtual Angle operator*(const Angle& other) const;
    virtual Angle operator/(const Angle& other) const;

    virtual Angle& operator=(const Angle& other);
    virtual Angle& operator+=(const Angle& other);
    virtual Angle& operator-=(const Angle& other);
    virtual Angle& operator*=(const Angle& other);
    virtual Angle& operator/=(const Angle& other);

    // Scaling of the plain radian value, not normalised.
    virtual Angle operator*(double factor) const;
    virtual Angle operator/(double divisor) const;
    virtual Angle& operator*=(double factor);
    virtual Angle& operator/=(double divisor);

    virtual double asRadians() const;
    virtual double asDegrees() const;
    virtual double asGradians() const;
    virtual double asTurns() const;
    virtual double valueInUnits(Units units) const;
    virtual void setValueInUnits(double value, Units units);

    virtual Angle range0To2Pi() const;
    virtual Angle rangeNegPiToPi() const;
    virtual Angle nearest45() const;
    virtual Angle constrain0ToPi() const;
    virtual Angle constrainPiOver2To3PiOver2() const;
    virtual Angle constrainPiTo2Pi() const;
    virtual Angle constrainNegPiOver2ToPiOver2() const;
    virtual Angle bisect(const Angle& other) const;
    virtual Angle delta(const Angle& other) const;

    virtual bool firstQuadrant() const;
    virtual bool secondQuadrant() const;
    virtual bool thirdQuadrant() const;
    virtual bool fourthQuadrant() const;
    virtual int16_t quadrantNumber() const;

    virtual double sin(double tolerance) const;
    virtual double cos(double tolerance) const;
    virtual double tan(double tolerance) const;

    static Angle Zero();
    static Angle Pi();
    static Angle TwoPi();
    static Angle asin(double value, double tolerance);
    static Angle acos(double value, double tolerance);
    static Angle atan(double value, double tolerance);

private:
    friend geo::Angle* __accessImpl(const Angle& angle);
    friend Angle __accessCtor(const geo::Angle& impl);

    geo::Angle* __impl;
};

// The angle scaled by the factor, as angle * factor.
Angle operator*(double factor, const Angle& angle);

} // namespace core
} // namespace orv
