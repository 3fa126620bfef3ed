/*
 * Builds the shared group record with a fresh random ID, count zero and no data, and deletes its
 * owned data on destruction.
 */
#include "core/controls/IntRadioGroupContainer.h"

#include "core/controls/IntRadioGroupData.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

__IntRadioGroupContainer::__IntRadioGroupContainer()
    : id(plat::randomUUID()), count(0), data(nullptr)
{
}

__IntRadioGroupContainer::~__IntRadioGroupContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
