// "SP Interface Suite".
#include "platform/host/Driver.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kSPInterfaceSuite;

SPErr SendMessage(SPPluginRef plugin, const char* caller, const char* selector, void* message,
                  SPErr* result)
{
    SPErr err;
    // enter returns null when the call cannot proceed and leaves the error to return in err, so
    // every suite function here passes that code straight back.
    Host* host = enter(kSuite, "SendMessage", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = host->plugins().find(plugin);
    // A handle unknown to the plug-in registry, or a missing caller or selector, is a bad
    // parameter; this is checked before the plug-in's own state.
    if (record == nullptr || caller == nullptr || selector == nullptr)
        return kSPBadParameterError;
    // A known plug-in with no entry point, or one already shut down, is reported as not found
    // rather than as a bad parameter.
    if (record->entry() == nullptr || record->shutDown)
        return kSPPluginNotFoundError;
    // The plug-in's own answer goes only to *result; the function itself returns kSPNoError
    // whenever the message was delivered, even if the plug-in returned an error.
    SPErr answer = host->driver().send(*record, caller, selector, message);
    if (result != nullptr)
        *result = answer;
    return kSPNoError;
}

SPErr SetupMessageData(SPPluginRef plugin, SPMessageData* data)
{
    SPErr err;
    Host* host = enter(kSuite, "SetupMessageData", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr || data == nullptr)
        return kSPBadParameterError;
    // Fills the block the plug-in will receive with this plug-in's own reference, its stored
    // globals and the host's basic suite.
    data->SPCheck = kSPValidSPMessageData;
    data->self = record->ref();
    data->globals = record->globals;
    data->basic = host->basicSuite();
    return kSPNoError;
}

SPErr EmptyMessageData(SPPluginRef plugin, SPMessageData* data)
{
    SPErr err;
    Host* host = enter(kSuite, "EmptyMessageData", err);
    if (host == nullptr)
        return err;
    // Only the plug-in handle is checked; the whole block is then reset to a value-initialised
    // SPMessageData.
    if (host->plugins().find(plugin) == nullptr || data == nullptr)
        return kSPBadParameterError;
    *data = SPMessageData{};
    return kSPNoError;
}

} // namespace

// Aggregate initialisation is positional, so these entries must stay in the order of the suite
// struct's fields.
const SPInterfaceSuite gInterfaceSuite = {SendMessage, SetupMessageData, EmptyMessageData};

} // namespace host
} // namespace orv
