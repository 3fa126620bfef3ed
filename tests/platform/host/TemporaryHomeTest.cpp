// A test's own home folder: named in HOME while it lives, with its preferences folder, and gone
// afterwards with the former HOME back.
#include "platform/host/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace orv
{
namespace host
{
namespace
{

// The first HOME is kept twice: the pointer shows whether HOME was set at all, and the string copy
// holds its text, since later changes to the environment may leave the pointer invalid.
TEST(TemporaryHomeTest, NamedInHomeWhileItLivesThenRemovedWithItsContents)
{
    const char* before = std::getenv("HOME");
    const std::string former = before != nullptr ? before : "";
    std::string path;
    {
        // The inner scope ends the home's life, so the checks after it see the state its
        // destructor leaves behind.
        TemporaryHome home;
        path = home.path();
        EXPECT_EQ(std::string(std::getenv("HOME")), path);
        EXPECT_NE(path, former);
        EXPECT_TRUE(std::filesystem::is_directory(path + "/Library/Preferences"));
        EXPECT_EQ(home.preferencesFolder(), path + "/Library/Preferences");
        // A nested folder and a file make the removal check cover a folder that is not empty.
        std::filesystem::create_directories(home.preferencesFolder() + "/Orvane");
        std::ofstream(home.preferencesFolder() + "/Orvane/IllustratorPluginPrefs") << "{}";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    const char* after = std::getenv("HOME");
    // Both set-ness and text must match, so an unset HOME cannot come back as an empty one.
    EXPECT_EQ(after != nullptr, before != nullptr);
    EXPECT_EQ(after != nullptr ? std::string(after) : "", former);
}

TEST(TemporaryHomeTest, AHostWithoutHomeGetsNoneBack)
{
    const char* before = std::getenv("HOME");
    const std::string former = before != nullptr ? before : "";
    // Removing HOME first checks the case where the variable did not exist before the home was
    // made.
    unsetenv("HOME");
    {
        TemporaryHome home;
        EXPECT_NE(std::getenv("HOME"), nullptr);
    }
    // The destructor unsets HOME rather than leaving it empty or pointing at the removed folder.
    EXPECT_EQ(std::getenv("HOME"), nullptr);
    // Puts the runner's HOME back so later tests see it.
    if (before != nullptr)
        setenv("HOME", former.c_str(), 1);
}

} // namespace
} // namespace host
} // namespace orv
