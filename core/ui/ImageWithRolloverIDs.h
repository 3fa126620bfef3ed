// The PNG resource ids of a widget's image with its rollover images: the ten normal ids of
// ImageIDs followed by ten rollover ids in the same layout.
#pragma once

#include "core/ui/ImageIDs.h"

namespace orv
{
namespace core
{

class ImageWithRolloverIDs : public ImageIDs
{
public:
    ImageWithRolloverIDs();
    // The four scale-1 ids: light, light rollover, dark, dark rollover.
    ImageWithRolloverIDs(int16_t light, int16_t lightRollover, int16_t dark, int16_t darkRollover);
    // As ImageIDs: scales 1, intermediate and 2 of each theme; no rollover.
    ImageWithRolloverIDs(int16_t light1, int16_t lightIntermediate, int16_t light2, int16_t dark1,
                         int16_t darkIntermediate, int16_t dark2);
    // The ten normal ids; no rollover.
    explicit ImageWithRolloverIDs(const ImageIDs& normal);
    // Scales 1, intermediate and 2 of light, dark, light rollover and dark rollover.
    ImageWithRolloverIDs(const int16_t (&twelve)[12]);
    // All twenty in order.
    ImageWithRolloverIDs(const int16_t (&twenty)[20]);
    ImageWithRolloverIDs(const ImageWithRolloverIDs& other);
    ~ImageWithRolloverIDs() override;
    ImageWithRolloverIDs& operator=(const ImageWithRolloverIDs& other);
    bool operator==(const ImageWithRolloverIDs& other) const;
    bool operator!=(const ImageWithRolloverIDs& other) const;

    // Rollover light scales 1 … 4, then rollover dark.
    int16_t rolloverIDs[10];
};

} // namespace core
} // namespace orv
