/*
 * Exercises the core files helpers against a fresh temporary folder made for each test and removed
 * after it. It checks existence tests on padded paths, and text writing and reading with
 * line-ending changes. It also covers copy, rename, move, directory permissions and listing, and
 * how ungzip fails. Last come the preferences folder and the trash that follow HOME.
 */
#include "core/values/Files.h"

#include <boost/iostreams/filter/gzip.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace fs = std::filesystem;
namespace files = orv::core::files;

namespace
{

class CoreFiles : public ::testing::Test
{
protected:
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's name;
    // TearDown removes the folder with everything in it.
    void SetUp() override
    {
        char pattern[] = "/tmp/orv-core-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
};

} // namespace

TEST_F(CoreFiles, ExistsIgnoresSpacesAndTrailingSeparators)
{
    fs::create_directory(path("sub"));
    std::ofstream(path("file")) << "x";

    struct Case
    {
        std::string path;
        bool expected;
    };
    // Leading and trailing blanks, a newline, and trailing slashes or a backslash are all stripped
    // before the check. The root "/", the empty string and a blank string all count as not
    // existing.
    const Case cases[] = {
        {path("sub"), true},
        {path("sub") + "///", true},
        {"  " + path("sub") + "/ \n", true},
        {path("sub") + "\\", true},
        {path("file"), true},
        {"\t" + path("file"), true},
        {path("missing"), false},
        {"/", false},
        {"", false},
        {"  ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::exists(c.path), c.expected) << '"' << c.path << '"';
}

TEST_F(CoreFiles, TextRoundTripAndQueries)
{
    // The text goes out as its 8 bytes unchanged, but reading converts CRLF to LF and adds a final
    // newline.
    ASSERT_TRUE(files::setTextContents(path("notes"), "one\r\ntwo"));
    EXPECT_EQ(files::getSize(path("notes")), 8);
    EXPECT_EQ(files::getTextContents(path("notes")), "one\ntwo\n");

    ASSERT_TRUE(files::copy(path("notes"), path("copy")));
    // rename takes only the new name, and the file stays in the same folder.
    ASSERT_TRUE(files::rename(path("copy"), "renamed"));
    ASSERT_TRUE(files::makeDirectory(path("sub"), 0750));
    ASSERT_TRUE(files::move(path("renamed"), path("sub/moved")));
    EXPECT_EQ(files::getTextContents(path("sub/moved")), "one\ntwo\n");

    unsigned short mode = 0;
    ASSERT_TRUE(files::getPermissions(path("sub"), mode));
    // The reported mode carries the directory type bit as well as the 0750 permission bits.
    EXPECT_EQ(mode, S_IFDIR | 0750);

    std::vector<std::string> names;
    ASSERT_TRUE(files::filesInDirectory(path("sub"), names));
    EXPECT_EQ(names, std::vector<std::string>{"moved"});
}

TEST_F(CoreFiles, UngzipKeepsItsExceptionForDataThatIsNotGzip)
{
    std::ofstream(path("plain.gz")) << "not compressed";
    // Data that is not gzip raises gzip_error and writes no output file, while a missing input
    // returns false instead of throwing.
    EXPECT_THROW(files::ungzip(path("plain.gz"), path("out")), boost::iostreams::gzip_error);
    EXPECT_FALSE(fs::exists(path("out")));
    EXPECT_FALSE(files::ungzip(path("missing.gz"), path("out")));
}

TEST_F(CoreFiles, PreferencesFolderAndTrashFollowTheHomeFolder)
{
    // Saves HOME and XDG_DATA_HOME so that both can be restored before any check runs; the calls
    // under test are made while HOME points at the temporary folder.
    std::optional<std::string> oldHome, oldData;
    if (const char* value = std::getenv("HOME"))
        oldHome = value;
    if (const char* value = std::getenv("XDG_DATA_HOME"))
        oldData = value;
    setenv("HOME", folder.c_str(), 1);
    unsetenv("XDG_DATA_HOME");

    const std::string prefs = files::platformPrefsPath("Group", true);
    std::ofstream(path("trash me")) << "x";
    const bool trashed = files::moveToTrash(path("trash me"));

    if (oldHome)
        setenv("HOME", oldHome->c_str(), 1);
    if (oldData)
        setenv("XDG_DATA_HOME", oldData->c_str(), 1);

    // With XDG_DATA_HOME unset, the preferences folder is created under HOME/Library/Preferences
    // and trashed files go to HOME/.local/share/Trash/files.
    EXPECT_EQ(prefs, folder + "/Library/Preferences/Group");
    EXPECT_TRUE(fs::is_directory(prefs));
    EXPECT_TRUE(trashed);
    EXPECT_TRUE(fs::exists(path(".local/share/Trash/files/trash me")));
}
