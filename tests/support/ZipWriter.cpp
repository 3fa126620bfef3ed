#include "support/ZipWriter.h"

#include <zlib.h>

namespace orvtest
{

namespace
{

void put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

ZipEntry zipFolder(const std::string& name)
{
    ZipEntry entry;
    entry.name = name;
    entry.mode = 040755;
    return entry;
}

ZipEntry zipFile(const std::string& name, const std::string& data, uint32_t mode)
{
    ZipEntry entry;
    entry.name = name;
    entry.data = data;
    entry.mode = mode;
    return entry;
}

ZipEntry zipLink(const std::string& name, const std::string& target)
{
    ZipEntry entry;
    entry.name = name;
    entry.data = target;
    entry.mode = 0120777;
    return entry;
}

std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& comment)
{
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries)
    {
        uint32_t crc =
            static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                        static_cast<uInt>(entry.data.size())));
        if (entry.wrongChecksum)
            crc ^= 0xffffffff;
        const uint32_t size = static_cast<uint32_t>(entry.data.size());
        const uint32_t claimed =
            entry.claimedSize >= 0 ? static_cast<uint32_t>(entry.claimedSize) : size;
        const std::string localName = entry.localName.empty() ? entry.name : entry.localName;
        const uint32_t offset = static_cast<uint32_t>(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, entry.flags);
        put16(archive, 0);
        put16(archive, 0);
        put16(archive, 0x21);
        put32(archive, crc);
        put32(archive, size);
        put32(archive, claimed);
        put16(archive, static_cast<uint32_t>(localName.size()));
        put16(archive, 0);
        archive += localName;
        archive += entry.data;

        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        put32(directory, 0x02014b50);
        put16(directory, (uint32_t(entry.madeBy) << 8) | 30);
        put16(directory, 20);
        put16(directory, entry.flags);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0x21);
        put32(directory, crc);
        put32(directory, size);
        put32(directory, claimed);
        put16(directory, static_cast<uint32_t>(entry.name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, (entry.mode << 16) | (folder ? 0x10 : 0));
        put32(directory, offset);
        directory += entry.name;
    }
    const uint32_t directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<uint32_t>(entries.size()));
    put16(archive, static_cast<uint32_t>(entries.size()));
    put32(archive, static_cast<uint32_t>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, static_cast<uint32_t>(comment.size()));
    archive += comment;
    return archive;
}

std::vector<ZipEntry> bundleEntries(const std::string& bundleName, const std::string& program)
{
    const std::string stem = bundleName.substr(0, bundleName.rfind('.'));
    return {zipFolder(bundleName + "/"),
            zipFolder(bundleName + "/Contents/"),
            zipFolder(bundleName + "/Contents/MacOS/"),
            zipFile(bundleName + "/Contents/MacOS/" + stem, program, 0100755),
            zipFolder(bundleName + "/Contents/Resources/"),
            zipFile(bundleName + "/Contents/Resources/notes.txt", "resources of " + program)};
}

} // namespace orvtest
