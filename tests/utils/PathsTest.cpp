/*
 * Checks the path helpers. splitPath and joinPath are tried on edge cases of slashes.
 * temporaryPathBeside makes temporary names and temporaryNameOwner reads them back. Such a name
 * sits in the item's folder and is hidden: a dot, the item's name, a dot, the purpose, a dash,
 * then three dash-separated fields, the first being the writer's process id. The owner check
 * returns that id only for the same item and purpose, and 0 otherwise.
 */
#include "utils/Paths.h"

#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

using namespace orv::utils;

TEST(UtilsPaths, SplitsAtTheLastSlashIgnoringTrailingOnes)
{
    // Trailing slashes are dropped before splitting, so "a/b//" gives b in a. The root keeps "/"
    // as its folder, and a name without a slash has an empty folder.
    struct Case
    {
        const char* path;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"/Users/me/Library/prefs.json", "/Users/me/Library", "prefs.json"},
        {"/Users/me/Kestrin.aip/", "/Users/me", "Kestrin.aip"},
        {"a/b//", "a", "b"},
        {"/top", "/", "top"},
        {"bare", "", "bare"},
        {"/", "/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        const PathParts parts = splitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
    // A slash goes in only when the folder is nonempty and doesn't already end in one.
    EXPECT_EQ(joinPath("/", "top"), "/top");
    EXPECT_EQ(joinPath("a/", "b"), "a/b");
    EXPECT_EQ(joinPath("a", "b"), "a/b");
    EXPECT_EQ(joinPath("", "b"), "b");
}

TEST(UtilsPaths, TemporaryNamesSitBesideTheItemAreHiddenDistinctAndTellTheirWriter)
{
    std::set<std::string> seen;
    // A hundred names from one process must all differ, so something besides the process id tells
    // them apart.
    for (int i = 0; i < 100; ++i)
    {
        const std::string temporary = temporaryPathBeside("/data/prefs.json", "tmp");
        EXPECT_TRUE(seen.insert(temporary).second) << temporary;
        const PathParts parts = splitPath(temporary);
        EXPECT_EQ(parts.folder, "/data");
        EXPECT_EQ(parts.name.rfind(".prefs.json.tmp-", 0), 0u) << parts.name;
        EXPECT_EQ(temporaryNameOwner(parts.name, "prefs.json", "tmp"), getpid());
        // Another purpose or another item never claims it.
        EXPECT_EQ(temporaryNameOwner(parts.name, "prefs.json", "moving"), 0);
        EXPECT_EQ(temporaryNameOwner(parts.name, "prefs", "tmp"), 0);
    }
    EXPECT_EQ(splitPath(temporaryPathBeside("bare", "moving")).folder, "");
    EXPECT_EQ(splitPath(temporaryPathBeside("/top", "moving")).folder, "/");

    // Long names are cut so that the whole stays a valid name.
    const std::string longName(300, 'n');
    // The 300-character item name is cut in the temporary name, yet the owner check still matches
    // it against the full name.
    const std::string temporary = splitPath(temporaryPathBeside("/x/" + longName, "tmp")).name;
    EXPECT_LT(temporary.size(), 255u);
    EXPECT_EQ(temporaryNameOwner(temporary, longName, "tmp"), getpid());

    // Names that only look alike are not temporary names.
    for (const char* name : {".prefs.json.tmp-", ".prefs.json.tmp-12", ".prefs.json.tmp-12-3",
                             ".prefs.json.tmp-12-3-ff-extra", ".prefs.json.tmp-0-3-ff",
                             ".prefs.json.tmp-x-3-ff", "prefs.json.tmp-12-3-ff"})
        EXPECT_EQ(temporaryNameOwner(name, "prefs.json", "tmp"), 0) << name;
    EXPECT_EQ(temporaryNameOwner(".prefs.json.tmp-12-3-ff", "prefs.json", "tmp"), 12);
}
