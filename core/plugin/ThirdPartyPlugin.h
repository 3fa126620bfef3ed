// The public handle of another plug-in the host has loaded: its file, name, host options,
// whether the host started it or marked it broken, and messages of any caller and selector
// sent to it. Handles come from Illustrator::allPlugins and pluginWithName; all handles on
// one plug-in share one counted record (found again through the other-plug-in registry of the
// globals record), whose host-side object holds the host's access reference to the plug-in
// until the last handle goes.
#pragma once

#include "platform/sdk/SPMessageData.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{
class ThirdPartyPlugin;
}

namespace core
{

class ThirdPartyPlugin;
class __Int3PPluginData;

// The host-side object behind the handle; null for an empty handle.
orv::aip::ThirdPartyPlugin* __accessImpl(const ThirdPartyPlugin& plugin);
// A handle taking over the host-side object, or joining the record of its plug-in (the object
// is then deleted and the pointer cleared). Without the plug-in object, for a null object or
// one naming no plug-in, the handle is empty and the object stays the caller's.
ThirdPartyPlugin __accessCtor(orv::aip::ThirdPartyPlugin*& plugin);

class ThirdPartyPlugin
{
public:
    // The host's plug-in option bits 2 and 4, one place lower.
    enum Options : int32_t
    {
        NoOptions = 0,
        OptionFlag1 = 1,
        OptionFlag2 = 2
    };

    // What message answers besides the host's codes: no plug-in ("P!Fd"), an empty caller or
    // selector ("Parm").
    enum : int32_t
    {
        NoPluginError = 0x50214664,
        BadParameterError = 0x5061726D
    };

    ThirdPartyPlugin();
    ThirdPartyPlugin(const ThirdPartyPlugin& other);
    virtual ~ThirdPartyPlugin();

    virtual ThirdPartyPlugin& operator=(const ThirdPartyPlugin& other);
    // Equal on the same plug-in; two empty handles are equal.
    virtual bool operator==(const ThirdPartyPlugin& other) const;
    virtual bool operator!=(const ThirdPartyPlugin& other) const;
    virtual SPPluginRef spPluginRef() const;
    virtual bool isEmpty() const;
    // UTF-8; empty for an empty handle.
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual std::string name() const;
    virtual Options options() const;
    virtual bool started() const;
    // True for an empty handle.
    virtual bool broken() const;
    // Prepare and clean up the record of a message to the plug-in; false for an empty handle.
    virtual bool prepMessageData(SPMessageData& data);
    // Sends the plug-in the message (the record prepared by prepMessageData and cleaned up by
    // the caller afterwards); result receives its answer. The host's error code, 0 when sent.
    virtual int32_t message(const std::string& caller, const std::string& selector,
                            SPMessageData* data, int& result);
    virtual bool cleanMessageData(SPMessageData& data);

private:
    friend orv::aip::ThirdPartyPlugin* __accessImpl(const ThirdPartyPlugin& plugin);
    friend ThirdPartyPlugin __accessCtor(orv::aip::ThirdPartyPlugin*& plugin);

    explicit ThirdPartyPlugin(orv::aip::ThirdPartyPlugin*& plugin);
    orv::aip::ThirdPartyPlugin* __impl() const;

    __Int3PPluginData* __data;
};

inline ThirdPartyPlugin::Options operator|(ThirdPartyPlugin::Options a,
                                           ThirdPartyPlugin::Options b)
{
    return static_cast<ThirdPartyPlugin::Options>(static_cast<int32_t>(a) |
                                                  static_cast<int32_t>(b));
}

inline ThirdPartyPlugin::Options& operator|=(ThirdPartyPlugin::Options& a,
                                             ThirdPartyPlugin::Options b)
{
    a = a | b;
    return a;
}

} // namespace core
} // namespace orv
