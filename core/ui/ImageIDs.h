// The PNG resource ids of an icon: five resolutions (scales 1, intermediate, 2, 3 and 4; the
// intermediate one is stored but never chosen for display) for the light theme, then five for
// the dark theme; 0 means no image.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

class ImageIDs
{
public:
    // All 0.
    ImageIDs();
    // The two scale-1 ids.
    ImageIDs(int16_t light, int16_t dark);
    // Scales 1, intermediate and 2 of each theme.
    ImageIDs(int16_t light1, int16_t lightIntermediate, int16_t light2, int16_t dark1,
             int16_t darkIntermediate, int16_t dark2);
    // All ten in order.
    ImageIDs(int16_t light1, int16_t lightIntermediate, int16_t light2, int16_t light3,
             int16_t light4, int16_t dark1, int16_t darkIntermediate, int16_t dark2,
             int16_t dark3, int16_t dark4);
    ImageIDs(const ImageIDs& other);
    virtual ~ImageIDs();
    ImageIDs& operator=(const ImageIDs& other);
    bool operator==(const ImageIDs& other) const;
    bool operator!=(const ImageIDs& other) const;

    // Positions 1 to 10 are ids[0] to ids[9].
    int16_t ids[10];
};

} // namespace core
} // namespace orv
