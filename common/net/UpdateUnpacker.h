// Writes a checked update archive into a folder under the installer's own control, entry by
// entry, reading each entry's bytes where the check found them:
// - only the entries the check listed are written (UpdateArchive.h), each once, under the
//   name the archive gives it, byte for byte: names beyond ASCII are written as the UTF-8 they
//   are, whatever the process's locale (a host may run in "C") and unnormalised, so that a name
//   in its decomposed form (NFD) stays the name the bundle's code looks for;
// - the archive is parsed once, by the check: the unpacking reads no record of its own, so no
//   reading of the archive, its comment or its records can differ between the two;
// - stored bytes are copied and deflated ones inflated (zlib); each file must unpack to
//   exactly the size it declares, from exactly its packed bytes, with the CRC-32 it declares;
//   bytes are counted as they are written, and a file that grows past its declared size is
//   stopped there, so that a bomb whose declared sizes lie writes no more than it declared;
// - names are made one component at a time below the folder, never through a link and never
//   over anything that is there (O_NOFOLLOW, O_EXCL); the folders of the last few levels stay
//   open from one entry to the next, so that each folder is opened about once however deep
//   the tree, with a bounded number of descriptors;
// - modes are the unpacker's own: folders 0755, files 0644, 0755 when executable, whatever
//   the archive asks for;
// - entries of the "__MACOSX" folder are never written.
// Files are not synced one by one: the installer syncs the finished tree at once.
//
// Written here rather than handed to the system's unzip tool or an archive library: the check
// has already read every record, and a second reader would only be a second reading of the
// same bytes, with its own idea of names (an archive library hands names over converted to
// the process's locale and normalised, and looks for the end record in the last 16 KiB only).
#pragma once

#include "common/net/UpdateArchive.h"

#include <atomic>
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
        Damaged = 10,     // an entry's bytes could not be read (data, checksums, sizes)
        NotAsListed = 20, // an entry that unpacks to less than it declared
        TooLarge = 30,    // an entry that unpacks to more than it declared
        WriteFailed = 40, // the disk refused a folder or a file
        Cancelled = 50    // stopped on request, between two entries or two blocks of one
    };

    // Unpacks the entries that the check listed of the archive into the open folder (which
    // the caller keeps open). On failure, problem (if given) receives a line for the log; what
    // was written stays for the caller to remove. When cancel (if given) becomes true, the
    // unpacking stops at the next entry or the next block of a file. Any thread.
    static Result unpack(const std::string& archive,
                         const std::vector<__UpdateArchive::Entry>& entries, int folder,
                         std::string* problem = nullptr, const std::atomic<bool>* cancel = nullptr);
};

} // namespace common
} // namespace orv
