// Zip archives made byte by byte for the tests of updates, so that they can hold what no tidy
// archiver writes: links, names with "..", absolute names, names that differ between the
// central directory and the local entry, wrong checksums, encryption flags, extra fields,
// sizes that lie. Entries are stored uncompressed unless they say otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvtest
{

struct ZipEntry
{
    std::string name;
    std::string data;
    // Unix mode in the upper half of the external attributes (0 for none).
    uint32_t mode = 0100644;
    // The system that made the entry (3 Unix, 19 macOS, 0 MS-DOS).
    uint8_t madeBy = 3;
    uint16_t flags = 0;
    // The local entry's name, when it is to differ from the central one.
    std::string localName;
    // A checksum that does not fit the data.
    bool wrongChecksum = false;
    // The unpacked size the records claim, when it is to differ from the data's.
    int64_t claimedSize = -1;
    // Extra fields (kind, length, bytes …), in the local and the central record.
    std::string extra;
    // Packed with deflate (method 8) rather than stored.
    bool deflated = false;
    // Deflated bytes to store as they are, in place of packing data (method 8).
    std::string packed;
};

// A folder entry (name ending in "/").
ZipEntry zipFolder(const std::string& name);
// A plain file; an executable one with mode 0100755.
ZipEntry zipFile(const std::string& name, const std::string& data, uint32_t mode = 0100644);
// A symbolic link to the target.
ZipEntry zipLink(const std::string& name, const std::string& target);
// A deflated file that unpacks to that many zero bytes while its records claim the given
// size: a bomb of about a thousandth of its unpacked size, made in a moment.
ZipEntry zipBomb(const std::string& name, uint64_t zeros, uint32_t claimedSize);
// The data deflated raw (no zlib header), as a deflated entry holds it.
std::string deflateRaw(const std::string& data);
// An Info-ZIP Unicode-path extra field that names the entry otherwise.
std::string unicodePathField(const std::string& headerName, const std::string& otherName);

// The archive; its records' offsets count from startOffset, for an archive that is to follow
// other bytes.
std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& comment = "",
                    uint32_t startOffset = 0);

// The entries of a well-made plug-in bundle of that name: its folders and its program
// Contents/MacOS/<name without ".aip"> holding the text.
std::vector<ZipEntry> bundleEntries(const std::string& bundleName, const std::string& program);

} // namespace orvtest
