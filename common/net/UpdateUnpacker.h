// Writes a checked update archive into a folder under the installer's own control, entry by
// entry, with libarchive reading the zip from the very bytes that were checked:
// - every entry that libarchive reads must be one that the check listed (UpdateArchive.h),
//   under the same name, of the same kind and declared size, and is written once;
// - names are made one component at a time below the folder, never through a link and never
//   over anything that is there (O_NOFOLLOW, O_EXCL);
// - bytes are counted as they are written, and a file that grows past the size it declared
//   is stopped there, so that a bomb whose declared sizes lie writes no more than it declared;
// - modes are the unpacker's own: folders 0755, files 0644, 0755 when executable, whatever
//   the archive asks for;
// - entries of the "__MACOSX" folder are read past and never written.
//
// libarchive and not the system's unzip tool: a library made for reading archives, kept well
// by Debian, that hands over each entry's name, type and bytes before anything reaches the
// disk. The installer so decides what is written, instead of checking afterwards what a
// child process did with the host's environment, options of its own and its own reading of
// the archive.
#pragma once

#include "common/net/UpdateArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace common
{

class __UpdateUnpacker
{
public:
    enum Result : int32_t
    {
        Unpacked = 0,
        Damaged = 10,     // the archive could not be read to its end (data, checksums)
        NotAsListed = 20, // an entry the check did not list, or of another kind or size
        TooLarge = 30,    // an entry that unpacks to more than it declared
        WriteFailed = 40  // the disk refused a folder or a file
    };

    // Unpacks the archive, whose entries the check listed, into the open folder (which the
    // caller keeps open). On failure, problem (if given) receives a line for the log; what
    // was written stays for the caller to remove.
    static Result unpack(const std::string& archive,
                         const std::vector<__UpdateArchive::Entry>& entries, int folder,
                         std::string* problem = nullptr);
};

} // namespace common
} // namespace orv
