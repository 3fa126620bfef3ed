/*
 * Looks up a plug-in group record by exact name over a registry snapshot, returning null when none
 * matches.
 */
#include "platform/host/PluginGroups.h"

namespace orv
{
namespace host
{

PluginGroupRecord* PluginGroups::byName(const std::string& name) const
{
    for (PluginGroupRecord* record : snapshot())
        if (record->name == name)
            return record;
    return nullptr;
}

} // namespace host
} // namespace orv
