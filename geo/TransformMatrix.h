// A 2-D affine matrix of the plain geometry. A point (x, y) maps to
// (a x + c y + tx, b x + d y + ty): the point is a row vector multiplied by the matrix with
// rows (a, b), (c, d), (tx, ty).
//
// The six fields go to the host unchanged, and the host's artwork space has its vertical
// axis pointing upwards. So the translation setters take the vertical offset in the
// framework's downward sense and store it negated, and a positive rotation turns
// counter-clockwise in a space whose vertical axis points upwards.
#pragma once

#include "geo/Angle.h"

namespace orv
{
namespace geo
{

class TransformMatrix
{
public:
    // The identity.
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(const TransformMatrix& other);
    virtual ~TransformMatrix();

    virtual void setIdentity();
    // Exactly the identity, with no tolerance.
    virtual bool isIdentity() const;

    // Each setter replaces only its own fields: setTranslate the translation (storing -ty),
    // setRotate a, b, c and d, setScale a and d.
    virtual void setTranslate(double tx, double ty);
    virtual void setRotate(const Angle& angle);
    virtual void setScale(double sx, double sy);

    // Each appends its effect after the receiver's: the receiver becomes receiver * m.
    virtual void concatTranslate(double tx, double ty);
    virtual void concatRotate(const Angle& angle);
    virtual void concatScale(double sx, double sy);
    virtual void concat(const TransformMatrix& m);

    virtual double determinant() const;
    // Whether the determinant lies within 1e-6 of 0.
    virtual bool degenerate() const;
    // Sets out to the inverse and answers true; a degenerate receiver sets out to the
    // identity and answers false. The receiver is unchanged.
    virtual bool invert(TransformMatrix& out) const;

    // All six fields exactly equal.
    virtual bool operator==(const TransformMatrix& other) const;
    virtual bool operator!=(const TransformMatrix& other) const;
    virtual TransformMatrix& operator=(const TransformMatrix& other);
    // receiver * m: the receiver's effect first, m's after it.
    virtual TransformMatrix operator*(const TransformMatrix& m) const;
    virtual TransformMatrix& operator*=(const TransformMatrix& m);

    double a;
    double b;
    double c;
    double d;
    double tx;
    double ty;
};

} // namespace geo
} // namespace orv
