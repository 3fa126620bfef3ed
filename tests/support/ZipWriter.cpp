/*
 * Builds zip archives byte by byte, following the zip format's records. The entry makers fill in
 * `ZipEntry` values, and `makeZip` writes them in order. For each entry it writes a local header
 * with the stored bytes, and it collects a matching central directory record. Then it appends the
 * directory and the end record. The deflate helpers make raw deflate streams, either for a whole
 * entry or, in `zipBomb`, from a stream reused step by step.
 */
#include "support/ZipWriter.h"

#include <zlib.h>

namespace orvtest
{

namespace
{

// Zip fields are little-endian: put16(out, 0x1234) appends 0x34 and then 0x12.
void put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, uint32_t value)
{
    // The low half goes first, so the four bytes end up least significant first.
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

ZipEntry zipFolder(const std::string& name)
{
    ZipEntry entry;
    entry.name = name;
    // The directory file type with rwxr-xr-x, kept in the upper half of the external attributes.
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
    // The symbolic-link file type; as zip stores links, the entry's data is the link's target.
    entry.mode = 0120777;
    return entry;
}

std::string deflateRaw(const std::string& data)
{
    z_stream stream{};
    // Window bits of -15 give raw deflate with no zlib header or trailer, as method 8 entries hold
    // it.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is big enough for the whole output, so a single Z_FINISH call finishes the
    // stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// What deflate writes for the input, ending on a byte with a sync flush (or the stream's end).
std::string deflateStep(z_stream& stream, const std::string& input, int flush)
{
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    // A call that fills the buffer to the last byte may still have output pending, so the loop
    // keeps going until a call leaves room.
    do
    {
        char buffer[65536];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
    return out;
}

ZipEntry zipBomb(const std::string& name, uint64_t zeros, uint32_t claimedSize)
{
    // Once the window holds nothing but zeros, every further MiB of zeros packs to the same
    // bytes: one such block, repeated, unpacks to as many MiB as it is repeated.
    const std::string mebibyte(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // The first MiB is packed while the window still fills up. Once the window is all zeros, the
    // second MiB gives the block that repeats.
    std::string packed = deflateStep(stream, mebibyte, Z_SYNC_FLUSH);
    const std::string block = deflateStep(stream, mebibyte, Z_SYNC_FLUSH);
    const std::string finish = deflateStep(stream, "", Z_FINISH);
    deflateEnd(&stream);
    // Each pass appends one more block, that is, one more MiB of zeros when unpacked.
    for (uint64_t made = 2 << 20; made < zeros; made += 1 << 20)
        packed += block;
    packed += finish;

    // The entry's data stays empty, so its CRC and real size are those of no bytes, while the
    // records carry `claimedSize`.
    ZipEntry entry = zipFile(name, "");
    entry.packed = packed;
    entry.claimedSize = claimedSize;
    return entry;
}

std::string unicodePathField(const std::string& headerName, const std::string& otherName)
{
    std::string body;
    // Version 1 of the field, then the CRC-32 of the header's name, so a reader can check which
    // name the field goes with.
    body += '\x01';
    put32(body, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(headerName.data()),
                                            static_cast<uInt>(headerName.size()))));
    body += otherName;
    std::string field;
    put16(field, 0x7075);
    // The length counts only the body: for a one-byte other name it is 1 + 4 + 1 = 6.
    put16(field, static_cast<uint32_t>(body.size()));
    return field + body;
}

std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& comment,
                    uint32_t startOffset)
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
        // Bytes packed in advance always count as deflated, even when `deflated` is false.
        const bool deflated = entry.deflated || !entry.packed.empty();
        const std::string stored = !entry.packed.empty() ? entry.packed
                                   : entry.deflated      ? deflateRaw(entry.data)
                                                         : entry.data;
        const uint16_t method = deflated ? 8 : 0;
        const uint32_t packedSize = static_cast<uint32_t>(stored.size());
        const uint32_t size = static_cast<uint32_t>(entry.data.size());
        // A negative `claimedSize` means "not given", and then the records state the real size.
        const uint32_t claimed =
            entry.claimedSize >= 0 ? static_cast<uint32_t>(entry.claimedSize) : size;
        const std::string localName = entry.localName.empty() ? entry.name : entry.localName;
        // The offset is counted before the header is appended, so it points at this entry's local
        // header.
        const uint32_t offset = startOffset + static_cast<uint32_t>(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, entry.flags);
        put16(archive, method);
        put16(archive, 0);
        put16(archive, 0x21);
        put32(archive, crc);
        put32(archive, packedSize);
        put32(archive, claimed);
        put16(archive, static_cast<uint32_t>(localName.size()));
        put16(archive, static_cast<uint32_t>(entry.extra.size()));
        archive += localName;
        archive += entry.extra;
        archive += stored;

        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        put32(directory, 0x02014b50);
        // The high byte names the system that made the entry, and the low byte is the spec
        // version, 30.
        put16(directory, (uint32_t(entry.madeBy) << 8) | 30);
        put16(directory, 20);
        put16(directory, entry.flags);
        put16(directory, method);
        put16(directory, 0);
        put16(directory, 0x21);
        put32(directory, crc);
        put32(directory, packedSize);
        put32(directory, claimed);
        // The central record keeps the central name, while the local header may carry `localName`.
        put16(directory, static_cast<uint32_t>(entry.name.size()));
        put16(directory, static_cast<uint32_t>(entry.extra.size()));
        // File comment length, disk number and internal attributes are all zero.
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        // The Unix mode goes in the upper 16 bits, and a name ending in "/" also sets the MS-DOS
        // directory bit.
        put32(directory, (entry.mode << 16) | (folder ? 0x10 : 0));
        put32(directory, offset);
        directory += entry.name;
        directory += entry.extra;
    }
    // The central directory starts right after the last entry's data.
    const uint32_t directoryOffset = startOffset + static_cast<uint32_t>(archive.size());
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
    // The stem is the name up to its last dot: "Tool.aip" gives "Tool". A name with no dot is kept
    // whole.
    const std::string stem = bundleName.substr(0, bundleName.rfind('.'));
    return {zipFolder(bundleName + "/"),
            zipFolder(bundleName + "/Contents/"),
            zipFolder(bundleName + "/Contents/MacOS/"),
            zipFile(bundleName + "/Contents/MacOS/" + stem, program, 0100755),
            zipFolder(bundleName + "/Contents/Resources/"),
            zipFile(bundleName + "/Contents/Resources/notes.txt", "resources of " + program)};
}

} // namespace orvtest
