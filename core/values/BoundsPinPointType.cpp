/*
 * Converts a public pin point to the host's: 2 to 9 pass through by number, everything else
 * becomes top left.
 */
#include "core/values/BoundsPinPointType.h"

namespace orv
{
namespace core
{

aip::BoundsPinPointType __pubPinPointToIntPinPoint(BoundsPinPointType pin)
{
    if (pin >= TopCenterPinPoint && pin <= BottomRightPinPoint)
        return static_cast<aip::BoundsPinPointType>(pin);
    return aip::TopLeftPinPoint;
}

} // namespace core
} // namespace orv
