#include "common/net/UpdateArchive.h"

#include "common/net/HfsPlusNames.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <utf8proc.h>

namespace orv
{
namespace common
{

namespace
{

constexpr uint32_t endSignature = 0x06054b50;
constexpr uint32_t centralSignature = 0x02014b50;
constexpr uint32_t localSignature = 0x04034b50;
constexpr uint32_t descriptorSignature = 0x08074b50;
constexpr uint32_t zip64LocatorSignature = 0x07064b50;
constexpr std::size_t endSize = 22;
constexpr std::size_t centralSize = 46;
constexpr std::size_t localSize = 30;
constexpr std::size_t zip64LocatorSize = 20;

// General-purpose flags: encrypted, strong encryption, masked local headers (an encrypted
// central directory); the sizes follow the data. The flag that marks a name as UTF-8 (0x0800)
// changes nothing: every name is taken as UTF-8.
constexpr uint16_t encryptionFlags = 0x0001 | 0x0040 | 0x2000;
constexpr uint16_t descriptorFlag = 0x0008;

// Extra fields that change nothing of what is unpacked (times, owners): every other kind is
// refused, since an unpacker may take a name, a size or a type from it.
bool harmlessField(uint16_t kind)
{
    return kind == 0x5455     // extended timestamp
           || kind == 0x7875  // Unix owner and group
           || kind == 0x5855  // older Unix times and owner
           || kind == 0x000a; // NTFS times
}
constexpr uint16_t unicodePathField = 0x7075;
constexpr uint16_t zip64Field = 0x0001;

class Bytes
{
public:
    explicit Bytes(const std::string& bytes) : __bytes(bytes) {}

    uint64_t size() const { return __bytes.size(); }
    // Whether length bytes from at lie inside.
    bool holds(uint64_t at, uint64_t length) const { return at <= size() && length <= size() - at; }
    uint16_t u16(uint64_t at) const { return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8); }
    uint32_t u32(uint64_t at) const
    {
        return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
    }
    std::string text(uint64_t at, uint64_t length) const { return __bytes.substr(at, length); }
    bool contains(uint64_t from, const std::string& what) const
    {
        return __bytes.find(what, from) != std::string::npos;
    }

private:
    unsigned byte(uint64_t at) const { return static_cast<unsigned char>(__bytes[at]); }
    const std::string& __bytes;
};

std::string hex16(uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", value);
    return text;
}

// The end records whose comment runs exactly to the end of the bytes.
std::vector<uint64_t> endRecords(const Bytes& bytes)
{
    std::vector<uint64_t> found;
    if (bytes.size() < endSize)
        return found;
    const uint64_t lowest = bytes.size() >= endSize + 0xffff ? bytes.size() - endSize - 0xffff : 0;
    for (uint64_t p = bytes.size() - endSize + 1; p-- > lowest;)
    {
        if (bytes.u32(p) == endSignature && p + endSize + bytes.u16(p + 20) == bytes.size())
            found.push_back(p);
    }
    return found;
}

// The kinds of the extra fields in the block, in order; false when the block does not split
// into whole fields.
bool fieldKinds(const Bytes& bytes, uint64_t at, uint64_t length, std::vector<uint16_t>& kinds)
{
    const uint64_t end = at + length;
    while (at < end)
    {
        if (end - at < 4)
            return false;
        const uint16_t kind = bytes.u16(at);
        const uint16_t size = bytes.u16(at + 2);
        if (end - at - 4 < size)
            return false;
        kinds.push_back(kind);
        at += 4 + uint64_t(size);
    }
    return true;
}

bool validUTF8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2, point = lead & 0x1f;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3, point = lead & 0x0f;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4, point = lead & 0x07;
        else
            return false;
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates, and points beyond Unicode.
        if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000) ||
            (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff)
            return false;
        i += length;
    }
    return true;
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

const char* const leadsOutside = "has a name that could lead outside its folder";

// Why the UTF-8 name may not be written as it is, or nullptr when it may: it must be a relative
// path of plain components, free of control characters (C1 ones included, 0xc2 0x80 to 0xc2 0x9f
// in UTF-8), which a log would hide, of NUL, which ends a name in every call of the system, of
// "\", a folder's separator to unpackers of Windows, and of ":", a drive there and a folder's
// separator to the older interfaces of macOS.
const char* unsafeNameProblem(const std::string& name)
{
    if (name.empty() || name[0] == '/')
        return leadsOutside;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(name[i]);
        const bool c1Control =
            byte == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9f;
        if (byte == 0)
            return "has a NUL in its name";
        if (byte < 0x20 || byte == 0x7f || c1Control)
            return "has a control character in its name";
        if (byte == '\\')
            return "has a \"\\\" in its name";
        if (byte == ':')
            return "has a \":\" in its name";
    }
    const std::vector<std::string> components = componentsOf(name);
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        const std::string& component = components[i];
        // Only a folder's name ends in "/", which leaves one empty last component.
        if ((component.empty() && i + 1 != components.size()) || component == "." ||
            component == "..")
            return leadsOutside;
    }
    return nullptr;
}

std::string withoutFolderSlash(const std::string& name)
{
    return !name.empty() && name.back() == '/' ? name.substr(0, name.size() - 1) : name;
}

// The code points decomposed one by one by utf8proc with the options, then with their marks in
// canonical order: what utf8proc_map makes of them, but in time n log n where utf8proc's own
// ordering takes the square of a run of marks (seconds for a name of 16,000 pairs of marks).
// False, with utf8proc's message in error, when utf8proc fails.
bool utf8procDecomposed(const std::u32string& points, utf8proc_option_t options,
                        std::u32string& decomposed, std::string& error)
{
    decomposed.clear();
    decomposed.reserve(points.size());
    std::vector<utf8proc_int32_t> parts(8);
    for (const char32_t point : points)
    {
        int boundary = 0;
        utf8proc_ssize_t length = 0;
        for (;;)
        {
            length = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(point), parts.data(),
                                             static_cast<utf8proc_ssize_t>(parts.size()), options,
                                             &boundary);
            if (length < 0)
            {
                error = utf8proc_errmsg(length);
                return false;
            }
            if (static_cast<std::size_t>(length) <= parts.size())
                break;
            parts.resize(static_cast<std::size_t>(length));
        }
        for (utf8proc_ssize_t i = 0; i < length; ++i)
            decomposed += static_cast<char32_t>(parts[static_cast<std::size_t>(i)]);
    }
    __HfsPlusNames::putMarksInOrder(decomposed);
    return true;
}

// Whether a component of the key of a name is empty: a component made only of code points that
// the disk leaves out (U+200C, or U+200D and U+FEFF), which only HFS+ does. No component of a
// name that reaches the comparison of names is empty, and a key keeps every "/". One pass over
// the bytes, where a search for "//" would stop at every "/" of a name a thousand folders deep.
bool hasEmptyComponent(const std::string& key)
{
    if (key.empty() || key.front() == '/' || key.back() == '/')
        return true;
    for (std::size_t i = 1; i < key.size(); ++i)
    {
        if (key[i] == '/' && key[i - 1] == '/')
            return true;
    }
    return false;
}

// The two disks of macOS, each with its own rule for when two names are one; HFS+ twice, for the
// two forms of the code points that its table decomposes to another letter than Unicode does
// (U+1FF4, HfsPlusNames.h), since either may be what a Mac keeps. Two names are one on a disk
// when their keys for it are equal.
enum Disk
{
    apfs,
    hfsPlus,
    hfsPlusUnicodeForm,
    diskCount
};
constexpr Disk disks[] = {apfs, hfsPlus, hfsPlusUnicodeForm};

// The keys under which two valid UTF-8 names are one on a disk of macOS, which compares names
// without case and without regard to their Unicode form, one key for each disk, and whether a
// component of the name is empty on one of them. A folder's keys are its name's, without the
// "/". False, with utf8proc's message in error, when utf8proc fails.
//
// APFS's is today's Unicode: the canonical decomposition (NFD), then full case folding with the
// decomposition of what it gives, every code point kept. Decomposing before folding puts
// combining marks in their canonical order while they still are marks (U+0345 folds to a
// letter), so that every form of a name meets in one key. The code points that HFS+ leaves out
// stay where they are: each is a starter, which no mark moves across, so that U+0345, U+200C,
// U+0301 is one name with iota, U+200C, U+0301 there, and "Straße" with U+200C is not
// "Strasse". HFS+'s is its own case table and decomposition, without those code points
// (HfsPlusNames.h). A disk's key is left empty where it is the same as the one of the disk
// before it, which it is on every disk for a name of ASCII; whether a key has an empty component
// is told before, since an empty key would read as the one before.
bool sameNameKeys(const std::string& name, std::string (&keys)[diskCount], bool& emptyPart,
                  std::string& error)
{
    const std::string whole = withoutFolderSlash(name);
    std::string& apfsKey = keys[apfs];
    keys[hfsPlus].clear();
    keys[hfsPlusUnicodeForm].clear();
    // On ASCII all of that comes to "A" to "Z" in lower case on either disk, which spares
    // utf8proc's tenth of a microsecond a character: a second for 10,000 names a thousand folders
    // deep.
    if (std::all_of(whole.begin(), whole.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    {
        apfsKey = whole;
        std::transform(apfsKey.begin(), apfsKey.end(), apfsKey.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        emptyPart = hasEmptyComponent(apfsKey);
        return true;
    }
    const std::u32string points = __HfsPlusNames::codePoints(whole);
    const auto decompose = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE);
    std::u32string decomposed;
    std::u32string folded;
    if (!utf8procDecomposed(points, decompose, decomposed, error) ||
        !utf8procDecomposed(decomposed,
                            static_cast<utf8proc_option_t>(decompose | UTF8PROC_CASEFOLD), folded,
                            error))
        return false;
    apfsKey = __HfsPlusNames::utf8(folded);
    keys[hfsPlus] = __HfsPlusNames::key(whole);
    if (__HfsPlusNames::hasOtherForm(points))
        keys[hfsPlusUnicodeForm] = __HfsPlusNames::key(whole, __HfsPlusNames::unicodeForm);
    emptyPart = hasEmptyComponent(apfsKey) || hasEmptyComponent(keys[hfsPlus]) ||
                (!keys[hfsPlusUnicodeForm].empty() && hasEmptyComponent(keys[hfsPlusUnicodeForm]));
    if (keys[hfsPlusUnicodeForm] == keys[hfsPlus])
        keys[hfsPlusUnicodeForm].clear();
    if (keys[hfsPlus] == apfsKey)
        keys[hfsPlus].clear();
    return true;
}

// Whether a person reading the log would not see the code point as such: a combining mark,
// which shows only on the character before it ("é" as one code point, or as "e" and U+0301), a
// spacing one too (the Tamil U+0BCA looks as U+0BC6 and U+0BBE do), a format character
// (U+200C), a space other than " ", a line or paragraph separator, a control, a private,
// unassigned or surrogate code point, or one that Unicode says to show as nothing.
bool unseen(utf8proc_int32_t point)
{
    const utf8proc_property_t* property = utf8proc_get_property(point);
    switch (property->category)
    {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CS:
        return true;
    case UTF8PROC_CATEGORY_ZS:
        return point != ' ';
    default:
        return property->ignorable;
    }
}

// Said of an entry with a component made only of code points that HFS+ leaves out.
const char* const emptyOnAMac =
    "has a part of its name made only of invisible formatting characters, which a Mac's disk "
    "leaves out of names: the part has no name there";

// Said of two entries whose names differ only as a disk of macOS does not tell names apart.
const char* const oneNameOnAMac =
    " on a Mac's disk, which compares names without case, Unicode form or invisible formatting "
    "characters";

// Unix file types in the upper half of the external attributes, when the archiver was a Unix
// or macOS one; 0 when the entry carries none.
constexpr uint32_t typeMask = 0170000;
constexpr uint32_t regularType = 0100000;
constexpr uint32_t folderType = 0040000;
uint32_t unixModeOf(uint16_t madeBy, uint32_t attributes)
{
    const unsigned system = madeBy >> 8;
    return system == 3 || system == 19 ? attributes >> 16 : 0;
}

} // namespace

std::string __UpdateArchive::programPath(const std::string& bundleName)
{
    const std::size_t dot = bundleName.rfind('.');
    return "Contents/MacOS/" +
           (dot == std::string::npos || dot == 0 ? bundleName : bundleName.substr(0, dot));
}

bool __UpdateArchive::inMacOSXFolder(const std::string& name)
{
    return name.compare(0, 9, "__MACOSX/") == 0;
}

std::string __UpdateArchive::shown(const std::string& name)
{
    std::string text;
    text.reserve(name.size());
    for (const char32_t point : __HfsPlusNames::codePoints(name))
    {
        const char32_t byte = point - __HfsPlusNames::notUTF8;
        if (byte >= 0x80 && byte <= 0xff)
        {
            text += static_cast<char>(byte);
        }
        else if (unseen(static_cast<utf8proc_int32_t>(point)))
        {
            char code[16];
            std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(point));
            text += code;
        }
        else
        {
            text += __HfsPlusNames::utf8(std::u32string(1, point));
        }
    }
    return text;
}

__UpdateArchive::Verdict __UpdateArchive::check(const std::string& archive,
                                                const std::string& bundleName,
                                                std::vector<Entry>* entriesOut,
                                                std::string* problem)
{
    const auto refuse = [problem](Verdict verdict, const std::string& why)
    {
        if (problem != nullptr)
            *problem = why;
        return verdict;
    };
    const auto refuseEntry =
        [&refuse](Verdict verdict, const std::string& name, const std::string& why)
    { return refuse(verdict, "the entry \"" + shown(name) + "\" " + why); };

    const Bytes bytes(archive);
    if (bundleName.empty())
        return refuse(NotAnArchive, "no bundle name to look for");
    const std::vector<uint64_t> ends = endRecords(bytes);
    if (ends.empty())
        return refuse(NotAnArchive, "no end record: not a whole zip archive");
    // Unpackers that look for the end record in different ways would read different
    // archives.
    if (ends.size() > 1)
        return refuse(NotAnArchive, "more than one end record");
    const uint64_t end = ends.front();
    if (bytes.contains(end + endSize, "PK\x05\x06") ||
        bytes.contains(end + endSize, "PK\x06\x06") || bytes.contains(end + endSize, "PK\x06\x07"))
        return refuse(NotAnArchive, "an end record hidden in the archive's comment");
    if (end >= zip64LocatorSize && bytes.u32(end - zip64LocatorSize) == zip64LocatorSignature)
        return refuse(Unsupported, "a ZIP64 end record");

    const uint16_t disk = bytes.u16(end + 4);
    const uint16_t directoryDisk = bytes.u16(end + 6);
    const uint16_t entriesHere = bytes.u16(end + 8);
    const uint16_t entries = bytes.u16(end + 10);
    const uint32_t directorySize = bytes.u32(end + 12);
    const uint32_t directoryOffset = bytes.u32(end + 16);
    if (disk != 0 || directoryDisk != 0 || entriesHere != entries)
        return refuse(Unsupported, "an archive on several disks");
    if (entries == 0xffff || directorySize == 0xffffffff || directoryOffset == 0xffffffff)
        return refuse(Unsupported, "ZIP64 sizes in the end record");
    // The central directory ends where the end record begins: nothing may hide between them.
    if (uint64_t(directoryOffset) + directorySize != end)
        return refuse(NotAnArchive, "the central directory does not end at the end record");
    if (entries > entryLimit)
        return refuse(TooLarge, "more than " + std::to_string(entryLimit) + " entries");

    const std::string bundleFolder = bundleName + "/";
    const std::string program = bundleFolder + programPath(bundleName);
    bool hasProgram = false;
    uint64_t unpacked = 0;
    std::vector<Entry> listed;
    // Each entry's key on each disk; an entry's key on a disk is left empty where it is the one
    // on the disk before, which it is for every name of ASCII. Reserved for every entry, so that
    // a key never moves and the maps below may hold views of them.
    std::vector<std::string> listedKeys[diskCount];
    listed.reserve(entries);
    for (std::vector<std::string>& keys : listedKeys)
        keys.reserve(entries);
    const auto keyOf = [&listedKeys](Disk disk, std::size_t entry) -> const std::string&
    {
        for (int d = disk; d > apfs; --d)
        {
            if (!listedKeys[d][entry].empty())
                return listedKeys[d][entry];
        }
        return listedKeys[apfs][entry];
    };
    // The first entry of each name as each disk compares names. The one of a disk other than
    // APFS is filled only once an entry's keys differ there from the disk's before: until then it
    // would be that disk's.
    std::unordered_map<std::string_view, std::size_t> entryOfKey[diskCount];
    bool keysDiffer[diskCount] = {true, false, false};
    // Where each entry's local record, data and descriptor lie.
    std::vector<std::pair<uint64_t, uint64_t>> spans;
    uint64_t p = directoryOffset;
    const uint64_t directoryEnd = end;
    for (uint32_t i = 0; i < entries; ++i)
    {
        if (directoryEnd - p < centralSize || bytes.u32(p) != centralSignature)
            return refuse(NotAnArchive, "the central directory is cut short");
        const uint16_t madeBy = bytes.u16(p + 4);
        const uint16_t flags = bytes.u16(p + 8);
        const uint16_t method = bytes.u16(p + 10);
        const uint32_t checksum = bytes.u32(p + 16);
        const uint32_t packedSize = bytes.u32(p + 20);
        const uint32_t size = bytes.u32(p + 24);
        const uint16_t nameLength = bytes.u16(p + 28);
        const uint16_t extraLength = bytes.u16(p + 30);
        const uint16_t commentLength = bytes.u16(p + 32);
        const uint16_t startDisk = bytes.u16(p + 34);
        const uint32_t attributes = bytes.u32(p + 38);
        const uint32_t local = bytes.u32(p + 42);
        const uint64_t next = p + centralSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd)
            return refuse(NotAnArchive, "the central directory is cut short");
        const std::string name = bytes.text(p + centralSize, nameLength);
        const uint64_t extra = p + centralSize + nameLength;
        p = next;

        if ((flags & encryptionFlags) != 0)
            return refuseEntry(Unsupported, name, "is encrypted");
        if (method != 0 && method != 8)
            return refuseEntry(Unsupported, name,
                               "is packed with an unknown method " + std::to_string(method));
        if (startDisk != 0 || packedSize == 0xffffffff || size == 0xffffffff || local == 0xffffffff)
            return refuseEntry(Unsupported, name, "has ZIP64 sizes or lies on another disk");
        std::vector<uint16_t> kinds;
        if (!fieldKinds(bytes, extra, extraLength, kinds))
            return refuseEntry(NotAnArchive, name, "has a damaged extra field");

        // The local record must say what the central one says, since an unpacker may read
        // either.
        if (!bytes.holds(local, localSize) || uint64_t(local) + localSize > directoryOffset ||
            bytes.u32(local) != localSignature)
            return refuseEntry(NotAnArchive, name, "has no local record");
        const uint16_t localFlags = bytes.u16(local + 6);
        const uint16_t localNameLength = bytes.u16(local + 26);
        const uint16_t localExtraLength = bytes.u16(local + 28);
        const uint64_t data = uint64_t(local) + localSize + localNameLength + localExtraLength;
        if (data > directoryOffset || packedSize > directoryOffset - data)
            return refuseEntry(NotAnArchive, name, "runs into the central directory");
        if (localNameLength != nameLength || bytes.text(local + localSize, nameLength) != name)
            return refuseEntry(NotAnArchive, name, "has another name in its local record");
        if (bytes.u16(local + 8) != method || localFlags != flags)
            return refuseEntry(NotAnArchive, name, "is packed otherwise in its local record");
        if ((flags & descriptorFlag) == 0 &&
            (bytes.u32(local + 14) != checksum || bytes.u32(local + 18) != packedSize ||
             bytes.u32(local + 22) != size))
            return refuseEntry(NotAnArchive, name, "has other sizes in its local record");
        if (!fieldKinds(bytes, local + localSize + nameLength, localExtraLength, kinds))
            return refuseEntry(NotAnArchive, name, "has a damaged extra field");
        for (const uint16_t kind : kinds)
        {
            if (kind == unicodePathField)
                return refuseEntry(UnsafeName, name, "carries a second name (Unicode path)");
            if (kind == zip64Field)
                return refuseEntry(Unsupported, name, "has ZIP64 sizes");
            if (!harmlessField(kind))
                return refuseEntry(Unsupported, name, "has an extra field of kind " + hex16(kind));
        }
        uint64_t spanEnd = data + packedSize;
        if ((flags & descriptorFlag) != 0)
        {
            const bool signed_ =
                bytes.holds(spanEnd, 4) && bytes.u32(spanEnd) == descriptorSignature;
            spanEnd += signed_ ? 16 : 12;
            if (spanEnd > directoryOffset)
                return refuseEntry(NotAnArchive, name, "runs into the central directory");
        }
        spans.emplace_back(local, spanEnd);

        // Marked as UTF-8 or not, a name is taken as UTF-8: Info-ZIP's zip and other archivers
        // of Linux and macOS write the bytes a name has on the disk and leave the mark off. A
        // name that does not read as UTF-8 has no one meaning, whatever it is marked.
        if (!validUTF8(name))
            return refuseEntry(UnsafeName, name, "has a name that is not valid UTF-8");
        if (const char* unsafe = unsafeNameProblem(name))
            return refuseEntry(UnsafeName, name, unsafe);
        const bool folder = name.back() == '/';
        const uint32_t mode = unixModeOf(madeBy, attributes);
        const uint32_t type = mode & typeMask;
        if (type != 0 && type != regularType && type != folderType)
            return refuseEntry(Link, name, "is a link or a special file");
        // A folder by its name must not be a file by its attributes, nor the reverse: an
        // unpacker may go by either.
        const bool dosFolder = mode == 0 && (attributes & 0x10) != 0;
        if (folder ? type == regularType : (type == folderType || dosFolder))
            return refuseEntry(Link, name, "is a folder and a file at once");
        if (folder && (size != 0 || packedSize > 2))
            return refuseEntry(NotAnArchive, name, "is a folder with contents");

        const bool inBundle = name.compare(0, bundleFolder.size(), bundleFolder) == 0;
        if (!inBundle && !inMacOSXFolder(name))
            return refuseEntry(OutsideBundle, name, "lies outside " + bundleFolder);
        std::string keys[diskCount];
        bool emptyPart = false;
        std::string keyError;
        if (!sameNameKeys(name, keys, emptyPart, keyError))
            return refuseEntry(UnsafeName, name,
                               "has a name that could not be compared with the others (" +
                                   keyError + ")");
        // A name that is empty on a disk meets its folder's own record there, whose name is
        // empty: the disk fails to find it or to make it.
        if (emptyPart)
            return refuseEntry(UnsafeName, name, emptyOnAMac);
        const std::size_t index = listed.size();
        for (const Disk disk : disks)
            listedKeys[disk].push_back(std::move(keys[disk]));
        for (const Disk disk : disks)
        {
            if (keysDiffer[disk] || listedKeys[disk].back().empty())
                continue;
            keysDiffer[disk] = true;
            for (std::size_t earlier = 0; earlier < index; ++earlier)
                entryOfKey[disk].emplace(keyOf(disk, earlier), earlier);
        }
        for (const Disk disk : disks)
        {
            if (!keysDiffer[disk])
                continue;
            const auto first = entryOfKey[disk].emplace(keyOf(disk, index), index);
            if (first.second)
                continue;
            const std::string& other = listed[first.first->second].name;
            return refuseEntry(Duplicate, name,
                               withoutFolderSlash(other) == withoutFolderSlash(name)
                                   ? "repeats the name of another entry"
                                   : "is one name with the entry \"" + shown(other) + "\"" +
                                         oneNameOnAMac);
        }
        if (name == program)
            hasProgram = true;
        unpacked += size;
        if (unpacked > unpackedLimit)
            return refuse(TooLarge,
                          "more than " + std::to_string(unpackedLimit) + " bytes unpacked");
        Entry entry;
        entry.name = name;
        entry.size = size;
        entry.folder = folder;
        entry.executable = !folder && (name == program || (mode & 0111) != 0);
        entry.dataOffset = data;
        entry.packedSize = packedSize;
        entry.method = method;
        entry.checksum = checksum;
        listed.push_back(std::move(entry));
    }
    // The count of the end record is 16 bits: a directory that goes on past it holds entries
    // that some unpackers read and others do not.
    if (p != directoryEnd)
        return refuse(NotAnArchive, "the central directory holds more entries than its count says");

    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
    {
        if (spans[i].first < spans[i - 1].second)
            return refuse(NotAnArchive, "entries that share their bytes");
    }
    // A file whose name another entry takes for a folder, on either disk: in the order of a
    // disk's keys the names within a folder come right after the folder's name and "/", so one
    // search for each file and disk finds them, in time that grows with the names' length, not
    // with its square as a look-up of every folder of every name would (a hostile archive's names
    // may be 64 KiB deep).
    std::vector<std::size_t> byKey(listed.size());
    for (const Disk disk : disks)
    {
        if (!keysDiffer[disk])
            continue;
        const auto before = [&keyOf, disk](std::size_t entry, const std::string& key)
        { return keyOf(disk, entry) < key; };
        std::iota(byKey.begin(), byKey.end(), std::size_t(0));
        std::sort(byKey.begin(), byKey.end(),
                  [&keyOf, disk](std::size_t a, std::size_t b)
                  { return keyOf(disk, a) < keyOf(disk, b); });
        for (std::size_t i = 0; i < listed.size(); ++i)
        {
            if (listed[i].folder)
                continue;
            const std::string& file = listed[i].name;
            const std::string folder = keyOf(disk, i) + "/";
            const auto within = std::lower_bound(byKey.begin(), byKey.end(), folder, before);
            if (within == byKey.end() ||
                keyOf(disk, *within).compare(0, folder.size(), folder) != 0)
                continue;
            const std::string& name = listed[*within].name;
            const bool sameBytes = name.compare(0, file.size() + 1, file + "/") == 0;
            return refuseEntry(Duplicate, name,
                               "lies in a folder that is the file \"" + shown(file) + "\"" +
                                   (sameBytes ? "" : oneNameOnAMac));
        }
    }
    if (!hasProgram)
        return refuse(NoBundle, "no program " + program);
    if (entriesOut != nullptr)
        *entriesOut = std::move(listed);
    return Valid;
}

} // namespace common
} // namespace orv
