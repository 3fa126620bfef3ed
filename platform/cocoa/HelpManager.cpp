#include "platform/cocoa/HelpManager.h"

namespace cocoa
{

HelpManager* HelpManager::sharedHelpManager()
{
    static HelpManager* manager = new HelpManager;
    return manager;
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

HelpManager::~HelpManager() = default;

} // namespace cocoa
