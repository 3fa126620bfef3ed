// A style that a caller hands to the measurement formatter instead of the four values it
// describes: units, length of unit names, value format and precision.
#pragma once

#include "common/measure/Units.h"

namespace orv
{
namespace common
{

class UnitsStyle
{
public:
    virtual ~UnitsStyle();

    virtual Units units() const = 0;
    virtual UnitLength unitLength() const = 0;
    virtual ValueFormat valueFormat() const = 0;
    virtual Precision precision() const = 0;
};

} // namespace common
} // namespace orv
