// The check of a downloaded update archive and its unpacking, on any bytes. What the check
// refuses, it says why; what it lets through lists only names inside the bundle's folder (or
// "__MACOSX"), within the limits. Such an archive then unpacks, if at all, inside the folder
// it is unpacked into and nowhere else: only plain folders and files, every file one of the
// listing's and never larger than it declared, folders 0755 and files 0644 or 0755; when the
// unpacking says it is done, every listed file is there whole.
#include "fuzz/FuzzSupport.h"

#include "common/net/UpdateArchive.h"
#include "common/net/UpdateUnpacker.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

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
    std::error_code ignored;
    fs::remove_all(parent, ignored);
    ORV_FUZZ_CHECK(fs::create_directories(parent + "/target"));
    ORV_FUZZ_CHECK(fs::create_directory(parent + "/sibling"));
    const int folder = open((parent + "/target").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ORV_FUZZ_CHECK(folder >= 0);
    std::string unpackProblem;
    const __UpdateUnpacker::Result result =
        __UpdateUnpacker::unpack(archive, entries, folder, &unpackProblem);
    close(folder);
    ORV_FUZZ_CHECK((result == __UpdateUnpacker::Unpacked) == unpackProblem.empty());

    std::set<std::string> beside;
    for (const auto& item : fs::directory_iterator(parent))
        beside.insert(item.path().filename().string());
    ORV_FUZZ_CHECK(beside == (std::set<std::string>{"sibling", "target"}));
    ORV_FUZZ_CHECK(fs::is_empty(parent + "/sibling"));

    std::set<std::string> written;
    for (const auto& item : fs::recursive_directory_iterator(parent + "/target"))
    {
        const std::string name = fs::relative(item.path(), parent + "/target").string();
        struct stat status;
        ORV_FUZZ_CHECK(lstat(item.path().c_str(), &status) == 0);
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
    if (result == __UpdateUnpacker::Unpacked)
        ORV_FUZZ_CHECK(written.size() == files.size());
    return 0;
}
