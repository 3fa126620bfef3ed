/*
 * Checks that a bundle is made only for a path naming an existing folder, with trailing slashes
 * dropped from its stored path, and that a plain file, a missing path or an empty path give null.
 */
#include "platform/cocoa/Bundle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

TEST(CocoaBundle, StandsForAnExistingFolderOnly)
{
    // mkdtemp replaces the XXXXXX in place, giving a fresh folder for each run.
    char folder[] = "/tmp/orv-bundle-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/file";
    // A plain file inside the folder shows that an existing path that is not a folder gives no
    // bundle.
    std::FILE* handle = std::fopen(file.c_str(), "w");
    ASSERT_NE(handle, nullptr);
    std::fclose(handle);

    const struct
    {
        std::string path;
        const char* kept; // null: no bundle
    } cases[] = {{folder, folder}, {std::string(folder) + "//", folder},        {"/", "/"},
                 {file, nullptr},  {std::string(folder) + "/missing", nullptr}, {"", nullptr}};
    for (const auto& c : cases)
    {
        cocoa::Bundle* bundle = cocoa::Bundle::bundleWithPath(c.path);
        if (c.kept == nullptr)
        {
            EXPECT_EQ(bundle, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(bundle, nullptr) << c.path;
        EXPECT_EQ(bundle->bundlePath(), c.kept);
    }
    // Drains the implicit pool before the file and folder are removed.
    cocoa::AutoreleasePool::drainImplicitPool();
    std::remove(file.c_str());
    rmdir(folder);
}

} // namespace
