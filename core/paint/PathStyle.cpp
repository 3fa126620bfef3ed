/*
 * Builds path styles and their known-field maps: a map sets each of its flags, nested fill and
 * stroke maps included, to one value, and copies and assignments are memberwise.
 */
#include "core/paint/PathStyle.h"

namespace orv
{
namespace core
{

PathStyle::Map::Map(bool known)
    : useFill(known), fill(known), useStroke(known), stroke(known), evenOdd(known),
      resolution(known)
{
}

PathStyle::Map::Map(const Map& other) = default;
PathStyle::Map::~Map() = default;
PathStyle::Map& PathStyle::Map::operator=(const Map& other) = default;

// Fill and stroke take their own default values.
PathStyle::PathStyle()
    : useFill(false), fill(), useStroke(false), stroke(), evenOdd(false), resolution(800.0)
{
}

PathStyle::PathStyle(const PathStyle& other) = default;
PathStyle::~PathStyle() = default;
PathStyle& PathStyle::operator=(const PathStyle& other) = default;

} // namespace core
} // namespace orv
