// The file formats plug-ins added ("AI File Format Suite"). Names are unique. When the
// application opens or saves a file through a format (Driver::openThroughFormat,
// Driver::saveThroughFormat), it takes the first format, in the order they were added, whose
// extensions hold the file's extension (compared without regard to ASCII case) and whose
// options allow the operation.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AIFileFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct FileFormatRecord
{
    SPPluginRef plugin;
    std::string name;
    uint32_t type = 0;
    // The title without its length byte, and its length-prefixed form as handed out.
    std::string title;
    std::string prefixedTitle;
    int32_t titleOrder = 0;
    // The extensions as given, joined by ",".
    std::string extension;
    AIFileFormatOptions options = 0;
    int32_t extendedOptions = 0;
    AIFileFormatHandle handle() const
    {
        return reinterpret_cast<AIFileFormatHandle>(const_cast<FileFormatRecord*>(this));
    }
    // The extensions one by one, blanks around each cut off.
    std::vector<std::string> extensions() const;
};

class FileFormats : public HandleRegistry<FileFormatRecord>
{
public:
    FileFormatRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    FileFormatRecord* byName(const std::string& name) const;
    // The first format for files of the path's extension that has every one of the options;
    // null when none has.
    FileFormatRecord* forPath(const std::string& path, AIFileFormatOptions options) const;
};

} // namespace host
} // namespace orv
