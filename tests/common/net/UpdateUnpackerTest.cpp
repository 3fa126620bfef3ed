// The unpacking of a checked update archive: exactly the listed entries are written, with the
// unpacker's own modes, and an archive that unpacks otherwise than its listing says, or more
// than it declares, stops there.
#include "common/net/UpdateUnpacker.h"

#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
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

using namespace orvtest;
namespace fs = std::filesystem;
using Entries = std::vector<__UpdateArchive::Entry>;

const std::string bundle = "Kestrin.aip";

class UpdateUnpackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/orv-unpack-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root = folder;
        target = root + "/target";
        ASSERT_TRUE(fs::create_directory(target));
        fd = open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override
    {
        close(fd);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Every path below the target with its mode (and bytes for files).
    std::map<std::string, std::string> written() const
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(target))
        {
            struct stat status;
            lstat(entry.path().c_str(), &status);
            std::ostringstream description;
            description << std::oct << status.st_mode;
            if (S_ISREG(status.st_mode))
            {
                std::ifstream in(entry.path(), std::ios::binary);
                description << " " << in.rdbuf();
            }
            found[fs::relative(entry.path(), target).string()] = description.str();
        }
        return found;
    }

    // The listing of a valid archive.
    static Entries listing(const std::string& archive)
    {
        Entries entries;
        EXPECT_EQ(__UpdateArchive::check(archive, bundle, &entries), __UpdateArchive::Valid);
        return entries;
    }

    std::string root;
    std::string target;
    int fd = -1;
};

TEST_F(UpdateUnpackerTest, WritesTheListedEntriesWithItsOwnModes)
{
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries[0].mode = 040777;  // a folder for anyone to change
    entries[2].mode = 040555;  // a folder nobody may change
    entries[5].mode = 0100666; // a file for anyone to change
    entries[5].deflated = true;
    entries.push_back(zipFile("Kestrin.aip/Contents/Helpers/tool", "#!", 0104777)); // set-user-ID
    entries.push_back(zipFile("__MACOSX/Kestrin.aip/._notes.txt", "resource fork"));
    const std::string archive = makeZip(entries);
    // The process's creation mask has no say either.
    const mode_t mask = umask(077);
    std::string problem;
    const __UpdateUnpacker::Result result =
        __UpdateUnpacker::unpack(archive, listing(archive), fd, &problem);
    umask(mask);
    ASSERT_EQ(result, __UpdateUnpacker::Unpacked) << problem;
    EXPECT_EQ(written(),
              (std::map<std::string, std::string>{
                  {"Kestrin.aip", "40755"},
                  {"Kestrin.aip/Contents", "40755"},
                  {"Kestrin.aip/Contents/MacOS", "40755"},
                  {"Kestrin.aip/Contents/MacOS/Kestrin", "100755 new build"},
                  {"Kestrin.aip/Contents/Resources", "40755"},
                  {"Kestrin.aip/Contents/Resources/notes.txt", "100644 resources of new build"},
                  {"Kestrin.aip/Contents/Helpers", "40755"},
                  {"Kestrin.aip/Contents/Helpers/tool", "100755 #!"},
              }));
}

TEST_F(UpdateUnpackerTest, StopsWhereTheArchiveIsNotWhatItsListingSays)
{
    const std::string archive = makeZip(bundleEntries(bundle, "new build"));
    const Entries good = listing(archive);
    const auto changed = [&good](const std::function<void(Entries&)>& change)
    {
        Entries entries = good;
        change(entries);
        return entries;
    };
    std::vector<ZipEntry> damagedEntries = bundleEntries(bundle, "new build");
    damagedEntries[3].wrongChecksum = true;
    const std::string damaged = makeZip(damagedEntries);
    std::vector<ZipEntry> lyingEntries = bundleEntries(bundle, "new build");
    lyingEntries[5].claimedSize = 4;
    const std::string lying = makeZip(lyingEntries);

    const struct
    {
        const char* what;
        std::string archive;
        Entries entries;
        __UpdateUnpacker::Result result;
    } cases[] = {
        {"an entry that was not listed", archive,
         changed([](Entries& e) { e.erase(e.begin() + 5); }), __UpdateUnpacker::NotAsListed},
        {"a listed entry that is not there", archive,
         changed(
             [](Entries& e) {
                 e.push_back({"Kestrin.aip/extra", 1, false, false});
             }),
         __UpdateUnpacker::NotAsListed},
        {"a file listed as a folder", archive, changed([](Entries& e) { e[5].folder = true; }),
         __UpdateUnpacker::NotAsListed},
        {"a file listed larger", archive, changed([](Entries& e) { e[5].size += 1; }),
         __UpdateUnpacker::NotAsListed},
        {"a file listed smaller", archive, changed([](Entries& e) { e[5].size -= 1; }),
         __UpdateUnpacker::NotAsListed},
        // libarchive finds a stored entry's two sizes at odds before any byte is written.
        {"a stored file that claims less than it holds", lying, listing(lying),
         __UpdateUnpacker::Damaged},
        {"data that does not match its checksum", damaged, listing(damaged),
         __UpdateUnpacker::Damaged},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::remove_all(target + "/Kestrin.aip", ignored);
        std::string problem;
        EXPECT_EQ(__UpdateUnpacker::unpack(c.archive, c.entries, fd, &problem), c.result)
            << problem;
        EXPECT_FALSE(problem.empty());
    }
}

TEST_F(UpdateUnpackerTest, BombStopsAtTheSizeItDeclares)
{
    // 1.3 GB of zeros in about 1.3 MB, declaring 100 bytes.
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries.push_back(zipBomb("Kestrin.aip/Contents/Resources/big", 1300ull << 20, 100));
    const std::string archive = makeZip(entries);
    EXPECT_LT(archive.size(), 2u << 20);
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::TooLarge);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    EXPECT_NE(problem.find("Kestrin.aip/Contents/Resources/big"), std::string::npos) << problem;
    std::error_code error;
    EXPECT_LE(fs::file_size(target + "/Kestrin.aip/Contents/Resources/big", error), 100u);
}

TEST_F(UpdateUnpackerTest, NeverWritesThroughWhatIsAlreadyThere)
{
    // A link planted where the bundle's folder goes, and a file where its program goes.
    const std::string elsewhere = root + "/elsewhere";
    ASSERT_TRUE(fs::create_directory(elsewhere));
    fs::create_directory_symlink(elsewhere, target + "/Kestrin.aip");
    const std::string archive = makeZip(bundleEntries(bundle, "new build"));
    std::string problem;
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::WriteFailed);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << problem;

    fs::remove(target + "/Kestrin.aip");
    fs::create_directories(target + "/Kestrin.aip/Contents/MacOS");
    std::ofstream(target + "/Kestrin.aip/Contents/MacOS/Kestrin") << "planted";
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::WriteFailed);
    std::ifstream in(target + "/Kestrin.aip/Contents/MacOS/Kestrin");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "planted");
}

} // namespace
} // namespace common
} // namespace orv
