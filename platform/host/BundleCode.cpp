#include "platform/host/BundleCode.h"

#include <link.h>

namespace orv
{
namespace host
{

namespace
{

struct Search
{
    uintptr_t address;
    std::vector<std::pair<uintptr_t, uintptr_t>> segments;
};

std::vector<std::pair<uintptr_t, uintptr_t>> loadedSegments(const dl_phdr_info* module)
{
    std::vector<std::pair<uintptr_t, uintptr_t>> segments;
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

int searchModule(dl_phdr_info* module, size_t, void* data)
{
    Search& search = *static_cast<Search*>(data);
    std::vector<std::pair<uintptr_t, uintptr_t>> segments = loadedSegments(module);
    for (const auto& segment : segments)
        if (search.address >= segment.first && search.address < segment.second)
        {
            search.segments = std::move(segments);
            return 1;
        }
    return 0;
}

} // namespace

BundleCode BundleCode::containing(const void* address)
{
    Search search{reinterpret_cast<uintptr_t>(address), {}};
    dl_iterate_phdr(searchModule, &search);
    BundleCode code;
    code.__segments = std::move(search.segments);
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
