#include "common/net/UpdateInstaller.h"

#include "common/net/UpdateArchive.h"
#include "core/values/Files.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Task.h"
#include "utils/Files.h"
#include "utils/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{

namespace fs = std::filesystem;

// Creates the file (never replacing anything, never through a link) and writes all bytes to
// the disk; a partial file is removed.
bool writeExclusively(const std::string& path, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = orv::utils::writeAllBytes(fd, bytes.data(), bytes.size());
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok)
        unlink(path.c_str());
    return ok;
}

bool unpack(const std::string& archivePath, const std::string& folder)
{
    cocoa::AutoreleasePool pool;
    cocoa::Task* task = cocoa::Task::launchedTaskWithLaunchPath(
        "/usr/bin/unzip", {"-qq", "-o", archivePath, "-d", folder});
    if (task == nullptr)
        return false;
    // The main thread waits: nothing else may touch the plug-in's folder meanwhile.
    task->waitUntilExit();
    return task->terminationReason() == cocoa::Task::TaskTerminationReasonExit &&
           task->terminationStatus() == 0;
}

// What was unpacked holds the bundle (a folder with its program) and at most "__MACOSX",
// and nothing in it but plain folders and plain files.
bool plainBundle(const std::string& folder, const std::string& bundleName)
{
    std::error_code error;
    const fs::path bundle = fs::path(folder) / bundleName;
    if (!fs::is_directory(fs::symlink_status(bundle, error)) ||
        !fs::is_regular_file(
            fs::symlink_status(bundle / __UpdateArchive::programPath(bundleName), error)))
        return false;
    for (fs::directory_iterator top(folder, error), end; !error && top != end; top.increment(error))
    {
        const std::string name = top->path().filename().string();
        if (name != bundleName && name != "__MACOSX")
            return false;
    }
    if (error)
        return false;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
    {
        const fs::file_status status = entry->symlink_status(error);
        if (error || (!fs::is_directory(status) && !fs::is_regular_file(status)))
            return false;
    }
    return !error;
}

} // namespace

__UpdateInstaller::Result __UpdateInstaller::install(const std::string& archive,
                                                     const std::string& pluginPath,
                                                     const std::string& archiveName)
{
    const orv::utils::PathParts parts = orv::utils::splitPath(pluginPath);
    if (parts.folder.empty() || parts.name.empty())
        return BadArchive;
    const std::string& bundleName = parts.name;
    const std::string installed = orv::utils::joinPath(parts.folder, bundleName);

    if (__UpdateArchive::check(archive, bundleName) != __UpdateArchive::Valid)
        return BadArchive;

    // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
    std::string privateFolder = orv::utils::joinPath(
        parts.folder, orv::utils::temporaryNamePrefix(bundleName, "update") + "XXXXXX");
    if (mkdtemp(&privateFolder[0]) == nullptr)
        return NoPrivateFolder;
    std::error_code error;
    const std::string unpacked = privateFolder + "/unpacked";
    // The installed plug-in waits here under its own name, which it keeps in the Trash.
    const std::string previous = privateFolder + "/previous/" + bundleName;

    Result result = Installed;
    if (!writeExclusively(privateFolder + "/" + archiveName, archive))
        result = WriteFailed;
    else if (mkdir(unpacked.c_str(), 0700) != 0 ||
             !unpack(privateFolder + "/" + archiveName, unpacked))
        result = UnpackFailed;
    else if (!plainBundle(unpacked, bundleName))
        result = BadBundle;
    else
    {
        const bool hadInstalled = orv::utils::fileExists(installed);
        if (hadInstalled && (mkdir((privateFolder + "/previous").c_str(), 0700) != 0 ||
                             !orv::core::files::move(installed, previous)))
            result = SwapFailed;
        else if (!orv::core::files::move(unpacked + "/" + bundleName, installed))
        {
            result = SwapFailed;
            // The old plug-in goes back; should even that fail, the private folder is kept,
            // since the old plug-in is in it.
            if (hadInstalled && !orv::core::files::move(previous, installed))
                return SwapFailed;
        }
        else if (hadInstalled)
            orv::core::files::moveToTrash(previous);
    }
    fs::remove_all(privateFolder, error);
    return result;
}

} // namespace common
} // namespace orv
