// The command-line host paints what a plug-in shows: the framework test plug-in's panel and the
// modal dialog its about item opens, as PNG files a person can look at.
#include "integration/HostProcess.h"
#include "integration/bundle/LifecyclePlugin.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/host/Bundle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orv
{
namespace integration
{
namespace
{

TEST(PicturesTest, TheCommandLineHostPaintsPanelsAndDialogs)
{
    char folder[] = "/tmp/orv-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("ORV_LIFECYCLE_UI", "1", 1);
    const HostProcess run = HostProcess::run(std::string("--quiet --pictures ") + folder +
                                             " --menu \"About Lifecycle...\" " +
                                             host::Bundle::buildFolder() + "/LifecyclePlugin.aip");
    unsetenv("ORV_LIFECYCLE_UI");
    const std::string& output = run.output;
    EXPECT_EQ(run.status, 0) << output;

    const std::string dialog = std::string(folder) + "/dialog-1-Lifecycle_Dialog.png";
    const std::string panel = std::string(folder) + "/panel-Lifecycle_Panel.png";
    EXPECT_NE(output.find("picture: " + dialog), std::string::npos) << output;
    EXPECT_NE(output.find("picture: " + panel), std::string::npos) << output;

    std::shared_ptr<cocoa::Bitmap> dialogPicture = cocoa::Bitmap::readPNG(dialog);
    ASSERT_TRUE(dialogPicture);
    // The content and the button band under the title bar.
    EXPECT_EQ(dialogPicture->width(), 240);
    EXPECT_EQ(dialogPicture->height(), 22 + 60 + 60);
    std::shared_ptr<cocoa::Bitmap> panelPicture = cocoa::Bitmap::readPNG(panel);
    ASSERT_TRUE(panelPicture);
    EXPECT_EQ(panelPicture->width(), 200);
    EXPECT_EQ(panelPicture->height(), 22 + 120);
    if (std::getenv("ORV_PICTURES") == nullptr)
    {
        std::remove(dialog.c_str());
        std::remove(panel.c_str());
        rmdir(folder);
    }
}

} // namespace
} // namespace integration
} // namespace orv
