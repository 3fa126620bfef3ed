// The stroke of a path: colour, overprint, width, dash pattern, line cap and join and miter
// limit. A plain value that owns its colour (copies get a colour of their own); its Map says
// which fields are known. The cap and join enumerations also serve the text engine's strokes.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/paint/DashStyle.h"

#include <cstdint>

namespace orv
{
namespace core
{

class StrokeStyle
{
public:
    enum CapStyle : int32_t
    {
        ButtCap = 100,
        RoundCap = 110,
        ProjectingCap = 120
    };

    enum JoinStyle : int32_t
    {
        MiterJoin = 100,
        RoundJoin = 110,
        BevelJoin = 120
    };

    class Map
    {
    public:
        explicit Map(bool known);
        Map(const Map& other);
        virtual ~Map();
        Map& operator=(const Map& other);

        bool color;
        bool overprint;
        bool width;
        DashStyle::Map dash;
        bool cap;
        bool join;
        bool miterLimit;
    };

    // The none colour, no overprint, width 0, no dashes, butt cap, miter join, limit 0.
    StrokeStyle();
    StrokeStyle(const StrokeStyle& other);
    virtual ~StrokeStyle();
    StrokeStyle& operator=(const StrokeStyle& other);

    ArtColor color;
    bool overprint;
    double width;
    DashStyle dash;
    CapStyle cap;
    JoinStyle join;
    double miterLimit;
};

} // namespace core
} // namespace orv
