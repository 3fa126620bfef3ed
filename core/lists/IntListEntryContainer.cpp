#include "core/lists/IntListEntryContainer.h"

#include "core/lists/IntListEntryData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntListEntryContainer::__IntListEntryContainer()
    : uuid(plat::randomUUID()), count(0), data(nullptr)
{
}

__IntListEntryContainer::~__IntListEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
