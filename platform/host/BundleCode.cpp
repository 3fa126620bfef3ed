#include "platform/host/BundleCode.h"

#include <link.h>

namespace orv
{
namespace host
{

namespace
{

using Segments = std::vector<std::pair<uintptr_t, uintptr_t>>;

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

template <class Visit> void eachModule(Visit visit)
{
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* data)
        {
            (*static_cast<Visit*>(data))(loadedSegments(module));
            return 0;
        },
        &visit);
}

} // namespace

BundleCode::Modules BundleCode::loadedModules()
{
    Modules modules;
    eachModule([&](const Segments& segments) { modules.insert(moduleStart(segments)); });
    return modules;
}

BundleCode BundleCode::opened(const void* library, const void* entry, const Modules& before)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(entry);
    BundleCode code;
    code.__owner = library;
    eachModule(
        [&](const Segments& segments)
        {
            bool holdsEntry = false;
            for (const auto& segment : segments)
                holdsEntry = holdsEntry || (address >= segment.first && address < segment.second);
            if (holdsEntry || before.count(moduleStart(segments)) == 0)
                code.__segments.insert(code.__segments.end(), segments.begin(), segments.end());
        });
    return code;
}

bool BundleCode::holds(const void* address) const
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(address);
    for (const auto& segment : __segments)
        if (value >= segment.first && value < segment.second)
            return true;
    return false;
}

} // namespace host
} // namespace orv
