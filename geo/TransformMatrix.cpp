/*
 * Implements the affine matrix on six public doubles. The set functions overwrite selected fields
 * in place. The concat functions build a temporary matrix and multiply it on the right through
 * operator*=. Invert copies the receiver before writing its result, equality is exact field by
 * field, and degeneracy uses an absolute tolerance on the determinant.
 */
#include "geo/TransformMatrix.h"

#include "utils/Numeric.h"

namespace orv
{
namespace geo
{

namespace
{
// Sines and cosines within this of 0 become exactly 0, so that quarter turns are exact.
constexpr double trigTolerance = 1e-10;
// An absolute bound on the determinant, not scaled by the size of the entries.
constexpr double degenerateTolerance = 1e-6;
} // namespace

TransformMatrix::TransformMatrix() : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0) {}

TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_)
{
}

TransformMatrix::TransformMatrix(const TransformMatrix& other)
    : a(other.a), b(other.b), c(other.c), d(other.d), tx(other.tx), ty(other.ty)
{
}

TransformMatrix::~TransformMatrix() {}

void TransformMatrix::setIdentity()
{
    a = d = 1.0;
    b = c = tx = ty = 0.0;
}

bool TransformMatrix::isIdentity() const
{
    return this->operator==(TransformMatrix());
}

void TransformMatrix::setTranslate(double tx_, double ty_)
{
    tx = tx_;
    ty = -ty_;
}

void TransformMatrix::setRotate(const Angle& angle)
{
    double cosine = angle.cos(trigTolerance);
    double sine = angle.sin(trigTolerance);
    // Points map through (a x + c y, b x + d y), so a quarter turn gives a = d = 0, b = 1, c = -1
    // and sends (1, 0) to (0, 1), upward in the host's space.
    a = d = cosine;
    b = sine;
    c = -sine;
}

void TransformMatrix::setScale(double sx, double sy)
{
    a = sx;
    // b and c are kept, so after setRotate this replaces only the diagonal cosines.
    d = sy;
}

void TransformMatrix::concatTranslate(double tx_, double ty_)
{
    TransformMatrix m;
    m.setTranslate(tx_, ty_);
    this->concat(m);
}

void TransformMatrix::concatRotate(const Angle& angle)
{
    TransformMatrix m;
    m.setRotate(angle);
    this->concat(m);
}

void TransformMatrix::concatScale(double sx, double sy)
{
    this->concat(TransformMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0));
}

void TransformMatrix::concat(const TransformMatrix& m)
{
    this->operator*=(m);
}

double TransformMatrix::determinant() const
{
    return a * d - b * c;
}

bool TransformMatrix::degenerate() const
{
    return utils::equalWithinTol(this->determinant(), 0.0, degenerateTolerance);
}

bool TransformMatrix::invert(TransformMatrix& out) const
{
    // Everything is read before out is written, since out may be the receiver itself.
    const bool singular = this->degenerate();
    // It is divided by only after the singular test has passed, so a determinant within the
    // tolerance of 0 is never used as a divisor.
    const double det = this->determinant();
    const TransformMatrix m(*this);
    out.setIdentity();
    if (singular)
        return false;

    out.a = m.d / det;
    out.b = -m.b / det;
    out.c = -m.c / det;
    out.d = m.a / det;
    // The inverse translation is the negated (tx, ty) carried through the inverse 2x2 part, since
    // points are row vectors.
    out.tx = (m.c * m.ty - m.d * m.tx) / det;
    out.ty = (m.b * m.tx - m.a * m.ty) / det;
    return true;
}

bool TransformMatrix::operator==(const TransformMatrix& other) const
{
    return a == other.a && b == other.b && c == other.c && d == other.d && tx == other.tx &&
           ty == other.ty;
}

bool TransformMatrix::operator!=(const TransformMatrix& other) const
{
    return !this->operator==(other);
}

TransformMatrix& TransformMatrix::operator=(const TransformMatrix& other)
{
    a = other.a;
    b = other.b;
    c = other.c;
    d = other.d;
    tx = other.tx;
    ty = other.ty;
    return *this;
}

TransformMatrix TransformMatrix::operator*(const TransformMatrix& m) const
{
    // Row-vector product: a point goes through the receiver first, then m. So after
    // concatTranslate(5, 0), concatScale(2, 2) gives tx = 5 * 2 = 10.
    return TransformMatrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c,
                           c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx,
                           tx * m.b + ty * m.d + m.ty);
}

TransformMatrix& TransformMatrix::operator*=(const TransformMatrix& m)
{
    return this->operator=(this->operator*(m));
}

} // namespace geo
} // namespace orv
