// A dash pattern of a stroke: up to six lengths, how many of them are in use (from the
// first) and the offset at which the pattern starts. A plain value; its Map says which of its
// fields are known (for a selection whose paths differ).
//
// Nothing is enforced: count may hold any 16-bit value; the host converters and the
// preference records decide what they make of it.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

class DashStyle
{
public:
    class Map
    {
    public:
        // Every flag, the six length flags included, takes the value.
        explicit Map(bool known);
        Map(const Map& other);
        virtual ~Map();
        Map& operator=(const Map& other);

        bool lengths[6];
        bool count;
        bool offset;
    };

    // No dashes: six lengths of 0, count 0, offset 0.
    DashStyle();
    DashStyle(const DashStyle& other);
    virtual ~DashStyle();
    DashStyle& operator=(const DashStyle& other);

    double lengths[6];
    int16_t count;
    double offset;
};

} // namespace core
} // namespace orv
