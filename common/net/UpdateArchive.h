// The check of a downloaded update archive, made on its bytes before anything of it is
// written: a whole zip archive on one disk, without ZIP64 or encryption, with exactly one end
// record and a central directory that agrees with its count, its size and its local entries,
// holding the one expected plug-in bundle (a folder of that name with its program,
// Contents/MacOS/<name without extension>) and nothing outside it but the "__MACOSX" folder
// that archives made on macOS carry.
//
// No entry may name a link or a special file, begin with "/", hold an empty, "." or ".."
// component, a "\", a ":", a NUL or another control character (C1 ones included), be other than
// valid UTF-8 (whether marked as UTF-8 or not: Info-ZIP's zip leaves the mark off the UTF-8
// names it writes), carry a second name (the Unicode-path field) or an extra field of a kind
// not known to be harmless, repeat another's name, or use a file's name as a folder (at any
// depth, a folder's name taken without its "/"). Two names are one where either disk of macOS
// takes them for one, since two entries of one name would meet on one file there. Both disks
// compare names without case and without regard to their Unicode form, each by its own tables:
// APFS by today's Unicode, with full case folding (KELVIN SIGN meets "k", LONG S "s", "ß" meets
// "ss") in the canonical decomposition (NFD: "é" as one code point meets "e" with U+0301), every
// code point kept; HFS+ by its own case table and decomposition, Unicode 2.1's (HfsPlusNames.h:
// the Georgian capital "Ⴀ" meets "ა", the Cyrillic "Ӕ" the Latin "Æ", and "Ά" meets alpha with
// U+030D, where APFS has U+0301), and what that table lacks decomposed in full as Unicode does
// ("ᾂ" meets alpha with three marks, "Ș" "S" with U+0326; U+1FF4 meets both its omicron form and
// its omega form), without the code points that it leaves out (U+200C to U+200F, U+202A to
// U+202E, U+206A to U+206F, U+FEFF). So "Readme" with U+200C in it is "Readme" on HFS+ alone, and
// "Straße" with U+200C is "Strasse" on neither disk. Nor may a component of a name be made only
// of the code points HFS+ leaves out: it would have no name there. A refusal says its reason,
// and for a repeated name the entry it is one with, each name as shown() shows it. Together the
// entries may declare at most unpackedLimit bytes, in at most entryLimit entries, and their local
// entries may not overlap.
// Every archive that passes unpacks inside the folder it is unpacked into, and the listing it
// gives, with where each entry's bytes lie, is what the unpacking reads and writes
// (UpdateUnpacker.h): the archive is parsed once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace common
{

class __UpdateArchive
{
public:
    enum Verdict : int32_t
    {
        Valid = 0,
        NotAnArchive = 10,  // no end record or more than one, records cut off or inconsistent
        Unsupported = 20,   // several disks, ZIP64, encryption, an unknown compression or field
        UnsafeName = 30,    // a name that could reach outside the folder, holds a control
                            // character, a NUL, ":" or "\", is not UTF-8, cannot be
                            // compared with the others' or has a part that is empty on a
                            // Mac's disk, or a second name
        Link = 40,          // a symbolic link or a special file
        OutsideBundle = 50, // an entry outside the expected bundle and "__MACOSX"
        NoBundle = 60,      // the bundle or its program is missing
        Duplicate = 70,     // two entries of one name as either disk of macOS compares
                            // names, or a file's name so used as a folder
        TooLarge = 80       // more than unpackedLimit bytes or entryLimit entries
    };

    // 256 MiB unpacked: four times the largest download, where code and pictures pack to a
    // half or a third of their size; a bundle of the maker is a few megabytes.
    static constexpr uint64_t unpackedLimit = uint64_t(256) << 20;
    static constexpr std::size_t entryLimit = 10000;

    // One entry of the central directory, as it is to be unpacked.
    struct Entry
    {
        std::string name;
        // The unpacked size the entry declares; the unpacking writes exactly this many bytes.
        uint64_t size = 0;
        bool folder = false;
        // The program, and any file whose Unix mode has an execute bit.
        bool executable = false;
        // Where its packed bytes lie in the archive (past its local record), how many there
        // are, how they are packed (0 stored, 8 deflated) and the CRC-32 of what they unpack
        // to, all as the central directory says.
        uint64_t dataOffset = 0;
        uint64_t packedSize = 0;
        uint16_t method = 0;
        uint32_t checksum = 0;
    };

    // The verdict on the archive's bytes for the bundle of the given folder name. When it is
    // Valid, entries (if given) receives the entries in the order of the central directory;
    // otherwise problem (if given) receives a line that says what was refused, for the log.
    static Verdict check(const std::string& archive, const std::string& bundleName,
                         std::vector<Entry>* entries = nullptr, std::string* problem = nullptr);

    // The program inside a bundle: "Contents/MacOS/" + the bundle's name without extension.
    static std::string programPath(const std::string& bundleName);
    // Whether the entry's name lies in the "__MACOSX" folder, which is never unpacked.
    static bool inMacOSXFolder(const std::string& name);
    // The name as a refusal shows it: a code point that the reader of a log would not see as such
    // (a combining mark, spacing or not, a format character, a space other than " ", a control, a
    // private or unassigned one) as "\u{XXXX}", so that "Read\u{200C}me" is told from "Readme",
    // "cafe\u{0301}" from "café" and the Tamil "\u{0BCA}" from "\u{0BC6}\u{0BBE}"; bytes that
    // are not UTF-8 as they are. A "\" stays as it is: no name that reaches the comparison of
    // names holds one.
    static std::string shown(const std::string& name);
};

} // namespace common
} // namespace orv
