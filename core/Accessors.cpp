#include "core/Accessors.h"

#include "core/Globals.h"

namespace orv
{
namespace core
{

orv::aip::Timer* __accessImpl(const Timer& timer)
{
    return timer.__impl();
}

orv::aip::Annotator* __accessImpl(const Annotator& annotator)
{
    return annotator.__impl();
}

MenuItem __accessCtor(AIMenuItemHandle item)
{
    // Only an item the framework registered has a record to share.
    Globals* record = globals();
    __IntMenuItemContainer* registered = nullptr;
    if (!record || !item || !record->menuItemRegistry.find(item, registered) || !registered)
        return MenuItem();
    return MenuItem(item);
}

MenuGroup __accessCtor(AIMenuGroup group, AIMenuItemHandle headerItem)
{
    return MenuGroup(group, headerItem);
}

} // namespace core
} // namespace orv
