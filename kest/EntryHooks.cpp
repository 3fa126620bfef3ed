// The three functions through which the framework reaches the product: at the bundle's load,
// at the host's start-up message (right after the framework made its plug-in object) and
// after the framework's shut-down.
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "kest/Plugin.h"

namespace orv
{
namespace core
{

void pluginLoaded() {}

bool pluginSetup(Plugin* plugin)
{
    kest::Plugin* product = kest::Plugin::create(plugin);
    // Bound as virtual members, so that the product's overrides run.
    plugin->setStartupCallback(__Callback<kest::Plugin>(product, &kest::Plugin::startup));
    plugin->setPostStartupCallback(__Callback<kest::Plugin>(product, &kest::Plugin::postStartup));
    plugin->setPreShutdownCallback(__Callback<kest::Plugin>(product, &kest::Plugin::preShutdown));
    plugin->setShutdownCallback(__Callback<kest::Plugin>(product, &kest::Plugin::shutdown));
    return true;
}

void pluginDestroy(Plugin*)
{
    kest::Plugin::destroy();
}

} // namespace core
} // namespace orv
