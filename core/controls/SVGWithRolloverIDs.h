// The SVG resource ids of a widget's image with the images shown while the mouse is over it:
// light, dark, light rollover, dark rollover (0: none). Buttons, radio buttons and labels take
// them. Compared or copied as SVGIDs, only the light and dark ids count.
#pragma once

#include "core/controls/SVGIDs.h"

namespace orv
{
namespace core
{

class SVGWithRolloverIDs : public SVGIDs
{
public:
    SVGWithRolloverIDs();
    SVGWithRolloverIDs(int16_t light, int16_t dark);
    // The light pair first, then the dark pair.
    SVGWithRolloverIDs(int16_t light, int16_t lightRollover, int16_t dark, int16_t darkRollover);
    SVGWithRolloverIDs(const SVGWithRolloverIDs& other);
    ~SVGWithRolloverIDs() override;
    SVGWithRolloverIDs& operator=(const SVGWithRolloverIDs& other);
    bool operator==(const SVGWithRolloverIDs& other) const;
    bool operator!=(const SVGWithRolloverIDs& other) const;

    int16_t lightRolloverID;
    int16_t darkRolloverID;
};

} // namespace core
} // namespace orv
