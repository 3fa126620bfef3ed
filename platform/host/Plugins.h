// The host's list of plug-ins in the order they were added, with the access holds of
// "SP Access Suite" and the list iterators of "SP Plug-ins Suite", and the bundles the host
// kept open when it removed their plug-ins.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/host/PluginRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class Plugins
{
public:
    struct AccessHold
    {
        PluginRecord* plugin;
    };

    struct Iterator
    {
        std::vector<PluginRecord*> plugins;
        size_t next = 0;
    };

    // A bundle whose code was still in use when its plug-in was removed, and why; it stays
    // loaded for the rest of the process.
    struct KeptBundle
    {
        std::string name;
        std::string bundlePath;
        void* library;
        std::vector<std::string> reasons;
        // Its code, which stays loaded with whatever it needs.
        BundleCode code;
    };

    // library and code: what Bundle::open found (none for an entry point linked into the host
    // or a plug-in only listed). The code takes the libraries it needs that other bundles
    // brought in; a module opened again is the code and name of its first opening.
    PluginRecord* add(const std::string& name, const std::string& bundlePath,
                      SPPluginMainProc entry, void* library, BundleCode code = BundleCode());
    // Removes the record (closing its library) with its access holds.
    void remove(PluginRecord* plugin);
    // Keeps the plug-in's bundle open for the reasons, so that removing the plug-in leaves it
    // loaded.
    void keepOpen(PluginRecord* plugin, const std::vector<std::string>& reasons);
    const std::vector<KeptBundle>& keptOpen() const { return __kept; }
    // The code that closing the plug-in's bundle unmaps, named by its owner token: the modules
    // of its code that no other plug-in's code, nor a bundle kept open, needs. None when its
    // module stays loaded anyway: linked into the host, loaded by another plug-in too, or kept
    // open before.
    BundleCode codeClosingWith(const PluginRecord* plugin) const;
    // The plug-in's bundle closed: every other bundle that shares code with it (a library both
    // need, which stays loaded) adopts its owner tokens, so that what the closed bundle's
    // threads go on doing in that code goes with the bundle that closes it.
    void passOnOwnersOf(const PluginRecord* closed);

    PluginRecord* find(SPPluginRef plugin) const { return __plugins.find(plugin); }
    PluginRecord* byId(int64_t id) const;
    PluginRecord* byName(const std::string& name) const;
    size_t size() const { return __plugins.size(); }
    PluginRecord* at(size_t index) const { return __plugins.at(index); }
    std::vector<PluginRecord*> all() const { return __plugins.snapshot(); }

    SPAccessRef acquireAccess(PluginRecord* plugin);
    bool releaseAccess(SPAccessRef access);
    PluginRecord* accessPlugin(SPAccessRef access) const;
    int32_t accessCount(const PluginRecord* plugin) const;

    HandleRegistry<Iterator>& iterators() { return __iterators; }

private:
    // The code of every bundle that stays loaded: the plug-ins' but the one given, and those
    // kept open.
    std::vector<const BundleCode*> __codes(const PluginRecord* except) const;

    HandleRegistry<PluginRecord> __plugins;
    HandleRegistry<AccessHold> __holds;
    HandleRegistry<Iterator> __iterators;
    std::vector<KeptBundle> __kept;
    int64_t __nextId = 1;
};

} // namespace host
} // namespace orv
