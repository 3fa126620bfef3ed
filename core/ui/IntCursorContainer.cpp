/*
 * Gives each shared cursor record a fresh random UUID and a count of zero; destroying the record
 * deletes its cursor data.
 */
#include "core/ui/IntCursorContainer.h"

#include "core/ui/IntCursorData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntCursorContainer::__IntCursorContainer() : id(plat::randomUUID()), count(0), data(nullptr) {}

__IntCursorContainer::~__IntCursorContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
