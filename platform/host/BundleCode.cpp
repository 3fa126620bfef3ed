#include "platform/host/BundleCode.h"

#include "platform/host/ThreadLocalEnds.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <link.h>
#include <mutex>
#include <unistd.h>

namespace orv
{
namespace host
{

namespace
{

using Segments = std::vector<std::pair<uintptr_t, uintptr_t>>;

// At most so many entries of a dynamic section are read, and so many libraries it names kept:
// a real module has a few dozen.
const size_t kMostDynamicEntries = 1 << 16;
const size_t kMostNeeded = 1 << 10;

Segments loadedSegments(const dl_phdr_info* module)
{
    Segments segments;
    for (ElfW(Half) i = 0; i < module->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& header = module->dlpi_phdr[i];
        if (header.p_type == PT_LOAD)
        {
            const uintptr_t first = module->dlpi_addr + header.p_vaddr;
            segments.emplace_back(first, first + header.p_memsz);
        }
    }
    return segments;
}

// Where the module begins: the start of its first loaded segment.
uintptr_t moduleStart(const Segments& segments)
{
    return segments.empty() ? 0 : segments.front().first;
}

// Whether [first, first + size) lies within one readable loaded segment of the module.
bool readable(const dl_phdr_info* module, uintptr_t first, size_t size)
{
    for (ElfW(Half) i = 0; i < module->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& header = module->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_R) == 0)
            continue;
        const uintptr_t begin = module->dlpi_addr + header.p_vaddr;
        if (first >= begin && size <= header.p_memsz && first - begin <= header.p_memsz - size)
            return true;
    }
    return false;
}

// What a module's dynamic section says of it. It is read from memory, as it is loaded (the
// file may have been rewritten since), and trusted in nothing: every entry, the string table
// and each name must lie within the module's readable loaded segments, and a name must end
// within the table. The string table's address is relocated in place by some loaders and left
// as the file gives it by others; whichever lies in the module is taken.
struct DynamicNames
{
    std::string soname;
    std::vector<std::string> needed;
    // Its flags mark it never to be unloaded (DF_1_NODELETE).
    bool neverUnloaded = false;
};

DynamicNames dynamicNames(const dl_phdr_info* module)
{
    DynamicNames names;
    const ElfW(Phdr)* dynamic = nullptr;
    for (ElfW(Half) i = 0; i < module->dlpi_phnum && dynamic == nullptr; ++i)
        if (module->dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = &module->dlpi_phdr[i];
    if (dynamic == nullptr)
        return names;
    const uintptr_t first = module->dlpi_addr + dynamic->p_vaddr;
    const size_t count =
        std::min<size_t>(dynamic->p_memsz / sizeof(ElfW(Dyn)), kMostDynamicEntries);
    if (count == 0 || !readable(module, first, count * sizeof(ElfW(Dyn))))
        return names;
    const ElfW(Dyn)* entries = reinterpret_cast<const ElfW(Dyn)*>(first);
    uintptr_t table = 0;
    size_t tableSize = 0;
    bool hasSoname = false;
    uintptr_t soname = 0;
    std::vector<uintptr_t> needed;
    for (size_t i = 0; i < count && entries[i].d_tag != DT_NULL; ++i)
    {
        const ElfW(Dyn)& entry = entries[i];
        if (entry.d_tag == DT_STRTAB)
            table = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            tableSize = entry.d_un.d_val;
        else if (entry.d_tag == DT_SONAME)
        {
            hasSoname = true;
            soname = entry.d_un.d_val;
        }
        else if (entry.d_tag == DT_NEEDED && needed.size() < kMostNeeded)
            needed.push_back(entry.d_un.d_val);
        else if (entry.d_tag == DT_FLAGS_1)
            names.neverUnloaded = (entry.d_un.d_val & DF_1_NODELETE) != 0;
    }
    if (tableSize == 0)
        return names;
    if (!readable(module, table, tableSize))
    {
        table += module->dlpi_addr;
        if (table < module->dlpi_addr || !readable(module, table, tableSize))
            return names;
    }
    const char* strings = reinterpret_cast<const char*>(table);
    auto name = [&](uintptr_t offset, std::string& out)
    {
        if (offset >= tableSize)
            return false;
        const void* end = std::memchr(strings + offset, '\0', tableSize - offset);
        if (end == nullptr || end == strings + offset)
            return false;
        out.assign(strings + offset, static_cast<const char*>(end));
        return true;
    };
    if (hasSoname)
        name(soname, names.soname);
    for (uintptr_t offset : needed)
    {
        std::string library;
        if (name(offset, library))
            names.needed.push_back(std::move(library));
    }
    return names;
}

template <class Visit> void eachModule(Visit visit)
{
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* data)
        {
            (*static_cast<Visit*>(data))(module);
            return 0;
        },
        &visit);
}

std::string lastComponent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const void* BundleCode::newOwner()
{
    // One byte each, kept for the process's life where nothing else lives, so that no address
    // is given out twice; a deque never moves what it holds.
    static std::mutex mutex;
    static std::deque<char>* const owners = new std::deque<char>;
    std::lock_guard<std::mutex> lock(mutex);
    owners->emplace_back('\0');
    return &owners->back();
}

BundleCode::Modules BundleCode::loadedModules()
{
    Modules modules;
    eachModule([&](const dl_phdr_info* module)
               { modules.insert(moduleStart(loadedSegments(module))); });
    return modules;
}

BundleCode BundleCode::opened(const void* owner, const void* entry, const Modules& before,
                              uint64_t era)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(entry);
    BundleCode code;
    code.__owner = owner;
    eachModule(
        [&](const dl_phdr_info* info)
        {
            Module module;
            module.segments = loadedSegments(info);
            module.start = moduleStart(module.segments);
            bool holdsEntry = false;
            for (const auto& segment : module.segments)
                holdsEntry = holdsEntry || (address >= segment.first && address < segment.second);
            if (!holdsEntry && before.count(module.start) != 0)
                return;
            module.path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            DynamicNames names = dynamicNames(info);
            module.soname = std::move(names.soname);
            module.needed = std::move(names.needed);
            module.since = era;
            // The module that holds the entry point first.
            code.__modules.insert(holdsEntry ? code.__modules.begin() : code.__modules.end(),
                                  std::move(module));
        });
    // Of the modules loaded meanwhile, only those the bundle's module needs, directly or through
    // one another, came with it: another thread may have opened a library of its own meanwhile.
    std::vector<Module> loadedSince;
    loadedSince.swap(code.__modules);
    if (!loadedSince.empty())
        code.__modules.push_back(std::move(loadedSince.front()));
    loadedSince.erase(loadedSince.begin(), loadedSince.begin() + (loadedSince.empty() ? 0 : 1));
    for (size_t next = 0; next < code.__modules.size(); ++next)
    {
        const std::vector<std::string> needed = code.__modules[next].needed;
        for (const std::string& name : needed)
            for (auto it = loadedSince.begin(); it != loadedSince.end();)
                if (__answersTo(*it, name))
                {
                    code.__modules.push_back(std::move(*it));
                    it = loadedSince.erase(it);
                }
                else
                    ++it;
    }
    code.__index();
    return code;
}

bool BundleCode::__answersTo(const Module& module, const std::string& name)
{
    if (name.empty())
        return false;
    if (name == module.soname || name == module.path)
        return true;
    // A name without a folder is looked for by the file's name too, as the loader does.
    return name.find('/') == std::string::npos && !module.path.empty() &&
           name == lastComponent(module.path);
}

void BundleCode::addNeededOf(const std::vector<const BundleCode*>& others)
{
    // Each module added is looked at in turn for what it needs, so the walk reaches every
    // library needed through another; a module is added once, by where it begins.
    for (size_t next = 0; next < __modules.size(); ++next)
    {
        const std::vector<std::string> needed = __modules[next].needed;
        for (const std::string& name : needed)
            for (const BundleCode* other : others)
                for (const Module& module : other->__modules)
                    if (!__holdsModule(module.start) && __answersTo(module, name))
                        __modules.push_back(module);
    }
    __index();
}

BundleCode BundleCode::closingBeside(const std::vector<const BundleCode*>& staying) const
{
    // A module that went meanwhile (one the bundle's own code opened and closed again) is
    // nothing this close unmaps.
    std::set<std::pair<uintptr_t, std::string>> loaded;
    eachModule(
        [&](const dl_phdr_info* info)
        {
            loaded.emplace(moduleStart(loadedSegments(info)),
                           info->dlpi_name != nullptr ? info->dlpi_name : "");
        });
    BundleCode closing;
    closing.__owner = __owner;
    closing.__adopted = __adopted;
    for (const Module& module : __modules)
    {
        bool stays = false;
        for (const BundleCode* other : staying)
            stays = stays || other->__holdsModule(module.start);
        if (!stays && loaded.count({module.start, module.path}) != 0)
            closing.__modules.push_back(module);
    }
    closing.__index();
    return closing;
}

std::vector<BundleCode::Mapped> BundleCode::mappedModules()
{
    std::vector<Mapped> mapped;
    eachModule(
        [&](const dl_phdr_info* info)
        {
            Mapped module;
            module.segments = loadedSegments(info);
            module.start = moduleStart(module.segments);
            module.path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            mapped.push_back(std::move(module));
        });
    return mapped;
}

bool BundleCode::Mapped::holds(const void* address) const
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(address);
    for (const auto& segment : segments)
        if (value >= segment.first && value < segment.second)
            return true;
    return false;
}

const BundleCode::Mapped* BundleCode::moduleHolding(const std::vector<Mapped>& modules,
                                                   const void* address)
{
    for (const Mapped& module : modules)
        if (module.holds(address))
            return &module;
    return nullptr;
}

BundleCode BundleCode::within(const std::vector<Mapped>& modules) const
{
    BundleCode part;
    part.__owner = __owner;
    part.__adopted = __adopted;
    for (const Module& module : __modules)
        for (const Mapped& mapped : modules)
            if (mapped.start == module.start && mapped.path == module.path)
                part.__modules.push_back(module);
    part.__index();
    return part;
}

std::vector<BundleCode::Mapped> BundleCode::ownOf(const std::vector<Mapped>& modules) const
{
    std::vector<Mapped> own;
    for (const Mapped& mapped : modules)
        for (const Module& module : __modules)
            if (mapped.start == module.start && mapped.path == module.path)
                own.push_back(mapped);
    return own;
}

namespace
{

struct WantedModule
{
    uintptr_t start;
    const char* path;
};

// Whether the loader's module is the wanted one: where it begins and its path. Called under the
// loader's own lock, which a thread sanitizer cannot see (the loader frees a closing module's
// name under it), so the name is compared here, uninstrumented, rather than by an intercepted
// call.
[[gnu::no_sanitize("thread")]] int isWantedModule(dl_phdr_info* info, size_t, void* data)
{
    const WantedModule& wanted = *static_cast<const WantedModule*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD)
        {
            if (info->dlpi_addr + info->dlpi_phdr[i].p_vaddr != wanted.start)
                return 0;
            const char* name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const char* path = wanted.path;
            while (*name != '\0' && *name == *path)
            {
                ++name;
                ++path;
            }
            return *name == *path ? 1 : 0;
        }
    return 0;
}

} // namespace

bool BundleCode::moduleMapped() const
{
    if (__modules.empty())
        return false;
    // Asked of every hand-in while the module closes (cocoa::CodeWatch), on any thread and under
    // the frameworks' locks: one walk of the loader's list, allocating nothing.
    WantedModule wanted{__modules.front().start, __modules.front().path.c_str()};
    return dl_iterate_phdr(&isWantedModule, &wanted) != 0;
}

std::string BundleCode::whyKept() const
{
    const std::string kept = "the system loader keeps the module: ";
    if (!__modules.empty() && ThreadLocalEnds::pendingIn(__modules.front().segments))
        return kept + "a thread-local destructor is pending";
    bool neverUnloaded = false;
    if (!__modules.empty())
        eachModule(
            [&](const dl_phdr_info* info)
            {
                if (moduleStart(loadedSegments(info)) == __modules.front().start)
                    neverUnloaded = dynamicNames(info).neverUnloaded;
            });
    if (neverUnloaded)
        return kept + "it is marked never to be unloaded";
    return kept + "something else holds it open";
}

std::vector<const void*> BundleCode::owners() const
{
    std::vector<const void*> all;
    if (__owner != nullptr)
        all.push_back(__owner);
    all.insert(all.end(), __adopted.begin(), __adopted.end());
    return all;
}

void BundleCode::adopt(const BundleCode& closed)
{
    for (const void* owner : closed.owners())
        if (!ownedBy(owner))
            __adopted.push_back(owner);
}

bool BundleCode::shares(const BundleCode& other) const
{
    for (const Module& module : other.__modules)
        if (__holdsModule(module.start))
            return true;
    return false;
}

bool BundleCode::__holdsModule(uintptr_t start) const
{
    for (const Module& module : __modules)
        if (module.start == start)
            return true;
    return false;
}

void BundleCode::__index()
{
    __segments.clear();
    for (const Module& module : __modules)
        for (const auto& segment : module.segments)
            __segments.push_back(Segment{segment.first, segment.second, module.since});
    std::sort(__segments.begin(), __segments.end(),
              [](const Segment& a, const Segment& b) { return a.first < b.first; });
}

const BundleCode::Segment* BundleCode::__segmentHolding(const void* address) const
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(address);
    // Only the segment that begins last at or before the address may hold it.
    const auto after = std::upper_bound(__segments.begin(), __segments.end(), value,
                                        [](uintptr_t at, const Segment& segment)
                                        { return at < segment.first; });
    if (after == __segments.begin() || value >= std::prev(after)->last)
        return nullptr;
    return &*std::prev(after);
}

bool BundleCode::holds(const void* address) const
{
    return __segmentHolding(address) != nullptr;
}

bool BundleCode::heldIn(const void* address, uint64_t era) const
{
    if (era == 0)
        return false;
    const Segment* segment = __segmentHolding(address);
    return segment != nullptr && era >= segment->since;
}

} // namespace host
} // namespace orv
