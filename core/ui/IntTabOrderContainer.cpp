/*
 * Gives each shared tab-order record a fresh random UUID and a count of zero; destroying the
 * record deletes its tab-order data.
 */
#include "core/ui/IntTabOrderContainer.h"

#include "core/ui/IntTabOrderData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntTabOrderContainer::__IntTabOrderContainer() : id(plat::randomUUID()), count(0), data(nullptr) {}

__IntTabOrderContainer::~__IntTabOrderContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
