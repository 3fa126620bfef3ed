// The check of a downloaded update archive and its unpacking, on any bytes. What the check
// refuses, it says why; what it lets through lists only names inside the bundle's folder (or
// "__MACOSX"), within the limits. Such an archive then unpacks, if at all, inside the folder
// it is unpacked into and nowhere else: only plain folders and files, every file one of the
// listing's and never larger than it declared, folders 0755 and files 0644 or 0755; when the
// unpacking says it is done, every listed file is there whole.
//
// A legal archive may hold a tree thousands of folders deep, with paths far longer than the
// system lets a path be: the written tree is walked and removed one folder at a time, by
// descriptors and names relative to them, in time linear in its size.
#include "fuzz/FuzzSupport.h"

#include "common/net/FolderRemover.h"
#include "common/net/UpdateArchive.h"
#include "common/net/UpdateUnpacker.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using orv::common::__UpdateArchive;
using orv::common::__UpdateUnpacker;

const std::string bundle = "Kestrin.aip";

bool plainComponents(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t slash = name.find('/', start);
        const std::string component =
            name.substr(start, slash == std::string::npos ? slash : slash - start);
        if (component == "." || component == ".." ||
            (component.empty() && slash != std::string::npos))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

std::string withoutSlash(const std::string& name)
{
    return !name.empty() && name.back() == '/' ? name.substr(0, name.size() - 1) : name;
}

// Every item below the open folder, by its path relative to it, with its status (links not
// followed). The walk holds the descriptor of one folder at a time: it lists a folder whole,
// goes down into each of its folders in turn and climbs back through "..".
std::map<std::string, struct stat> treeBelow(int folder)
{
    struct Level
    {
        std::string path;
        std::vector<std::string> folders;
    };
    std::map<std::string, struct stat> items;
    const auto list = [&items](int fd, const std::string& path)
    {
        std::vector<std::string> folders;
        DIR* entries = fdopendir(dup(fd));
        ORV_FUZZ_CHECK(entries != nullptr);
        while (const dirent* entry = readdir(entries))
        {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat status;
            ORV_FUZZ_CHECK(fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0);
            items[path + name] = status;
            if (S_ISDIR(status.st_mode))
                folders.push_back(name);
        }
        closedir(entries);
        return folders;
    };
    int current = dup(folder);
    std::vector<Level> levels{{"", list(current, "")}};
    for (;;)
    {
        if (levels.back().folders.empty())
        {
            levels.pop_back();
            if (levels.empty())
                break;
            const int parent = openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ORV_FUZZ_CHECK(parent >= 0);
            close(current);
            current = parent;
            continue;
        }
        const std::string name = levels.back().folders.back();
        levels.back().folders.pop_back();
        const int child =
            openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ORV_FUZZ_CHECK(child >= 0);
        close(current);
        current = child;
        const std::string path = levels.back().path + name + "/";
        levels.push_back({path, list(current, path)});
    }
    close(current);
    return items;
}

// Removes the run's folder, whatever depth an earlier input left in it.
void removeRun(const std::string& scratch)
{
    const int folder = open(scratch.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ORV_FUZZ_CHECK(folder >= 0);
    struct stat status;
    if (fstatat(folder, "run", &status, AT_SYMLINK_NOFOLLOW) == 0)
        ORV_FUZZ_CHECK(orv::common::__FolderRemover::remove(folder, "run"));
    close(folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string archive(reinterpret_cast<const char*>(data), size);
    std::vector<__UpdateArchive::Entry> entries;
    std::string problem;
    const __UpdateArchive::Verdict verdict =
        __UpdateArchive::check(archive, bundle, &entries, &problem);
    if (verdict != __UpdateArchive::Valid)
    {
        ORV_FUZZ_CHECK(!problem.empty());
        ORV_FUZZ_CHECK(entries.empty());
        return 0;
    }

    // The listing: names that stay inside, files and folders once each, within the limits.
    uint64_t total = 0;
    bool program = false;
    std::map<std::string, const __UpdateArchive::Entry*> files;
    std::set<std::string> folders;
    for (const __UpdateArchive::Entry& entry : entries)
    {
        ORV_FUZZ_CHECK(plainComponents(entry.name));
        const bool macOSX = __UpdateArchive::inMacOSXFolder(entry.name);
        ORV_FUZZ_CHECK(macOSX || entry.name.compare(0, bundle.size() + 1, bundle + "/") == 0);
        ORV_FUZZ_CHECK(!entry.folder || entry.size == 0);
        total += entry.size;
        program = program || entry.name == bundle + "/" + __UpdateArchive::programPath(bundle);
        if (macOSX)
            continue;
        const std::string name = withoutSlash(entry.name);
        if (entry.folder)
            folders.insert(name);
        else
            ORV_FUZZ_CHECK(files.emplace(name, &entry).second);
        for (std::size_t slash = name.find('/'); slash != std::string::npos;
             slash = name.find('/', slash + 1))
            folders.insert(name.substr(0, slash));
    }
    ORV_FUZZ_CHECK(program);
    ORV_FUZZ_CHECK(total <= __UpdateArchive::unpackedLimit);
    ORV_FUZZ_CHECK(entries.size() <= __UpdateArchive::entryLimit);

    // The unpacking, in a fresh folder with a sibling that must stay untouched.
    const std::string parent = orvfuzz::scratchFolder() + "/run";
    removeRun(orvfuzz::scratchFolder());
    ORV_FUZZ_CHECK(fs::create_directories(parent + "/target"));
    ORV_FUZZ_CHECK(fs::create_directory(parent + "/sibling"));
    const int folder = open((parent + "/target").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ORV_FUZZ_CHECK(folder >= 0);
    std::string unpackProblem;
    const __UpdateUnpacker::Result result =
        __UpdateUnpacker::unpack(archive, entries, folder, &unpackProblem);
    ORV_FUZZ_CHECK((result == __UpdateUnpacker::Unpacked) == unpackProblem.empty());

    std::set<std::string> beside;
    for (const auto& item : fs::directory_iterator(parent))
        beside.insert(item.path().filename().string());
    ORV_FUZZ_CHECK(beside == (std::set<std::string>{"sibling", "target"}));
    ORV_FUZZ_CHECK(fs::is_empty(parent + "/sibling"));

    std::set<std::string> written;
    for (const auto& item : treeBelow(folder))
    {
        const std::string& name = item.first;
        const struct stat& status = item.second;
        if (S_ISDIR(status.st_mode))
        {
            ORV_FUZZ_CHECK(folders.count(name) != 0);
            ORV_FUZZ_CHECK((status.st_mode & 07777) == 0755);
            continue;
        }
        ORV_FUZZ_CHECK(S_ISREG(status.st_mode));
        const auto listed = files.find(name);
        ORV_FUZZ_CHECK(listed != files.end());
        ORV_FUZZ_CHECK(static_cast<uint64_t>(status.st_size) <= listed->second->size);
        if (result == __UpdateUnpacker::Unpacked)
        {
            ORV_FUZZ_CHECK(static_cast<uint64_t>(status.st_size) == listed->second->size);
            ORV_FUZZ_CHECK((status.st_mode & 07777) ==
                           (listed->second->executable ? 0755u : 0644u));
        }
        written.insert(name);
    }
    close(folder);
    if (result == __UpdateUnpacker::Unpacked)
        ORV_FUZZ_CHECK(written.size() == files.size());
    // Nothing of a deep tree is left for the scratch folder's own removal at exit.
    removeRun(orvfuzz::scratchFolder());
    return 0;
}
