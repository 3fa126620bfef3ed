#include "platform/cocoa/Notification.h"

namespace cocoa
{

const char* const OutlineViewItemDidExpandNotification = "NSOutlineViewItemDidExpandNotification";
const char* const OutlineViewItemDidCollapseNotification =
    "NSOutlineViewItemDidCollapseNotification";
const char* const OutlineViewSelectionDidChangeNotification =
    "NSOutlineViewSelectionDidChangeNotification";

Notification::Notification(const std::string& name, Object* object,
                           const std::map<std::string, Object*>& userInfo)
    : __name(name), __object(retained(object)), __userInfo(userInfo)
{
    for (auto& entry : __userInfo)
        retained(entry.second);
}

Notification::~Notification()
{
    for (auto& entry : __userInfo)
        releaseAndClear(entry.second);
    releaseAndClear(__object);
}

Object* Notification::userInfoValue(const std::string& key) const
{
    auto it = __userInfo.find(key);
    return it != __userInfo.end() ? it->second : nullptr;
}

} // namespace cocoa
