// The record all public ThirdPartyPlugin handles on one other plug-in share: how many handles
// hold it, the host plug-in reference (its key in the other-plug-in registry of the globals
// record; null while it names no plug-in) and the host-side object, which the record owns.
#pragma once

#include "platform/sdk/SPTypes.h"

#include <cstdint>

namespace orv
{
namespace aip
{
class ThirdPartyPlugin;
}

namespace core
{

class __Int3PPluginData
{
public:
    __Int3PPluginData();
    virtual ~__Int3PPluginData();

    int32_t refCount;
    SPPluginRef handle;
    orv::aip::ThirdPartyPlugin* impl;

private:
    __Int3PPluginData(const __Int3PPluginData&) = delete;
    __Int3PPluginData& operator=(const __Int3PPluginData&) = delete;
};

} // namespace core
} // namespace orv
