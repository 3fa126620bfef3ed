#include "core/plugin/Int3PPluginData.h"

#include "aip/plugin/ThirdPartyPlugin.h"

namespace orv
{
namespace core
{

// A handle makes its record and holds its first share.
__Int3PPluginData::__Int3PPluginData() : refCount(1), handle(nullptr), impl(nullptr) {}

// The host-side object gives its access reference back as it goes.
__Int3PPluginData::~__Int3PPluginData()
{
    delete impl;
}

} // namespace core
} // namespace orv
