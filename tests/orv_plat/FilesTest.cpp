/*
 * Tests the platform file helpers, each in a fresh temporary folder: gunzipping into a destination
 * file, renaming within a folder, moving without replacing, including across file systems, moving
 * to the user's trash and locating the preferences folder. Each test starts from a folder made by
 * `mkdtemp` in `SetUp`; any extra folders made later are recorded and removed in `TearDown` along
 * with it. `ScopedEnv` changes environment variables only for one test, so the trash and
 * preferences helpers can be pointed into that folder. Gzip input comes from a fixed byte table,
 * from Boost's gzip compressor, or from copies of these with header bytes altered.
 */
#include "orv_plat/Sources/Files.h"

#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace io = boost::iostreams;
using namespace orv::plat;

namespace
{

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv
{
public:
    // Keeps the old value, if any, before changing it; a null `value` unsets the variable for the
    // object's lifetime.
    ScopedEnv(const char* name, const char* value) : __name(name)
    {
        if (const char* old = std::getenv(name))
            __old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores the saved value, or unsets the variable if it was unset before, so later tests see
    // the original environment.
    ~ScopedEnv()
    {
        if (__old)
            setenv(__name.c_str(), __old->c_str(), 1);
        else
            unsetenv(__name.c_str());
    }

private:
    std::string __name;
    // Empty when the variable was unset, which is how that case is told apart from one set to the
    // empty string.
    std::optional<std::string> __old;
};

class PlatFiles : public ::testing::Test
{
protected:
    // `mkdtemp` yields a new unique folder per test; if that fails `folder` is empty.
    void SetUp() override { folder = makeFolder("/tmp/orv-plat-files-XXXXXX"); }
    // Extra folders go first, then the test's own folder, each removed with everything in it.
    void TearDown() override
    {
        for (const std::string& made : others)
            fs::remove_all(made);
        fs::remove_all(folder);
    }

    // `mkdtemp` replaces the XXXXXX in place, which is why a copy of the pattern is passed; on
    // failure the result is empty.
    std::string makeFolder(const std::string& pattern)
    {
        std::string name = pattern;
        if (mkdtemp(name.data()) == nullptr)
            return std::string();
        // The call from `SetUp` runs while `folder` is still empty, so only later folders land in
        // `others`.
        if (!folder.empty())
            others.push_back(name);
        return name;
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }

    static void write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // when `write` returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Names are sorted so tests can compare listings without depending on directory order.
    static std::vector<std::string> entries(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
    std::vector<std::string> others;
};

// The compressor stream lives in an inner scope; its destruction flushes the data and the gzip
// footer into `out` before `str()` reads it.
std::string gzipped(const std::string& bytes)
{
    std::ostringstream out;
    {
        io::filtering_ostream compress;
        compress.push(io::gzip_compressor());
        compress.push(out);
        compress << bytes;
    }
    return out.str();
}

// Builds text of at least `size` bytes from numbers separated by spaces, with a newline before
// every 13th number from the first; the last number may run past `size`.
std::string sampleText(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i)
        text += std::to_string(i * 2654435761u % 1000003) + (i % 13 == 0 ? "\n" : " ");
    return text;
}

// "hello, world\n" as the gzip tool writes it.
const unsigned char helloGzip[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x03, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0xd7, 0x51, 0x28,
                                   0xcf, 0x2f, 0xca, 0x49, 0xe1, 0x02, 0x00, 0x53, 0x74,
                                   0x24, 0xf4, 0x0d, 0x00, 0x00, 0x00};

std::string helloStream()
{
    return std::string(reinterpret_cast<const char*>(helloGzip), sizeof helloGzip);
}

// The hello stream with a header checksum: the flag set and the low half of the CRC-32 of the
// ten header bytes (or the given value) after the header.
std::string withHeaderChecksum(int checksum = -1)
{
    // Byte 3 of a gzip member is its flag byte; setting 0x02 announces a 16-bit header checksum,
    // and it is set before the CRC is taken so the checksum covers the changed flag.
    std::string stream = helloStream();
    stream[3] = static_cast<char>(stream[3] | 0x02);
    // The CRC-32 of the first ten bytes, kept to its low 16 bits as the header checksum.
    const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(stream.data()), 10) & 0xFFFF;
    const unsigned value =
        checksum < 0 ? static_cast<unsigned>(crc) : static_cast<unsigned>(checksum);
    // The checksum goes in low byte first right after the ten header bytes, and the rest of the
    // member follows unchanged.
    return stream.substr(0, 10) + static_cast<char>(value & 0xFF) + static_cast<char>(value >> 8) +
           stream.substr(10);
}

} // namespace

// Valid input is decompressed in full into the destination, whether it is small, larger than one
// decompressor block, several members long or carries a header checksum.
TEST_F(PlatFiles, UngzipsValidFiles)
{
    write(path("hello.gz"),
          std::string(reinterpret_cast<const char*>(helloGzip), sizeof helloGzip));
    ASSERT_TRUE(ungzipFile(path("hello.gz"), path("hello")));
    EXPECT_EQ(read(path("hello")), "hello, world\n");

    // Larger than the decompressor's blocks, into an existing file that is replaced.
    const std::string text = sampleText(300000);
    write(path("big.gz"), gzipped(text));
    write(path("big"), "old");
    // The destination already holds "old"; it ends up holding only the decompressed text.
    ASSERT_TRUE(ungzipFile(path("big.gz"), path("big")));
    EXPECT_EQ(read(path("big")), text);

    // Concatenated members decompress one after the other, as the gzip tool does.
    write(path("two.gz"), gzipped("first ") + gzipped("second"));
    ASSERT_TRUE(ungzipFile(path("two.gz"), path("two")));
    EXPECT_EQ(read(path("two")), "first second");

    // A header checksum that matches.
    write(path("checked.gz"), withHeaderChecksum());
    ASSERT_TRUE(ungzipFile(path("checked.gz"), path("checked")));
    EXPECT_EQ(read(path("checked")), "hello, world\n");
}

// Malformed data throws `gzip_error`, while the destination is neither created nor changed and no
// temporary file is left behind.
TEST_F(PlatFiles, InvalidGzipThrowsAndLeavesNoOutput)
{
    const std::string whole = gzipped(sampleText(300000));
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // The truncated cases cut the large stream at half its size, three bytes before its end and
    // five bytes in, which is inside the ten-byte header.
    const Case cases[] = {
        {"truncated in the data", whole.substr(0, whole.size() / 2)},
        {"truncated in the footer", whole.substr(0, whole.size() - 3)},
        {"truncated in the header", whole.substr(0, 5)},
        {"not gzip", "plain text, no gzip header at all\n"},
        {"empty", ""},
        {"corrupt data", whole.substr(0, 100) + std::string(500, '\xff') + whole.substr(600)},
        // Each of these was once accepted.
        {"wrong length field",
         helloStream().substr(0, sizeof helloGzip - 4) + "\x0e" + std::string(3, '\0')},
        {"wrong header checksum", withHeaderChecksum(0x1234)},
        {"reserved flag bits", helloStream().replace(3, 1, "\x20")},
        {"reserved flag bits of a second member",
         helloStream() + helloStream().replace(3, 1, "\x80")},
        {"garbage after a member", helloStream() + "trailing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case overwrites bad.gz, so one file serves every case.
        write(path("bad.gz"), c.bytes);
        EXPECT_THROW(ungzipFile(path("bad.gz"), path("out")), io::gzip_error);
        EXPECT_FALSE(fs::exists(path("out")));

        write(path("kept"), "previous contents");
        EXPECT_THROW(ungzipFile(path("bad.gz"), path("kept")), io::gzip_error);
        EXPECT_EQ(read(path("kept")), "previous contents");
        // The folder must hold exactly the two named files, so no partial or temporary output is
        // left after the throw.
        EXPECT_EQ(entries(folder), (std::vector<std::string>{"bad.gz", "kept"}));
        fs::remove(path("kept"));
    }
}

// I/O problems, unlike malformed data, return false: a missing source, a destination in a folder
// that does not exist, and a folder given as the source.
TEST_F(PlatFiles, UngzipFailsWithoutTouchingTheDestination)
{
    write(path("kept"), "previous contents");
    EXPECT_FALSE(ungzipFile(path("missing.gz"), path("kept")));
    EXPECT_EQ(read(path("kept")), "previous contents");

    write(path("hello.gz"),
          std::string(reinterpret_cast<const char*>(helloGzip), sizeof helloGzip));
    EXPECT_FALSE(ungzipFile(path("hello.gz"), path("no/such/folder/out")));
    EXPECT_FALSE(ungzipFile(folder, path("kept")));
    EXPECT_EQ(read(path("kept")), "previous contents");
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"hello.gz", "kept"}));
}

// The second argument is only a new name; the item stays in the folder of the first argument.
TEST_F(PlatFiles, RenamesWithinTheFolder)
{
    write(path("old"), "data");
    ASSERT_TRUE(renameFile(path("old"), "new"));
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"new"}));
    EXPECT_EQ(read(path("new")), "data");

    fs::create_directory(path("sub"));
    // A trailing slash on a folder path still renames that folder.
    ASSERT_TRUE(renameFile(path("sub") + "/", "renamed"));
    EXPECT_TRUE(fs::is_directory(path("renamed")));

    // An empty new name, an empty path and a missing item each fail without changing the listing.
    EXPECT_FALSE(renameFile(path("new"), ""));
    EXPECT_FALSE(renameFile("", "x"));
    EXPECT_FALSE(renameFile(path("missing"), "x"));
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"new", "renamed"}));

    // A path without a folder part stays in the current folder.
    const fs::path previous = fs::current_path();
    // The working folder is restored right after the call, before any expectation can end the
    // test.
    fs::current_path(folder);
    const bool renamed = renameFile("new", "local");
    fs::current_path(previous);
    EXPECT_TRUE(renamed);
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"local", "renamed"}));
}

// A move or rename onto an existing name fails and leaves both files as they were.
TEST_F(PlatFiles, MovesNeverReplaceAnExistingItem)
{
    write(path("a"), "first");
    write(path("b"), "second");
    EXPECT_FALSE(moveFile(path("a"), path("b")));
    EXPECT_FALSE(renameFile(path("a"), "b"));
    EXPECT_EQ(read(path("a")), "first");
    EXPECT_EQ(read(path("b")), "second");

    fs::create_directory(path("sub"));
    // Moving into an existing subfolder under a new path works.
    ASSERT_TRUE(moveFile(path("a"), path("sub/a")));
    EXPECT_EQ(read(path("sub/a")), "first");
    EXPECT_FALSE(fs::exists(path("a")));

    // A missing source, an empty source or destination, and a destination in a folder that does
    // not exist each return false and leave `b` untouched.
    EXPECT_FALSE(moveFile(path("missing"), path("c")));
    EXPECT_FALSE(moveFile("", path("c")));
    EXPECT_FALSE(moveFile(path("b"), ""));
    EXPECT_FALSE(moveFile(path("b"), path("no/such/folder/b")));
    EXPECT_EQ(read(path("b")), "second");
}

// Runs only when /dev/shm is on another device than the test folder, so a move there cannot be a
// plain rename.
TEST_F(PlatFiles, MovesAcrossFileSystems)
{
    struct stat here, there;
    if (stat("/dev/shm", &there) != 0 || stat(folder.c_str(), &here) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    // Made through `makeFolder`, so `TearDown` removes it too.
    const std::string away = makeFolder("/dev/shm/orv-plat-files-XXXXXX");
    ASSERT_FALSE(away.empty());

    write(path("file"), "contents");
    chmod(path("file").c_str(), 0604);
    fs::create_directories(path("tree/inner"));
    write(path("tree/inner/leaf"), "leaf");
    fs::create_symlink("inner/leaf", path("tree/link"));
    write(away + "/taken", "already here");

    ASSERT_TRUE(moveFile(path("file"), away + "/file"));
    EXPECT_EQ(read(away + "/file"), "contents");
    // The mode set by `chmod`, 0604, must survive the copy.
    EXPECT_EQ(fs::status(away + "/file").permissions(), fs::perms(0604));
    ASSERT_TRUE(moveFile(path("tree"), away + "/tree"));
    EXPECT_EQ(read(away + "/tree/inner/leaf"), "leaf");
    // The link is moved as a link with its relative target text unchanged, not replaced by the
    // file it points to.
    EXPECT_EQ(fs::read_symlink(away + "/tree/link"), fs::path("inner/leaf"));
    EXPECT_TRUE(entries(folder).empty());

    write(path("other"), "mine");
    // Across file systems too an existing item is not replaced, and the source stays put.
    EXPECT_FALSE(moveFile(path("other"), away + "/taken"));
    EXPECT_EQ(read(away + "/taken"), "already here");
    EXPECT_EQ(read(path("other")), "mine");
    EXPECT_EQ(entries(away), (std::vector<std::string>{"file", "taken", "tree"}));
}

TEST_F(PlatFiles, TrashesIntoTheUsersHomeTrash)
{
    const std::string data = makeFolder("/tmp/orv-plat-trash-XXXXXX");
    // A ScopedEnv declared after `data` is destroyed first, so the variable is restored before the
    // test ends.
    ScopedEnv dataHome("XDG_DATA_HOME", data.c_str());
    const std::string trash = data + "/Trash";

    write(path("my notes.txt"), "first");
    ASSERT_TRUE(moveFileToTrash(path("my notes.txt")));
    EXPECT_FALSE(fs::exists(path("my notes.txt")));
    EXPECT_EQ(read(trash + "/files/my notes.txt"), "first");
    const std::string record = read(trash + "/info/my notes.txt.trashinfo");
    EXPECT_TRUE(std::regex_match(
        record, std::regex("\\[Trash Info\\]\nPath=(.*)\n"
                           "DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
        << record;
    // The original path is stored percent-encoded, so the space in "my notes.txt" becomes %20.
    EXPECT_NE(record.find("Path=" + folder + "/my%20notes.txt\n"), std::string::npos) << record;

    // A second item of the same name is kept apart from the first.
    write(path("my notes.txt"), "second");
    fs::create_directory(path("folder"));
    write(path("folder/inside"), "");
    // The first "my notes.txt" is still in the trash, so the second is stored as "my notes.txt.2",
    // with a matching record name.
    ASSERT_TRUE(moveFileToTrash(path("my notes.txt")));
    // A folder path with a trailing slash is trashed whole, under its name without the slash.
    ASSERT_TRUE(moveFileToTrash(path("folder") + "/"));
    EXPECT_EQ(read(trash + "/files/my notes.txt"), "first");
    EXPECT_EQ(read(trash + "/files/my notes.txt.2"), "second");
    EXPECT_TRUE(fs::exists(trash + "/files/folder/inside"));
    EXPECT_EQ(entries(trash + "/info"),
              (std::vector<std::string>{"folder.trashinfo", "my notes.txt.2.trashinfo",
                                        "my notes.txt.trashinfo"}));
    EXPECT_TRUE(entries(folder).empty());

    EXPECT_FALSE(moveFileToTrash(path("missing")));
    EXPECT_FALSE(moveFileToTrash(""));
    // The failed calls add no records, so info still holds the three from before.
    EXPECT_EQ(entries(trash + "/info").size(), 3u);
}

// With XDG_DATA_HOME unset, the trash lives under HOME in .local/share/Trash.
TEST_F(PlatFiles, TrashDefaultsToTheHomeFolder)
{
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", folder.c_str());
    write(path("item"), "x");
    ASSERT_TRUE(moveFileToTrash(path("item")));
    EXPECT_EQ(read(path(".local/share/Trash/files/item")), "x");
    EXPECT_TRUE(fs::exists(path(".local/share/Trash/info/item.trashinfo")));
}

// HOME is given with a trailing slash, yet the result has a single slash after the folder.
TEST_F(PlatFiles, PreferencesFolderUnderHome)
{
    ScopedEnv home("HOME", (folder + "/").c_str());
    const std::string expected = folder + "/Library/Preferences/Vendor Plugins";

    // With the second argument false only the path is returned; nothing is created.
    EXPECT_EQ(getPlatformPrefsPath("Vendor Plugins", false), expected);
    EXPECT_FALSE(fs::exists(path("Library")));

    // Under umask 077 a folder made with mode 0777 becomes 0700, which is what Library gets, while
    // the preferences folder itself must end up 0770 whatever the umask.
    const mode_t previous = umask(077);
    const std::string made = getPlatformPrefsPath("Vendor Plugins", true);
    // The umask is restored at once, before any assertion can end the test.
    umask(previous);
    EXPECT_EQ(made, expected);
    struct stat info;
    ASSERT_EQ(stat(expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Only the permission bits are compared: the low 12 bits of `st_mode`.
    EXPECT_EQ(info.st_mode & 07777, 0770u);
    ASSERT_EQ(stat(path("Library").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}
