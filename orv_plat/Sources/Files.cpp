#include "orv_plat/Sources/Files.h"

#include "orv_plat/Sources/GzipDecoder.h"
#include "utils/Constants.h"
#include "utils/Files.h"
#include "utils/Paths.h"

#include <boost/iostreams/filter/gzip.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace plat
{

namespace
{

namespace fs = std::filesystem;
using orv::utils::joinPath;
using orv::utils::splitPath;

bool pathExists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Across file systems: the item is copied under a temporary name beside the destination,
// which is renamed into place once complete, and only then is the original removed. If
// the original cannot be removed, the complete copy stays and the move reports failure;
// nothing is ever lost.
bool moveAcrossFileSystems(const std::string& from, const std::string& to)
{
    std::error_code error;
    const std::string partial = orv::utils::temporaryPathBeside(to, "moving");
    fs::remove_all(partial, error);

    fs::copy(from, partial, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error || renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
    {
        fs::remove_all(partial, error);
        return false;
    }
    fs::remove_all(from, error);
    return !error;
}

// Moves an item without ever replacing one at the destination.
bool moveItem(const std::string& from, const std::string& to)
{
    if (!pathExists(from))
        return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EXDEV)
        return !pathExists(to) && moveAcrossFileSystems(from, to);
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Some file systems cannot refuse to replace by themselves; check first instead.
    if (pathExists(to))
        return false;
    if (rename(from.c_str(), to.c_str()) == 0)
        return true;
    return errno == EXDEV && moveAcrossFileSystems(from, to);
}

std::string absolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char* cwd = getcwd(nullptr, 0);
    if (cwd == nullptr)
        return std::string();
    const std::string folder = cwd;
    std::free(cwd);
    return joinPath(folder, path);
}

// Makes each missing folder of the path with the given mode; true when the whole path is a
// folder afterwards.
bool makeFolders(const std::string& path, unsigned short mode)
{
    std::string::size_type next = 1;
    while (next != std::string::npos)
    {
        next = path.find('/', next + 1);
        if (!orv::utils::makeDirectory(path.substr(0, next), mode))
            return false;
    }
    return true;
}

std::string trashFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG base-directory rules ignore a relative value.
    if (dataHome != nullptr && dataHome[0] == '/')
        return joinPath(withoutTrailingSlashes(dataHome), "Trash");
    const std::string home = homeDirectory();
    if (home.empty())
        return std::string();
    return joinPath(home, ".local/share/Trash");
}

// The path as the trash record stores it: URL-escaped, slashes kept.
std::string escapedPath(const std::string& path)
{
    static const char unreserved[] = "-_.!~*'()/";
    std::string escaped;
    for (unsigned char c : path)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || (c != 0 && std::strchr(unreserved, c));
        if (plain)
        {
            escaped += static_cast<char>(c);
        }
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

std::string trashRecord(const std::string& originalPath)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[32] = "";
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + escapedPath(originalPath) + "\nDeletionDate=" + date + "\n";
}

} // namespace

std::string homeDirectory()
{
    std::string home;
    const char* variable = std::getenv("HOME");
    if (variable != nullptr && variable[0] != '\0')
    {
        home = variable;
    }
    else
    {
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            home = found->pw_dir;
    }
    return withoutTrailingSlashes(home);
}

bool renameFile(const std::string& path, const std::string& newName)
{
    if (path.empty() || newName.empty())
        return false;
    return moveItem(path, joinPath(splitPath(path).folder, newName));
}

bool moveFile(const std::string& sourcePath, const std::string& destinationPath)
{
    if (sourcePath.empty() || destinationPath.empty())
        return false;
    return moveItem(sourcePath, destinationPath);
}

bool moveFileToTrash(const std::string& path)
{
    if (path.empty())
        return false;
    const std::string original = withoutTrailingSlashes(absolutePath(path));
    if (original.empty() || original == "/" || !pathExists(original))
        return false;

    const std::string trash = trashFolder();
    if (trash.empty() || !makeFolders(joinPath(trash, "files"), 0700) ||
        !makeFolders(joinPath(trash, "info"), 0700))
        return false;

    // The record is claimed first (O_EXCL), so two trashings of equal names never share
    // one; the item then moves under the same name.
    const std::string name = splitPath(original).name;
    for (int attempt = 1; attempt < 10000; ++attempt)
    {
        const std::string trashedName = attempt == 1 ? name : name + "." + std::to_string(attempt);
        const std::string recordPath = joinPath(trash, "info/" + trashedName + ".trashinfo");
        const int fd = open(recordPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const std::string trashedPath = joinPath(trash, "files/" + trashedName);
        if (pathExists(trashedPath))
        {
            // A stray item without a record; leave it alone and try the next name.
            close(fd);
            unlink(recordPath.c_str());
            continue;
        }
        const std::string record = trashRecord(original);
        bool ok = orv::utils::writeAllBytes(fd, record.data(), record.size());
        ok = close(fd) == 0 && ok;
        if (ok && moveItem(original, trashedPath))
            return true;
        unlink(recordPath.c_str());
        return false;
    }
    return false;
}

bool ungzipFile(const std::string& sourcePath, const std::string& destinationPath)
{
    namespace io = boost::iostreams;

    const int source = open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;

    // The stream is checked whole (every header, checksum and length) before the new file
    // replaces the destination; a fault is reported once the partial output is gone.
    __GzipDecoder decoder;
    const bool ok = orv::utils::replaceFileContents(
        destinationPath,
        [&](int destination)
        {
            const auto sink = [destination](const char* data, std::size_t size)
            { return orv::utils::writeAllBytes(destination, data, size); };
            char block[65536];
            for (;;)
            {
                const ssize_t got = read(source, block, sizeof block);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return false;
                if (got == 0)
                    return decoder.finish();
                if (!decoder.write(block, static_cast<std::size_t>(got), sink))
                    return false;
            }
        });
    close(source);
    switch (decoder.fault())
    {
    case __GzipDecoder::Fault::None:
    case __GzipDecoder::Fault::Refused:
        return ok;
    case __GzipDecoder::Fault::Header:
        throw io::gzip_error(io::gzip::bad_header);
    case __GzipDecoder::Fault::Checksum:
        throw io::gzip_error(io::gzip::bad_crc);
    case __GzipDecoder::Fault::Length:
        throw io::gzip_error(io::gzip::bad_length);
    case __GzipDecoder::Fault::Incomplete:
        throw io::gzip_error(io::gzip::bad_footer);
    case __GzipDecoder::Fault::Data:
        break;
    }
    throw io::gzip_error(io::zlib_error(io::zlib::data_error));
}

std::string getPlatformPrefsPath(const std::string& name, bool create)
{
    const std::string home = homeDirectory();
    if (home.empty())
        return std::string();
    const std::string library = joinPath(home, "Library");
    const std::string preferences = joinPath(library, "Preferences");
    const std::string path = preferences + orv::utils::platformFolderDelimiter + name;
    if (create)
    {
        // A Linux home has no Library folder of its own; make it private, as it would be.
        orv::utils::makeDirectory(library, 0700);
        orv::utils::makeDirectory(preferences, 0700);
        orv::utils::makeDirectory(path, 0770);
    }
    return path;
}

} // namespace plat
} // namespace orv
