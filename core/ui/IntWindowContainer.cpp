/*
 * Gives each window record a fresh random UUID as its window ID and a count of zero; destroying
 * the record deletes its window data.
 */
#include "core/ui/IntWindowContainer.h"

#include "core/ui/IntWindowData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntWindowContainer::__IntWindowContainer() : windowID(plat::randomUUID()), count(0), data(nullptr) {}

__IntWindowContainer::~__IntWindowContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
