// The whole paint of a path: whether it is filled and stroked, the fill and the stroke, the
// even-odd fill rule and the host's resolution (passed through unchanged). A plain value; its
// Map says which fields are known, as the host reports them for a mixed selection.
#pragma once

#include "core/paint/FillStyle.h"
#include "core/paint/StrokeStyle.h"

namespace orv
{
namespace core
{

class PathStyle
{
public:
    class Map
    {
    public:
        // Every flag of the nested maps too takes the value.
        explicit Map(bool known);
        Map(const Map& other);
        virtual ~Map();
        Map& operator=(const Map& other);

        bool useFill;
        FillStyle::Map fill;
        bool useStroke;
        StrokeStyle::Map stroke;
        bool evenOdd;
        bool resolution;
    };

    // Neither filled nor stroked, default fill and stroke, non-zero winding, resolution 800.
    PathStyle();
    PathStyle(const PathStyle& other);
    virtual ~PathStyle();
    PathStyle& operator=(const PathStyle& other);

    bool useFill;
    FillStyle fill;
    bool useStroke;
    StrokeStyle stroke;
    bool evenOdd;
    double resolution;
};

} // namespace core
} // namespace orv
