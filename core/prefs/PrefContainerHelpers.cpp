#include "core/prefs/PrefContainerHelpers.h"

#include "core/bridge/Accessors.h"

namespace orv
{
namespace core
{

utils::Vector<plat::PersistentData*> __persistentList(const PrefDataList* list)
{
    utils::Vector<plat::PersistentData*> result;
    if (list == nullptr)
        return result;
    for (const std::shared_ptr<PrefData>& value : *list)
    {
        plat::PersistentData* data = value ? __accessImpl(*value) : nullptr;
        if (data != nullptr)
            result.push_back(data);
    }
    return result;
}

bool __prefFromPersistent(plat::PersistentData* found, std::unique_ptr<PrefData>& out)
{
    if (found == nullptr)
        return false;
    PrefData* value = __accessCtor(found);
    if (value == nullptr)
    {
        delete found;
        return false;
    }
    out.reset(value);
    return true;
}

} // namespace core
} // namespace orv
