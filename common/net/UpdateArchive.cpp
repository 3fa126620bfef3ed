#include "common/net/UpdateArchive.h"

#include <set>
#include <vector>

namespace orv
{
namespace common
{

namespace
{

constexpr uint32_t endSignature = 0x06054b50;
constexpr uint32_t centralSignature = 0x02014b50;
constexpr uint32_t localSignature = 0x04034b50;
constexpr std::size_t endSize = 22;
constexpr std::size_t centralSize = 46;
constexpr std::size_t localSize = 30;
constexpr uint64_t unpackedLimit = uint64_t(1) << 30;

uint16_t u16(const std::string& bytes, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
}

uint32_t u32(const std::string& bytes, std::size_t at)
{
    return static_cast<uint32_t>(u16(bytes, at)) | static_cast<uint32_t>(u16(bytes, at + 2)) << 16;
}

// The offset of the end record: the last signature whose comment runs exactly to the end.
bool findEnd(const std::string& bytes, std::size_t& at)
{
    if (bytes.size() < endSize)
        return false;
    const std::size_t lowest =
        bytes.size() >= endSize + 0xffff ? bytes.size() - endSize - 0xffff : 0;
    for (std::size_t p = bytes.size() - endSize + 1; p-- > lowest;)
    {
        if (u32(bytes, p) == endSignature && p + endSize + u16(bytes, p + 20) == bytes.size())
        {
            at = p;
            return true;
        }
    }
    return false;
}

std::vector<std::string> componentsOf(const std::string& name)
{
    std::vector<std::string> components;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t slash = name.find('/', start);
        components.push_back(
            name.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos)
            return components;
        start = slash + 1;
    }
}

bool safeName(const std::string& name)
{
    if (name.empty() || name[0] == '/')
        return false;
    for (const char c : name)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':')
            return false;
    }
    const std::vector<std::string> components = componentsOf(name);
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        const std::string& component = components[i];
        // Only a folder's name ends in "/", which leaves one empty last component.
        if ((component.empty() && i + 1 != components.size()) || component == "." ||
            component == "..")
            return false;
    }
    return true;
}

// The Unix file type in the upper half of the external attributes: none, a plain file or a
// folder is allowed; links, devices, pipes and sockets are not.
bool plainType(uint32_t externalAttributes)
{
    const uint32_t type = (externalAttributes >> 16) & 0170000;
    return type == 0 || type == 0100000 || type == 0040000;
}

} // namespace

std::string __UpdateArchive::programPath(const std::string& bundleName)
{
    const std::size_t dot = bundleName.rfind('.');
    return "Contents/MacOS/" +
           (dot == std::string::npos || dot == 0 ? bundleName : bundleName.substr(0, dot));
}

__UpdateArchive::Verdict __UpdateArchive::check(const std::string& archive,
                                                const std::string& bundleName)
{
    std::size_t end = 0;
    if (bundleName.empty() || !findEnd(archive, end))
        return NotAnArchive;
    const uint16_t disk = u16(archive, end + 4);
    const uint16_t directoryDisk = u16(archive, end + 6);
    const uint16_t entriesHere = u16(archive, end + 8);
    const uint16_t entries = u16(archive, end + 10);
    const uint32_t directorySize = u32(archive, end + 12);
    const uint32_t directoryOffset = u32(archive, end + 16);
    if (disk != 0 || directoryDisk != 0 || entriesHere != entries || entries == 0xffff ||
        directorySize == 0xffffffff || directoryOffset == 0xffffffff)
        return Unsupported;
    if (uint64_t(directoryOffset) + directorySize > end)
        return NotAnArchive;

    const std::string bundleFolder = bundleName + "/";
    const std::string program = bundleFolder + programPath(bundleName);
    bool hasProgram = false;
    uint64_t unpacked = 0;
    std::set<std::string> names;
    std::size_t p = directoryOffset;
    const std::size_t directoryEnd = std::size_t(directoryOffset) + directorySize;
    for (uint32_t i = 0; i < entries; ++i)
    {
        if (p + centralSize > directoryEnd || u32(archive, p) != centralSignature)
            return NotAnArchive;
        const uint16_t flags = u16(archive, p + 8);
        const uint16_t method = u16(archive, p + 10);
        const uint32_t packedSize = u32(archive, p + 20);
        const uint32_t size = u32(archive, p + 24);
        const uint16_t nameLength = u16(archive, p + 28);
        const uint16_t extraLength = u16(archive, p + 30);
        const uint16_t commentLength = u16(archive, p + 32);
        const uint16_t startDisk = u16(archive, p + 34);
        const uint32_t attributes = u32(archive, p + 38);
        const uint32_t local = u32(archive, p + 42);
        const std::size_t next = p + centralSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd)
            return NotAnArchive;
        const std::string name = archive.substr(p + centralSize, nameLength);
        p = next;

        // Bit 0 and bit 6: encrypted; size fields of ZIP64 or other disks.
        if ((flags & 0x41) != 0 || (method != 0 && method != 8) || startDisk != 0 ||
            packedSize == 0xffffffff || size == 0xffffffff || local == 0xffffffff)
            return Unsupported;
        // The local entry must say the same, since a tool may read either.
        if (uint64_t(local) + localSize + nameLength > directoryOffset ||
            u32(archive, local) != localSignature || u16(archive, local + 26) != nameLength ||
            archive.compare(local + localSize, nameLength, name) != 0 ||
            uint64_t(local) + localSize + nameLength + u16(archive, local + 28) + packedSize >
                directoryOffset)
            return NotAnArchive;

        if (!safeName(name))
            return UnsafeName;
        if (!plainType(attributes))
            return Link;
        const bool inBundle = name.compare(0, bundleFolder.size(), bundleFolder) == 0;
        const bool inMacOSX = name.compare(0, 9, "__MACOSX/") == 0;
        if (!inBundle && !inMacOSX)
            return OutsideBundle;
        const std::string key = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
        if (!names.insert(key).second)
            return Duplicate;
        if (name == program)
            hasProgram = true;
        unpacked += size;
        if (unpacked > unpackedLimit)
            return TooLarge;
    }
    return hasProgram ? Valid : NoBundle;
}

} // namespace common
} // namespace orv
