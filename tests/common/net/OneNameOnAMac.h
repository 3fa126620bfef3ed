// Entries whose names differ byte for byte but are one name on a disk of macOS, which compares
// names without case, without regard to their Unicode form and, in HFS+, without a few
// invisible code points: on such a disk the second would be written over the first's file, or
// fail half-way with "File exists". Archives made on a Linux disk, which keeps them apart, hold
// such pairs without complaint; the update check must refuse them.
#pragma once

#include "support/ZipWriter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace test
{

struct OneNameOnAMac
{
    const char* what;
    // Below the folder of Kestrin.aip, beside its program ("/" at the end for a folder):
    // together with the program, two of them are one name.
    std::vector<std::string> names;
};

inline const std::vector<OneNameOnAMac>& namesOneOnAMac()
{
    static const std::vector<OneNameOnAMac> pairs = {
        {"\"\xc3\x89t\xc3\xa9\" beside \"\xc3\xa9t\xc3\xa9\" (case beyond ASCII)",
         {"Contents/Resources/\xc3\x89t\xc3\xa9", "Contents/Resources/\xc3\xa9t\xc3\xa9"}},
        {"\"caf\xc3\xa9\" composed (NFC) beside decomposed (NFD)",
         {"Contents/Resources/caf\xc3\xa9", "Contents/Resources/cafe\xcc\x81"}},
        {"KELVIN SIGN for the program's \"K\"",
         {"Contents/MacOS/\xe2\x84\xaa"
          "estrin"}},
        {"LONG S for the last \"s\" of the Resources folder",
         {"Contents/Resources/", "Contents/Resource\xc5\xbf"}},
        {"a file \"\xc3\x89\" beside a folder \"\xc3\xa9/\"",
         {"Contents/Resources/\xc3\x89", "Contents/Resources/\xc3\xa9/"}},
        {"\"Readme\" beside one with a ZERO WIDTH NON-JOINER, which HFS+ leaves out",
         {"Contents/Resources/Readme", "Contents/Resources/Read\xe2\x80\x8cme"}},
        // Folding turns U+0345 from a mark into a letter, which stops marks being reordered
        // across it: the marks must be in their canonical order before.
        {"alpha with YPOGEGRAMMENI and an acute accent, the marks in either order",
         {"Contents/Resources/\xce\xb1\xcd\x85\xcc\x81",
          "Contents/Resources/\xce\xb1\xcc\x81\xcd\x85"}},
    };
    return pairs;
}

// The files of Kestrin.aip for zip (InfoZipArchive.h): its program, then the pair's names, each
// file holding its own name.
inline std::map<std::string, std::string> oneNameFiles(const OneNameOnAMac& pair)
{
    std::map<std::string, std::string> files = {{"Contents/MacOS/Kestrin", "new build"}};
    for (const std::string& name : pair.names)
        files[name] = name;
    return files;
}

// The same as the entries of an archive, in that order, folders implied, each carrying the
// flags (0x800 marks a name as UTF-8).
inline std::vector<orvtest::ZipEntry> oneNameEntries(const OneNameOnAMac& pair, uint16_t flags)
{
    std::vector<orvtest::ZipEntry> entries = {
        orvtest::zipFile("Kestrin.aip/Contents/MacOS/Kestrin", "new build", 0100755)};
    for (const std::string& name : pair.names)
    {
        entries.push_back(name.back() == '/' ? orvtest::zipFolder("Kestrin.aip/" + name)
                                             : orvtest::zipFile("Kestrin.aip/" + name, name));
    }
    for (orvtest::ZipEntry& entry : entries)
        entry.flags = flags;
    return entries;
}

} // namespace test
} // namespace common
} // namespace orv
