#include "core/lists/IntTreeColumnEntryContainer.h"

#include "core/lists/IntTreeColumnEntryData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntTreeColumnEntryContainer::__IntTreeColumnEntryContainer()
    : uuid(plat::randomUUID()), count(0), data(nullptr)
{
}

__IntTreeColumnEntryContainer::~__IntTreeColumnEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
