// "AI Plugin Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Passed to enter on every call; when enter yields no host, the error it filled in is returned
// unchanged.
const char* const kSuite = kAIPluginSuite;

AIErr GetPluginOptions(SPPluginRef plugin, AIPluginOptions* options)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginOptions", err);
    if (host == nullptr)
        return err;
    // Maps the opaque reference back to a live record; an unknown or removed reference gives null
    // and kBadParameterErr.
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr || options == nullptr)
        return kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetPluginOptions(SPPluginRef plugin, AIPluginOptions options)
{
    SPErr err;
    Host* host = enter(kSuite, "SetPluginOptions", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr)
        return kBadParameterErr;
    // Stored as given, with no check of its bits; GetPluginOptions reads back exactly this value.
    record->options = options;
    return kNoErr;
}

} // namespace

// Aggregate order must match the suite struct's member order.
const AIPluginSuite gPluginSuite = {GetPluginOptions, SetPluginOptions};

} // namespace host
} // namespace orv
