// Kestrin in the command-line host as a person runs it on a drawing: the pictures folder made
// when missing, pictures named by the titles' own characters in Japanese, the panel opened by
// its menu path, and a run that could not do what it was asked ending with status 1.
#include "integration/HostProcess.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/host/Bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orv
{
namespace integration
{
namespace
{

class KestrinCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char made[] = "/tmp/orv-kestrin-cli-XXXXXX";
        ASSERT_NE(mkdtemp(made), nullptr);
        folder = made;
        const char* source = std::getenv("ORV_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        poster = std::string(source) + "/resources/examples/Poster.json";
    }
    void TearDown() override
    {
        if (std::getenv("ORV_PICTURES") == nullptr)
            std::filesystem::remove_all(folder);
    }

    HostProcess run(const std::string& options)
    {
        return HostProcess::run("--quiet --home " + folder + "/home --open " + poster + " " +
                                options + " " + host::Bundle::buildFolder() + "/Kestrin.aip");
    }

    std::string folder;
    std::string poster;
};

TEST_F(KestrinCommandLine, MakesThePicturesFolderAndKeepsJapaneseNames)
{
    const std::string pictures = folder + "/not/yet/there";
    const HostProcess run =
        this->run("--locale ja_JP --theme dark --menu \"Window > Kestrin > ケストリン\" "
                  "--pictures " +
                  pictures);
    EXPECT_EQ(run.status, 0) << run.output;
    // The panel, shown by its menu item, and the first run's usage-data question.
    const std::string panel = pictures + "/panel-ケストリン.png";
    const std::string question = pictures + "/dialog-1-Orvane_プラグイン使用状況データ.png";
    for (const std::string& path : {panel, question})
    {
        EXPECT_NE(run.output.find("picture: " + path + "\n"), std::string::npos) << run.output;
        EXPECT_TRUE(cocoa::Bitmap::readPNG(path)) << path;
    }
}

TEST_F(KestrinCommandLine, OpensThePanelByItsMenuPath)
{
    const HostProcess run = this->run("--menu \"Window > Kestrin\" --pictures " + folder);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(cocoa::Bitmap::readPNG(folder + "/panel-Kestrin.png")) << run.output;
}

TEST_F(KestrinCommandLine, EndsWithStatusOneWhenItCouldNotDoWhatItWasAsked)
{
    const struct
    {
        std::string options;
        std::string message;
    } cases[] = {
        {"--menu \"Window > Kestrin > Layers\"",
         "orv-host: no menu item \"Window > Kestrin > Layers\": \"Layers\" is not in \"Window > "
         "Kestrin\", which holds \"Kestrin\", \"Online Tutorials...\", \"Technical Support...\""},
        {"--menu Nothing", "orv-host: no menu item \"Nothing\""},
        {"--show-panels --pictures /dev/null/pictures",
         "orv-host: cannot make the pictures folder /dev/null/pictures"},
    };
    for (const auto& c : cases)
    {
        const HostProcess run = this->run(c.options);
        EXPECT_EQ(run.status, 1) << c.options << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

} // namespace
} // namespace integration
} // namespace orv
