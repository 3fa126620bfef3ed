#include "common/measure/UnitsStyle.h"

namespace orv
{
namespace common
{

UnitsStyle::~UnitsStyle() {}

} // namespace common
} // namespace orv
