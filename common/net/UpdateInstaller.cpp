#include "common/net/UpdateInstaller.h"

#include "common/net/UpdateArchive.h"
#include "common/net/UpdateUnpacker.h"
#include "core/values/Files.h"
#include "utils/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{

const char* const privatePurpose = "update";
const char* const unpackedFolder = "unpacked";
const char* const asideFolder = "previous";

__UpdateInstaller::__Observer& observer()
{
    static __UpdateInstaller::__Observer instance;
    return instance;
}
bool exchangeUnsupported = false;

void observe(__UpdateInstaller::Step step, const std::string& privateFolder)
{
    if (observer())
        observer()(step, privateFolder);
}

std::string systemError()
{
    return std::strerror(errno);
}

// Removes everything inside the open folder, never following a link, making each folder
// inside writable first (an archive, or an older installer, may have left one read-only).
bool removeContents(int folder)
{
    const int listing = dup(folder);
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (entries == nullptr)
    {
        if (listing >= 0)
            close(listing);
        return false;
    }
    bool removed = true;
    while (dirent* entry = readdir(entries))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status;
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        {
            removed = false;
            continue;
        }
        if (S_ISDIR(status.st_mode))
        {
            const int inner =
                openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
            {
                removed = false;
                continue;
            }
            fchmod(inner, 0700);
            removed = removeContents(inner) && removed;
            close(inner);
            removed = unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 && removed;
        }
        else
        {
            removed = unlinkat(folder, name.c_str(), 0) == 0 && removed;
        }
    }
    closedir(entries);
    return removed;
}

// The private folder of one install: made, locked while it lives, removed unless kept.
class PrivateFolder
{
public:
    PrivateFolder() : __fd(-1), __kept(false) {}
    ~PrivateFolder()
    {
        if (__fd < 0)
            return;
        if (!__kept && removeContents(__fd))
            rmdir(__path.c_str());
        // Closing lets go of the lock.
        close(__fd);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Makes the folder beside the plug-in; false, with errno telling why, when it cannot.
    bool make(const std::string& pluginFolder, const std::string& bundleName)
    {
        // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
        std::string path = orv::utils::joinPath(
            pluginFolder, orv::utils::temporaryNamePrefix(bundleName, privatePurpose) + "XXXXXX");
        if (mkdtemp(&path[0]) == nullptr)
            return false;
        __path = path;
        __fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Held until the install ends, so that a sweep by another process leaves it alone.
        if (__fd < 0 || flock(__fd, LOCK_EX) != 0)
        {
            const int error = errno;
            if (__fd >= 0)
                close(__fd);
            __fd = -1;
            rmdir(path.c_str());
            errno = error;
            return false;
        }
        return true;
    }

    const std::string& path() const { return __path; }
    int fd() const { return __fd; }
    std::string inside(const std::string& name) const { return orv::utils::joinPath(__path, name); }
    // The folder stays: something that must not be lost is still in it.
    void keep() { __kept = true; }

private:
    std::string __path;
    int __fd;
    bool __kept;
};

bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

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

void __UpdateInstaller::__setObserver(__Observer observer_)
{
    observer() = std::move(observer_);
}

void __UpdateInstaller::__setExchangeUnsupported(bool unsupported)
{
    exchangeUnsupported = unsupported;
}

__UpdateInstaller::Outcome __UpdateInstaller::install(const std::string& archive,
                                                      const std::string& pluginPath)
{
    Outcome outcome;
    const auto ending = [&outcome](Result result, const std::string& detail)
    {
        outcome.result = result;
        outcome.detail = detail;
        return outcome;
    };
    const orv::utils::PathParts parts = orv::utils::splitPath(pluginPath);
    if (parts.folder.empty() || parts.name.empty())
        return ending(BadArchive, "no plug-in path to install at");
    const std::string& bundleName = parts.name;
    const std::string installed = orv::utils::joinPath(parts.folder, bundleName);

    std::vector<__UpdateArchive::Entry> entries;
    std::string problem;
    if (__UpdateArchive::check(archive, bundleName, &entries, &problem) != __UpdateArchive::Valid)
        return ending(BadArchive, "the archive is refused: " + problem);

    PrivateFolder folder;
    if (!folder.make(parts.folder, bundleName))
        return ending(NoPrivateFolder, "no private folder beside the plug-in: " + systemError());
    if (mkdirat(folder.fd(), unpackedFolder, 0700) != 0)
        return ending(UnpackFailed, "no folder to unpack into: " + systemError());
    const int unpackedFd =
        openat(folder.fd(), unpackedFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (unpackedFd < 0)
        return ending(UnpackFailed, "no folder to unpack into: " + systemError());
    const __UpdateUnpacker::Result unpacked =
        __UpdateUnpacker::unpack(archive, entries, unpackedFd, &problem);
    close(unpackedFd);
    if (unpacked != __UpdateUnpacker::Unpacked)
        return ending(UnpackFailed, "the archive is refused while unpacking: " + problem);
    observe(StepUnpacked, folder.path());

    const std::string fresh = orv::utils::joinPath(folder.inside(unpackedFolder), bundleName);
    std::string old;
    if (!exists(installed))
    {
        // Nothing to replace: the new bundle goes into place unless something came first.
        if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_NOREPLACE) != 0)
            return ending(SwapFailed, "the new plug-in cannot go into place: " + systemError());
    }
    else if (!exchangeUnsupported &&
             renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0)
    {
        old = fresh;
    }
    else if (!exchangeUnsupported && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    {
        return ending(SwapFailed, "the plug-ins cannot change places: " + systemError());
    }
    else
    {
        // A disk that cannot exchange: two moves, the second undone should it fail.
        const std::string aside = orv::utils::joinPath(folder.inside(asideFolder), bundleName);
        if (mkdirat(folder.fd(), asideFolder, 0700) != 0 ||
            rename(installed.c_str(), aside.c_str()) != 0)
            return ending(SwapFailed, "the installed plug-in cannot be moved: " + systemError());
        observe(StepOldMovedAside, folder.path());
        if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_NOREPLACE) != 0)
        {
            const std::string why = systemError();
            if (rename(aside.c_str(), installed.c_str()) == 0)
                return ending(SwapFailed, "the new plug-in cannot go into place: " + why);
            folder.keep();
            outcome.keptAt = aside;
            return ending(RestoreFailed,
                          "the new plug-in cannot go into place (" + why +
                              ") and the installed one cannot go back: " + systemError());
        }
        old = aside;
    }
    syncFolder(parts.folder);
    observe(StepSwapped, folder.path());

    if (!old.empty() && !orv::core::files::moveToTrash(old))
    {
        // The new plug-in runs at the next launch, whose sweep removes the old one.
        folder.keep();
        outcome.keptAt = old;
        return ending(OldNotTrashed, "the previous plug-in cannot go to the Trash");
    }
    return ending(Installed, "");
}

void __UpdateInstaller::sweep(const std::string& pluginPath)
{
    const orv::utils::PathParts parts = orv::utils::splitPath(pluginPath);
    if (parts.folder.empty() || parts.name.empty())
        return;
    const std::string prefix = orv::utils::temporaryNamePrefix(parts.name, privatePurpose);
    const int pluginFolder = open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pluginFolder < 0)
        return;
    std::vector<std::string> stale;
    const int listing = dup(pluginFolder);
    if (DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr)
    {
        while (dirent* entry = readdir(entries))
        {
            const std::string name = entry->d_name;
            if (name.compare(0, prefix.size(), prefix) == 0)
                stale.push_back(name);
        }
        closedir(entries);
    }
    else if (listing >= 0)
    {
        close(listing);
    }
    for (const std::string& name : stale)
    {
        // A link of that name is not followed, and a folder held by an install stays.
        const int fd =
            openat(pluginFolder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        {
            fchmod(fd, 0700);
            if (removeContents(fd))
                unlinkat(pluginFolder, name.c_str(), AT_REMOVEDIR);
        }
        close(fd);
    }
    close(pluginFolder);
}

} // namespace common
} // namespace orv
