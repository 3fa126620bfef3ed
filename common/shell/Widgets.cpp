#include "common/shell/Widgets.h"

#include "common/strings/SharedConstants.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"

namespace orv
{
namespace common
{
namespace widgets
{

namespace
{

// The dark theme's ids of the checkbox and radio-button sets lie 60 above the light ones.
core::ImageIDs stateImageIDs(int16_t light)
{
    const int16_t dark = static_cast<int16_t>(light + 60);
    return core::ImageIDs(light, static_cast<int16_t>(light + 1), static_cast<int16_t>(light + 2),
                          dark, static_cast<int16_t>(dark + 1), static_cast<int16_t>(dark + 2));
}

} // namespace

core::ImageIDs blankImageIDs()
{
    return core::ImageIDs(2501, 2502, 2503, 2501, 2502, 2503);
}

core::ImageIDs checkboxOffImageIDs()
{
    return stateImageIDs(300);
}

core::ImageIDs checkboxMixedImageIDs()
{
    return stateImageIDs(320);
}

core::ImageIDs checkboxOnImageIDs()
{
    return stateImageIDs(340);
}

core::ImageIDs radioButtonOffImageIDs()
{
    return stateImageIDs(500);
}

core::ImageIDs radioButtonMixedImageIDs()
{
    return stateImageIDs(520);
}

core::ImageIDs radioButtonOnImageIDs()
{
    return stateImageIDs(540);
}

bool createPrefsMenuGroup(core::MenuGroup& group)
{
    group =
        core::MenuGroup(core::PreferencesMenuGroup, prefsMenuGroupName, true, true, false, false);
    return true;
}

bool createPrefsMenuItem(const core::MenuGroup& group, const std::string& text,
                         const core::Callback& callback, core::MenuItem& item)
{
    if (group.isEmpty())
        return false;
    item = core::MenuItem(group, text, callback);
    // However many items the submenu holds, one divider closes it.
    for (const std::shared_ptr<core::MenuGroup::Child>& child : group.children())
        if (child->item != nullptr && child->item->isDivider())
            child->item->destroy();
    core::MenuItem::Divider(group);
    return true;
}

bool createHelpMenuGroup(core::MenuGroup& group)
{
    group = core::MenuGroup(core::HelpMenuGroup, helpMenuGroupName, false, true, false, false);
    return true;
}

bool createHelpMenuItem(const core::MenuGroup& group, const std::string& text,
                        const core::Callback& callback, core::MenuItem& item)
{
    if (group.isEmpty())
        return false;
    item = core::MenuItem(group, text, callback);
    return true;
}

} // namespace widgets
} // namespace common
} // namespace orv
