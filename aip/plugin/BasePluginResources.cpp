// The plug-in base's bundle resources: the two resource maps, built on the first request,
// and the bytes of one resource file.
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/ResourceMap.h"

#include "utils/Files.h"
#include "utils/Strings.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace orv
{
namespace aip
{

namespace
{

// Each failing value has its own log line in __resourceData, so the log tells an unopenable file
// from a failed read or an oversized one.
const char* const mapFileSuffix = "/Contents/Resources/txt/IDToFile.txt";

enum class ReadResult
{
    Read,
    CannotOpen,
    CannotRead,
    TooLarge
};

// Reads the whole file, refusing one longer than the cap: a cut image would pass for a whole
// one.
ReadResult readResourceFile(const std::string& path, std::vector<char>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return ReadResult::CannotOpen;
    ReadResult result = ReadResult::Read;
    // Reads 64 KiB at a time and appends each chunk. The size cap is checked after every append,
    // so a too-large file stops at the first chunk that crosses the cap. A short read ends the
    // loop, and ferror tells end of file from an error. For example, a 70000-byte file reads 65536
    // bytes and then 4464, and the second, short read ends the loop with Read.
    char buffer[65536];
    for (;;)
    {
        const size_t count = std::fread(buffer, 1, sizeof(buffer), file);
        bytes.insert(bytes.end(), buffer, buffer + count);
        if (bytes.size() > __maxResourceSize)
        {
            result = ReadResult::TooLarge;
            break;
        }
        if (count < sizeof(buffer))
        {
            if (std::ferror(file))
                result = ReadResult::CannotRead;
            break;
        }
    }
    std::fclose(file);
    return result;
}

} // namespace

// Both public resourceData overloads lead here. A non-empty name wins over id. A zero type, or an
// empty name with a zero id, fails before any file is touched.
bool BasePlugin::__resourceData(int32_t type, int16_t id, const std::string& name, char*& data,
                                uint32_t& size)
{
    if (type == 0 || (name.empty() && id == 0))
        return false;

    // Both maps come from the one IDToFile.txt, each parsed for its own extension, so PNG and SVG
    // entries stay apart. Each map is built on the first call and reused by later ones.
    const std::string mapPath = pluginFilePath() + mapFileSuffix;
    if (!__pngResources)
    {
        __pngResources = new utils::Map<std::string, std::string>();
        if (!utils::fileExists(mapPath))
        {
            _log("Failed getting Mac IDToFile.txt\n");
            return false;
        }
        __parseResourceMap(utils::getPlainFileContents(mapPath), ".png", *__pngResources);
    }
    if (!__svgResources)
    {
        __svgResources = new utils::Map<std::string, std::string>();
        if (!utils::fileExists(mapPath))
        {
            _log("Failed getting Mac IDToFile.txt\n");
            return false;
        }
        __parseResourceMap(utils::getPlainFileContents(mapPath), ".svg", *__svgResources);
    }

    utils::Map<std::string, std::string>* resources = nullptr;
    std::string folder;
    if (type == __pngResourceType)
    {
        resources = __pngResources;
        folder = "png";
    }
    else if (type == __svgResourceType)
    {
        resources = __svgResources;
        folder = "svg";
    }
    else
    {
        _log("Cannot acquire non-PNGI and non-SVG resource\n");
        return false;
    }

    // With an empty name, id 12 looks up "12". The name " icon " looks up "icon".
    const std::string key = name.empty() ? utils::itoa(id) : utils::stringTrim(name);
    std::string fileName;
    if (!resources->find(key, fileName))
    {
        _log("Failed getting resource " + key + "\n");
        return false;
    }

    // A PNG resource mapped to "a.png" resolves to "<bundle>/Contents/Resources/png/a.png".
    const std::string path = pluginFilePath() + "/Contents/Resources/" + folder + "/" + fileName;
    if (!utils::fileExists(path))
    {
        _log("File for resource " + key + " does not exist\n");
        return false;
    }

    std::vector<char> bytes;
    switch (readResourceFile(path, bytes))
    {
    case ReadResult::CannotOpen:
        _log("Could not open file for resource " + key + "\n");
        return false;
    case ReadResult::CannotRead:
        _log("Could not read file for resource " + key + "\n");
        return false;
    case ReadResult::TooLarge:
        _log("File for resource " + key + " is too large\n");
        return false;
    case ReadResult::Read:
        break;
    }

    // One zero byte follows the data, so that SVG text can be read as a C string.
    char* copy = new char[bytes.size() + 1];
    // An empty file skips the copy; the zero byte then sits at index 0 and size is 0.
    if (!bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = '\0';
    data = copy;
    size = static_cast<uint32_t>(bytes.size());
    return true;
}

} // namespace aip
} // namespace orv
