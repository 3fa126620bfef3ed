#include "utils/Files.h"

#include "utils/Constants.h"
#include "utils/Paths.h"
#include "utils/Strings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace utils
{

namespace
{

// Temporary files of a write carry this purpose in their names.
const char* const writePurpose = "tmp";

// The folder of path to list or open: "." for a bare name.
std::string folderToOpen(const std::string& path)
{
    const std::string folder = splitPath(path).folder;
    return folder.empty() ? "." : folder;
}

// Removes the temporary files of path that writers left behind when they were killed: those
// named by temporaryPathBeside whose process no longer runs. A writer still at work, in this
// process or another, keeps its file.
void removeAbandonedTemporaryFiles(const std::string& path)
{
    const std::string name = splitPath(path).name;
    DIR* listing = opendir(folderToOpen(path).c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing))
    {
        const long pid = temporaryNameOwner(entry->d_name, name, writePurpose);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

// Flushes the folder's entry list, so that a rename survives a crash. Best effort: not
// every file system lets a folder be synced.
void syncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool writeAllBytes(int fd, const void* bytes, std::size_t count)
{
    const char* next = static_cast<const char*>(bytes);
    while (count > 0)
    {
        const ssize_t written = write(fd, next, count);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool replaceFileContents(const std::string& path, const std::function<bool(int fd)>& writer)
{
    // A path that ends in a slash names a folder, never a file to write.
    if (path.empty() || path.back() == '/')
        return false;

    // Writing through a link replaces the file it names, not the link itself.
    std::string target = path;
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    {
        if (char* resolved = realpath(path.c_str(), nullptr))
        {
            target = resolved;
            std::free(resolved);
        }
    }

    const bool replacing = stat(target.c_str(), &info) == 0;
    if (replacing && S_ISDIR(info.st_mode))
        return false;

    removeAbandonedTemporaryFiles(target);
    int fd = -1;
    std::string temporary;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt)
    {
        temporary = temporaryPathBeside(target, writePurpose);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = !replacing || fchmod(fd, info.st_mode & 07777) == 0;
    ok = ok && writer(fd);
    ok = ok && fsync(fd) == 0;
    if (close(fd) != 0)
        ok = false;
    if (ok && rename(temporary.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok)
    {
        // The caller may tell the person why: the clean-up must not change it.
        const int error = errno;
        unlink(temporary.c_str());
        errno = error;
        return false;
    }
    syncFolder(folderToOpen(target));
    return true;
}

std::string getPlainFileContents(const std::string& path)
{
    std::string contents;
    return readPlainFileContents(path, contents) ? contents : std::string();
}

bool readPlainFileContents(const std::string& path, std::string& contents)
{
    contents.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string bytes;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            // A read error part way through gives nothing rather than a truncated text
            // that a caller could take for the whole file.
            const int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);

    // Line by line: the last line ends like the others, and carriage returns go.
    contents.reserve(bytes.size() + 1);
    std::size_t start = 0;
    while (start < bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        contents += stringReplaceAll(bytes.substr(start, end - start), "\r", "");
        contents += platformLineEnding;
        start = end + 1;
    }
    return true;
}

bool setPlainFileContents(const std::string& path, const std::string& text)
{
    return replaceFileContents(path, [&text](int fd)
                               { return writeAllBytes(fd, text.data(), text.size()); });
}

bool copyFileToPath(const std::string& sourcePath, const std::string& destinationPath)
{
    struct stat info;
    if (stat(sourcePath.c_str(), &info) != 0)
        return false;
    const int source = open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;

    const bool copied = replaceFileContents(
        destinationPath,
        [source](int destination)
        {
            char buffer[65536];
            for (;;)
            {
                const ssize_t got = read(source, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return false;
                if (got == 0)
                    return true;
                if (!writeAllBytes(destination, buffer, static_cast<size_t>(got)))
                    return false;
            }
        });
    close(source);
    return copied;
}

bool fileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

int64_t getFileSize(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return -1;
    return static_cast<int64_t>(info.st_size);
}

bool getFilePermissions(const std::string& path, unsigned short& mode)
{
    mode = 0;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return false;
    mode = static_cast<unsigned short>(info.st_mode);
    return true;
}

bool filesInDirectory(const std::string& path, std::vector<std::string>& names)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return false;
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr)
        return false;

    std::vector<std::string> found;
    bool ok = true;
    for (;;)
    {
        errno = 0;
        const dirent* entry = readdir(folder);
        if (entry == nullptr)
        {
            ok = errno == 0;
            break;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            found.push_back(name);
    }
    closedir(folder);
    if (!ok)
        return false;
    names.insert(names.end(), found.begin(), found.end());
    return true;
}

bool makeDirectory(const std::string& path, unsigned short mode)
{
    // mkdir applies the creation mask; chmod then sets the exact bits. Changing the
    // process-wide mask instead would affect files other threads create meanwhile.
    if (mkdir(path.c_str(), mode & 0777) == 0)
        return chmod(path.c_str(), mode & 07777) == 0;
    if (errno != EEXIST)
        return false;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace utils
} // namespace orv
