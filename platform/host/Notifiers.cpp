/*
 * Adds notifier subscriptions to the handle registry and finds them by type or by name, scanning
 * in the order they were added.
 */
#include "platform/host/Notifiers.h"

#include <memory>

namespace orv
{
namespace host
{

NotifierRecord* Notifiers::add(SPPluginRef plugin, const std::string& name, const std::string& type)
{
    std::unique_ptr<NotifierRecord> record(new NotifierRecord{plugin, name, type});
    return HandleRegistry::add(std::move(record));
}

std::vector<NotifierRecord*> Notifiers::ofType(const std::string& type) const
{
    std::vector<NotifierRecord*> out;
    for (NotifierRecord* record : snapshot())
        if (record->type == type)
            out.push_back(record);
    return out;
}

NotifierRecord* Notifiers::byName(const std::string& name) const
{
    // The first subscription added with the name wins when several share it.
    for (NotifierRecord* record : snapshot())
        if (record->name == name)
            return record;
    return nullptr;
}

} // namespace host
} // namespace orv
