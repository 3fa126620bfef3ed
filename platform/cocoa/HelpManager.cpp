#include "platform/cocoa/HelpManager.h"

#include "platform/cocoa/Census.h"

#include <vector>

namespace cocoa
{

HelpManager* HelpManager::sharedHelpManager()
{
    static HelpManager* manager = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        return new HelpManager;
    }();
    return manager;
}

void HelpManager::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    for (const auto& entry : __help)
        holdings.names(entry.first, "HelpManager::__help");
}

void HelpManager::setContextHelp(const std::string& text, Object* object)
{
    __help[object] = text;
}

void HelpManager::removeContextHelpForObject(Object* object)
{
    __help.erase(object);
}

bool HelpManager::showContextHelpForObject(Object* object, NSPoint locationHint)
{
    auto it = __help.find(object);
    if (it == __help.end())
        return false;
    __shown = true;
    __text = it->second;
    __location = locationHint;
    ++__count;
    return true;
}

size_t HelpManager::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // The objects are only named, never called: both ways are the same.
    std::vector<Object*> goingObjects;
    for (const auto& entry : __help)
        if (going.goes(entry.first))
            goingObjects.push_back(entry.first);
    for (Object* object : goingObjects)
        let += __help.erase(object);
    return let;
}

HelpManager::~HelpManager() = default;

} // namespace cocoa
