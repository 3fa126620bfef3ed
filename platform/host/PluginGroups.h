// The kinds of plug-in art plug-ins registered ("AI Plugin Group Suite"). Names are unique.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <string>

namespace orv
{
namespace host
{

struct PluginGroupRecord
{
    SPPluginRef plugin;
    std::string name;
    int32_t major;
    int32_t minor;
    std::string description;
    int32_t options;
    AIPluginGroupHandle handle() const
    {
        return reinterpret_cast<AIPluginGroupHandle>(const_cast<PluginGroupRecord*>(this));
    }
};

class PluginGroups : public HandleRegistry<PluginGroupRecord>
{
public:
    PluginGroupRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    PluginGroupRecord* byName(const std::string& name) const;
};

} // namespace host
} // namespace orv
