// The command-line host, run as a separate process on the raw test bundle.
#include "platform/host/Bundle.h"
#include "platform/host/StartupLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

struct HostRun
{
    int status;
    std::string output; // standard output and standard error, in order
};

HostRun runHost(const std::string& arguments)
{
    const std::string command = Bundle::buildFolder() + "/../bin/orv-host " + arguments + " 2>&1";
    HostRun run{-1, std::string()};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
        run.output.append(chunk, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kRawBundle = Bundle::buildFolder() + "/RawPlugin.aip";

// Asserts that the lines appear in the output in this order.
void expectInOrder(const std::string& output, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines)
    {
        const size_t found = output.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n"
                                            << output;
        at = found + line.size();
    }
}

TEST(CommandLineHostTest, RunsTheLifeCycleAndShowsTheStartupLogAfterEachMessage)
{
    unsetenv(kStartupLogVariable);
    const HostRun run = runHost("--document Doc --ticks 2 --menu \"Raw Item\" " + kRawBundle);
    EXPECT_EQ(run.status, 0) << run.output;
    expectInOrder(run.output, {
                                  "StartupLog: Raw: loaded",
                                  "RawPlugin <- (SP Interface, Startup): 0",
                                  "  StartupLog: Raw: menu item added",
                                  "RawPlugin <- (AI Notifier, AI Notify) "
                                  "AI Application Started Notifier: 0",
                                  "RawPlugin <- (AI Notifier, AI Notify) "
                                  "AI Document Changed Notifier: 0",
                                  "RawPlugin <- (AI Timer, AI Go) Raw Timer: 0",
                                  "  StartupLog: Raw: timer Raw Timer",
                                  "RawPlugin <- (AI Menu, AI Go) Raw Item: 0",
                                  "RawPlugin <- (AI Notifier, AI Notify) "
                                  "AI Application Shutdown Notifier: 0",
                                  "RawPlugin <- (SP Interface, Shutdown): 0",
                                  "  StartupLog: Raw: SP Interface/Shutdown",
                              });
    // The temporary log is the run's own: nothing of it is left in this environment.
    EXPECT_EQ(std::getenv(kStartupLogVariable), nullptr);
}

TEST(CommandLineHostTest, FailuresGiveStatusOneWithTheReason)
{
    struct Case
    {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"/nowhere/Missing.aip", "orv-host: "},
        {"--menu \"No Such Item\" " + kRawBundle,
         "orv-host: no menu item \"No Such Item\": no item of a plug-in reads \"No Such "
         "Item\""},
        {"--menu \"File > Raw Item\" " + kRawBundle,
         "orv-host: no menu item \"File > Raw Item\": \"Raw Item\" is not in \"File\""},
        // A pictures folder where a file stands cannot be made.
        {"--pictures /dev/null/pictures " + kRawBundle,
         "orv-host: cannot make the pictures folder /dev/null/pictures"},
        {"--open /nowhere/Missing.json " + kRawBundle,
         "orv-host: cannot open the document cannot read /nowhere/Missing.json"},
    };
    for (const Case& c : cases)
    {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_EQ(runHost("--host-version x " + kRawBundle).status, 2);
    EXPECT_EQ(runHost("--locale xx_XX " + kRawBundle).status, 2);
    EXPECT_EQ(runHost("").status, 2);
}

TEST(CommandLineHostTest, SavesADocumentAndRunsItAgainFromTheFile)
{
    char folder[] = "/tmp/orv-host-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/Doc.json";
    const HostRun made = runHost("--quiet --document Doc --save " + file + " " + kRawBundle);
    EXPECT_EQ(made.status, 0) << made.output;
    const HostRun opened = runHost("--open " + file + " " + kRawBundle);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expectInOrder(opened.output, {"RawPlugin <- (AI Notifier, AI Notify) "
                                  "AI Document Changed Notifier: 0"});
    std::FILE* damaged = std::fopen(file.c_str(), "w");
    ASSERT_NE(damaged, nullptr);
    std::fputs("{\"format\": \"orv-host-document\", \"version\": 1}", damaged);
    std::fclose(damaged);
    const HostRun refused = runHost("--open " + file + " " + kRawBundle);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("artboards: not an array of at least one artboard"),
              std::string::npos)
        << refused.output;
    std::system(("rm -rf " + std::string(folder)).c_str());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
