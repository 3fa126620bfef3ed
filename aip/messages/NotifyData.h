// What the host-side dispatcher remembers of the last notification it received: the host
// notifier handle and the notification's type name. The notification's own data is not kept.
#pragma once

#include <string>

#include "platform/sdk/AITypes.h"

namespace orv
{
namespace aip
{

class NotifyData
{
public:
    NotifyData();
    NotifyData(AINotifierHandle notifier, const std::string& type, void* data);
    virtual ~NotifyData();

    AINotifierHandle notifier;
    std::string type;
    void* data;
};

} // namespace aip
} // namespace orv
