// The nine pin points of a rectangle on the host side: its corners, the middles of its
// edges and its centre.
#pragma once

#include <cstdint>

namespace orv
{
namespace aip
{

enum BoundsPinPointType : int32_t
{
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

} // namespace aip
} // namespace orv
