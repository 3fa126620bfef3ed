#include "common/net/FolderRemover.h"

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{

// A folder on the way down: its name in its parent, who it is (to know it again on the way
// up), and its sub-folders still to be emptied.
struct Level
{
    std::string name;
    dev_t device;
    ino_t inode;
    std::vector<std::string> folders;
};

// Removes every entry of the open folder that is not a folder and gives back the names of
// those that are; ok becomes false when something could not be listed or removed.
std::vector<std::string> removeFiles(int folder, bool& ok)
{
    std::vector<std::string> folders;
    std::vector<std::string> others;
    const int listing = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (entries == nullptr)
    {
        if (listing >= 0)
            close(listing);
        ok = false;
        return folders;
    }
    // The copy shares its position with the folder's descriptor, which an earlier listing
    // may have moved.
    rewinddir(entries);
    while (const dirent* entry = readdir(entries))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN)
        {
            struct stat status;
            if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            {
                ok = false;
                continue;
            }
            isFolder = S_ISDIR(status.st_mode);
        }
        (isFolder ? folders : others).push_back(name);
    }
    closedir(entries);
    // Removed once the listing is over: a listing that the removals change as it goes may
    // pass over entries.
    for (const std::string& name : others)
    {
        if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
            ok = false;
    }
    return folders;
}

// The folder of that name, opened without following a link and made searchable and writable so
// that it can be emptied; -1 otherwise (errno ENOTDIR when it is no folder). It is looked at and
// changed through a handle on the entry itself, never again by its name, which someone may have
// made a link to a file outside the tree meanwhile. The handle (O_PATH) needs no permission on
// the folder, which may be one nobody may read or enter yet.
int openToEmpty(int parent, const std::string& name)
{
    const int handle = openat(parent, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return -1;
    const auto letGo = [handle](int result)
    {
        const int error = errno;
        close(handle);
        errno = error;
        return result;
    };
    struct stat status;
    if (fstat(handle, &status) != 0)
        return letGo(-1);
    if (!S_ISDIR(status.st_mode))
    {
        errno = ENOTDIR;
        return letGo(-1);
    }
    // fchmod refuses an O_PATH handle; its entry in /proc is the very folder it holds.
    if ((status.st_mode & 0700) != 0700)
        chmod(("/proc/self/fd/" + std::to_string(handle)).c_str(), 0700);
    return letGo(openat(handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Removes everything inside the open folder, whose descriptor it takes over: the walk holds one
// folder open at a time, and openToEmpty two more for a moment.
bool emptyFolder(int current)
{
    struct stat status;
    if (fstat(current, &status) != 0)
    {
        close(current);
        return false;
    }
    bool ok = true;
    std::vector<Level> levels;
    levels.push_back(Level{std::string(), status.st_dev, status.st_ino, removeFiles(current, ok)});
    for (;;)
    {
        if (!levels.back().folders.empty())
        {
            std::string name = std::move(levels.back().folders.back());
            levels.back().folders.pop_back();
            const int child = openToEmpty(current, name);
            if (child < 0)
            {
                // Something that took a folder's place meanwhile goes as a file would.
                if (errno != ENOTDIR || unlinkat(current, name.c_str(), 0) != 0)
                    ok = false;
                continue;
            }
            if (fstat(child, &status) != 0)
            {
                close(child);
                ok = false;
                continue;
            }
            close(current);
            current = child;
            levels.push_back(Level{std::move(name), status.st_dev, status.st_ino, {}});
            levels.back().folders = removeFiles(current, ok);
            continue;
        }
        if (levels.size() == 1)
            break;
        const std::string name = std::move(levels.back().name);
        levels.pop_back();
        const int parent = openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(current);
        // Should the tree have been moved meanwhile, ".." leads elsewhere: stop there rather
        // than remove anything of it.
        if (parent < 0 || fstat(parent, &status) != 0 || status.st_dev != levels.back().device ||
            status.st_ino != levels.back().inode)
        {
            if (parent >= 0)
                close(parent);
            return false;
        }
        current = parent;
        if (unlinkat(current, name.c_str(), AT_REMOVEDIR) != 0)
            ok = false;
    }
    close(current);
    return ok;
}

} // namespace

bool __FolderRemover::removeContents(int folder)
{
    const int current = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    return current >= 0 && emptyFolder(current);
}

bool __FolderRemover::remove(int parent, const std::string& name)
{
    const int folder = openToEmpty(parent, name);
    if (folder < 0)
        return false;
    const bool emptied = emptyFolder(folder);
    return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 && emptied;
}

} // namespace common
} // namespace orv
