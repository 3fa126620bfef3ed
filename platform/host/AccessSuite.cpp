// "SP Access Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// The suite name that each call here hands to enter.
const char* const kSuite = kSPAccessSuite;

SPErr AcquirePlugin(SPPluginRef plugin, SPAccessRef* access)
{
    SPErr err;
    Host* host = enter(kSuite, "AcquirePlugin", err);
    if (host == nullptr)
        return err;
    // An unknown plugin or a null access pointer answers kSPBadParameterError before acquireAccess
    // is called.
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr || access == nullptr)
        return kSPBadParameterError;
    *access = host->plugins().acquireAccess(record);
    return kSPNoError;
}

SPErr ReleasePlugin(SPAccessRef access)
{
    SPErr err;
    Host* host = enter(kSuite, "ReleasePlugin", err);
    if (host == nullptr)
        return err;
    // The bool from releaseAccess decides the answer: true gives kSPNoError, false gives
    // kSPBadParameterError.
    return host->plugins().releaseAccess(access) ? kSPNoError : kSPBadParameterError;
}

SPErr GetAccessPlugin(SPAccessRef access, SPPluginRef* plugin)
{
    SPErr err;
    Host* host = enter(kSuite, "GetAccessPlugin", err);
    if (host == nullptr)
        return err;
    // The access must map back to a plugin record; otherwise, or with a null output pointer, the
    // call answers kSPBadParameterError.
    PluginRecord* record = host->plugins().accessPlugin(access);
    if (record == nullptr || plugin == nullptr)
        return kSPBadParameterError;
    *plugin = record->ref();
    return kSPNoError;
}

SPErr GetPluginAccessCount(SPPluginRef plugin, int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginAccessCount", err);
    if (host == nullptr)
        return err;
    // Same checks as AcquirePlugin; nothing is written to count on failure.
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr || count == nullptr)
        return kSPBadParameterError;
    *count = host->plugins().accessCount(record);
    return kSPNoError;
}

} // namespace

// Positional initialisation: the four functions fill the suite's members in declaration order.
const SPAccessSuite gAccessSuite = {AcquirePlugin, ReleasePlugin, GetAccessPlugin,
                                    GetPluginAccessCount};

} // namespace host
} // namespace orv
