// The host-side matrix: the plain matrix with conversion to and from the host's matrix
// record. The six fields cross unchanged, in the order a, b, c, d, tx, ty.
#pragma once

#include "geo/TransformMatrix.h"
#include "platform/sdk/AIGeometryTypes.h"

namespace orv
{
namespace aip
{

class TransformMatrix : public geo::TransformMatrix
{
public:
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(const geo::TransformMatrix& matrix);
    TransformMatrix(const TransformMatrix& other);
    explicit TransformMatrix(const AIRealMatrix& matrix);
    ~TransformMatrix() override;

    using geo::TransformMatrix::operator=;
    TransformMatrix& operator=(const TransformMatrix& other);
    TransformMatrix& operator=(const AIRealMatrix& matrix);

    AIRealMatrix toAIRealMatrix() const;
};

} // namespace aip
} // namespace orv
