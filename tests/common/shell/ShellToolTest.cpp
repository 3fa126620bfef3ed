// The shell's current tool: a shell tool files itself under its host tool number while it
// lives, and the shell answers it while the host has it selected.
#include "common/shell/ShellFixture.h"

#include "common/shell/Tool.h"
#include "core/dispatch/BuiltinTool.h"

#include <memory>

namespace orv
{
namespace common
{
namespace test
{
namespace
{

TEST_F(ShellTest, TheCurrentToolIsTheShellToolTheHostHasSelected)
{
    std::unique_ptr<Tool> pen;
    std::unique_ptr<Tool> other;
    start(
        [&]
        {
            core::Plugin* plugin = core::Plugin::instance();
            shell.reset(new TestShell(plugin, versions, inGroup, beta));
            pen.reset(new Tool(core::BuiltinTool("Pen Tool"), nullptr, "Shell Pen", "",
                               core::ImageIconResourceType, 0, 0, core::Tool::NoOptions));
            other.reset(new Tool(-1, -1, "Shell Other", "", core::ImageIconResourceType, 0, 0,
                                 core::Tool::NoOptions));
        },
        [&]
        {
            pen.reset();
            other.reset();
            shell.reset();
        });
    ServicesRecord* services = servicesRecord();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->tools.size(), 2u);
    EXPECT_EQ(shell->currentTool(), nullptr);

    driver.newDocument("Shell");
    driver.selectTool(pen->aiToolHandle());
    EXPECT_EQ(shell->currentTool(), pen.get());
    driver.selectTool(other->aiToolHandle());
    EXPECT_EQ(shell->currentTool(), other.get());
    driver.selectTool(host.tools().byName("Hand Tool")->handle());
    EXPECT_EQ(shell->currentTool(), nullptr);

    // A destroyed tool leaves the table at once, its number with it.
    driver.selectTool(other->aiToolHandle());
    other->destroy();
    EXPECT_EQ(services->tools.size(), 1u);
    EXPECT_EQ(shell->currentTool(), nullptr);
    // The tools go at shut-down, while this test's handles are there.
    driver.quitApplication();
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
