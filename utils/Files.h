// Portable file operations over POSIX and the standard library: whole-file text reading and
// writing, copying, existence, size and mode queries, directory listing and creation.
// Paths are UTF-8 byte strings. No function throws; failures are the results given below.
//
// Every operation that writes a file's contents goes through replaceFileContents: the new
// contents are written to a temporary file beside the old one, flushed to the disk and
// renamed over it, so a failed or interrupted write never leaves a file half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv
{
namespace utils
{

// The whole text of the file, line by line: carriage returns are dropped and every line,
// the last one included, ends in platformLineEnding. Empty when the file cannot be read
// (or is empty).
std::string getPlainFileContents(const std::string& path);

// The same text, for a caller that must tell a file it could not read from an empty one:
// false, with errno telling why (ENOENT for a missing file), when the file cannot be opened
// or read to its end.
bool readPlainFileContents(const std::string& path, std::string& contents);

// Replaces the file's contents with the text bytes (creating it when missing); true when
// the new contents are safely in place.
bool setPlainFileContents(const std::string& path, const std::string& text);

// A byte-for-byte copy of the source at the destination (created or replaced); false when
// the source cannot be read or the destination cannot be written, in which case the
// destination is left as it was.
bool copyFileToPath(const std::string& sourcePath, const std::string& destinationPath);

// Whether the path can be examined: files and folders alike.
bool fileExists(const std::string& path);

// The size in bytes, or -1 when the path cannot be examined.
int64_t getFileSize(const std::string& path);

// mode receives the path's whole mode word (file-type and permission bits, e.g. 0100644);
// false with mode 0 when the path cannot be examined.
bool getFilePermissions(const std::string& path, unsigned short& mode);

// Appends the bare name of every entry of the folder (hidden ones and sub-folders too, "."
// and ".." left out) in the order the system lists them. False, with names untouched, when
// the path is no readable folder.
bool filesInDirectory(const std::string& path, std::vector<std::string>& names);

// Creates one folder with exactly the given permission bits, whatever the process's
// file-creation mask (which is left alone). True when the folder was created or a folder of
// that name already exists; false for anything else, a plain file of that name included.
// Parent folders are not created.
bool makeDirectory(const std::string& path, unsigned short mode);

// Writes new contents for the file at path: writer receives a descriptor of a fresh
// temporary file in the same folder and returns whether it wrote everything (a failure of the
// system's own leaves errno telling why, as it does for every failure here). On success
// the temporary file is flushed to the disk and renamed over the path; it keeps the
// permission bits of the file it replaces (a new file gets the usual 0666 less the
// creation mask), and a symbolic link is followed to the file it names. On any failure the
// temporary file is removed and the path is left untouched. Temporary files that earlier
// writes of the same file left behind when their process was killed are removed.
bool replaceFileContents(const std::string& path, const std::function<bool(int fd)>& writer);

// Writes all bytes to the descriptor, resuming after partial writes and interruptions.
bool writeAllBytes(int fd, const void* bytes, std::size_t count);

} // namespace utils
} // namespace orv
