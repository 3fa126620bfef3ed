// A 2-D affine matrix of the public API: its six numbers as public fields over a privately
// owned host-side matrix, to which they are handed before each operation. A point (x, y)
// maps to (a x + c y + tx, b x + d y + ty). The translation setters store the vertical
// offset negated, for the host's upward artwork space. Equality is exact.
#pragma once

#include "core/values/Angle.h"

#include <memory>

namespace orv
{
namespace aip
{
class TransformMatrix;
}

namespace core
{

class TransformMatrix;

// Writes the public fields into the implementation and returns it; owned by the matrix.
aip::TransformMatrix* __accessImpl(const TransformMatrix& matrix);
TransformMatrix __accessCtor(const aip::TransformMatrix& impl);

class TransformMatrix
{
public:
    // The identity.
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(const TransformMatrix& other);
    virtual ~TransformMatrix();

    virtual void setIdentity();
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
    // When the receiver inverts, out takes the inverse and true is returned; a degenerate
    // receiver returns false and leaves out as it was.
    virtual bool invert(TransformMatrix& out) const;
    virtual bool operator==(const TransformMatrix& other) const;
    virtual bool operator!=(const TransformMatrix& other) const;
    virtual TransformMatrix& operator=(const TransformMatrix& other);
    virtual TransformMatrix operator*(const TransformMatrix& m) const;
    virtual TransformMatrix& operator*=(const TransformMatrix& m);

    double a;
    double b;
    double c;
    double d;
    double tx;
    double ty;

private:
    friend aip::TransformMatrix* __accessImpl(const TransformMatrix& matrix);
    friend TransformMatrix __accessCtor(const aip::TransformMatrix& impl);

    explicit TransformMatrix(const aip::TransformMatrix& impl);
    // Copies the implementation's fields into the public ones after a change.
    void __readImpl();

    std::unique_ptr<aip::TransformMatrix> __impl;
};

} // namespace core
} // namespace orv
