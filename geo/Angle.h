// A plain angle: one double in radians, kept exactly as set (construction and arithmetic
// never normalise it). Comparisons, quadrants and the range functions treat the angle as a
// direction, modulo a full turn; the other units are conversions at the boundary.
#pragma once

#include <cstdint>

namespace orv
{
namespace geo
{

class Angle
{
public:
    // Any other value counts as radians (the fixed underlying type makes it a valid value).
    enum Units : int32_t
    {
        RadianUnits = 1,
        DegreeUnits = 2,
        GradianUnits = 3,
        TurnUnits = 4
    };

    Angle();
    Angle(double value, Units units);
    Angle(const Angle& other);
    virtual ~Angle();

    // True when the directions lie strictly closer than the tolerance, also across the
    // full turn (1 and 359 degrees are 2 degrees apart). A zero tolerance asks for equality.
    virtual bool equalWithinTol(const Angle& other, const Angle& tolerance) const;

    // Comparisons of the directions brought into 0..2pi; equality has a relative tolerance
    // of ten machine epsilons and holds across the full turn (0 equals 2pi).
    virtual bool operator==(const Angle& other) const;
    virtual bool operator!=(const Angle& other) const;
    virtual bool operator<(const Angle& other) const;
    virtual bool operator<=(const Angle& other) const;
    virtual bool operator>(const Angle& other) const;
    virtual bool operator>=(const Angle& other) const;

    virtual Angle operator-() const;
    // Plain sum and difference of the radian values.
    virtual Angle operator+(const Angle& other) const;
    virtual Angle operator-(const Angle& other) const;
    // Product and quotient in turns of the directions brought into 0..2pi: pi * pi is pi/2.
    virtual Angle operator*(const Angle& other) const;
    virtual Angle operator/(const Angle& other) const;

    virtual Angle& operator=(const Angle& other);
    virtual Angle& operator+=(const Angle& other);
    virtual Angle& operator-=(const Angle& other);
    virtual Angle& operator*=(const Angle& other);
    virtual Angle& operator/=(const Angle& other);

    virtual double asRadians() const;
    virtual double asDegrees() const;
    virtual double asGradians() const;
    virtual double asTurns() const;
    virtual double valueInUnits(Units units) const;
    virtual void setValueInUnits(double value, Units units);

    static Angle Zero();
    static Angle Pi();
    static Angle TwoPi();

    // Into [0, 2pi]: both ends occur, 2pi for 2pi itself and for values within ten machine
    // epsilons of it.
    Angle range0To2Pi() const;
    // Into [-pi, pi]: -pi stays -pi, values near pi become exactly pi.
    Angle rangeNegPiToPi() const;
    // The nearest multiple of 45 degrees in -3pi/4..pi; ties go toward zero.
    Angle nearest45() const;

    // The direction of the same line that lies within the half turn named.
    Angle constrain0ToPi() const;
    Angle constrainPiOver2To3PiOver2() const;
    Angle constrainPiTo2Pi() const;
    Angle constrainNegPiOver2ToPiOver2() const;

    // Halfway along the shorter arc between the two directions; not normalised again, so it
    // may exceed 2pi.
    Angle bisect(const Angle& other) const;
    // The unsigned difference of the two directions, 0 to pi.
    Angle delta(const Angle& other) const;

    bool firstQuadrant() const;
    bool secondQuadrant() const;
    bool thirdQuadrant() const;
    bool fourthQuadrant() const;
    // 1 to 4; 0 when the angle is not a number.
    int16_t quadrantNumber() const;

    double sin(double tolerance) const;
    double cos(double tolerance) const;
    double tan(double tolerance) const;
    static Angle asin(double value, double tolerance);
    static Angle acos(double value, double tolerance);
    static Angle atan(double value, double tolerance);

private:
    static double _convertAngleToRadians(double value, Units units);
    static double _convertRadiansToUnits(double radians, Units units);

    Angle _constrainCustom(double low, double high) const;

    double __radians;
};

} // namespace geo
} // namespace orv
