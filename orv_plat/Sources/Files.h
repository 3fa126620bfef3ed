// File operations of the platform layer: renaming and moving items (files and folders),
// moving them to the user's Trash, un-gzipping a file, and the folder of the framework's
// own files under the user's preferences folder. Paths are UTF-8 byte strings.
//
// Moves never replace an existing item: moving onto a path that exists fails and touches
// nothing. Across file systems an item is copied and the original removed afterwards.
// The Trash is the user's home trash as freedesktop.org desktops lay it out
// ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash), so desktop file managers can
// list and restore what was trashed.
#pragma once

#include <string>

namespace orv
{
namespace plat
{

// Renames the item in its own folder. False when either argument is empty or the move
// fails. A path without a folder part is taken in the current folder.
bool renameFile(const std::string& path, const std::string& newName);

// Moves the item to the destination path; false when either is empty or the move fails.
bool moveFile(const std::string& sourcePath, const std::string& destinationPath);

// Moves the item to the user's Trash with a record of where it came from and when; false
// when the path is empty, the item does not exist or the Trash cannot take it.
bool moveFileToTrash(const std::string& path);

// Writes the decompressed contents of a gzip file to the destination (created or
// replaced). False, with the destination untouched, when the source cannot be opened or
// read or the destination cannot be written. Data that is not valid gzip throws
// boost::iostreams::gzip_error, with the destination left untouched too: a foreign format,
// a header with reserved flag bits set or a wrong header checksum, corrupt data, a
// trailer whose checksum or length does not match, or a stream cut short. Members that
// follow one another are decoded one after the other.
bool ungzipFile(const std::string& sourcePath, const std::string& destinationPath);

// The user's home folder, followed by "/Library/Preferences/" and the name. With create,
// the folder is made (mode 0770, missing "Library" and "Library/Preferences" with mode
// 0700). Empty when no home folder is known.
std::string getPlatformPrefsPath(const std::string& name, bool create);

// The user's home folder: $HOME, else the password database's entry; empty when neither
// is known. No trailing separator (except for "/").
std::string homeDirectory();

} // namespace plat
} // namespace orv
