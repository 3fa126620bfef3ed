// A notification of the headless stand-in (NSNotification): a name, the object that posts it
// and a user-info of named objects, all retained while the notification lives, unless they go
// (Census.h): the notification then lets go of them, as if it had never had them. The
// stand-in's controls hand their notifications to their delegates directly, synchronously.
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

    // Lets go of the object and of the user-info values that go (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    std::string __name;
    // Retained.
    Object* __object;
    // Each value retained.
    std::map<std::string, Object*> __userInfo;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
