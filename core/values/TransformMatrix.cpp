/*
 * Keeps an affine matrix as six public numbers over an owned host-side matrix. __accessImpl writes
 * the numbers into it before each host call. Every in-place change (setters, concatenation, *=)
 * runs on the host matrix and is then copied back by __readImpl. Products and inverses come back
 * as new matrices built from the host value. Assignment copies only the public numbers, while
 * equality compares the refreshed host matrices.
 */
#include "core/values/TransformMatrix.h"

#include "aip/values/TransformMatrix.h"
#include "geo/Angle.h"

namespace orv
{
namespace core
{

// The host matrix's default value fills the public fields.
TransformMatrix::TransformMatrix() : TransformMatrix(aip::TransformMatrix()) {}

TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : TransformMatrix(aip::TransformMatrix(a_, b_, c_, d_, tx_, ty_))
{
}

// Built from the other's public fields, so it gets its own implementation and any unsynchronised
// edits of the other.
TransformMatrix::TransformMatrix(const TransformMatrix& other)
    : TransformMatrix(other.a, other.b, other.c, other.d, other.tx, other.ty)
{
}

TransformMatrix::TransformMatrix(const aip::TransformMatrix& impl)
    : a(impl.a), b(impl.b), c(impl.c), d(impl.d), tx(impl.tx), ty(impl.ty),
      __impl(new aip::TransformMatrix(impl))
{
}

TransformMatrix::~TransformMatrix() {}

// Without this call after a host change, the next __accessImpl would overwrite the change with the
// stale public numbers.
void TransformMatrix::__readImpl()
{
    a = __impl->a;
    b = __impl->b;
    c = __impl->c;
    d = __impl->d;
    tx = __impl->tx;
    ty = __impl->ty;
}

void TransformMatrix::setIdentity()
{
    __accessImpl(*this)->setIdentity();
    __readImpl();
}

bool TransformMatrix::isIdentity() const
{
    return __accessImpl(*this)->isIdentity();
}

void TransformMatrix::setTranslate(double tx_, double ty_)
{
    __accessImpl(*this)->setTranslate(tx_, ty_);
    __readImpl();
}

void TransformMatrix::setRotate(const Angle& angle)
{
    // The angle's own implementation is refreshed through its __accessImpl before the host uses
    // it.
    __accessImpl(*this)->setRotate(*__accessImpl(angle));
    __readImpl();
}

void TransformMatrix::setScale(double sx, double sy)
{
    __accessImpl(*this)->setScale(sx, sy);
    __readImpl();
}

void TransformMatrix::concatTranslate(double tx_, double ty_)
{
    __accessImpl(*this)->concatTranslate(tx_, ty_);
    __readImpl();
}

void TransformMatrix::concatRotate(const Angle& angle)
{
    __accessImpl(*this)->concatRotate(*__accessImpl(angle));
    __readImpl();
}

void TransformMatrix::concatScale(double sx, double sy)
{
    __accessImpl(*this)->concatScale(sx, sy);
    __readImpl();
}

void TransformMatrix::concat(const TransformMatrix& m)
{
    // The operand first: it may be the receiver itself.
    const aip::TransformMatrix operand(*__accessImpl(m));
    __accessImpl(*this)->concat(operand);
    __readImpl();
}

double TransformMatrix::determinant() const
{
    return __accessImpl(*this)->determinant();
}

bool TransformMatrix::degenerate() const
{
    return __accessImpl(*this)->degenerate();
}

// The host writes into a local inverse; out is touched only when inversion succeeds.
bool TransformMatrix::invert(TransformMatrix& out) const
{
    aip::TransformMatrix inverse;
    if (!__accessImpl(*this)->invert(inverse))
        return false;
    // The temporary's fields are copied into out by operator=, and out keeps its own
    // implementation.
    out = TransformMatrix(inverse);
    return true;
}

bool TransformMatrix::operator==(const TransformMatrix& other) const
{
    // Both sides are refreshed from their public fields so the host compares their current
    // numbers.
    return *__accessImpl(*this) == *__accessImpl(other);
}

bool TransformMatrix::operator!=(const TransformMatrix& other) const
{
    return *__accessImpl(*this) != *__accessImpl(other);
}

// Only the six public numbers are copied; the implementation is refreshed at its next access.
TransformMatrix& TransformMatrix::operator=(const TransformMatrix& other)
{
    if (this != &other)
    {
        a = other.a;
        b = other.b;
        c = other.c;
        d = other.d;
        tx = other.tx;
        ty = other.ty;
    }
    return *this;
}

TransformMatrix TransformMatrix::operator*(const TransformMatrix& m) const
{
    return TransformMatrix(aip::TransformMatrix(*__accessImpl(*this) * *__accessImpl(m)));
}

TransformMatrix& TransformMatrix::operator*=(const TransformMatrix& m)
{
    // Copied first as in concat: for m *= m, both pointers would name the same host matrix while
    // it is changed.
    const aip::TransformMatrix operand(*__accessImpl(m));
    __accessImpl(*this)->operator*=(operand);
    __readImpl();
    return *this;
}

// The pointer member is const, but the object it owns is not, so even a const matrix has its
// implementation brought up to date here.
aip::TransformMatrix* __accessImpl(const TransformMatrix& matrix)
{
    aip::TransformMatrix& impl = *matrix.__impl;
    impl.a = matrix.a;
    impl.b = matrix.b;
    impl.c = matrix.c;
    impl.d = matrix.d;
    impl.tx = matrix.tx;
    impl.ty = matrix.ty;
    return matrix.__impl.get();
}

TransformMatrix __accessCtor(const aip::TransformMatrix& impl)
{
    return TransformMatrix(impl);
}

} // namespace core
} // namespace orv
