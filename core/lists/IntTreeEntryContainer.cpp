#include "core/lists/IntTreeEntryContainer.h"

#include "core/lists/IntTreeEntryData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntTreeEntryContainer::__IntTreeEntryContainer()
    : uuid(plat::randomUUID()), count(0), data(nullptr)
{
}

__IntTreeEntryContainer::~__IntTreeEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
