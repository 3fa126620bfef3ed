#include "core/lists/IntColumnEntryContainer.h"

#include "core/lists/IntColumnEntryData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntColumnEntryContainer::__IntColumnEntryContainer()
    : uuid(plat::randomUUID()), count(0), data(nullptr)
{
}

__IntColumnEntryContainer::~__IntColumnEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
