#include "integration/storm/HostCheck.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Document.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/Panels.h"
#include "platform/host/Plugins.h"
#include "platform/host/SuiteRegistry.h"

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

// Whether a person finds the group in the menus: one of the application's own, or the submenu
// of an item found there.
bool reachable(const host::MenuGroupRecord* group, int depth = 0)
{
    if (group == nullptr || depth > 32)
        return false;
    if (group->builtin)
        return true;
    return group->header != nullptr && reachable(group->header->group, depth + 1);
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

} // namespace

std::vector<std::string> HostCheck::Counts::differences(const Counts& now) const
{
    std::vector<std::string> problems;
    for (const auto& value : now.values)
    {
        auto before = values.find(value.first);
        const int64_t was = before != values.end() ? before->second : 0;
        if (value.second != was)
            problems.push_back(value.first + ": " + std::to_string(was) + " before, " +
                               std::to_string(value.second) + " now");
    }
    return problems;
}

HostCheck::HostCheck(host::Host& host)
    : __host(host), __objects(__hostObjects()), __released(__overReleases()),
      __windows(cocoa::Application::sharedApplication()->windows().size()),
      __monitors(cocoa::Application::sharedApplication()->monitorCount())
{
    for (host::MenuItemRecord* item : host.menus().items().snapshot())
        __menuItems.insert(item);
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
    return problems;
}

std::vector<std::string> HostCheck::afterShutdown(const host::PluginRecord& plugin) const
{
    std::vector<std::string> problems = afterStep();
    for (const host::SuiteKey& suite : __host.suites().unreleased(plugin.id()))
        problems.push_back("suite not released: " + suite.name + " " +
                           std::to_string(suite.version));
    if (const int32_t holds = __host.plugins().accessCount(&plugin))
        problems.push_back("access holds left: " + std::to_string(holds));
    // Items a person could still choose; a divider, or an item in a submenu whose header has
    // gone, is out of reach (the host takes the plug-in's items away when it unloads it).
    for (host::MenuItemRecord* item : __host.menus().items().snapshot())
        if (ownedBy(plugin, item->plugin) && (item->options & 4) == 0 && reachable(item->group))
            problems.push_back("menu item left: \"" + item->text + "\" (" + item->keyName + ")");
    for (host::PanelRecord* panel : __host.panels().panels())
        if (ownedBy(plugin, panel->plugin))
            problems.push_back("panel left: \"" + panel->title + "\"");
    return problems;
}

std::vector<std::string> HostCheck::afterUnload() const
{
    std::vector<std::string> problems = afterStep();
    for (const std::string& difference : __objects.differences(__hostObjects()))
        problems.push_back("host objects alive: " + difference);
    for (host::MenuItemRecord* item : __host.menus().items().snapshot())
        if (__menuItems.count(item) == 0 && !keptByTheHost(__host.menus(), item))
            problems.push_back("menu item left: \"" + item->text + "\" (" + item->keyName + ")");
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

std::vector<std::string> HostCheck::afterDocumentsClosed() const
{
    std::vector<std::string> problems = afterUnload();
    for (const auto& kind : kDictionaryKinds)
        if (const size_t live = __host.dictionaries().live(kind.first))
            problems.push_back(std::string(kind.second) + " alive: " + std::to_string(live));
    return problems;
}

std::string HostCheck::dictionaryText(const host::Document& document)
{
    DictionaryWriter writer;
    writer.write(document.dictionary());
    return writer.out.str();
}

} // namespace storm
} // namespace orv
