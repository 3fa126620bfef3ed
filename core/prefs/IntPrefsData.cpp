#include "core/prefs/IntPrefsData.h"

#include "aip/prefs/Preferences.h"
#include "core/plugin/Globals.h"
#include "json/Node.h"

namespace orv
{
namespace core
{

__IntPrefsData::__IntPrefsData() : count(0), node(nullptr), store(nullptr) {}

__IntPrefsData::~__IntPrefsData()
{
    delete store;
    if (node != nullptr)
        node->release();
}

void __IntPrefsData::release(__IntPrefsData*& data)
{
    if (data == nullptr)
        return;
    if (data->count-- <= 1)
    {
        // Without the globals record the registry is gone with it; the record is still freed,
        // since nothing else could ever free it. Only the record's own entry is erased.
        Globals* record = globals();
        if (record != nullptr && data->node != nullptr)
        {
            __IntPrefsData* registered = nullptr;
            if (record->prefsRegistry.find(data->node, registered) && registered == data)
                record->prefsRegistry.erase(data->node);
        }
        delete data;
    }
    data = nullptr;
}

} // namespace core
} // namespace orv
