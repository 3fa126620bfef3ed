// The SVG resource ids of an image: one for the light and one for the dark interface theme
// (0: none). Panels take them for their icons, list cells for their images.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

class SVGIDs
{
public:
    SVGIDs();
    SVGIDs(int16_t light, int16_t dark);
    SVGIDs(const SVGIDs& other);
    virtual ~SVGIDs();
    SVGIDs& operator=(const SVGIDs& other);
    bool operator==(const SVGIDs& other) const;
    bool operator!=(const SVGIDs& other) const;

    int16_t lightID;
    int16_t darkID;
};

} // namespace core
} // namespace orv
