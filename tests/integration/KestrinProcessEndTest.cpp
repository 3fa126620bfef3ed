// A host application may end its process (exit, or a return from main) with Kestrin loaded and
// started, neither shut down nor unloaded. The process then ends as any other: status 0, no
// sanitizer's report (no object used after the exit handlers destroyed it, no leak), and every
// preferences file whole, with the consent the first run asked for kept. Each case is a fresh
// process of its own (kestrin-process-end), in a home of its own, with this process's
// sanitizer options.
#include "integration/storm/Runner.h"
#include "platform/host/Bundle.h"
#include "platform/host/TemporaryHome.h"
#include "support/TestFiles.h"
#include "json/Json.h"
#include "json/Node.h"
#include "json/NodeRef.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string posterPath()
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/resources/examples/Poster.json";
}

struct ChildRun
{
    int status = -1; // the exit status; -1 when the process did not exit (a signal ended it)
    std::string output;
};

// Runs kestrin-process-end with the arguments, as a fresh process that inherits the
// environment (HOME, ASAN_OPTIONS, UBSAN_OPTIONS); its standard output and error go to the file.
ChildRun runProcessEnd(const std::vector<std::string>& arguments, const std::string& outputPath)
{
    const std::string program = host::Bundle::buildFolder() + "/../bin/kestrin-process-end";
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    ChildRun run;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0)
    {
        const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output >= 0)
        {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            close(output);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        status = 0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = orvtest::readFile(outputPath);
    return run;
}

struct Ending
{
    const char* what;
    bool document; // the poster open before the load
    bool panel;    // Kestrin's panel shown after the start
};

TEST(KestrinProcessEndTest, AProcessThatEndsWithThePluginStartedEndsCleanAndKeepsItsSettings)
{
    const Ending endings[] = {
        {"started", false, false},
        {"started, its panel shown", false, true},
        {"started with a drawing open, its panel shown", true, true},
    };
    for (const Ending& ending : endings)
    {
        SCOPED_TRACE(ending.what);
        const host::TemporaryHome home;
        std::vector<std::string> arguments = {host::Bundle::buildFolder() + "/Kestrin.aip"};
        if (ending.document)
        {
            const std::string copy = home.path() + "/Poster.json";
            std::filesystem::copy_file(posterPath(), copy);
            arguments.insert(arguments.end(), {"--document", copy});
        }
        if (ending.panel)
            arguments.push_back("--panel");

        const ChildRun run = runProcessEnd(arguments, home.path() + "/output");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("the process ends with Kestrin started"));
        for (const char* report :
             {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
            EXPECT_THAT(run.output, Not(HasSubstr(report)));

        EXPECT_THAT(storm::Runner::unreadablePreferences(home.preferencesFolder()), IsEmpty());
        const json::NodeRef maker(json::parse(
            orvtest::readFile(home.preferencesFolder() + "/Orvane/IllustratorPluginPrefs")));
        ASSERT_TRUE(maker);
        const json::NodeRef prefs(maker->member("Prefs"));
        ASSERT_TRUE(prefs);
        const json::NodeRef consent(prefs->member("SendUsageData"));
        ASSERT_TRUE(consent) << "the consent the first run asked for";
        EXPECT_EQ(consent->nodeType(), json::Node::BoolType);
        EXPECT_TRUE(consent->boolValue()) << "Return keeps the offered answer, to share";
    }
}

} // namespace
} // namespace integration
} // namespace orv
