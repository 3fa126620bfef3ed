// Shared set-up of the preference value tests: a plug-in object over the simulated host, so
// that the globals record and its registry of preference records exist, and a few readers.
#pragma once

#include "support/FacadeWithPluginFixture.h"
#include "core/plugin/Globals.h"
#include "core/prefs/IntPrefData.h"
#include "core/prefs/PrefData.h"
#include "orv_plat/Sources/PersistentData.h"
#include "json/Node.h"

#include <memory>
#include <string>

namespace orv
{
namespace core
{
namespace test
{

class PrefTest : public FacadeWithPluginTest
{
protected:
    // The record registered for the value's node, or null.
    static __IntPrefData* registered(const PrefData& value)
    {
        json::Node* node = nodeOf(value);
        __IntPrefData* record = nullptr;
        if (node != nullptr)
            globals()->prefDataRegistry.find(node, record);
        return record;
    }

    static json::Node* nodeOf(const PrefData& value)
    {
        plat::PersistentData* data = value.__impl();
        json::Node* node = data != nullptr ? data->dataNode() : nullptr;
        if (node != nullptr)
            node->release(); // the value keeps it alive
        return node;
    }

    static std::size_t registrySize() { return globals()->prefDataRegistry.size(); }

    template <class T> static std::unique_ptr<T> parsed(const std::string& text)
    {
        std::unique_ptr<PrefData> value = PrefData::parse(text);
        T* typed = dynamic_cast<T*>(value.get());
        if (typed == nullptr)
            return nullptr;
        value.release();
        return std::unique_ptr<T>(typed);
    }
};

} // namespace test
} // namespace core
} // namespace orv
