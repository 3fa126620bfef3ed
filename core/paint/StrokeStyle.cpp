/*
 * Map(known) sets every flag, the dash map included, to one value, so Map(true) marks all fields
 * known. Copies and assignments are member-wise, and each copy holds its own colour and dash.
 */
#include "core/paint/StrokeStyle.h"

namespace orv
{
namespace core
{

StrokeStyle::Map::Map(bool known)
    : color(known), overprint(known), width(known), dash(known), cap(known), join(known),
      miterLimit(known)
{
}

StrokeStyle::Map::Map(const Map& other) = default;
StrokeStyle::Map::~Map() = default;
StrokeStyle::Map& StrokeStyle::Map::operator=(const Map& other) = default;

StrokeStyle::StrokeStyle()
    : color(), overprint(false), width(0), dash(), cap(ButtCap), join(MiterJoin), miterLimit(0)
{
}

StrokeStyle::StrokeStyle(const StrokeStyle& other) = default;
StrokeStyle::~StrokeStyle() = default;
StrokeStyle& StrokeStyle::operator=(const StrokeStyle& other) = default;

} // namespace core
} // namespace orv
