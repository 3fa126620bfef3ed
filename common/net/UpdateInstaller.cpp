#include "common/net/UpdateInstaller.h"

#include "common/net/FolderRemover.h"
#include "common/net/UpdateArchive.h"
#include "common/net/UpdateUnpacker.h"
#include "core/values/Files.h"
#include "utils/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

std::mutex observerMutex;
__UpdateInstaller::__Observer& observer()
{
    static __UpdateInstaller::__Observer instance;
    return instance;
}
std::atomic<bool> exchangeUnsupported{false};

void observe(__UpdateInstaller::Step step, const std::string& privateFolder)
{
    __UpdateInstaller::__Observer called;
    {
        std::lock_guard<std::mutex> lock(observerMutex);
        called = observer();
    }
    if (called)
        called(step, privateFolder);
}

std::string systemError()
{
    return std::strerror(errno);
}

bool requested(const std::atomic<bool>* cancel)
{
    return cancel != nullptr && cancel->load();
}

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

// Moves the item unless something is at the destination.
bool moveNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to)
{
    if (renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A disk that cannot refuse to replace by itself: look first.
    struct stat status;
    if (fstatat(toFolder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
    {
        errno = EEXIST;
        return false;
    }
    return renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0;
}

// Whether the folder holds the bundle of that name as a plug-in: a folder with its program.
bool wholeBundle(int folder, const std::string& bundleName)
{
    struct stat status;
    return fstatat(folder, bundleName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode) &&
           fstatat(
               folder,
               orv::utils::joinPath(bundleName, __UpdateArchive::programPath(bundleName)).c_str(),
               &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode);
}

// Whether the private folder's "previous" holds the old bundle while no whole plug-in stands
// in its place: then it is the only copy, and stays.
bool holdsTheOnlyCopy(int privateFolder, int pluginFolder, const std::string& bundleName)
{
    struct stat status;
    return fstatat(privateFolder, orv::utils::joinPath(asideFolder, bundleName).c_str(), &status,
                   AT_SYMLINK_NOFOLLOW) == 0 &&
           !wholeBundle(pluginFolder, bundleName);
}

} // namespace

struct __UpdateInstaller::State
{
    std::string pluginFolder;
    std::string bundleName;
    std::string installed;
    Outcome outcome;
    // The private folder, held locked while it is open.
    std::string privatePath;
    int privateFd = -1;
    // The new bundle in the private folder, and where the old one is once swapped.
    std::string fresh;
    std::string old;
    bool prepared = false;
    bool swapped = false;
    // The private folder stays: it holds what must not be lost, or is left to the sweep.
    bool keep = false;
    bool cleanedUp = false;

    bool end(Result result, const std::string& detail)
    {
        outcome.result = result;
        outcome.detail = detail;
        return result == Installed || result == OldNotTrashed;
    }

    std::string inside(const std::string& name) const
    {
        return orv::utils::joinPath(privatePath, name);
    }

    // Makes the private folder beside the plug-in; false, with errno telling why, when it
    // cannot.
    bool makePrivateFolder()
    {
        // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
        std::string path = orv::utils::joinPath(
            pluginFolder, orv::utils::temporaryNamePrefix(bundleName, privatePurpose) + "XXXXXX");
        if (mkdtemp(&path[0]) == nullptr)
            return false;
        privatePath = path;
        privateFd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Held until the install ends, so that a sweep by another process leaves it alone.
        if (privateFd < 0 || flock(privateFd, LOCK_EX) != 0)
        {
            const int error = errno;
            if (privateFd >= 0)
                close(privateFd);
            privateFd = -1;
            rmdir(path.c_str());
            errno = error;
            return false;
        }
        return true;
    }

    // Removes the private folder unless it must stay, and lets go of it.
    void cleanUp()
    {
        if (cleanedUp || privateFd < 0)
            return;
        cleanedUp = true;
        const int plugins = open(pluginFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Whatever ended the install, the only copy of the plug-in is never removed.
        keep = keep || plugins < 0 || holdsTheOnlyCopy(privateFd, plugins, bundleName);
        if (plugins >= 0)
            close(plugins);
        if (!keep && __FolderRemover::removeContents(privateFd))
            rmdir(privatePath.c_str());
        // Closing lets go of the lock.
        close(privateFd);
        privateFd = -1;
    }
};

__UpdateInstaller::__UpdateInstaller(const std::string& pluginPath) : __state(new State)
{
    const orv::utils::PathParts parts = orv::utils::splitPath(pluginPath);
    __state->pluginFolder = parts.folder;
    __state->bundleName = parts.name;
    __state->installed = orv::utils::joinPath(parts.folder, parts.name);
}

__UpdateInstaller::~__UpdateInstaller()
{
    __state->cleanUp();
}

const __UpdateInstaller::Outcome& __UpdateInstaller::outcome() const
{
    return __state->outcome;
}

bool __UpdateInstaller::prepare(const std::string& archive, const std::atomic<bool>* cancel)
{
    State& state = *__state;
    if (state.pluginFolder.empty() || state.bundleName.empty())
        return state.end(BadArchive, "no plug-in path to install at");

    std::vector<__UpdateArchive::Entry> entries;
    std::string problem;
    if (__UpdateArchive::check(archive, state.bundleName, &entries, &problem) !=
        __UpdateArchive::Valid)
        return state.end(BadArchive, "the archive is refused: " + problem);

    if (!state.makePrivateFolder())
        return state.end(NoPrivateFolder, "no private folder beside the plug-in: " + systemError());
    observe(StepFolderMade, state.privatePath);
    const auto failed = [&state](Result result, const std::string& detail)
    {
        const bool ok = state.end(result, detail);
        state.cleanUp();
        return ok;
    };
    if (mkdirat(state.privateFd, unpackedFolder, 0700) != 0)
        return failed(UnpackFailed, "no folder to unpack into: " + systemError());
    const int unpackedFd =
        openat(state.privateFd, unpackedFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (unpackedFd < 0)
        return failed(UnpackFailed, "no folder to unpack into: " + systemError());
    const __UpdateUnpacker::Result unpacked =
        __UpdateUnpacker::unpack(archive, entries, unpackedFd, &problem, cancel);
    // One sync of the finished tree: every file and folder of it is on the disk before it
    // can take the plug-in's place.
    const bool synced = unpacked == __UpdateUnpacker::Unpacked && syncfs(unpackedFd) == 0;
    const std::string syncError = synced ? std::string() : systemError();
    close(unpackedFd);
    if (unpacked == __UpdateUnpacker::Cancelled)
    {
        state.keep = true;
        return state.end(Cancelled, "the install was cancelled");
    }
    if (unpacked != __UpdateUnpacker::Unpacked)
        return failed(UnpackFailed, "the archive is refused while unpacking: " + problem);
    if (!synced)
        return failed(UnpackFailed, "the new plug-in cannot be written to the disk: " + syncError);
    state.fresh = orv::utils::joinPath(state.inside(unpackedFolder), state.bundleName);
    state.prepared = true;
    observe(StepUnpacked, state.privatePath);
    return true;
}

bool __UpdateInstaller::swap()
{
    State& state = *__state;
    if (!state.prepared || state.swapped)
        return false;
    const std::string& fresh = state.fresh;
    const std::string& installed = state.installed;
    if (!exists(installed))
    {
        // Nothing to replace: the new bundle goes into place unless something came first.
        if (!moveNoReplace(AT_FDCWD, fresh, AT_FDCWD, installed))
            return state.end(SwapFailed, "the new plug-in cannot go into place: " + systemError());
    }
    else if (!exchangeUnsupported &&
             renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0)
    {
        state.old = fresh;
    }
    else if (!exchangeUnsupported && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    {
        return state.end(SwapFailed, "the plug-ins cannot change places: " + systemError());
    }
    else
    {
        // A disk that cannot exchange: two moves, the second undone should it fail. Between
        // them the old bundle waits whole in "previous", where the next start's sweep finds
        // it should the process end there.
        const std::string aside = orv::utils::joinPath(state.inside(asideFolder), state.bundleName);
        if (mkdirat(state.privateFd, asideFolder, 0700) != 0 ||
            rename(installed.c_str(), aside.c_str()) != 0)
            return state.end(SwapFailed, "the installed plug-in cannot be moved: " + systemError());
        observe(StepOldMovedAside, state.privatePath);
        if (!moveNoReplace(AT_FDCWD, fresh, AT_FDCWD, installed))
        {
            const std::string why = systemError();
            if (moveNoReplace(AT_FDCWD, aside, AT_FDCWD, installed))
                return state.end(SwapFailed, "the new plug-in cannot go into place: " + why);
            state.keep = true;
            state.outcome.keptAt = aside;
            return state.end(RestoreFailed,
                             "the new plug-in cannot go into place (" + why +
                                 ") and the installed one cannot go back: " + systemError());
        }
        state.old = aside;
    }
    state.swapped = true;
    observe(StepSwapped, state.privatePath);
    return state.end(Installed, "");
}

void __UpdateInstaller::finish(const std::atomic<bool>* cancel)
{
    State& state = *__state;
    if (requested(cancel))
    {
        // Nobody waits for the rest: the sweep of the next start removes what is left.
        state.keep = true;
        if (!state.swapped)
            state.end(Cancelled, "the install was cancelled");
        state.cleanUp();
        return;
    }
    if (state.swapped)
    {
        syncFolder(state.pluginFolder);
        if (!state.old.empty() && !orv::core::files::moveToTrash(state.old))
        {
            // The new plug-in runs at the next launch, whose sweep removes the old one.
            state.keep = true;
            state.outcome.keptAt = state.old;
            state.end(OldNotTrashed, "the previous plug-in cannot go to the Trash");
        }
        else
        {
            observe(StepOldTrashed, state.privatePath);
        }
    }
    state.cleanUp();
}

__UpdateInstaller::Outcome __UpdateInstaller::install(const std::string& archive,
                                                      const std::string& pluginPath)
{
    __UpdateInstaller installer(pluginPath);
    if (installer.prepare(archive))
    {
        installer.swap();
        installer.finish();
    }
    return installer.outcome();
}

void __UpdateInstaller::sweep(const std::string& pluginPath)
{
    const orv::utils::PathParts parts = orv::utils::splitPath(pluginPath);
    if (parts.folder.empty() || parts.name.empty())
        return;
    const std::string& bundleName = parts.name;
    const std::string prefix = orv::utils::temporaryNamePrefix(bundleName, privatePurpose);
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
    const std::string previous = orv::utils::joinPath(asideFolder, bundleName);
    for (const std::string& name : stale)
    {
        // A link of that name is not followed, and a folder held by an install stays.
        const int fd =
            openat(pluginFolder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            close(fd);
            continue;
        }
        fchmod(fd, 0700);
        // An old bundle set aside by an install that ended before the new one was in place
        // goes back when the plug-in is missing, and is never removed while no whole plug-in
        // stands in its place.
        struct stat status;
        if (holdsTheOnlyCopy(fd, pluginFolder, bundleName) &&
            fstatat(pluginFolder, bundleName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT && moveNoReplace(fd, previous, pluginFolder, bundleName))
            fsync(pluginFolder);
        if (!holdsTheOnlyCopy(fd, pluginFolder, bundleName) &&
            __FolderRemover::removeContents(fd))
            unlinkat(pluginFolder, name.c_str(), AT_REMOVEDIR);
        close(fd);
    }
    close(pluginFolder);
}

void __UpdateInstaller::__setObserver(__Observer observer_)
{
    std::lock_guard<std::mutex> lock(observerMutex);
    observer() = std::move(observer_);
}

void __UpdateInstaller::__setExchangeUnsupported(bool unsupported)
{
    exchangeUnsupported = unsupported;
}

} // namespace common
} // namespace orv
