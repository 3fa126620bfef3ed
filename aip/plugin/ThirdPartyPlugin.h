// The host-side object of another plug-in the host has loaded: its file, name, host options
// and state, and messages sent to it through the host. It holds an access reference to the
// plug-in from construction to destruction (the host keeps the plug-in loaded meanwhile), so
// callers keep these objects only while they need them.
#pragma once

#include "platform/sdk/SPMessageData.h"
#include "platform/sdk/SPTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class ThirdPartyPlugin
{
public:
    // What message answers besides the host's own codes: no plug-in to send to ("P!Fd"),
    // an empty caller or selector ("Parm").
    enum : int32_t
    {
        noPluginError = 0x50214664,
        badParameterError = 0x5061726D
    };

    // A null plug-in gives an object that holds no access reference and answers as below.
    explicit ThirdPartyPlugin(SPPluginRef plugin);
    virtual ~ThirdPartyPlugin();

    virtual SPPluginRef pluginRef() const;
    // UTF-8; empty without a plug-in.
    virtual std::string pluginFilePath() const;
    virtual std::string pluginFileName() const;
    virtual bool pluginFileOnNetwork() const;
    virtual std::string pluginName() const;
    // The host's option bits; 0 without a plug-in.
    virtual uint32_t options() const;
    virtual bool started() const;
    // True without a plug-in.
    virtual bool broken() const;
    // Prepares and cleans up a record for a message to the plug-in; true when the host
    // agreed, and true without a plug-in.
    virtual bool prepMessageData(SPMessageData& data);
    // Sends the plug-in the message; result receives what it answered. The record is the
    // caller's to prepare and clean up.
    virtual int32_t message(const std::string& caller, const std::string& selector,
                            SPMessageData* data, int& result);
    virtual bool cleanMessageData(SPMessageData& data);

private:
    ThirdPartyPlugin(const ThirdPartyPlugin&) = delete;
    ThirdPartyPlugin& operator=(const ThirdPartyPlugin&) = delete;

    SPPluginRef __plugin;
    SPAccessRef __access;
};

} // namespace aip
} // namespace orv
