#include "core/text/IntTypefaceData.h"

namespace orv
{
namespace core
{

__IntTypefaceData::~__IntTypefaceData() {}

} // namespace core
} // namespace orv
