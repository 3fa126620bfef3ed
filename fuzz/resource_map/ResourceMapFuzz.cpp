// The bundle's resource map reader on any text: every pair it keeps has a key that is not
// blank and a file name of the kind asked for, each within one line.
#include "fuzz/FuzzSupport.h"

#include "aip/plugin/ResourceMap.h"
#include "utils/Strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void check(const std::string& text, const std::string& extension)
{
    orv::utils::Map<std::string, std::string> map;
    orv::aip::__parseResourceMap(text, extension, map);
    for (const auto& entry : map)
    {
        ORV_FUZZ_CHECK(!orv::utils::stringTrim(entry.first).empty());
        ORV_FUZZ_CHECK(entry.first.find('\n') == std::string::npos);
        ORV_FUZZ_CHECK(entry.second.find('\n') == std::string::npos);
        const std::string file = orv::utils::stringLower(entry.second);
        ORV_FUZZ_CHECK(endsWith(file, extension) && file != extension);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, ".png");
    check(text, ".svg");
    return 0;
}
