// The command-line host, run as a separate process on the raw test bundle.
#include "platform/host/Bundle.h"
#include "platform/host/StartupLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// What one run of the host yields, read back by every test in this file.
struct HostRun
{
    // The exit code when the process exited normally; -1 when it was killed by a signal or could
    // not be started at all.
    int status;
    std::string output; // standard output and standard error, in order
};

// Builds a shell command from three parts: the host binary in the bin folder beside the build
// folder, the arguments pasted in unquoted, and 2>&1 so standard error goes into the same pipe and
// both streams are read in the order written.
HostRun runHost(const std::string& arguments)
{
    const std::string command = Bundle::buildFolder() + "/../bin/orv-host " + arguments + " 2>&1";
    // Starts at -1 and is returned unchanged if popen fails, so a host that never ran cannot pass
    // a status check.
    HostRun run{-1, std::string()};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    // Reads until fread returns 0; appending each chunk with its byte count keeps any zero bytes
    // of the output.
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
        run.output.append(chunk, got);
    // pclose waits for the child and returns its wait status, which WIFEXITED and WEXITSTATUS
    // decode below.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kRawBundle = Bundle::buildFolder() + "/RawPlugin.aip";

// Asserts that the lines appear in the output in this order.
void expectInOrder(const std::string& output, const std::vector<std::string>& lines)
{
    // Each search starts after the previous match, so the lines must appear in the given order; a
    // match needs the trailing newline but may start in the middle of a line.
    size_t at = 0;
    for (const std::string& line : lines)
    {
        const size_t found = output.find(line + "\n", at);
        // ASSERT_NE returns from this helper only, so the calling test goes on after a missing
        // line.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n"
                                            << output;
        // Advances past the line but not its newline. For lines "a" and "b" in "a\nb\n", "a" is
        // found at 0, at becomes 1, and "b" is found at 2.
        at = found + line.size();
    }
}

TEST(CommandLineHostTest, RunsTheLifeCycleAndShowsTheStartupLogAfterEachMessage)
{
    // Unset so the host inherits no log path and must make its own temporary one.
    unsetenv(kStartupLogVariable);
    // The menu item's name is quoted because the shell splits the command on blanks.
    const HostRun run = runHost("--document Doc --ticks 2 --menu \"Raw Item\" " + kRawBundle);
    EXPECT_EQ(run.status, 0) << run.output;
    // Indented lines are startup log lines the host prints after the message that wrote them, so
    // each must come between its message and the next.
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
    // Each case must end with status 1 and print its message; the missing bundle's case checks
    // only the prefix, leaving the reason text free.
    for (const Case& c : cases)
    {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// HostOptionsTest holds the table of wrong command lines; here the run itself ends on one.
TEST(CommandLineHostTest, AWrongCommandLineEndsWithStatusTwoBeforeAnythingRuns)
{
    const struct
    {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"--ticks 1x " + kRawBundle, "the argument ('1x') for option '--ticks' is invalid"},
        // The host's table of locales decides.
        {"--locale xx_XX " + kRawBundle,
         "the argument ('xx_XX') for option '--locale' is invalid"},
        {"", "no bundle to load"},
    };
    // Status 2 marks a command line refused while parsing: the help hint must be printed and no
    // message may reach the plug-in.
    for (const auto& c : cases)
    {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("orv-host: " + c.error), std::string::npos)
            << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("orv-host --help"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("RawPlugin <-"), std::string::npos) << run.output;
    }
}

// An option's name, as "--open-through".
const std::regex kOptionName("--[a-z][a-z-]*");

// The options of the help, each with the words that say what it does: an entry begins with a
// line "  --name <value>" (or "  -h [ --help ]"), its text after two blanks or on the lines
// below.
std::map<std::string, std::string> optionsOfTheHelp(const std::string& help)
{
    std::map<std::string, std::string> options;
    std::stringstream lines(help);
    std::string* text = nullptr;
    for (std::string line; std::getline(lines, line);)
    {
        // An entry line starts with two blanks and a dash; lines of short options only match too
        // but give no long name.
        if (line.rfind("  -", 0) == 0)
        {
            // The names end at the first double blank after the indent, or at the line's end when
            // the text is on the lines below. For "  --ticks <n>  run n ticks" the names are
            // "--ticks <n>" and the text starts at the two blanks.
            const size_t end = std::min(line.find("  ", 2), line.size());
            const std::string names = line.substr(2, end - 2);
            // Cleared first so that a line whose names hold no long option collects none of the
            // lines below.
            text = nullptr;
            // Each long name gets an entry, and text is left pointing at the last one matched on
            // the line.
            for (std::sregex_iterator name(names.begin(), names.end(), kOptionName), last;
                 name != last; ++name)
                text = &options[name->str()];
            // The pointer stays valid while more options are added, since std::map never moves its
            // elements.
            if (text != nullptr)
                *text = line.substr(end);
        }
        else if (text != nullptr && line.rfind("    ", 0) == 0)
            *text += " " + line;
        else
            text = nullptr;
    }
    return options;
}

TEST(CommandLineHostTest, HelpSaysWhatEachOptionOfTheHostsReadmeDoes)
{
    const HostRun run = runHost("--help");
    EXPECT_EQ(run.status, 0);
    // The help must begin with the usage line, checked by rfind at position 0.
    EXPECT_EQ(run.output.rfind("usage: orv-host [options] <bundle.aip>...\n", 0), 0u) << run.output;
    const std::map<std::string, std::string> options = optionsOfTheHelp(run.output);

    // The options the README's section on the command-line host names.
    const char* source = std::getenv("ORV_SOURCE_DIR");
    // The source folder comes only from ORV_SOURCE_DIR; without it the test fails.
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/platform/host/README.md");
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t begin = readme.find("## The command-line host");
    ASSERT_NE(begin, std::string::npos);
    // The section runs to the next level-two heading; when none follows, find gives npos and
    // substr takes the rest of the file.
    const std::string section = readme.substr(begin, readme.find("\n## ", begin + 1) - begin);
    std::set<std::string> named;
    for (std::sregex_iterator name(section.begin(), section.end(), kOptionName), last;
         name != last; ++name)
        named.insert(name->str());

    // A floor on the count, so that a section found empty or cut short cannot pass the checks
    // below.
    ASSERT_GE(named.size(), 20u) << section;
    for (const std::string& option : named)
    {
        const auto entry = options.find(option);
        ASSERT_NE(entry, options.end()) << option << " is not in the help:\n" << run.output;
        std::stringstream words(entry->second);
        size_t count = 0;
        for (std::string word; words >> word;)
            ++count;
        // Words are counted by whitespace over the text after the names, so an entry needs at
        // least four of them.
        EXPECT_GE(count, 4u) << option << " says too little: " << entry->second;
    }
    // The reverse check: together with the loop above, the help's options and the README's names
    // must be the same set.
    for (const auto& entry : options)
        EXPECT_EQ(named.count(entry.first), 1u) << entry.first << " is not in the README";
}

TEST(CommandLineHostTest, SavesADocumentAndRunsItAgainFromTheFile)
{
    char folder[] = "/tmp/orv-host-cli-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so folder then holds the path of the folder it made.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/Doc.json";
    const HostRun made = runHost("--quiet --document Doc --save " + file + " " + kRawBundle);
    EXPECT_EQ(made.status, 0) << made.output;
    const HostRun opened = runHost("--open " + file + " " + kRawBundle);
    EXPECT_EQ(opened.status, 0) << opened.output;
    // Opening the saved file must reach the plug-in as a document change.
    expectInOrder(opened.output, {"RawPlugin <- (AI Notifier, AI Notify) "
                                  "AI Document Changed Notifier: 0"});
    std::FILE* damaged = std::fopen(file.c_str(), "w");
    ASSERT_NE(damaged, nullptr);
    // Writes a document with its format and version but no artboards, which opening must refuse
    // with status 1 and the field's name.
    std::fputs("{\"format\": \"orv-host-document\", \"version\": 1}", damaged);
    std::fclose(damaged);
    const HostRun refused = runHost("--open " + file + " " + kRawBundle);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("artboards: not an array of at least one artboard"),
              std::string::npos)
        << refused.output;
    // The folder is removed only when no ASSERT above ended the test early.
    std::system(("rm -rf " + std::string(folder)).c_str());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
