// "SP Plug-ins Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Used as the suite name for enter on every call in this file.
const char* const kSuite = kSPPluginsSuite;

SPErr NewPluginListIterator(SPPluginListRef list, SPPluginListIteratorRef* iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "NewPluginListIterator", err);
    if (host == nullptr)
        return err;
    // The host has one list, its own; a list reference names nothing else.
    if (list != nullptr || iterator == nullptr)
        return kSPBadParameterError;
    // The iterator walks a snapshot taken now: plug-ins added later are not visited, and ones
    // removed later are nulled by Plugins::remove.
    std::unique_ptr<Plugins::Iterator> created(new Plugins::Iterator{host->plugins().all(), 0});
    *iterator = reinterpret_cast<SPPluginListIteratorRef>(
        host->plugins().iterators().add(std::move(created)));
    return kSPNoError;
}

SPErr NextPlugin(SPPluginListIteratorRef iterator, SPPluginRef* plugin)
{
    SPErr err;
    Host* host = enter(kSuite, "NextPlugin", err);
    if (host == nullptr)
        return err;
    Plugins::Iterator* it = host->plugins().iterators().find(iterator);
    if (it == nullptr || plugin == nullptr)
        return kSPBadParameterError;
    *plugin = nullptr;
    // Plug-ins removed since the iterator was made are skipped.
    while (it->next < it->plugins.size())
    {
        // next moves past null slots too, so each skipped slot is consumed for good and the walk
        // ends at the snapshot's end.
        PluginRecord* record = it->plugins[it->next++];
        if (record != nullptr)
        {
            *plugin = record->ref();
            break;
        }
    }
    return kSPNoError;
}

SPErr DeletePluginListIterator(SPPluginListIteratorRef iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "DeletePluginListIterator", err);
    if (host == nullptr)
        return err;
    // Unknown or already deleted iterators give kSPBadParameterError.
    return host->plugins().iterators().remove(iterator) ? kSPNoError : kSPBadParameterError;
}

SPErr CountPlugins(SPPluginListRef list, int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountPlugins", err);
    if (host == nullptr)
        return err;
    if (list != nullptr || count == nullptr)
        return kSPBadParameterError;
    *count = static_cast<int32_t>(host->plugins().size());
    return kSPNoError;
}

// Null when the reference names no live record.
PluginRecord* pluginOf(Host* host, SPPluginRef plugin)
{
    return host->plugins().find(plugin);
}

SPErr GetPluginName(SPPluginRef plugin, const char** name)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginName", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr || name == nullptr)
        return kSPBadParameterError;
    *name = record->name().c_str();
    return kSPNoError;
}

SPErr SetPluginName(SPPluginRef plugin, const char* name)
{
    SPErr err;
    Host* host = enter(kSuite, "SetPluginName", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr || name == nullptr)
        return kSPBadParameterError;
    // The name is copied into the record, so the caller's buffer can be freed afterwards.
    record->setName(name);
    return kSPNoError;
}

SPErr GetPluginFileReference(SPPluginRef plugin, SPPlatformFileReference* file)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginFileReference", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr || file == nullptr)
        return kSPBadParameterError;
    *file = record->fileReference();
    return kSPNoError;
}

SPErr GetPluginStarted(SPPluginRef plugin, int32_t* started)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginStarted", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr || started == nullptr)
        return kSPBadParameterError;
    *started = record->started ? 1 : 0;
    return kSPNoError;
}

SPErr GetPluginBroken(SPPluginRef plugin, int32_t* broken)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPluginBroken", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr || broken == nullptr)
        return kSPBadParameterError;
    *broken = record->broken ? 1 : 0;
    return kSPNoError;
}

SPErr SetPluginBroken(SPPluginRef plugin, int32_t broken)
{
    SPErr err;
    Host* host = enter(kSuite, "SetPluginBroken", err);
    if (host == nullptr)
        return err;
    PluginRecord* record = pluginOf(host, plugin);
    if (record == nullptr)
        return kSPBadParameterError;
    // Any nonzero value marks the plug-in broken, for example 2 reads back as 1.
    record->broken = broken != 0;
    return kSPNoError;
}

} // namespace

// Aggregate order must match the member order of SPPluginsSuite.
const SPPluginsSuite gPluginsSuite = {
    NewPluginListIterator, NextPlugin,     DeletePluginListIterator, CountPlugins,
    GetPluginName,         SetPluginName,  GetPluginFileReference,   GetPluginStarted,
    GetPluginBroken,       SetPluginBroken};

} // namespace host
} // namespace orv
