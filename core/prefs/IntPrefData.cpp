#include "core/prefs/IntPrefData.h"

#include "core/plugin/Globals.h"
#include "orv_plat/Sources/PersistentData.h"
#include "json/Node.h"

namespace orv
{
namespace core
{

__IntPrefData::__IntPrefData() : count(0), node(nullptr), data(nullptr) {}

__IntPrefData::~__IntPrefData()
{
    delete data;
    if (node != nullptr)
        node->release();
}

void __IntPrefData::bind(json::Node* node_, plat::PersistentData* data_)
{
    node = node_;
    data = data_;
    Globals* record = globals();
    if (record != nullptr && node != nullptr)
        record->prefDataRegistry.insert(node, this);
}

void __IntPrefData::release(__IntPrefData*& data)
{
    if (data == nullptr)
        return;
    if (data->count-- <= 1)
    {
        // Without the globals record the registry is gone with it; the record is still freed,
        // since nothing else could ever free it. Only the record's own entry is erased: the
        // factory can make a second, unregistered record over a registered node.
        Globals* record = globals();
        if (record != nullptr && data->node != nullptr)
        {
            __IntPrefData* registered = nullptr;
            if (record->prefDataRegistry.find(data->node, registered) && registered == data)
                record->prefDataRegistry.erase(data->node);
        }
        delete data;
    }
    data = nullptr;
}

} // namespace core
} // namespace orv
