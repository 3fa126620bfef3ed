/*
 * Extends the light and dark ids with two rollover ids. Each constructor, the assignment and the
 * equality chain to SVGIDs for the base pair before handling the rollover pair, and the
 * two-argument constructor leaves both rollover ids 0.
 */
#include "core/controls/SVGWithRolloverIDs.h"

namespace orv
{
namespace core
{

SVGWithRolloverIDs::SVGWithRolloverIDs() : SVGIDs(), lightRolloverID(0), darkRolloverID(0) {}

SVGWithRolloverIDs::SVGWithRolloverIDs(int16_t light, int16_t dark)
    : SVGIDs(light, dark), lightRolloverID(0), darkRolloverID(0)
{
}

// The arguments interleave the themes: (1, 2, 3, 4) gives lightID 1, lightRolloverID 2, darkID 3
// and darkRolloverID 4.
SVGWithRolloverIDs::SVGWithRolloverIDs(int16_t light, int16_t lightRollover, int16_t dark,
                                       int16_t darkRollover)
    : SVGIDs(light, dark), lightRolloverID(lightRollover), darkRolloverID(darkRollover)
{
}

SVGWithRolloverIDs::SVGWithRolloverIDs(const SVGWithRolloverIDs& other)
    : SVGIDs(other), lightRolloverID(other.lightRolloverID), darkRolloverID(other.darkRolloverID)
{
}

SVGWithRolloverIDs::~SVGWithRolloverIDs() {}

SVGWithRolloverIDs& SVGWithRolloverIDs::operator=(const SVGWithRolloverIDs& other)
{
    SVGIDs::operator=(other);
    lightRolloverID = other.lightRolloverID;
    darkRolloverID = other.darkRolloverID;
    return *this;
}

bool SVGWithRolloverIDs::operator==(const SVGWithRolloverIDs& other) const
{
    // All four ids must match. Because the base operator is not virtual, a comparison made through
    // SVGIDs references ignores the rollover ids.
    return SVGIDs::operator==(other) && lightRolloverID == other.lightRolloverID &&
           darkRolloverID == other.darkRolloverID;
}

bool SVGWithRolloverIDs::operator!=(const SVGWithRolloverIDs& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
