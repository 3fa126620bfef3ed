/*
 * Converts between preference handles and the persistent objects under them for the container
 * preferences. Lists of handles become lists of persistent objects, dictionaries give their member
 * maps, and views handed out by containers become new handles through the value factory.
 */
#include "core/prefs/PrefContainerHelpers.h"

#include "core/bridge/Accessors.h"
#include "core/prefs/DictionaryPref.h"
#include "json/NodeRef.h"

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

const json::Node::Members* __prefMembersOf(const DictionaryPref* dictionary)
{
    plat::PersistentData* data = dictionary != nullptr ? __accessImpl(*dictionary) : nullptr;
    // The dictionary's record keeps the node alive; the reference taken here is not needed.
    const json::NodeRef node(data != nullptr ? data->dataNode() : nullptr);
    return node ? node->members() : nullptr;
}

bool __prefFromPersistent(plat::PersistentData* found, std::unique_ptr<PrefData>& out)
{
    if (found == nullptr)
        return false;
    PrefData* value = __accessCtor(found);
    if (value == nullptr)
    {
        // The view is owned here until the factory takes it, so a view that no kind stands for is
        // deleted here.
        delete found;
        return false;
    }
    out.reset(value);
    return true;
}

} // namespace core
} // namespace orv
