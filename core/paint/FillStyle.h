// The fill of a path: its colour and whether it overprints. A plain value that owns its
// colour (copies get a colour of their own); its Map says which fields are known.
#pragma once

#include "core/paint/ArtColor.h"

namespace orv
{
namespace core
{

class FillStyle
{
public:
    class Map
    {
    public:
        explicit Map(bool known);
        Map(const Map& other);
        virtual ~Map();
        Map& operator=(const Map& other);

        bool color;
        bool overprint;
    };

    // The none colour, no overprint.
    FillStyle();
    FillStyle(const FillStyle& other);
    virtual ~FillStyle();
    FillStyle& operator=(const FillStyle& other);

    ArtColor color;
    bool overprint;
};

} // namespace core
} // namespace orv
