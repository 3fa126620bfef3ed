// The check of a downloaded update archive, made before anything of it is written out: a
// whole zip archive on one disk, without ZIP64 or encryption, whose central directory agrees
// with its local entries, holding the one expected plug-in bundle (a folder of that name with
// its program, Contents/MacOS/<name without extension>) and nothing outside it but the
// "__MACOSX" folder that archives made on macOS carry. No entry may name a link or a special
// file, begin with "/", hold an empty, "." or ".." component, a "\", a ":" or a control
// character, or repeat another's name; together the entries may unpack to at most 1 GiB.
// Every archive that passes unpacks inside the folder it is unpacked into.
#pragma once

#include <cstdint>
#include <string>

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
        NotAnArchive = 10,  // no end record, or records cut off or inconsistent
        Unsupported = 20,   // several disks, ZIP64, encryption, an unknown compression
        UnsafeName = 30,    // a name that could reach outside the unpacking folder
        Link = 40,          // a symbolic link or a special file
        OutsideBundle = 50, // an entry outside the expected bundle and "__MACOSX"
        NoBundle = 60,      // the bundle or its program is missing
        Duplicate = 70,     // two entries of one name
        TooLarge = 80       // more than 1 GiB unpacked
    };

    // The verdict on the archive's bytes for the bundle of the given folder name.
    static Verdict check(const std::string& archive, const std::string& bundleName);

    // The program inside a bundle: "Contents/MacOS/" + the bundle's name without extension.
    static std::string programPath(const std::string& bundleName);
};

} // namespace common
} // namespace orv
