/*
 * Reads the host tool's command line into HostOptions and builds its usage and help text. read
 * parses against the documented options plus the positional bundles, lets boost refuse unknown,
 * abbreviated or repeated single-value options and notice --help, then walks the parsed options in
 * command-line order, checking each value with the parsers here before filling the members.
 * Walking the parsed list rather than the variables map is what keeps repeatable options and the
 * mixed --tool, --modifiers and --stroke steps in the order given. read answers Help, Wrong with a
 * message in error, or Run once at least one bundle is named.
 */
#include "platform/host/tool/HostOptions.h"

#include "platform/sdk/AIEvent.h"

#include <boost/program_options.hpp>

#include <cstdio>
#include <algorithm>
#include <limits>
#include <sstream>

namespace po = boost::program_options;

namespace orv
{
namespace host
{

namespace
{

// Every option with its line of help, in the groups --help shows them in: the run acts in the
// order of the first three groups; the application's settings hold from the start.
const po::options_description& options()
{
    // Built once, on first use, and shared by help() and namesAnOption, so the help text and the
    // option-name check read the same table.
    static const po::options_description all = []
    {
        using Texts = std::vector<std::string>;
        // Lines of at most 96 characters, the text of each option at least 56 of them.
        const unsigned kWidth = 96;
        const unsigned kTextWidth = 56;
        po::options_description documents("Documents (made and opened after start-up)", kWidth, kTextWidth);
        documents.add_options()
            ("document", po::value<std::string>()->value_name("<title>"),
             "make a new document of this title")
            ("open", po::value<Texts>()->value_name("<document file>"),
             "open a document file of the host's format; repeatable")
            ("open-through", po::value<Texts>()->value_name("<file>"),
             "open the file through the plug-in file format that reads its extension, after "
             "the document files; repeatable");
        po::options_description actions("Time, menus, effects and tools (in this order)", kWidth, kTextWidth);
        actions.add_options()
            ("ticks", po::value<std::string>()->value_name("<n>"),
             "advance the clock n ticks of 1/60 s, in real time (60 lasts a second)")
            ("menu", po::value<Texts>()->value_name("<item path>"),
             "choose the menu item at this path, as \"Window > Kestrin\"; repeatable")
            ("effect", po::value<Texts>()->value_name("<live effect name>"),
             "apply the live effect of this name to each art directly in the frontmost "
             "document's current layer; repeatable")
            ("tool", po::value<Texts>()->value_name("<title>"),
             "select the tool of this title; --tool, --modifiers and --stroke act in the order "
             "given")
            ("modifiers", po::value<Texts>()->value_name("<keys>"),
             "the keys held for the strokes that follow: shift, option, command, control, "
             "joined by \",\", or none")
            ("stroke", po::value<Texts>()->value_name("<x>,<y>[;<x>,<y>]..."),
             "a stroke of the selected tool through these points in artwork coordinates "
             "(vertical axis up) on the frontmost document (a new one when none is open)")
            ("annotate", po::bool_switch(),
             "run one annotation pass; with --pictures, paint the annotated view to "
             "annotations.png");
        po::options_description output("What is printed, painted and saved", kWidth, kTextWidth);
        output.add_options()
            ("quiet", po::bool_switch(),
             "leave out the lines of the messages sent and the plug-ins' answers")
            ("layers", po::bool_switch(),
             "print the layers of every open document with their states before quitting")
            ("pictures", po::value<std::string>()->value_name("<folder>"),
             "paint each modal dialog, and each panel shown before quitting, to a PNG file in "
             "this folder (made when missing)")
            ("show-panels", po::bool_switch(),
             "show every panel before the panels are painted")
            ("answer", po::value<std::string>()->value_name("escape|return"),
             "the key that answers every modal dialog (escape unless given)")
            ("save", po::value<std::string>()->value_name("<document file>"),
             "save the frontmost document to this file before quitting")
            ("save-through", po::value<std::string>()->value_name("<file>"),
             "then save the frontmost document through the plug-in file format that writes the "
             "file's extension");
        po::options_description application("The application", kWidth, kTextWidth);
        application.add_options()
            ("host-version", po::value<std::string>()->value_name("<major>[.<minor>[.<revision>]]"),
             "the application's version (23.0.0 unless given)")
            ("locale", po::value<std::string>()->value_name("<code>"),
             "the application's language, a locale code as ja_JP (en_US unless given)")
            ("theme", po::value<std::string>()->value_name("dark|light"),
             "the interface theme (light unless given)")
            ("home", po::value<std::string>()->value_name("<folder>"),
             "the home folder (HOME, made when missing) under which plug-ins keep their "
             "preferences")
            ("help,h", "print this help and end");
        po::options_description described(kWidth, kTextWidth);
        // The order of add is the order of the groups in --help.
        described.add(documents).add(actions).add(output).add(application);
        return described;
    }();
    return all;
}

// Every option, and the bundles, which stand on their own.
const po::options_description& optionsAndBundles()
{
    // bundle is added only to this table: help() prints options(), so --help never lists it, and
    // namesAnOption never takes it for an option name.
    static const po::options_description all = []
    {
        po::options_description described;
        described.add(options()).add_options()(
            "bundle", po::value<std::vector<std::string>>(), "a plug-in bundle to load");
        return described;
    }();
    return all;
}

// A token that names one of the options: given where a value belongs, the value was left out
// ("--open --menu …").
bool namesAnOption(const std::string& token)
{
    // -h is the only short form; other names must match a long option exactly, the false argument
    // turning off approximate matching.
    if (token == "-h")
        return true;
    // size > 2 keeps a lone "--" from matching.
    return token.size() > 2 && token.compare(0, 2, "--") == 0 &&
           options().find_nothrow(token.substr(2), false) != nullptr;
}

std::string invalid(const std::string& option, const std::string& value,
                    const std::string& expected)
{
    // Every refused value is reported in this one shape: the value, the option and what was
    // expected.
    return "the argument ('" + value + "') for option '--" + option + "' is invalid: " + expected;
}

// A count of 0 or more that fits 32 bits, in decimal digits only.
bool parseCount(const std::string& text, uint32_t& count)
{
    // Digits only, so stoull never sees a sign, a space or an empty text; at most 10 digits keeps
    // stoull from overflowing, since 9999999999 fits 64 bits and is then refused by the 32-bit
    // bound below.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long value = std::stoull(text);
    if (value > std::numeric_limits<uint32_t>::max())
        return false;
    count = static_cast<uint32_t>(value);
    return true;
}

// "<major>[.<minor>[.<revision>]]", each a count that fits an int.
bool parseVersion(const std::string& text, int (&version)[3])
{
    // Missing parts stay 0 and version is written only on success: "23" gives {23,0,0} and "23.1"
    // gives {23,1,0}, while "23.", "23..1" or a part above INT_MAX fail.
    int parts[3] = {0, 0, 0};
    size_t at = 0;
    for (int i = 0; i < 3; ++i)
    {
        // The last part has no dot after it: find gives npos, which min turns into the end of the
        // text.
        const size_t end = std::min(text.find('.', at), text.size());
        uint32_t part = 0;
        if (!parseCount(text.substr(at, end - at), part) ||
            part > static_cast<uint32_t>(std::numeric_limits<int>::max()))
            return false;
        parts[i] = static_cast<int>(part);
        if (end == text.size())
        {
            std::copy(parts, parts + 3, version);
            return true;
        }
        at = end + 1;
    }
    return false;
}

// "shift,option,command,control" (any of them, "none" for none) as event modifier bits.
bool parseModifiers(const std::string& text, uint16_t& modifiers)
{
    modifiers = 0;
    if (text.empty())
        return false;
    // Repeated words add nothing and "none" adds no bit, so "none,shift" is shift alone.
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');)
    {
        if (word == "shift")
            modifiers |= kAIEventShiftKey;
        else if (word == "option")
            modifiers |= kAIEventOptionKey;
        else if (word == "command")
            modifiers |= kAIEventCommandKey;
        else if (word == "control")
            modifiers |= kAIEventControlKey;
        else if (word != "none")
            return false;
    }
    // getline yields no field after a final comma, so without this check "shift," would pass; a
    // leading or doubled comma gives an empty word, which fails above.
    return text.back() != ',';
}

// "x,y;x,y…" in artwork coordinates: at least one point, each two numbers.
bool parseStroke(const std::string& text, std::vector<AIRealPoint>& points)
{
    points.clear();
    std::stringstream pairs(text);
    for (std::string pair; std::getline(pairs, pair, ';');)
    {
        double x = 0;
        double y = 0;
        char extra = 0;
        // %c catches anything after the second number, making the count 3 and refusing "1,2x"; an
        // empty pair, as between ";;", converts nothing and fails too.
        if (std::sscanf(pair.c_str(), "%lf,%lf%c", &x, &y, &extra) != 2)
            return false;
        points.push_back(AIRealPoint{x, y});
    }
    // An empty text yields no pair and is refused.
    return !points.empty();
}

} // namespace

HostOptions::Reading HostOptions::read(int argc, const char* const* argv, std::string& error)
{
    po::positional_options_description positional;
    // Every token that is neither an option nor an option's value is a bundle, with no limit on
    // their number (-1).
    positional.add("bundle", -1);
    // Declared outside try so the loop below can read the options once parsing has succeeded.
    po::parsed_options parsed(nullptr);
    try
    {
        // No abbreviations: a shortened name read as another option would quietly do something
        // else.
        parsed = po::command_line_parser(argc, argv)
                     .options(optionsAndBundles())
                     .positional(positional)
                     .style(po::command_line_style::default_style &
                            ~po::command_line_style::allow_guessing)
                     .run();
        // Storing refuses an option given twice that takes one value.
        po::variables_map values;
        po::store(parsed, values);
        // Help is answered before any value check and before the missing-bundle check, but only
        // once boost has accepted the whole command line.
        if (values.count("help") != 0)
            return Help;
    }
    catch (const po::error& wrong)
    {
        // boost's message names the option at fault and is passed on as it is.
        error = wrong.what();
        return Wrong;
    }

    // parsed.options keeps command-line order, which gives the repeatable lists and the
    // interleaved --tool, --modifiers and --stroke steps their order.
    for (const po::option& option : parsed.options)
    {
        const std::string& name = option.string_key;
        // Switches carry no value token, so value is empty for them and not read.
        const std::string value = option.value.empty() ? std::string() : option.value.front();
        // A value that came as its own token and names an option, as in "--open --menu x", means
        // the value was left out; "--open=--menu" is one token and stays a file name. Positional
        // bundles have a position_key of 0 or more and are never checked here.
        if (option.position_key < 0 && option.original_tokens.size() == 2 && namesAnOption(value))
        {
            error = "the required argument for option '--" + name + "' is missing";
            return Wrong;
        }
        if (name == "bundle")
            bundles.push_back(value);
        else if (name == "document")
            document = value;
        else if (name == "open")
            opens.push_back(value);
        else if (name == "open-through")
            opensThrough.push_back(value);
        else if (name == "ticks")
        {
            // ticks changes only when the whole value parses.
            if (!parseCount(value, ticks))
            {
                error = invalid(name, value, "a whole number of ticks from 0 to 4294967295");
                return Wrong;
            }
        }
        else if (name == "menu")
            menus.push_back(value);
        else if (name == "effect")
            effects.push_back(value);
        else if (name == "tool")
            toolSteps.push_back(ToolStep{ToolStep::Select, value, 0, {}});
        else if (name == "modifiers")
        {
            // Each step fills only the field its kind uses; here parseModifiers writes the bits
            // straight into the step.
            ToolStep step{ToolStep::Modifiers, std::string(), 0, {}};
            if (!parseModifiers(value, step.modifiers))
            {
                error = invalid(name, value,
                                "shift, option, command and control joined by \",\", or none");
                return Wrong;
            }
            toolSteps.push_back(step);
        }
        else if (name == "stroke")
        {
            // Same for a stroke: parseStroke fills the step's points, cleared first.
            ToolStep step{ToolStep::Stroke, std::string(), 0, {}};
            if (!parseStroke(value, step.points))
            {
                error = invalid(name, value, "points <x>,<y> joined by \";\"");
                return Wrong;
            }
            toolSteps.push_back(step);
        }
        else if (name == "annotate")
            annotate = true;
        else if (name == "quiet")
            quiet = true;
        else if (name == "layers")
            layers = true;
        else if (name == "pictures")
            pictures = value;
        else if (name == "show-panels")
            showPanels = true;
        else if (name == "answer")
        {
            if (value != "escape" && value != "return")
            {
                error = invalid(name, value, "escape or return");
                return Wrong;
            }
            answerReturn = value == "return";
        }
        else if (name == "save")
            save = value;
        else if (name == "save-through")
            saveThrough = value;
        else if (name == "host-version")
        {
            // hostVersion keeps its earlier value unless the whole text parses.
            if (!parseVersion(value, hostVersion))
            {
                error = invalid(name, value, "<major>[.<minor>[.<revision>]] in whole numbers");
                return Wrong;
            }
        }
        else if (name == "locale")
            locale = value;
        else if (name == "theme")
        {
            if (value != "dark" && value != "light")
            {
                error = invalid(name, value, "dark or light");
                return Wrong;
            }
            darkTheme = value == "dark";
        }
        else if (name == "home")
            home = value;
    }
    // Checked last, so a wrong option value is reported before a missing bundle.
    if (bundles.empty())
    {
        error = "no bundle to load";
        return Wrong;
    }
    return Run;
}

std::string HostOptions::usage()
{
    return "usage: orv-host [options] <bundle.aip>...\n";
}

std::string HostOptions::help()
{
    std::ostringstream text;
    // The option table printed is options(), which has no bundle entry; the bundles appear only in
    // the usage line.
    text << usage() << "\n"
         << "Runs plug-in bundles in the simulated host. It loads each bundle, starts the\n"
            "application, makes and opens the documents, advances the clock, chooses the menu\n"
            "items, applies the effects, uses the tools, prints the layers, paints the pictures,\n"
            "saves, quits and unloads the bundles. Nobody sits at this host: every modal dialog\n"
            "is answered with a key. Each message sent is printed with the plug-in's answer.\n"
            "The exit status is 0 when the run did all it was asked, 1 when it could not (the\n"
            "reason is printed), 2 for a wrong command line.\n"
         << options();
    return text.str();
}

} // namespace host
} // namespace orv
