/*
 * Defines the outline-view notification names and the ownership rules of a Notification. The
 * constructor retains the posting object and every user-info value, and the destructor gives each
 * one back. __letGoOf gives back only those the census says go, and removes each one first so that
 * the destructor cannot release it a second time. __holdings and __layout list the same members,
 * for the census and for memory walks.
 */
#include "platform/cocoa/Notification.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"

#include <string>
#include <vector>

namespace cocoa
{

const char* const OutlineViewItemDidExpandNotification = "NSOutlineViewItemDidExpandNotification";
const char* const OutlineViewItemDidCollapseNotification =
    "NSOutlineViewItemDidCollapseNotification";
const char* const OutlineViewSelectionDidChangeNotification =
    "NSOutlineViewSelectionDidChangeNotification";

void Notification::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__object, "Notification::__object");
    for (const auto& entry : __userInfo)
        holdings.retains(entry.second, "Notification::__userInfo");
}

void Notification::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Notification, __name, __object, __userInfo);
}

// The caller's map is copied and then each copied value is retained, so the caller keeps its own
// references untouched; a null value stays null, because retained skips it.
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

size_t Notification::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // What goes is only released, which calls nothing of it, so both ways are the same. Each is
    // held while the others go: a release may end anything.
    HeldObjects held;
    // Going entries are collected before anything is released, because a release may end objects
    // and change __userInfo while it is being walked.
    std::vector<std::pair<std::string, Object*>> goingInfo;
    for (const auto& entry : __userInfo)
        if (going.goes(entry.second))
        {
            goingInfo.emplace_back(entry.first, entry.second);
            held.add(entry.second);
        }
    Object* const goingObject = going.goes(__object) ? __object : nullptr;
    held.add(goingObject);
    for (const auto& value : goingInfo)
    {
        // Looked up again, because an earlier release in this loop may already have removed this
        // key or replaced its value.
        auto it = __userInfo.find(value.first);
        if (it == __userInfo.end() || it->second != value.second)
            continue;
        __userInfo.erase(it);
        releaseOrKeep(value.second);
        ++let;
    }
    if (goingObject != nullptr && __object == goingObject)
    {
        releaseAndClear(__object);
        ++let;
    }
    return let;
}

} // namespace cocoa
