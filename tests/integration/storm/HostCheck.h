// What a plug-in validator checks of the simulated host around one plug-in's life: while the
// plug-in runs, that every message left the host as it found it (the context stack balanced, no
// modal session left over, no reference or suite given back twice, no menu item without its
// text); once it has shut down, that
// it holds nothing of the host (suites, the access hold, panels and control bars, none of which
// may hold its views even where the host refused to destroy it) and has taken out of the menus
// every item and submenu it made, reachable or not (one divider in the maker's submenu of the
// Preferences menu, which its plug-ins share, excepted); once it is unloaded, that the host is back
// where it was before the plug-in came (host objects and memory blocks, menu items but the submenu
// headers the host keeps for its session, windows, event monitors, work pending on the run loop),
// that it holds no suite, and that no dictionary, array, entry or identifier is alive unless an
// open document holds it or a release the host refused explains it (so that, once every document is
// closed, none is). Whatever the host refused to take back (a release, a destroy, a removal, an
// access hold) stays with it and is not held against the plug-in, one thing per refusal.
//
// Each check answers the problems it found, one line each; none means all is well.
#pragma once

#include "platform/host/Dictionaries.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orv
{
namespace host
{
class Document;
class Host;
class PluginRecord;
} // namespace host

namespace storm
{

class HostCheck
{
public:
    // Takes the baseline: the host as it is before the plug-in is loaded.
    explicit HostCheck(host::Host& host);

    // After every step while the plug-in is loaded.
    std::vector<std::string> afterStep() const;
    // Once the plug-in has been sent its shut-down (before it is unloaded).
    std::vector<std::string> afterShutdown(const host::PluginRecord& plugin) const;
    // Just before the plug-in is unloaded: notes whether the host still keeps it locked (an
    // access hold whose release it refused), so that the suites it keeps then are not held
    // against it.
    void beforeUnload(const host::PluginRecord& plugin);
    // Once it is unloaded (plugin: its id): besides the baseline, that it holds no suite and
    // that every dictionary, array, entry and identifier alive is held by an open document, or
    // by a record whose release the host refused (as many as it refused).
    std::vector<std::string> afterUnload(int64_t plugin) const;

    // A document's dictionary written out whole (keys, kinds and values, nested containers and
    // identifiers by name), so that two moments can be compared.
    static std::string dictionaryText(const host::Document& document);

private:
    struct Counts
    {
        std::map<std::string, int64_t> values;
        // Each count that differs in now, one line each; kept (when given) answers how many more
        // of one are explained.
        std::vector<std::string> differences(
            const Counts& now,
            const std::function<int64_t(const std::string&)>& kept = nullptr) const;
    };
    Counts __hostObjects() const;
    Counts __overReleases() const;
    // Whether the plug-in's access holds are all ones whose release the host refused.
    bool __lockedByTheHost(const host::PluginRecord& plugin) const;

    host::Host& __host;
    Counts __objects;
    Counts __released;
    std::set<const void*> __menuItems;
    // By plug-in id: whether the host kept it locked as its unload began, and how many access
    // releases the host had refused by then.
    struct Unload
    {
        bool locked = false;
        int64_t refusals = 0;
    };
    std::map<int64_t, Unload> __unloads;
    size_t __windows;
    size_t __monitors;
};

} // namespace storm
} // namespace orv
