// The pin points of a rectangle in the public API: none, the corners, the middles of the
// edges and the centre. Public rectangles answer the point of a pin; art is turned and
// scaled about one.
#pragma once

#include "aip/values/BoundsPinPointType.h"

#include <cstdint>

namespace orv
{
namespace core
{

enum BoundsPinPointType : int32_t
{
    NoPinPoint = 0,
    TopLeftPinPoint = 1,
    TopCenterPinPoint = 2,
    TopRightPinPoint = 3,
    MidLeftPinPoint = 4,
    MidCenterPinPoint = 5,
    MidRightPinPoint = 6,
    BottomLeftPinPoint = 7,
    BottomCenterPinPoint = 8,
    BottomRightPinPoint = 9
};

// The host-side pin point with the same number for 2 to 9; top left for every other value.
aip::BoundsPinPointType __pubPinPointToIntPinPoint(BoundsPinPointType pin);

} // namespace core
} // namespace orv
