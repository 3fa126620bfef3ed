/*
 * Value semantics for the light and dark SVG ids: member-wise construction, copy and assignment,
 * and an equality that needs both ids to match, with inequality defined as its negation.
 */
#include "core/controls/SVGIDs.h"

namespace orv
{
namespace core
{

SVGIDs::SVGIDs() : lightID(0), darkID(0) {}

SVGIDs::SVGIDs(int16_t light, int16_t dark) : lightID(light), darkID(dark) {}

SVGIDs::SVGIDs(const SVGIDs& other) : lightID(other.lightID), darkID(other.darkID) {}

SVGIDs::~SVGIDs() {}

SVGIDs& SVGIDs::operator=(const SVGIDs& other)
{
    lightID = other.lightID;
    darkID = other.darkID;
    return *this;
}

bool SVGIDs::operator==(const SVGIDs& other) const
{
    // SVGIDs(5, 0) and SVGIDs(5, 6) differ, since a dark id of 0 still counts in the comparison.
    return lightID == other.lightID && darkID == other.darkID;
}

bool SVGIDs::operator!=(const SVGIDs& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
