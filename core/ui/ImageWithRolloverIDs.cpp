/*
 * Adds a second ten-slot array, rolloverIDs, laid out like ImageIDs::ids, so each theme has a
 * normal and a rollover set. Copying and equality cover both arrays.
 */
#include "core/ui/ImageWithRolloverIDs.h"

#include <algorithm>

namespace orv
{
namespace core
{

ImageWithRolloverIDs::ImageWithRolloverIDs() : ImageIDs(), rolloverIDs{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} {}

// Only the scale-1 slots are set: rolloverIDs[0] for light and rolloverIDs[5] for dark.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t light, int16_t lightRollover, int16_t dark,
                                           int16_t darkRollover)
    : ImageIDs(light, dark), rolloverIDs{lightRollover, 0, 0, 0, 0, darkRollover, 0, 0, 0, 0}
{
}

// The rollover ids all stay 0.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t light1, int16_t lightIntermediate,
                                           int16_t light2, int16_t dark1,
                                           int16_t darkIntermediate, int16_t dark2)
    : ImageIDs(light1, lightIntermediate, light2, dark1, darkIntermediate, dark2),
      rolloverIDs{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
{
}

ImageWithRolloverIDs::ImageWithRolloverIDs(const ImageIDs& normal)
    : ImageIDs(normal), rolloverIDs{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
{
}

// Entries 0 to 5 are the normal light 1, intermediate and 2, then dark 1, intermediate and 2.
// Entries 6 to 8 and 9 to 11 are the same three for light and dark rollover. Scales 3 and 4 stay 0
// in both arrays.
ImageWithRolloverIDs::ImageWithRolloverIDs(const int16_t (&twelve)[12])
    : ImageIDs(twelve[0], twelve[1], twelve[2], twelve[3], twelve[4], twelve[5]),
      rolloverIDs{twelve[6], twelve[7], twelve[8], 0, 0, twelve[9], twelve[10], twelve[11], 0, 0}
{
}

// The base is default-constructed and then overwritten: the first ten values are the normal ids
// and the last ten the rollover ids, both in ImageIDs order.
ImageWithRolloverIDs::ImageWithRolloverIDs(const int16_t (&twenty)[20])
{
    std::copy(twenty, twenty + 10, ids);
    std::copy(twenty + 10, twenty + 20, rolloverIDs);
}

ImageWithRolloverIDs::ImageWithRolloverIDs(const ImageWithRolloverIDs& other) : ImageIDs(other)
{
    std::copy(other.rolloverIDs, other.rolloverIDs + 10, rolloverIDs);
}

ImageWithRolloverIDs::~ImageWithRolloverIDs() {}

ImageWithRolloverIDs& ImageWithRolloverIDs::operator=(const ImageWithRolloverIDs& other)
{
    ImageIDs::operator=(other);
    std::copy(other.rolloverIDs, other.rolloverIDs + 10, rolloverIDs);
    return *this;
}

bool ImageWithRolloverIDs::operator==(const ImageWithRolloverIDs& other) const
{
    // Equal only when both arrays match slot for slot.
    return ImageIDs::operator==(other) &&
           std::equal(rolloverIDs, rolloverIDs + 10, other.rolloverIDs);
}

bool ImageWithRolloverIDs::operator!=(const ImageWithRolloverIDs& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
