/*
 * Bridges the plain affine matrix and the host's matrix record in both directions. Construction
 * and assignment from the record copy its six coefficients into the inherited fields, and
 * toAIRealMatrix fills a fresh record from them. The other members forward to the base, which
 * holds all state.
 */
#include "aip/values/TransformMatrix.h"

namespace orv
{
namespace aip
{

TransformMatrix::TransformMatrix() {}

TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : geo::TransformMatrix(a_, b_, c_, d_, tx_, ty_)
{
}

TransformMatrix::TransformMatrix(const geo::TransformMatrix& matrix) : geo::TransformMatrix(matrix)
{
}

TransformMatrix::TransformMatrix(const TransformMatrix& other) : geo::TransformMatrix(other) {}

TransformMatrix::TransformMatrix(const AIRealMatrix& matrix)
    : geo::TransformMatrix(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty)
{
}

TransformMatrix::~TransformMatrix() {}

TransformMatrix& TransformMatrix::operator=(const TransformMatrix& other)
{
    geo::TransformMatrix::operator=(other);
    return *this;
}

TransformMatrix& TransformMatrix::operator=(const AIRealMatrix& matrix)
{
    // Writes the six fields in place rather than building a temporary matrix first.
    a = matrix.a;
    b = matrix.b;
    c = matrix.c;
    d = matrix.d;
    tx = matrix.tx;
    ty = matrix.ty;
    return *this;
}

AIRealMatrix TransformMatrix::toAIRealMatrix() const
{
    AIRealMatrix matrix;
    matrix.a = a;
    matrix.b = b;
    matrix.c = c;
    matrix.d = d;
    matrix.tx = tx;
    matrix.ty = ty;
    return matrix;
}

} // namespace aip
} // namespace orv
