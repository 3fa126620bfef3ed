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
// closed, none is).
//
// A host session may hold many lives of the plug-in, each from a load to its unload. Whatever the
// host refused to take back in a life (a release, a destroy, a removal, an access hold) stays with
// it and is not held against that life, one thing per refusal; a refused release of the access
// hold also keeps the suites the plug-in held as the host refused it, since a plug-in kept locked
// gives none back. A later life is measured from what the host held as it was loaded, and only
// its own refusals excuse anything in it, but for the record a refused release named, which
// stays excused whenever it shows (one a document held shows once the document is closed).
//
// Each check answers the problems it found, one line each; none means all is well.
#pragma once

#include "platform/host/Dictionaries.h"
#include "platform/host/SuiteRegistry.h"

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
    // Takes the baseline: the host as it is before the plug-in is loaded. The host's check of
    // its unloads (Driver::onBrokenPromise) answers here, as a problem of the unload, unless
    // hostReaction leaves the host its own reaction to a broken promise (it aborts).
    explicit HostCheck(host::Host& host, bool hostReaction = false);
    ~HostCheck();
    HostCheck(const HostCheck&) = delete;
    HostCheck& operator=(const HostCheck&) = delete;

    // As a load begins: a new life, measured from the host as it is now.
    void beforeLoad();

    // After every step while the plug-in is loaded.
    std::vector<std::string> afterStep() const;
    // Once the plug-in has been sent its shut-down (before it is unloaded).
    std::vector<std::string> afterShutdown(const host::PluginRecord& plugin) const;
    // Once it is unloaded (plugin: its id): besides the life's baseline, that the host kept the
    // promise of the unload (its own check of every close: Driver::onBrokenPromise), that the
    // bundle closed and left nothing alive as it did (no object of its, no link to its code), that it
    // holds no suite and that every dictionary, array, entry and identifier alive is held by an
    // open document, is one whose release the host refused or is held by one, or was left so
    // as the life began.
    std::vector<std::string> afterUnload(int64_t plugin) const;

    // Whether a dictionary, array or entry outlives every document that reached it (the host
    // marks what each document reaches: Dictionaries::reachedBy): alive though each of those
    // documents is closed and no open document reaches it now. A plug-in that is gone holds
    // nothing, so only what the host kept can explain such a record: one whose release it
    // refused (Faults::kept), in whichever life or cycle of the session, or one such a record
    // holds, at any depth. Nothing else is excused: a refused conversion, store or any other
    // call consumes nothing, and what it leaves is a leak. Answers the records looked at (those
    // a document reached), those found outliving their documents and, of them, those a refused
    // release explains, and a problem line for each kind of the rest.
    struct Outliving
    {
        std::set<const void*> checked;
        std::set<const void*> outliving;
        std::set<const void*> excused;
        std::vector<std::string> problems;
    };
    Outliving outliving() const;

    // A document's dictionary written out whole (keys, kinds and values, nested containers and
    // identifiers by name), so that two moments can be compared.
    static std::string dictionaryText(const host::Document& document);

private:
    // What the host's check of its unloads found since the last look.
    mutable std::vector<std::string> __broken;
    bool __hostReaction;
    struct Counts
    {
        std::map<std::string, int64_t> values;
        // Each count that differs in now, one line each; kept (when given) answers how many more
        // of one are explained.
        std::vector<std::string> differences(
            const Counts& now,
            const std::function<int64_t(const std::string&)>& kept = nullptr) const;
    };
    // How many references to each suite a plug-in holds.
    using SuiteHolds = std::map<host::SuiteKey, int64_t>;

    // One life of the plug-in, from its load: what the host held as it began, and what the host
    // refused in it.
    struct Life
    {
        Counts objects;
        // The dictionary model's live records that no open document reached, and the iterators
        // alive: what earlier lives' refused releases left with the host.
        std::set<const void*> strays;
        int64_t strayIterators = 0;
        // The calls the host made fail, by suite and function.
        std::map<std::pair<std::string, std::string>, int64_t> refusals;
        // For each release of an access hold the host refused: the plug-in (its id) and the
        // suites it held at that moment.
        std::vector<std::pair<int64_t, SuiteHolds>> refusedUnlocks;
        // The bundles kept open and the application's log lines as the life began.
        size_t keptOpen = 0;
        size_t logLines = 0;

        int64_t refused(const std::string& suite, const std::string& function) const;
        // The suites a refused unlock of the plug-in keeps with the host: as many of each as it
        // held when the host refused.
        SuiteHolds keptByARefusedUnlock(int64_t plugin) const;
    };

    Counts __hostObjects() const;
    Counts __overReleases() const;
    Life __beginLife() const;
    void __noteFailure(const std::string& suite, const std::string& function);
    // The suites the plug-in still holds beyond those a refused unlock of this life keeps, one
    // line each after the heading.
    void __suitesHeld(int64_t plugin, const std::string& heading,
                      std::vector<std::string>& problems) const;

    host::Host& __host;
    Counts __released;
    std::set<const void*> __menuItems;
    size_t __windows;
    size_t __monitors;
    Life __life;
};

} // namespace storm
} // namespace orv
