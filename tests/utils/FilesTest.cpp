/*
 * Exercises the file helpers, each test in its own temporary folder: reading text with line
 * endings normalised, replacing a file's contents, copying, existence, size and mode, listing, and
 * making folders. The fixture creates the folder with mkdtemp in SetUp and deletes it recursively
 * in TearDown. Its entries helper lets tests check that failed or interrupted operations leave no
 * stray files. Interrupted writes are simulated by running the operation in a forked child with a
 * small file-size limit, so the limit never touches the test process.
 */
#include "utils/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orv::utils;

namespace
{

class UtilsFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/orv-utils-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    // remove_all deletes the folder and everything left in it, links included.
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    static void write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream is flushed and closed at the end of this statement. Binary mode
        // stops newline translation.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names are sorted so tests can compare them with sorted literal lists. directory_iterator
    // leaves out . and ..
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

// Builds a repeatable run of varied byte values, so any dropped, reordered or truncated byte shows
// up when contents are compared.
std::string binaryBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xff);
    return bytes;
}

// Runs the operation in a child process whose files may grow to at most limit bytes, as a
// full disk or quota would stop a write part way; returns what the operation returned.
bool runWithFileSizeLimit(rlim_t limit, const std::function<bool()>& operation)
{
    // Forking keeps the lowered limit inside the child, because setrlimit applies to the calling
    // process only.
    const pid_t child = fork();
    if (child == 0)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child. The parent then sees a normal exit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        // _exit ends the child at once, without running static destructors or the test framework's
        // cleanup.
        _exit(operation() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    // True only if the child exited normally with status 0, that is, the operation returned true.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(UtilsFiles, ReadsTextWithLineFeedsOnly)
{
    struct Case
    {
        std::string bytes;
        std::string expected;
    };
    // CRLF and a lone CR both become LF, a last line gains a trailing LF, and empty input stays
    // empty.
    const Case cases[] = {
        {"a\r\nb", "a\nb\n"}, {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "ab\n"},     {"a\n\nb\n", "a\n\nb\n"},
        {"\n", "\n"},         {"", ""},
    };
    for (const Case& c : cases)
    {
        write(path("text"), c.bytes);
        EXPECT_EQ(getPlainFileContents(path("text")), c.expected)
            << testing::PrintToString(c.bytes);
    }
    // Both a missing path and a folder must read as an empty string.
    EXPECT_EQ(getPlainFileContents(path("missing")), "");
    EXPECT_EQ(getPlainFileContents(folder), "");
}

TEST_F(UtilsFiles, WritesTextBytesUnchangedAndReplacesWholly)
{
    // The explicit length 15 keeps the bytes after the embedded NUL, which the literal alone would
    // cut off.
    const std::string bytes = std::string("line\r\nnul:\0:end", 15);
    ASSERT_TRUE(setPlainFileContents(path("new"), bytes));
    EXPECT_EQ(read(path("new")), bytes);

    write(path("old"), std::string(5000, 'x'));
    // The file gets mode 0640 before the rewrite, and the stat below expects those permission bits
    // to survive it.
    chmod(path("old").c_str(), 0640);
    ASSERT_TRUE(setPlainFileContents(path("old"), "short"));
    EXPECT_EQ(read(path("old")), "short");
    struct stat info;
    ASSERT_EQ(stat(path("old").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A link is written through: the file it names changes, the link stays a link.
    fs::create_symlink(path("old"), path("link"));
    ASSERT_TRUE(setPlainFileContents(path("link"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read(path("old")), "through the link");

    // Only the three names remain, so no temporary file was left beside the targets.
    EXPECT_EQ(entries(), (std::vector<std::string>{"link", "new", "old"}));
}

TEST_F(UtilsFiles, WriteFailuresLeaveNothingBehind)
{
    // A missing parent, an empty path and a folder must all fail, and the folder must stay a
    // folder.
    EXPECT_FALSE(setPlainFileContents(path("no/such/folder/file"), "text"));
    EXPECT_FALSE(setPlainFileContents("", "text"));
    fs::create_directory(path("sub"));
    EXPECT_FALSE(setPlainFileContents(path("sub"), "text"));
    EXPECT_TRUE(fs::is_directory(path("sub")));
    // A file's path with a slash after it names no file to write.
    write(path("plain"), "old");
    EXPECT_FALSE(setPlainFileContents(path("plain") + "/", "new"));
    EXPECT_EQ(read(path("plain")), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"plain", "sub"}));
}

TEST_F(UtilsFiles, InterruptedWriteLeavesTheOldContentsWhole)
{
    const std::string old = "{\"settings\": \"all of them\"}\n";
    write(path("prefs.json"), old);

    const std::string big = binaryBytes(64 * 1024);
    // The 4096-byte limit is far below the 64 KiB payload, so the write stops part way. The file
    // must still hold its old text.
    EXPECT_FALSE(
        runWithFileSizeLimit(4096, [&] { return setPlainFileContents(path("prefs.json"), big); }));
    EXPECT_EQ(read(path("prefs.json")), old);

    write(path("source"), big);
    EXPECT_FALSE(runWithFileSizeLimit(
        4096, [&] { return copyFileToPath(path("source"), path("prefs.json")); }));
    EXPECT_EQ(read(path("prefs.json")), old);

    // Neither attempt left a temporary file.
    EXPECT_EQ(entries(), (std::vector<std::string>{"prefs.json", "source"}));
    // Within the limit the same write succeeds, so the failures above came from the limit.
    EXPECT_TRUE(runWithFileSizeLimit(1 << 20, [&]
                                     { return setPlainFileContents(path("prefs.json"), big); }));
    EXPECT_EQ(read(path("prefs.json")), big);
}

TEST_F(UtilsFiles, CopiesBytesExactly)
{
    // 200000 patterned bytes first overwrite a file holding shorter text, then create a new file.
    const std::string bytes = binaryBytes(200000);
    write(path("source"), bytes);
    write(path("destination"), "old contents that are longer than nothing");

    ASSERT_TRUE(copyFileToPath(path("source"), path("destination")));
    EXPECT_EQ(read(path("destination")), bytes);
    ASSERT_TRUE(copyFileToPath(path("source"), path("fresh")));
    EXPECT_EQ(read(path("fresh")), bytes);
    write(path("empty"), "");
    // Copying an empty file over the 200000-byte copy must truncate it to nothing.
    ASSERT_TRUE(copyFileToPath(path("empty"), path("fresh")));
    EXPECT_EQ(read(path("fresh")), "");

    // Copying a file onto itself keeps it.
    ASSERT_TRUE(copyFileToPath(path("source"), path("source")));
    EXPECT_EQ(read(path("source")), bytes);
}

TEST_F(UtilsFiles, FailedCopiesLeaveTheDestinationAlone)
{
    write(path("destination"), "keep me");
    EXPECT_FALSE(copyFileToPath(path("missing"), path("destination")));
    // A folder given as the source fails just as a missing file does.
    EXPECT_FALSE(copyFileToPath(folder, path("destination")));
    EXPECT_EQ(read(path("destination")), "keep me");

    write(path("source"), "data");
    // A destination in a missing folder fails and creates nothing, as the entries check shows.
    EXPECT_FALSE(copyFileToPath(path("source"), path("no/such/folder/copy")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"destination", "source"}));
}

TEST_F(UtilsFiles, ExistenceSizeAndMode)
{
    write(path("empty"), "");
    write(path("five"), "12345");
    chmod(path("five").c_str(), 0644);
    fs::create_directory(path("sub"));

    EXPECT_TRUE(fileExists(path("five")));
    EXPECT_TRUE(fileExists(path("sub")));
    EXPECT_FALSE(fileExists(path("missing")));

    EXPECT_EQ(getFileSize(path("empty")), 0);
    EXPECT_EQ(getFileSize(path("five")), 5);
    EXPECT_EQ(getFileSize(path("missing")), -1);

    // mode starts at 1, so the check at the end shows that a failed call sets it to 0. For a
    // regular file the full value includes the type bits, hence 0100644.
    unsigned short mode = 1;
    EXPECT_TRUE(getFilePermissions(path("five"), mode));
    EXPECT_EQ(mode, 0100644);
    EXPECT_TRUE(getFilePermissions(path("sub"), mode));
    EXPECT_TRUE(S_ISDIR(mode));
    EXPECT_FALSE(getFilePermissions(path("missing"), mode));
    EXPECT_EQ(mode, 0);
}

TEST_F(UtilsFiles, ListsEveryEntryOnce)
{
    write(path(".hidden"), "");
    write(path("plain"), "");
    fs::create_directory(path("sub"));

    // names starts with "kept", so the listing must append to the vector, not replace it. Hidden
    // entries are listed too.
    std::vector<std::string> names{"kept"};
    ASSERT_TRUE(filesInDirectory(folder, names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "kept", "plain", "sub"}));

    names = {"kept"};
    // A plain file or a missing path returns false and adds nothing. An empty folder returns true
    // and also adds nothing.
    EXPECT_FALSE(filesInDirectory(path("plain"), names));
    EXPECT_FALSE(filesInDirectory(path("missing"), names));
    EXPECT_TRUE(filesInDirectory(path("sub"), names));
    EXPECT_EQ(names, (std::vector<std::string>{"kept"}));
}

TEST_F(UtilsFiles, MakesOnlyFoldersWithExactModes)
{
    // A mask of 077 would strip the group bits from 0770. The folder must still come out exactly
    // 0770.
    const mode_t previous = umask(077);
    const bool made = makeDirectory(path("shared"), 0770);
    // umask(previous) restores the mask and returns the one in force during the call. It must
    // still be 077.
    const mode_t during = umask(previous);
    EXPECT_EQ(during, 077u) << "the process mask must be left alone";
    ASSERT_TRUE(made);
    struct stat info;
    ASSERT_EQ(stat(path("shared").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0770u);

    // An existing folder counts as success. A plain file fails, and a missing parent fails without
    // being created.
    EXPECT_TRUE(makeDirectory(path("shared"), 0700));
    write(path("plain"), "not a folder");
    EXPECT_FALSE(makeDirectory(path("plain"), 0700));
    EXPECT_FALSE(makeDirectory(path("missing/child"), 0700));
    EXPECT_FALSE(fs::exists(path("missing")));
}
