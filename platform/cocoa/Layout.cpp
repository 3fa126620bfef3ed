#include "platform/cocoa/Layout.h"

#include <algorithm>
#include <dlfcn.h>

namespace cocoa
{

namespace
{

// Where the library's module begins; asked through a function of its own that nothing outside
// it names, whose address is therefore the library's own.
const void* libraryModule()
{
    static const void* const module = []
    {
        Dl_info info;
        return dladdr(reinterpret_cast<const void*>(&libraryModule), &info) != 0 ? info.dli_fbase
                                                                                 : nullptr;
    }();
    return module;
}

} // namespace

bool Layout::isTheLibrarys(const void* table)
{
    Dl_info info;
    return table != nullptr && dladdr(table, &info) != 0 && info.dli_fbase == libraryModule();
}

std::vector<uintptr_t> Layout::uncoveredWords(uintptr_t start, size_t size,
                                              std::vector<std::pair<uintptr_t, uintptr_t>> covered)
{
    std::sort(covered.begin(), covered.end());
    std::vector<uintptr_t> words;
    size_t next = 0;
    for (uintptr_t at = (start + 7) & ~uintptr_t(7); at + 8 <= start + size; at += 8)
    {
        while (next < covered.size() && covered[next].second <= at)
            ++next;
        bool isCovered = false;
        for (size_t i = next; i < covered.size() && covered[i].first < at + 8 && !isCovered; ++i)
            isCovered = covered[i].second > at;
        if (!isCovered)
            words.push_back(at);
    }
    return words;
}

} // namespace cocoa
