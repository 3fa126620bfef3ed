// Path text helpers shared by every layer that names files: cutting a path into its folder
// and its last component, and naming temporary items that sit beside the item they stand in
// for (a file being written, a folder being moved, an update being unpacked).
//
// Paths are UTF-8 byte strings with "/" between components; nothing here touches the disk.
#pragma once

#include <string>

namespace orv
{
namespace utils
{

// A path cut at its last slash, trailing slashes not counted: folder is "" when the path
// has no slash and "/" for an item in the root folder; name is the last component ("" for
// "/" itself). "a/b/" gives "a" and "b".
struct PathParts
{
    std::string folder;
    std::string name;
};
PathParts splitPath(const std::string& path);

// The path of name inside folder, with one slash between them; just name when folder is "".
std::string joinPath(const std::string& folder, const std::string& name);

// The start of every temporary name made for an item called name and the purpose
// (".<name>.<purpose>-"): hidden, and telling what it was for. The name is cut to 160
// bytes, so that the whole stays well inside the longest name a folder allows.
std::string temporaryNamePrefix(const std::string& name, const std::string& purpose);

// A path beside path's item, for a temporary item of that purpose, that no other writer (in
// another thread or another process) picks: the prefix above followed by
// "<pid>-<counter>-<nanoseconds in hex>". Creating it exclusively (O_EXCL, RENAME_NOREPLACE)
// stays the caller's final arbiter. temporaryNameOwner reads the process id back.
std::string temporaryPathBeside(const std::string& path, const std::string& purpose);

// The process id in a name made by temporaryPathBeside for name and purpose; 0 when the
// name is not one of those.
long temporaryNameOwner(const std::string& temporaryName, const std::string& name,
                        const std::string& purpose);

} // namespace utils
} // namespace orv
