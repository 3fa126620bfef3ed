// The unpacking of a checked update archive: exactly the listed entries are written, with the
// unpacker's own modes, and an entry whose bytes unpack otherwise than its records say, or to
// more than it declares, stops the unpacking there.
#include "common/net/UpdateUnpacker.h"

#include "common/net/InfoZipArchive.h"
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
using test::infoZipArchive;
using test::japaneseResource;
using test::kestrinFiles;
using test::ZipOutput;
namespace fs = std::filesystem;
using Entries = std::vector<__UpdateArchive::Entry>;

const std::string bundle = "Kestrin.aip";

class UpdateUnpackerTest : public ::testing::Test
{
protected:
    // Each test starts from a fresh temporary folder holding an empty target folder, and the
    // unpacker is given a descriptor for that target rather than a path.
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the name must be a writable array, and
        // the folder it created is read back from that array.
        char folder[] = "/tmp/orv-unpack-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root = folder;
        target = root + "/target";
        ASSERT_TRUE(fs::create_directory(target));
        // O_DIRECTORY makes the open fail unless target is a folder; the descriptor stays open
        // through the whole test and is closed in TearDown.
        fd = open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override
    {
        close(fd);
        // The error_code overload keeps remove_all from throwing, so a failed cleanup cannot fail
        // a test after its checks have run.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Every path below the target with its mode (and bytes for files).
    std::map<std::string, std::string> written() const
    {
        // Keys are paths relative to target, so a comparison does not depend on the temporary
        // folder's name.
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(target))
        {
            struct stat status;
            // lstat reports a link's own mode, not the mode of what it points at, so a link is
            // described as a link.
            lstat(entry.path().c_str(), &status);
            std::ostringstream description;
            // The mode is printed in octal with its file-type bits: a folder with 0755 reads
            // "40755", and a regular file with 0644 holding "x" reads "100644 x".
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
        // check passes the listing out only through its pointer; EXPECT is used because ASSERT
        // cannot appear in a function that returns a value, so an archive that fails the check
        // still yields a listing, possibly empty.
        EXPECT_EQ(__UpdateArchive::check(archive, bundle, &entries), __UpdateArchive::Valid);
        return entries;
    }

    std::string root;
    std::string target;
    // Stays -1 until SetUp opens the target folder.
    int fd = -1;
};

TEST_F(UpdateUnpackerTest, WritesTheListedEntriesWithItsOwnModes)
{
    // The archive's own modes are changed on two folders and on the notes file; the expected tree
    // shows them all at 40755 or 100644, so the modes the archive asks for are not used.
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries[0].mode = 040777;  // a folder for anyone to change
    entries[2].mode = 040555;  // a folder nobody may change
    entries[5].mode = 0100666; // a file for anyone to change
    // Deflating the notes entry sends it through inflation in this case, while the other entries
    // stay stored.
    entries[5].deflated = true;
    // Set-user-ID and write-for-all bits in the archive come out as a plain 100755 in the expected
    // tree.
    entries.push_back(zipFile("Kestrin.aip/Contents/Helpers/tool", "#!", 0104777)); // set-user-ID
    // An entry outside the bundle's folder, under __MACOSX; it appears nowhere in the expected
    // tree, so it is not written.
    entries.push_back(zipFile("__MACOSX/Kestrin.aip/._notes.txt", "resource fork"));
    using Tree = std::map<std::string, std::string>;
    // The tree expected from the zip tool's archives, where the notes file holds
    // test::packableText().
    const Tree zipped = {
        {"Kestrin.aip", "40755"},
        {"Kestrin.aip/Contents", "40755"},
        {"Kestrin.aip/Contents/MacOS", "40755"},
        {"Kestrin.aip/Contents/MacOS/Kestrin", "100755 new build"},
        {"Kestrin.aip/Contents/Resources", "40755"},
        {"Kestrin.aip/Contents/Resources/notes.txt", "100644 " + test::packableText()},
    };
    // The Japanese name, which zip stores without marking it UTF-8, must still come out under that
    // exact name.
    Tree zippedJapanese = zipped;
    zippedJapanese["Kestrin.aip/" + japaneseResource] = "100644 layer names";
    // Two names that differ in an accent alone stay two on any disk.
    const std::string plain = "Contents/Resources/cafe";
    // The accented name is given as UTF-8 bytes; both it and the plain name must come out as two
    // separate files.
    const std::string accented = "Contents/Resources/caf\xc3\xa9";
    std::map<std::string, std::string> cafeFiles = kestrinFiles(false);
    cafeFiles[plain] = "plain";
    cafeFiles[accented] = "accented";
    Tree zippedCafes = zipped;
    zippedCafes["Kestrin.aip/" + plain] = "100644 plain";
    zippedCafes["Kestrin.aip/" + accented] = "100644 accented";
    // Each case pairs an archive with the full tree that must exist under the target afterwards,
    // modes and file bytes included.
    const struct
    {
        const char* what;
        std::string archive;
        Tree written;
    } cases[] = {
        {"modes that the archive asks for",
         makeZip(entries),
         {
             {"Kestrin.aip", "40755"},
             {"Kestrin.aip/Contents", "40755"},
             {"Kestrin.aip/Contents/MacOS", "40755"},
             {"Kestrin.aip/Contents/MacOS/Kestrin", "100755 new build"},
             {"Kestrin.aip/Contents/Resources", "40755"},
             {"Kestrin.aip/Contents/Resources/notes.txt", "100644 resources of new build"},
             {"Kestrin.aip/Contents/Helpers", "40755"},
             {"Kestrin.aip/Contents/Helpers/tool", "100755 #!"},
         }},
        // Archives as zip makes them, with a name beyond ASCII that it does not mark as UTF-8.
        {"made by zip", infoZipArchive(bundle, kestrinFiles(false), ZipOutput::File), zipped},
        {"made by zip, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::File), zippedJapanese},
        {"streamed by zip to a pipe (data descriptors)",
         infoZipArchive(bundle, kestrinFiles(false), ZipOutput::Pipe), zipped},
        {"streamed by zip to a pipe, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::Pipe), zippedJapanese},
        {"stored by zip -0", infoZipArchive(bundle, kestrinFiles(false), ZipOutput::File, "-0"),
         zipped},
        {"stored by zip -0, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::File, "-0"), zippedJapanese},
        {"made by zip, \"cafe\" beside \"caf\xc3\xa9\"",
         infoZipArchive(bundle, cafeFiles, ZipOutput::File), zippedCafes},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // Only the bundle folder is removed between cases, so the target folder and its open
        // descriptor stay valid.
        fs::remove_all(target + "/Kestrin.aip", ignored);
        // The process's creation mask has no say either.
        const mode_t mask = umask(077);
        std::string problem;
        const __UpdateUnpacker::Result result =
            __UpdateUnpacker::unpack(c.archive, listing(c.archive), fd, &problem);
        // The old mask is restored before the expectations, so files created later in the test are
        // unaffected.
        umask(mask);
        EXPECT_EQ(result, __UpdateUnpacker::Unpacked) << problem;
        // Map equality fails on any extra or missing path, and on any difference in mode or bytes.
        EXPECT_EQ(written(), c.written);
    }
}

// Each entry's bytes must be what its records say: packed as declared, unpacking to its
// declared size from exactly its packed bytes, with its checksum.
TEST_F(UpdateUnpackerTest, StopsAtAnEntryWhoseBytesAreNotWhatItsRecordsSay)
{
    // The phrase is repeated so that deflate shrinks it; it is 46 bytes long, which is the count
    // the problems below quote.
    const std::string text = "resources of new build, resources of new build";
    const auto withNotes = [](const std::function<void(ZipEntry&)>& change)
    {
        std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
        // The same bytes as text, so packed below is a valid stream for exactly this entry.
        entries[5].data = "resources of new build, resources of new build";
        change(entries[5]);
        return makeZip(entries);
    };
    // A raw deflate stream of text, cut short or extended in two of the cases below.
    const std::string packed = deflateRaw(text);
    const struct
    {
        const char* what;
        std::string archive;
        __UpdateUnpacker::Result result;
        const char* problem;
    } cases[] = {
        {"stored data that does not match its checksum",
         withNotes([](ZipEntry& e) { e.wrongChecksum = true; }), __UpdateUnpacker::Damaged,
         "does not match its checksum"},
        {"deflated data that does not match its checksum",
         withNotes(
             [](ZipEntry& e)
             {
                 e.deflated = true;
                 e.wrongChecksum = true;
             }),
         __UpdateUnpacker::Damaged, "does not match its checksum"},
        {"a stored file that claims less than it holds",
         withNotes([](ZipEntry& e) { e.claimedSize = 4; }), __UpdateUnpacker::Damaged,
         "is stored in 46 bytes but declares 4"},
        {"a deflated file that claims more than it holds",
         withNotes(
             [](ZipEntry& e)
             {
                 e.deflated = true;
                 e.claimedSize = 100;
             }),
         __UpdateUnpacker::NotAsListed, "unpacks to 46 bytes, not the 100 it declares"},
        {"deflated data cut short",
         withNotes([&](ZipEntry& e) { e.packed = packed.substr(0, packed.size() - 4); }),
         __UpdateUnpacker::Damaged, "end before its data does"},
        {"deflated data with more bytes after its end",
         withNotes([&](ZipEntry& e) { e.packed = packed + "more"; }), __UpdateUnpacker::Damaged,
         "go on past the end of its data"},
        {"bytes that do not inflate",
         withNotes([](ZipEntry& e) { e.packed = std::string("\xff\xff\xff\xff", 4); }),
         __UpdateUnpacker::Damaged, "are damaged"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // Only the bundle folder is cleared, so whatever a stopped unpack left behind does not
        // carry over into the next case.
        fs::remove_all(target + "/Kestrin.aip", ignored);
        std::string problem;
        EXPECT_EQ(__UpdateUnpacker::unpack(c.archive, listing(c.archive), fd, &problem), c.result)
            << problem;
        // Every problem must name the entry's full archive path, as well as the expected wording.
        EXPECT_NE(problem.find("Kestrin.aip/Contents/Resources/notes.txt"), std::string::npos)
            << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(UpdateUnpackerTest, BombStopsAtTheSizeItDeclares)
{
    // 1.3 GB of zeros in about 1.3 MB, declaring 100 bytes.
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    // 1300 << 20 is 1,363,148,800 bytes of zeros, declared as 100.
    entries.push_back(zipBomb("Kestrin.aip/Contents/Resources/big", 1300ull << 20, 100));
    const std::string archive = makeZip(entries);
    // 2u << 20 is 2 MiB, so the archive really is tiny next to what it would inflate to.
    EXPECT_LT(archive.size(), 2u << 20);
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::TooLarge);
    // The two-second bound holds only if inflation stops near the declared size, not after
    // producing the whole stream.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    EXPECT_NE(problem.find("Kestrin.aip/Contents/Resources/big"), std::string::npos) << problem;
    std::error_code error;
    // With an error_code, file_size returns the largest uintmax_t on failure, so this also
    // requires the partly written file to exist, at 100 bytes or fewer.
    EXPECT_LE(fs::file_size(target + "/Kestrin.aip/Contents/Resources/big", error), 100u);
}

TEST_F(UpdateUnpackerTest, NeverWritesThroughWhatIsAlreadyThere)
{
    // A link planted where the bundle's folder goes, and a file where its program goes.
    const std::string elsewhere = root + "/elsewhere";
    ASSERT_TRUE(fs::create_directory(elsewhere));
    // A link to a folder outside the target sits where the bundle's folder goes; the unpacker must
    // refuse it rather than follow it.
    fs::create_directory_symlink(elsewhere, target + "/Kestrin.aip");
    const std::string archive = makeZip(bundleEntries(bundle, "new build"));
    std::string problem;
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::WriteFailed);
    // elsewhere still being empty shows that nothing was written through the link.
    EXPECT_TRUE(fs::is_empty(elsewhere)) << problem;

    // fs::remove on a symlink removes the link itself, not the folder it points at.
    fs::remove(target + "/Kestrin.aip");
    fs::create_directories(target + "/Kestrin.aip/Contents/MacOS");
    // The temporary stream is flushed and closed at the end of the statement, so the file holds
    // "planted" before the unpack runs.
    std::ofstream(target + "/Kestrin.aip/Contents/MacOS/Kestrin") << "planted";
    EXPECT_EQ(__UpdateUnpacker::unpack(archive, listing(archive), fd, &problem),
              __UpdateUnpacker::WriteFailed);
    // Reading back "planted" shows that the existing file was neither replaced nor written into.
    std::ifstream in(target + "/Kestrin.aip/Contents/MacOS/Kestrin");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "planted");
}

} // namespace
} // namespace common
} // namespace orv
