// The bundle's resource map "Contents/Resources/txt/IDToFile.txt": each line names a resource
// key (a numeric id or a name) and the file that holds it, for example "1001.png<tab>eye.png".
// The plug-in base keeps one map per image kind and serves resource bytes through it.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

// Resource types, as four-character codes.
constexpr int32_t __pngResourceType = 0x504E4749; // "PNGI"
constexpr int32_t __svgResourceType = 0x53564720; // "SVG "

// The most bytes of a resource file that are served.
constexpr uint32_t __maxResourceSize = 10485760;

// Adds to map the (key, file name) pair of every line of the map text that names a file with
// the given extension (".png" or ".svg", found in any letter case). The key is the text
// before the extension as written; the first line of a key wins.
void __parseResourceMap(const std::string& text, const std::string& extension,
                        utils::Map<std::string, std::string>& map);

} // namespace aip
} // namespace orv
