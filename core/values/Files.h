// The file operations that plug-ins use: reading and writing whole text files, copying,
// renaming, moving (also to the Trash), un-gzipping, size, mode and existence queries,
// folder listing and creation, and the path of a folder under the user's preferences
// folder. Paths are UTF-8 byte strings. Each function forwards to the utilities or the
// platform layer and shares its results; only ungzip can throw (for data that is not gzip).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace files
{

// A byte-for-byte copy of the source at the destination (created or replaced).
bool copy(const std::string& sourcePath, const std::string& destinationPath);

// Whether the host reports the path as lying on a network volume (false without a host).
bool onNetwork(const std::string& path);

// Renames the item within its folder; never replaces an existing item.
bool rename(const std::string& path, const std::string& newName);

// Moves the item; never replaces an existing item.
bool move(const std::string& sourcePath, const std::string& destinationPath);

// Moves the item to the user's Trash.
bool moveToTrash(const std::string& path);

// Decompresses a gzip file to the destination; throws boost::iostreams::gzip_error for
// data that is not valid gzip. A failure of any kind leaves the destination untouched.
bool ungzip(const std::string& sourcePath, const std::string& destinationPath);

// The file's text with line feeds only, every line ended by one; empty when unreadable.
std::string getTextContents(const std::string& path);

// Replaces the file's contents with the text; the old contents stay whole on failure.
bool setTextContents(const std::string& path, const std::string& text);

// The size in bytes, -1 when the path cannot be examined.
int64_t getSize(const std::string& path);

// The path's whole mode word (type and permission bits); false with mode 0 on failure.
bool getPermissions(const std::string& path, unsigned short& mode);

// Whether a file or folder exists at the path, ignoring white space around it and
// trailing "/" or "\" separators.
bool exists(const std::string& path);

// Creates one folder with exactly the given permission bits; true also when a folder of
// that name already exists.
bool makeDirectory(const std::string& path, unsigned short mode);

// Appends the names of the folder's entries ("." and ".." left out).
bool filesInDirectory(const std::string& path, std::vector<std::string>& names);

// The user's preferences folder followed by "/" and the name; with create, that folder is
// made (mode 0770).
std::string platformPrefsPath(const std::string& name, bool create);

} // namespace files
} // namespace core
} // namespace orv
