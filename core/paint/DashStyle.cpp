/*
 * Defines the constructors of the dash style and its map: a map sets every flag to one value, a
 * new style has all zeros, and copying, assignment and destruction are member-wise defaults.
 */
#include "core/paint/DashStyle.h"

namespace orv
{
namespace core
{

DashStyle::Map::Map(bool known)
    : lengths{known, known, known, known, known, known}, count(known), offset(known)
{
}

DashStyle::Map::Map(const Map& other) = default;
DashStyle::Map::~Map() = default;
DashStyle::Map& DashStyle::Map::operator=(const Map& other) = default;

DashStyle::DashStyle() : lengths{0, 0, 0, 0, 0, 0}, count(0), offset(0) {}

DashStyle::DashStyle(const DashStyle& other) = default;
DashStyle::~DashStyle() = default;
DashStyle& DashStyle::operator=(const DashStyle& other) = default;

} // namespace core
} // namespace orv
