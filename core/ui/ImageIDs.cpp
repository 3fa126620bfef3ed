/*
 * Holds ten image resource ids, light theme in ids[0] to ids[4] and dark in ids[5] to ids[9].
 * Constructors fill the named slots and leave the rest 0, and copying and comparison go element by
 * element.
 */
#include "core/ui/ImageIDs.h"

#include <algorithm>

namespace orv
{
namespace core
{

ImageIDs::ImageIDs() : ids{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} {}

// Example: ImageIDs(7, 8) gives {7, 0, 0, 0, 0, 8, 0, 0, 0, 0}.
ImageIDs::ImageIDs(int16_t light, int16_t dark) : ids{light, 0, 0, 0, 0, dark, 0, 0, 0, 0} {}

// Scales 3 and 4 of both themes stay 0.
ImageIDs::ImageIDs(int16_t light1, int16_t lightIntermediate, int16_t light2, int16_t dark1,
                   int16_t darkIntermediate, int16_t dark2)
    : ids{light1, lightIntermediate, light2, 0, 0, dark1, darkIntermediate, dark2, 0, 0}
{
}

ImageIDs::ImageIDs(int16_t light1, int16_t lightIntermediate, int16_t light2, int16_t light3,
                   int16_t light4, int16_t dark1, int16_t darkIntermediate, int16_t dark2,
                   int16_t dark3, int16_t dark4)
    : ids{light1, lightIntermediate, light2, light3, light4,
          dark1,  darkIntermediate,  dark2,  dark3,  dark4}
{
}

ImageIDs::ImageIDs(const ImageIDs& other)
{
    std::copy(other.ids, other.ids + 10, ids);
}

ImageIDs::~ImageIDs() {}

ImageIDs& ImageIDs::operator=(const ImageIDs& other)
{
    std::copy(other.ids, other.ids + 10, ids);
    return *this;
}

bool ImageIDs::operator==(const ImageIDs& other) const
{
    // All ten slots count in order, so the same ids placed under the other theme compare unequal.
    return std::equal(ids, ids + 10, other.ids);
}

bool ImageIDs::operator!=(const ImageIDs& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
