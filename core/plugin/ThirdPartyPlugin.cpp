/*
 * Implements the other-plug-in handle on the shared-record protocol: construction, copying,
 * assignment and destruction only route the handle's record through PluginRecord, which counts
 * shares and keeps the record in the globals registry under the host's plug-in reference. Every
 * query first resolves the host-side object through __impl and answers a neutral value (empty
 * text, false, NoOptions, NoPluginError) when there is none, so an empty handle never reaches the
 * host.
 */
#include "core/plugin/ThirdPartyPlugin.h"

#include "aip/plugin/ThirdPartyPlugin.h"
#include "core/plugin/Int3PPluginData.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

namespace
{
using PluginRecord = SharedRecord<__Int3PPluginData, &Globals::thirdPartyPluginRegistry>;
}

ThirdPartyPlugin::ThirdPartyPlugin() : __data(new __Int3PPluginData()) {}

// A copy joins the source's record by raising its count; a source without a record gets a fresh
// empty one, so a copied handle still has a record to release later.
ThirdPartyPlugin::ThirdPartyPlugin(const ThirdPartyPlugin& other) : __data(other.__data)
{
    if (__data == nullptr)
        __data = new __Int3PPluginData();
    else
        PluginRecord::retain(__data);
}

ThirdPartyPlugin::ThirdPartyPlugin(orv::aip::ThirdPartyPlugin*& plugin)
    : __data(new __Int3PPluginData())
{
    // Without the globals record or a plug-in reference there is no registry key, so the handle
    // keeps its fresh empty record and the caller keeps its object.
    if (globals() == nullptr || plugin == nullptr || plugin->pluginRef() == nullptr)
        return;
    PluginRecord::bindOrJoin(__data, plugin, plugin->pluginRef());
}

ThirdPartyPlugin::~ThirdPartyPlugin()
{
    PluginRecord::drop(__data);
}

ThirdPartyPlugin& ThirdPartyPlugin::operator=(const ThirdPartyPlugin& other)
{
    PluginRecord::assign(__data, other.__data);
    return *this;
}

bool ThirdPartyPlugin::operator==(const ThirdPartyPlugin& other) const
{
    return PluginRecord::equal(__data, other.__data);
}

bool ThirdPartyPlugin::operator!=(const ThirdPartyPlugin& other) const
{
    return !(*this == other);
}

orv::aip::ThirdPartyPlugin* ThirdPartyPlugin::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

orv::aip::ThirdPartyPlugin* __accessImpl(const ThirdPartyPlugin& plugin)
{
    return plugin.__impl();
}

ThirdPartyPlugin __accessCtor(orv::aip::ThirdPartyPlugin*& plugin)
{
    return ThirdPartyPlugin(plugin);
}

SPPluginRef ThirdPartyPlugin::spPluginRef() const
{
    return __impl() != nullptr ? __impl()->pluginRef() : nullptr;
}

bool ThirdPartyPlugin::isEmpty() const
{
    return __impl() == nullptr;
}

std::string ThirdPartyPlugin::filePath() const
{
    return __impl() != nullptr ? __impl()->pluginFilePath() : std::string();
}

std::string ThirdPartyPlugin::fileName() const
{
    return __impl() != nullptr ? __impl()->pluginFileName() : std::string();
}

std::string ThirdPartyPlugin::name() const
{
    return __impl() != nullptr ? __impl()->pluginName() : std::string();
}

ThirdPartyPlugin::Options ThirdPartyPlugin::options() const
{
    if (__impl() == nullptr)
        return NoOptions;
    // Bits 1 and 2 of the host's options become the two flags and bit 0 is dropped; host options 6
    // (binary 110) shift to 3, so both OptionFlag1 and OptionFlag2 are set.
    return static_cast<Options>((__impl()->options() >> 1) & 3);
}

bool ThirdPartyPlugin::started() const
{
    return __impl() != nullptr && __impl()->started();
}

bool ThirdPartyPlugin::broken() const
{
    return __impl() == nullptr || __impl()->broken();
}

bool ThirdPartyPlugin::prepMessageData(SPMessageData& data)
{
    return __impl() != nullptr && __impl()->prepMessageData(data);
}

int32_t ThirdPartyPlugin::message(const std::string& caller, const std::string& selector,
                                  SPMessageData* data, int& result)
{
    if (__impl() == nullptr)
        return NoPluginError;
    return __impl()->message(caller, selector, data, result);
}

bool ThirdPartyPlugin::cleanMessageData(SPMessageData& data)
{
    return __impl() != nullptr && __impl()->cleanMessageData(data);
}

} // namespace core
} // namespace orv
