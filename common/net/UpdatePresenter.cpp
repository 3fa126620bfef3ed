/*
 * Gives the presenter interface its out-of-line destructor and the two text lookups: __sharedText
 * asks the localizer and gives "" without one, and __updateText replaces the full-name token with
 * the plug-in's name, or with "" when there is no plug-in.
 */
#include "common/net/UpdatePresenter.h"

#include "common/strings/Tokens.h"
#include "core/plugin/Localizer.h"
#include "core/plugin/Plugin.h"
#include "core/values/Strings.h"

namespace orv
{
namespace common
{

UpdatePresenter::~UpdatePresenter() {}

std::string __sharedText(const std::string& key)
{
    orv::core::Localizer* localizer = orv::core::Localizer::instance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

std::string __updateText(const std::string& key)
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    return orv::core::strings::replaceAll(__sharedText(key), pluginNameFullToken,
                                          plugin != nullptr ? plugin->name() : std::string());
}

} // namespace common
} // namespace orv
