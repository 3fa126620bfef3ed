#include "integration/storm/HostCheck.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Document.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Faults.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/Panels.h"
#include "platform/host/Plugins.h"
#include "platform/host/SuiteRegistry.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIDictionary.h"
#include "platform/sdk/AIDictionaryIterator.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AIFilePathSuite.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AIUID.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPAccess.h"

#include <algorithm>
#include <sstream>

namespace orv
{
namespace storm
{

namespace
{

using Kind = host::Dictionaries::Kind;

const std::pair<Kind, const char*> kDictionaryKinds[] = {
    {Kind::Dictionary, "dictionaries"}, {Kind::Array, "arrays"},
    {Kind::Entry, "entries"},           {Kind::Iterator, "dictionary iterators"},
    {Kind::UID, "identifiers"},         {Kind::UIDREF, "identifier references"},
};

// Writes a dictionary's or array's contents; identifiers are named by the order in which they
// are first met, so that the text does not depend on where the host keeps them.
class DictionaryWriter
{
public:
    void write(const host::DictionaryRecord* dictionary)
    {
        if (dictionary == nullptr || !dictionary->alive)
        {
            out << "<dead dictionary>";
            return;
        }
        out << '{';
        for (const auto& slot : dictionary->slots)
        {
            out << '"' << (slot.second.key != nullptr ? slot.second.key->text : "") << "\":";
            write(slot.second.entry);
            out << ',';
        }
        out << '}';
    }

    void write(const host::ArrayRecord* array)
    {
        if (array == nullptr || !array->alive)
        {
            out << "<dead array>";
            return;
        }
        out << '[';
        for (const host::EntryRecord* entry : array->entries)
        {
            write(entry);
            out << ',';
        }
        out << ']';
    }

    void write(const host::EntryRecord* entry)
    {
        if (entry == nullptr || !entry->alive)
        {
            out << "<dead entry>";
            return;
        }
        out << entry->kind << ':';
        switch (entry->kind)
        {
        case kAIBooleanEntryType:
            out << entry->boolean;
            break;
        case kAIIntegerEntryType:
            out << entry->integer;
            break;
        case kAIRealEntryType:
            out << entry->real;
            break;
        case kAIDictionaryEntryType:
            write(entry->dictionary);
            break;
        case kAIArrayEntryType:
            write(entry->array);
            break;
        case kAIUIDEntryType:
            writeIdentifier(entry->uid);
            break;
        case kAIUIDReferenceEntryType:
            writeIdentifier(entry->uidref != nullptr ? entry->uidref->uid : nullptr);
            break;
        default:
            out << '"' << entry->text << '"';
            break;
        }
    }

    std::ostringstream out;

private:
    void writeIdentifier(const host::UIDRecord* uid)
    {
        if (uid == nullptr)
        {
            out << "<no identifier>";
            return;
        }
        auto found = __identifiers.find(uid);
        if (found == __identifiers.end())
            found = __identifiers.emplace(uid, __identifiers.size()).first;
        out << "uid" << found->second << '"' << uid->name << '"';
    }

    std::map<const host::UIDRecord*, size_t> __identifiers;
};

bool ownedBy(const host::PluginRecord& plugin, SPPluginRef ref)
{
    return ref == plugin.ref();
}

// A submenu the host shares among the plug-ins that ask for it by one name (added with option
// 16): its header item is the host's, kept for the session.
bool shared(const host::MenuGroupRecord* group)
{
    return group != nullptr && !group->builtin && (group->options & kAIMenuGroupSubmenuOption) != 0;
}

// The application's group of the Preferences menu, where makers share a submenu each.
const char* const kPreferencesGroup = "Preferences";

bool divider(const host::MenuItemRecord* item)
{
    return (item->options & kAIMenuItemIsDividerOption) != 0 || item->text == "-";
}

std::string where(const host::MenuItemRecord* item)
{
    return "\"" + item->text + "\" (" + item->keyName + ", in " +
           (item->group != nullptr ? item->group->name : std::string("no group")) + ")";
}

// What the host itself keeps for the session once a plug-in asked for it: the header item of a
// submenu group (groups are never removed).
bool keptByTheHost(host::Menus& menus, const host::MenuItemRecord* item)
{
    if (item->plugin != nullptr)
        return false;
    for (host::MenuGroupRecord* group : menus.groups().snapshot())
        if (group->header == item)
            return true;
    return false;
}

// The live records of the dictionary model reached from some records: those the open
// documents hold, or what records no document reaches hold in turn.
class Reach
{
public:
    void dictionary(const host::DictionaryRecord* dictionary)
    {
        if (visit(dictionary))
            within(dictionary);
    }
    void array(const host::ArrayRecord* array)
    {
        if (visit(array))
            within(array);
    }
    void entry(const host::EntryRecord* entry)
    {
        if (visit(entry))
            within(entry);
    }
    void uid(const host::UIDRecord* uid) { visit(uid); }
    void uidref(const host::UIDREFRecord* uidref)
    {
        if (visit(uidref))
            within(uidref);
    }

    // What a record holds, without the record itself.
    void within(const host::DictionaryRecord* dictionary)
    {
        for (const auto& slot : dictionary->slots)
            entry(slot.second.entry);
    }
    void within(const host::ArrayRecord* array)
    {
        for (const host::EntryRecord* held : array->entries)
            entry(held);
    }
    void within(const host::EntryRecord* entry)
    {
        dictionary(entry->dictionary);
        array(entry->array);
        uid(entry->uid);
        uidref(entry->uidref);
    }
    void within(const host::UIDREFRecord* uidref) { uid(uidref->uid); }
    void within(const host::UIDRecord*) {}
    void within(const host::IteratorRecord* iterator) { dictionary(iterator->dictionary); }

    bool reached(const void* record) const { return __seen.count(record) != 0; }

private:
    template <class Record> bool visit(const Record* record)
    {
        return record != nullptr && record->alive && __seen.insert(record).second;
    }

    std::set<const void*> __seen;
};

// The records of one kind that no open document reaches, named by their kind; what each holds
// goes into held.
template <class Record>
void unreached(const std::vector<const Record*>& live, const char* kind, const Reach& documents,
               Reach& held, std::vector<std::pair<const void*, const char*>>& out)
{
    for (const Record* record : live)
        if (!documents.reached(record))
        {
            out.emplace_back(record, kind);
            held.within(record);
        }
}

// The dictionary model's live records that no open document reaches, with their kinds; what
// those hold in turn goes into held.
std::vector<std::pair<const void*, const char*>> unreachedRecords(host::Host& host, Reach& held)
{
    Reach documents;
    for (size_t i = 0; i < host.documents().size(); ++i)
    {
        std::vector<host::DictionaryRecord*> dictionaries;
        std::vector<host::UIDRecord*> uids;
        host.documents().at(i)->heldRecords(dictionaries, uids);
        for (const host::DictionaryRecord* dictionary : dictionaries)
            documents.dictionary(dictionary);
        for (const host::UIDRecord* uid : uids)
            documents.uid(uid);
    }
    const host::Dictionaries::LiveRecords live = host.dictionaries().liveRecords();
    std::vector<std::pair<const void*, const char*>> out;
    unreached(live.dictionaries, "dictionaries", documents, held, out);
    unreached(live.arrays, "arrays", documents, held, out);
    unreached(live.entries, "entries", documents, held, out);
    unreached(live.uids, "identifiers", documents, held, out);
    unreached(live.uidrefs, "identifier references", documents, held, out);
    return out;
}

// The host objects a refused destroy leaves alive, one each, by the name they are counted under.
struct RefusedDestroy
{
    const char* counted;
    const char* suite;
    const char* function;
};
const RefusedDestroy kRefusedDestroys[] = {
    {"Unicode strings", kAIUnicodeStringSuite, "Destroy"},
    {"file paths", kAIFilePathSuite, "Destroy"},
    {"flyout menus", kAIPanelFlyoutMenuSuite, "Destroy"},
    {"panels", kAIPanelSuite, "Destroy"},
    {"control bars", kAIControlBarSuite, "Destroy"},
};

std::string leftOver(const host::PanelRecord& panel)
{
    return "panel left: \"" + panel.title + "\"";
}

std::string leftOver(const host::ControlBarRecord&)
{
    return "control bar left";
}

// The panels or bars a plug-in still has at its shut-down: as many as the host refused to
// destroy stay with the host, but none of them may hold the plug-in's views, whose code goes
// with its bundle.
template <class Record>
void leftAtShutdown(const std::vector<Record*>& records, const host::PluginRecord& plugin,
                    int64_t refusedDestroys, std::vector<std::string>& problems)
{
    std::vector<const Record*> left;
    for (const Record* record : records)
        if (ownedBy(plugin, record->plugin))
            left.push_back(record);
    const bool excused = static_cast<int64_t>(left.size()) <= refusedDestroys;
    for (const Record* record : left)
        if (!excused)
            problems.push_back(leftOver(*record));
        else if (!record->pluginViews().empty())
            problems.push_back(leftOver(*record) + ", holding the plug-in's views");
}

} // namespace

std::vector<std::string> HostCheck::Counts::differences(
    const Counts& now, const std::function<int64_t(const std::string&)>& kept) const
{
    std::vector<std::string> problems;
    for (const auto& value : now.values)
    {
        auto before = values.find(value.first);
        const int64_t was = before != values.end() ? before->second : 0;
        const int64_t allowed = kept ? kept(value.first) : 0;
        if (value.second < was || value.second > was + allowed)
            problems.push_back(value.first + ": " + std::to_string(was) + " before, " +
                               std::to_string(value.second) + " now");
    }
    return problems;
}

HostCheck::HostCheck(host::Host& host, bool hostReaction)
    : __hostReaction(hostReaction), __host(host), __released(__overReleases()),
      __windows(cocoa::Application::sharedApplication()->windows().size()),
      __monitors(cocoa::Application::sharedApplication()->monitorCount()), __life(__beginLife())
{
    for (host::MenuItemRecord* item : host.menus().items().snapshot())
        __menuItems.insert(item);
    host.faults().onFailure([this](const std::string& suite, const std::string& function)
                            { __noteFailure(suite, function); });
    if (!__hostReaction)
        host.driver().onBrokenPromise = [this](const std::string& line)
        { __broken.push_back(line); };
}

HostCheck::~HostCheck()
{
    __host.faults().onFailure(nullptr);
    if (!__hostReaction)
        __host.driver().onBrokenPromise = nullptr;
}

void HostCheck::beforeLoad()
{
    __life = __beginLife();
}

HostCheck::Life HostCheck::__beginLife() const
{
    Life life;
    life.objects = __hostObjects();
    Reach held;
    for (const auto& record : unreachedRecords(__host, held))
        life.strays.insert(record.first);
    life.strayIterators = static_cast<int64_t>(__host.dictionaries().live(Kind::Iterator));
    life.keptOpen = __host.plugins().keptOpen().size();
    life.logLines = cocoa::Application::sharedApplication()->logLines().size();
    return life;
}

void HostCheck::__noteFailure(const std::string& suite, const std::string& function)
{
    ++__life.refusals[{suite, function}];
    const int64_t plugin = __host.currentPluginId();
    if (suite != kSPAccessSuite || function != "ReleasePlugin" || plugin <= 0)
        return;
    SuiteHolds held;
    for (const host::SuiteKey& key : __host.suites().unreleased(plugin))
        held[key] = __host.suites().counts(plugin, key.name, key.version).outstanding();
    __life.refusedUnlocks.emplace_back(plugin, std::move(held));
}

int64_t HostCheck::Life::refused(const std::string& suite, const std::string& function) const
{
    const auto found = refusals.find({suite, function});
    return found != refusals.end() ? found->second : 0;
}

HostCheck::SuiteHolds HostCheck::Life::keptByARefusedUnlock(int64_t plugin) const
{
    SuiteHolds kept;
    for (const auto& refusal : refusedUnlocks)
        if (refusal.first == plugin)
            for (const auto& held : refusal.second)
                kept[held.first] = std::max(kept[held.first], held.second);
    return kept;
}

void HostCheck::__suitesHeld(int64_t plugin, const std::string& heading,
                             std::vector<std::string>& problems) const
{
    const SuiteHolds kept = __life.keptByARefusedUnlock(plugin);
    for (const host::SuiteKey& suite : __host.suites().unreleased(plugin))
    {
        const auto excused = kept.find(suite);
        if (__host.suites().counts(plugin, suite.name, suite.version).outstanding() >
            (excused != kept.end() ? excused->second : 0))
            problems.push_back(heading + suite.name + " " + std::to_string(suite.version));
    }
}

HostCheck::Counts HostCheck::__hostObjects() const
{
    Counts counts;
    counts.values["Unicode strings"] = static_cast<int64_t>(__host.unicodeStrings().size());
    counts.values["file paths"] = static_cast<int64_t>(__host.filePaths().size());
    counts.values["artboard lists"] = static_cast<int64_t>(__host.artboardLists().size());
    counts.values["artboard properties"] = static_cast<int64_t>(__host.artboardProperties().size());
    counts.values["data filters"] = static_cast<int64_t>(__host.dataFilters().size());
    counts.values["suite-list iterators"] = static_cast<int64_t>(__host.suiteIterators().size());
    counts.values["memory handles"] = static_cast<int64_t>(__host.memoryBlocks().size());
    counts.values["memory blocks"] = static_cast<int64_t>(__host.blocks().outstanding());
    counts.values["plug-in list iterators"] =
        static_cast<int64_t>(__host.plugins().iterators().size());
    counts.values["flyout menus"] = static_cast<int64_t>(__host.panels().flyoutCount());
    counts.values["panels"] = static_cast<int64_t>(__host.panels().panelCount());
    counts.values["control bars"] = static_cast<int64_t>(__host.panels().controlBarCount());
    return counts;
}

HostCheck::Counts HostCheck::__overReleases() const
{
    Counts counts;
    for (const auto& kind : kDictionaryKinds)
        counts.values[std::string(kind.second) + " given back once too often"] =
            __host.dictionaries().overReleases(kind.first);
    int64_t suites = 0;
    for (size_t i = 0; i < __host.suites().size(); ++i)
        if (const host::SuiteRegistry::Entry* entry = __host.suites().at(i))
            suites += __host.suites().counts(entry->key.name, entry->key.version).overReleased;
    counts.values["suites released once too often"] = suites;
    return counts;
}

std::vector<std::string> HostCheck::afterStep() const
{
    std::vector<std::string> problems = __released.differences(__overReleases());
    const host::ContextStack& contexts = __host.contexts();
    if (!contexts.balanced())
        problems.push_back(
            "application context stack not balanced: " + std::to_string(contexts.depth()) +
            " pushed, " + std::to_string(contexts.suspended()) + " suspended, " +
            std::to_string(contexts.refusedPops()) + " pops refused");
    if (cocoa::Application::sharedApplication()->modalDepth() != 0)
        problems.push_back("a modal session still runs");
    // A person would see such an item as a blank line; a divider is made of its text too.
    for (const host::MenuItemRecord* item : __host.menus().items().snapshot())
        if (item->text.empty() && __menuItems.count(item) == 0)
            problems.push_back("menu item without its text: " + where(item));
    return problems;
}

std::vector<std::string> HostCheck::afterShutdown(const host::PluginRecord& plugin) const
{
    std::vector<std::string> problems = afterStep();
    // A hold whose release the host refused stays with the host, whatever the plug-in does; and
    // a plug-in the host keeps locked so keeps the suites it held, for the messages it may still
    // have.
    if (const int32_t holds = __host.plugins().accessCount(&plugin))
        if (holds > __life.refused(kSPAccessSuite, "ReleasePlugin"))
            problems.push_back("access holds left: " + std::to_string(holds));
    __suitesHeld(plugin.id(), "suite not released: ", problems);
    // Everything the plug-in put into the menus, reachable or not: the submenus it made that
    // can still be opened, and its items, dividers too. The one item it may leave is a single
    // divider in a shared submenu of the Preferences menu (the maker's), which keeps that
    // submenu's dividers arranged for the maker's other plug-ins until the host takes it at
    // the unload. As many as the host refused to remove may stay too.
    host::Menus& menus = __host.menus();
    std::set<const host::MenuItemRecord*> headers;
    std::vector<std::string> left;
    for (const host::MenuGroupRecord* group : menus.groupsMadeBy(plugin.ref()))
        if (group->header != nullptr && !shared(group))
        {
            headers.insert(group->header);
            left.push_back("submenu left: \"" + group->header->text + "\" (" + group->name + ", " +
                           std::to_string(menus.itemsOf(group).size()) + " items)");
        }
    bool dividerKept = false;
    for (host::MenuItemRecord* item : menus.items().snapshot())
    {
        if (!ownedBy(plugin, item->plugin) || headers.count(item) != 0)
            continue;
        if (!dividerKept && divider(item) && shared(item->group) &&
            item->group->nearGroup == kPreferencesGroup)
            dividerKept = true;
        else
            left.push_back("menu item left: " + where(item));
    }
    if (static_cast<int64_t>(left.size()) > __life.refused(kAIMenuSuite, "RemoveMenuItem"))
        problems.insert(problems.end(), left.begin(), left.end());
    leftAtShutdown(__host.panels().panels(), plugin, __life.refused(kAIPanelSuite, "Destroy"),
                   problems);
    leftAtShutdown(__host.panels().controlBars(), plugin,
                   __life.refused(kAIControlBarSuite, "Destroy"), problems);
    return problems;
}

std::vector<std::string> HostCheck::afterUnload(int64_t plugin) const
{
    std::vector<std::string> problems = afterStep();
    for (const std::string& line : __broken)
        problems.push_back(line);
    __broken.clear();
    // Nothing the storm injects keeps a bundle open or leaves anything of it alive: what does
    // is the plug-in's fault (a leak of its objects, work it never gave back). The host keeps a
    // bundle open only for what the bundle's own code does, and says so (platform/host/
    // README.md, Unloading): a responder of its code that will not resign, code that keeps
    // leaving the host more of itself as it goes, a thread-local destructor of its pending, the
    // loader's own reasons, or a holder the host failed to make let go (the host's fault). A
    // refused call leaves the host a record or a piece of data, and a refused release of the
    // access hold a lock that this host does not hold the bundle open for; the host lets go of
    // all of it before the close. So no fault the storm arms keeps a bundle open.
    const std::vector<host::Plugins::KeptBundle>& kept = __host.plugins().keptOpen();
    for (size_t i = __life.keptOpen; i < kept.size(); ++i)
        for (const std::string& reason : kept[i].reasons)
            problems.push_back("the bundle stayed loaded: " + reason);
    const std::vector<std::string>& log = cocoa::Application::sharedApplication()->logLines();
    for (size_t i = std::min(__life.logLines, log.size()); i < log.size(); ++i)
        if (log[i].find(" as its bundle closed") != std::string::npos ||
            log[i].find(" links to its closed code dropped") != std::string::npos)
            problems.push_back("the close left: " + log[i]);
    if (plugin > 0)
        __suitesHeld(plugin, "suite still held after the unload: ", problems);
    // A record no open document reaches is held by whoever took a reference and never gave it
    // back: with the plug-in gone, nobody, unless the host refused to take that reference back
    // (the record the refused release named, in this life or an earlier one: a record a document
    // still held shows only once the document is closed), or it was so left as this life began.
    // What such a record holds in turn is its echo, and is not counted again.
    const host::Faults& faults = __host.faults();
    Reach held;
    std::map<std::string, int64_t> roots;
    for (const auto& record : unreachedRecords(__host, held))
        if (!held.reached(record.first) && __life.strays.count(record.first) == 0 &&
            !faults.kept(record.first))
            ++roots[record.second];
    // An iterator is always one, and one each is kept by the releases refused in this life.
    const int64_t iterators = static_cast<int64_t>(__host.dictionaries().live(Kind::Iterator)) -
                              __life.strayIterators -
                              __life.refused(kAIDictionaryIteratorSuite, "Release");
    if (iterators > 0)
        roots["dictionary iterators"] += iterators;
    for (const auto& kind : roots)
        problems.push_back(kind.first + " alive that no open document holds: " +
                           std::to_string(kind.second));
    // One object each that the host refused to destroy stays with it.
    const auto keptByRefusals = [this](const std::string& counted)
    {
        int64_t kept = 0;
        for (const RefusedDestroy& refused : kRefusedDestroys)
            if (counted == refused.counted)
                kept += __life.refused(refused.suite, refused.function);
        return kept;
    };
    for (const std::string& difference :
         __life.objects.differences(__hostObjects(), keptByRefusals))
        problems.push_back("host objects alive: " + difference);
    for (host::MenuItemRecord* item : __host.menus().items().snapshot())
        if (__menuItems.count(item) == 0 && !keptByTheHost(__host.menus(), item))
            problems.push_back("menu item left: " + where(item));
    cocoa::Application* application = cocoa::Application::sharedApplication();
    if (application->windows().size() != __windows)
        problems.push_back("windows: " + std::to_string(__windows) + " before, " +
                           std::to_string(application->windows().size()) + " now");
    if (application->monitorCount() != __monitors)
        problems.push_back("event monitors: " + std::to_string(__monitors) + " before, " +
                           std::to_string(application->monitorCount()) + " now");
    double when = 0;
    for (const cocoa::RunLoopMode& mode : {cocoa::DefaultRunLoopMode, cocoa::ModalPanelRunLoopMode})
        if (cocoa::RunLoop::mainRunLoop()->nextDue(mode, when))
            problems.push_back("work left pending on the run loop in mode " + mode);
    return problems;
}

HostCheck::Outliving HostCheck::outliving() const
{
    Outliving found;
    const host::Dictionaries& dictionaries = __host.dictionaries();
    const host::Faults& faults = __host.faults();
    std::set<uint64_t> open;
    Reach reachedNow;
    for (size_t i = 0; i < __host.documents().size(); ++i)
    {
        const host::Document* document = __host.documents().at(i);
        open.insert(document->serial());
        std::vector<host::DictionaryRecord*> held;
        std::vector<host::UIDRecord*> uids;
        document->heldRecords(held, uids);
        for (const host::DictionaryRecord* dictionary : held)
            reachedNow.dictionary(dictionary);
    }
    // What the records whose release the host refused hold, at any depth.
    const host::Dictionaries::LiveRecords live = dictionaries.liveRecords();
    Reach keptHeld;
    const auto keep = [&faults, &keptHeld](const auto& records)
    {
        for (const auto* record : records)
            if (faults.kept(record))
                keptHeld.within(record);
    };
    keep(live.dictionaries);
    keep(live.arrays);
    keep(live.entries);
    keep(live.uidrefs);
    keep(live.iterators);
    std::map<std::string, int64_t> left;
    std::map<std::string, std::string> first;
    const auto look = [&](const void* record, const std::string& kind, const std::string& what)
    {
        const std::vector<uint64_t>* by = dictionaries.reachedBy(record);
        if (by == nullptr || by->empty())
            return;
        found.checked.insert(record);
        if (reachedNow.reached(record))
            return;
        for (uint64_t document : *by)
            if (open.count(document) != 0)
                return;
        found.outliving.insert(record);
        if (faults.kept(record) || keptHeld.reached(record))
        {
            found.excused.insert(record);
            return;
        }
        if (left[kind]++ == 0)
        {
            std::string documents;
            for (uint64_t document : *by)
                documents += (documents.empty() ? "" : ", ") + std::to_string(document);
            first[kind] = what + ", " + std::to_string(dictionaries.references(record)) +
                          " references, reached by document " + documents;
        }
    };
    for (const host::DictionaryRecord* record : live.dictionaries)
        look(record, "dictionaries",
             "a dictionary of " + std::to_string(record->slots.size()) + " keys");
    for (const host::ArrayRecord* record : live.arrays)
        look(record, "arrays",
             "an array of " + std::to_string(record->entries.size()) + " entries");
    for (const host::EntryRecord* record : live.entries)
        look(record, "entries", "an entry of kind " + std::to_string(record->kind));
    for (const auto& kind : left)
        found.problems.push_back(kind.first + " alive though every document that reached them " +
                                 "is closed: " + std::to_string(kind.second) +
                                 " (the first: " + first[kind.first] + ")");
    return found;
}

std::string HostCheck::dictionaryText(const host::Document& document)
{
    DictionaryWriter writer;
    writer.write(document.dictionary());
    return writer.out.str();
}

} // namespace storm
} // namespace orv
