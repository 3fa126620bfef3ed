// Names the host-side layer gives the host and that the layers above it must agree on: the
// text of a divider item and the prefixes of the framework's own notification names.
#pragma once

#include <string>

namespace orv
{

namespace aip
{
// The text of a divider: a menu item, flyout or pop-up entry with this text is a separator.
const std::string menuItemSeparator = "-";

// Prefixes of the framework's own notification names. The full name appends the plug-in's
// file name with every space replaced by "_".
const std::string __appStartedNotifierID = "ORVAppStartedNotifier";
const std::string __appShutdownNotifierID = "ORVAppShutdownNotifier";
const std::string __docChangedNotifierID = "ORVDocChangedNotifier";
const std::string __currentLayerNotifierID = "ORVCurrentLayerNotifier";
const std::string __themeChangedNotifierID = "ORVUIThemeChangedNotifier";
} // namespace aip

} // namespace orv
