// Notifier subscriptions ("AI Notifier Suite"), in the order they were added. Delivery of a
// notification goes to the active subscriptions of its type, in that order.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct NotifierRecord
{
    SPPluginRef plugin;
    std::string name;
    std::string type;
    bool active = true;
    AINotifierHandle handle() const
    {
        return reinterpret_cast<AINotifierHandle>(const_cast<NotifierRecord*>(this));
    }
};

class Notifiers : public HandleRegistry<NotifierRecord>
{
public:
    NotifierRecord* add(SPPluginRef plugin, const std::string& name, const std::string& type);
    NotifierRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    // The subscriptions of a type, active or not.
    std::vector<NotifierRecord*> ofType(const std::string& type) const;
    NotifierRecord* byName(const std::string& name) const;
};

} // namespace host
} // namespace orv
