// The command-line host's options: each is read as it means, the tool steps in the order given,
// and a wrong command line is refused with the option named.
#include "platform/host/tool/HostOptions.h"
#include "platform/sdk/AIEvent.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Reads the arguments, split at blanks (a "|" stands for a blank inside one argument).
HostOptions::Reading read(const std::string& line, HostOptions& options, std::string& error)
{
    // The first argument stands where a program's name stands in argv, so the options that follow
    // are read as they would be from a shell.
    std::vector<std::string> arguments{"orv-host"};
    std::stringstream words(line);
    // Extraction splits at any run of whitespace, so doubled blanks never make an empty argument,
    // and an empty line leaves only the program name.
    for (std::string word; words >> word;)
    {
        // The bars are replaced only after splitting, so "Window|>|Kestrin" arrives as the single
        // argument "Window > Kestrin".
        for (char& c : word)
            if (c == '|')
                c = ' ';
        arguments.push_back(word);
    }
    // These pointers point into the strings of arguments, which is not changed again and outlives
    // the call, so they stay valid while read runs.
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return options.read(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(HostOptionsTest, EveryOptionIsReadAsItMeans)
{
    HostOptions options;
    std::string error;
    // Repeatable options (--open, --menu, --stroke) are given more than once here, and the two
    // trailing words are bundles, taken positionally in the order given.
    ASSERT_EQ(read("--document Doc --open a.json --open b.json --open-through c.pdrw --ticks 60 "
                   "--menu Window|>|Kestrin --menu Raw|Item --effect Periphery|Offset "
                   "--tool Periphery|Pen --stroke 1,2 --modifiers shift,control "
                   "--stroke 150,-100;250.5,-160 --annotate --quiet --layers --pictures pics "
                   "--show-panels --answer return --save d.json --save-through e.pdrw "
                   "--host-version 24.1 --locale ja_JP --theme dark --home home One.aip Two.aip",
                   options, error),
              HostOptions::Run)
        << error;
    EXPECT_EQ(options.bundles, (std::vector<std::string>{"One.aip", "Two.aip"}));
    EXPECT_EQ(options.document, "Doc");
    EXPECT_EQ(options.opens, (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(options.opensThrough, std::vector<std::string>{"c.pdrw"});
    EXPECT_EQ(options.ticks, 60u);
    EXPECT_EQ(options.menus, (std::vector<std::string>{"Window > Kestrin", "Raw Item"}));
    EXPECT_EQ(options.effects, std::vector<std::string>{"Periphery Offset"});
    EXPECT_TRUE(options.annotate && options.quiet && options.layers && options.showPanels);
    EXPECT_EQ(options.pictures, "pics");
    EXPECT_TRUE(options.answerReturn);
    EXPECT_EQ(options.save, "d.json");
    EXPECT_EQ(options.saveThrough, "e.pdrw");
    // "24.1" gives only two parts, so the third is read as 0.
    EXPECT_EQ(options.hostVersion[0], 24);
    EXPECT_EQ(options.hostVersion[1], 1);
    EXPECT_EQ(options.hostVersion[2], 0);
    EXPECT_EQ(options.locale, "ja_JP");
    EXPECT_TRUE(options.darkTheme);
    EXPECT_EQ(options.home, "home");

    // The tool steps keep the order they were given in, the keys holding for later strokes only.
    using Step = HostOptions::ToolStep;
    const std::vector<Step>& steps = options.toolSteps;
    // Four steps come from --tool, --stroke, --modifiers and --stroke, in that order; the other
    // options add no step.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, Step::Select);
    EXPECT_EQ(steps[0].title, "Periphery Pen");
    EXPECT_EQ(steps[1].kind, Step::Stroke);
    ASSERT_EQ(steps[1].points.size(), 1u);
    EXPECT_EQ(steps[2].kind, Step::Modifiers);
    // The two named keys are combined into one bit mask on a single step.
    EXPECT_EQ(steps[2].modifiers, kAIEventShiftKey | kAIEventControlKey);
    EXPECT_EQ(steps[3].kind, Step::Stroke);
    // The value "150,-100;250.5,-160" is split at ';' into points and at ',' into h and v, so this
    // stroke has two points and keeps the fraction 250.5.
    ASSERT_EQ(steps[3].points.size(), 2u);
    EXPECT_EQ(steps[3].points[1].h, 250.5);
    EXPECT_EQ(steps[3].points[1].v, -160);

    // Without the options, the defaults.
    HostOptions plain;
    ASSERT_EQ(read("One.aip", plain, error), HostOptions::Run) << error;
    // With no --host-version the first part stays -1, unlike the 0 that fills a missing part of a
    // given version.
    EXPECT_EQ(plain.hostVersion[0], -1);
    EXPECT_FALSE(plain.answerReturn || plain.darkTheme || plain.quiet);
    EXPECT_EQ(plain.ticks, 0u);
    HostOptions helped;
    // The same object is read twice; help wins even when a bundle follows "-h".
    EXPECT_EQ(read("--help", helped, error), HostOptions::Help);
    EXPECT_EQ(read("-h One.aip", helped, error), HostOptions::Help);
}

TEST(HostOptionsTest, AWrongCommandLineNamesTheOption)
{
    // Each row pairs a command line with the start of the error it must produce.
    const struct
    {
        std::string arguments;
        std::string error;
    } cases[] = {
        // A value missing at the end, or where the next option stands.
        {"One.aip --document", "the required argument for option '--document' is missing"},
        {"--open --menu Raw|Item One.aip", "the required argument for option '--open' is missing"},
        {"--pictures -h One.aip", "the required argument for option '--pictures' is missing"},
        // Malformed values.
        {"--ticks 1x One.aip", "the argument ('1x') for option '--ticks' is invalid"},
        {"--ticks -1 One.aip", "the argument ('-1') for option '--ticks' is invalid"},
        {"--ticks 4294967296 One.aip", "the argument ('4294967296') for option '--ticks' is invalid"},
        {"--host-version 24.x One.aip",
         "the argument ('24.x') for option '--host-version' is invalid"},
        {"--host-version 24.1.2.3 One.aip",
         "the argument ('24.1.2.3') for option '--host-version' is invalid"},
        {"--stroke 1,2;3 One.aip", "the argument ('1,2;3') for option '--stroke' is invalid"},
        {"--modifiers shift,alt One.aip",
         "the argument ('shift,alt') for option '--modifiers' is invalid"},
        {"--answer yes One.aip", "the argument ('yes') for option '--answer' is invalid"},
        {"--theme blue One.aip", "the argument ('blue') for option '--theme' is invalid"},
        // Options the host does not know, shortened ones among them, and one given twice.
        {"--frob One.aip", "unrecognised option '--frob'"},
        {"--doc Doc One.aip", "unrecognised option '--doc'"},
        {"--quiet=yes One.aip", "option '--quiet' does not take any arguments"},
        {"--document A --document B One.aip",
         "option '--document' cannot be specified more than once"},
        {"--quiet", "no bundle to load"},
    };
    // Each case reads into fresh options and a fresh error, so nothing one row sets can affect the
    // next; a duplicate is tested within a single line.
    for (const auto& c : cases)
    {
        HostOptions options;
        std::string error;
        EXPECT_EQ(read(c.arguments, options, error), HostOptions::Wrong) << c.arguments;
        // The comparison only checks that the error begins with the expected text, so any further
        // detail the reader appends still passes.
        EXPECT_EQ(error.compare(0, c.error.size(), c.error), 0) << c.arguments << "\n" << error;
    }
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
