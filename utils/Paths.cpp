/*
 * Cuts paths at their last slash, joins a folder and a name, and builds and reads back hidden
 * temporary names beside an item. temporaryPathBeside passes through splitPath,
 * temporaryNamePrefix and joinPath in turn. temporaryNameOwner rebuilds the same prefix, so the
 * two agree on the layout. The only shared state is the process-wide counter.
 */
#include "utils/Paths.h"

#include <atomic>
#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace orv
{
namespace utils
{

PathParts splitPath(const std::string& path)
{
    std::string trimmed = path;
    // Trailing slashes are dropped but one character always stays, so "///" ends as "/" and "a/b/"
    // becomes "a/b" before the cut.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    if (trimmed == "/")
        return {"/", ""};
    const std::string::size_type slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return {"", trimmed};
    // A last slash at position 0 means the item lies in the root: "/etc" gives "/" and "etc"
    // rather than an empty folder.
    return {slash == 0 ? "/" : trimmed.substr(0, slash), trimmed.substr(slash + 1)};
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // A folder that already ends in a slash, such as "/", gets no second one.
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string temporaryNamePrefix(const std::string& name, const std::string& purpose)
{
    return "." + name.substr(0, 160) + "." + purpose + "-";
}

std::string temporaryPathBeside(const std::string& path, const std::string& purpose)
{
    // The counter is atomic, so two threads calling at once draw distinct values within the same
    // process.
    static std::atomic<unsigned> counter{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%ld-%u-%lx", static_cast<long>(getpid()),
                  counter.fetch_add(1), static_cast<unsigned long>(now.tv_nsec));
    const PathParts parts = splitPath(path);
    return joinPath(parts.folder, temporaryNamePrefix(parts.name, purpose) + suffix);
}

long temporaryNameOwner(const std::string& temporaryName, const std::string& name,
                        const std::string& purpose)
{
    const std::string prefix = temporaryNamePrefix(name, purpose);
    if (temporaryName.compare(0, prefix.size(), prefix) != 0)
        return 0;
    long pid = 0;
    unsigned counter = 0;
    unsigned long stamp = 0;
    int length = 0;
    const std::string rest = temporaryName.substr(prefix.size());
    // The %n length must cover the whole rest, so text after the hex stamp, or a process id of
    // zero or less, makes the name not one of these.
    if (std::sscanf(rest.c_str(), "%ld-%u-%lx%n", &pid, &counter, &stamp, &length) != 3 ||
        static_cast<std::size_t>(length) != rest.size() || pid <= 0)
        return 0;
    return pid;
}

} // namespace utils
} // namespace orv
