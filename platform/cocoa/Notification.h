// A notification of the headless stand-in (NSNotification): a name, the object that posts it
// and a user-info of named objects, all retained while the notification lives. The stand-in's
// controls hand their notifications to their delegates directly, synchronously.
#pragma once

#include "platform/cocoa/Object.h"

#include <map>
#include <string>

namespace cocoa
{

extern const char* const OutlineViewItemDidExpandNotification;
extern const char* const OutlineViewItemDidCollapseNotification;
extern const char* const OutlineViewSelectionDidChangeNotification;

class Notification : public Object
{
public:
    // Owned by the caller.
    Notification(const std::string& name, Object* object,
                 const std::map<std::string, Object*>& userInfo);
    ~Notification() override;

    const std::string& name() const { return __name; }
    Object* object() const { return __object; }
    const std::map<std::string, Object*>& userInfo() const { return __userInfo; }
    // The user-info value under the key, or null.
    Object* userInfoValue(const std::string& key) const;

private:
    std::string __name;
    Object* __object;
    std::map<std::string, Object*> __userInfo;
};

} // namespace cocoa
