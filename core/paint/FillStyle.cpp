/*
 * Defines the constructors of the fill style and its map; copying, assignment and destruction are
 * member-wise defaults, so a copied style goes through ArtColor's own copy and assignment.
 */
#include "core/paint/FillStyle.h"

namespace orv
{
namespace core
{

FillStyle::Map::Map(bool known) : color(known), overprint(known) {}

FillStyle::Map::Map(const Map& other) = default;
FillStyle::Map::~Map() = default;
FillStyle::Map& FillStyle::Map::operator=(const Map& other) = default;

FillStyle::FillStyle() : color(), overprint(false) {}

FillStyle::FillStyle(const FillStyle& other) = default;
FillStyle::~FillStyle() = default;
FillStyle& FillStyle::operator=(const FillStyle& other) = default;

} // namespace core
} // namespace orv
