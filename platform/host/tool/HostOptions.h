// What a person asks of orv-host on its command line: every option read and checked before the
// host starts, so that a missing or malformed value, or an option orv-host does not know, ends
// the run at once with the option named; and the help that says what each option does.
#pragma once

#include "platform/sdk/AIGeometryTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class HostOptions
{
public:
    // What a tool does on the command line, in the order given: selecting a tool by its title,
    // the modifier keys held from then on, a stroke of the selected tool.
    struct ToolStep
    {
        enum Kind
        {
            Select,
            Modifiers,
            Stroke
        } kind;
        std::string title;               // Select
        uint16_t modifiers = 0;          // Modifiers: event modifier bits
        std::vector<AIRealPoint> points; // Stroke: artwork coordinates
    };

    enum Reading
    {
        Run,  // the options are read
        Help, // --help was asked for
        Wrong // the command line is wrong; the error says which option and why
    };

    // Reads the arguments of main; on Wrong, `error` is one line naming the option (or the
    // missing bundle) and what is wrong with it.
    Reading read(int argc, const char* const* argv, std::string& error);

    // The usage line, what the host does and one entry per option.
    static std::string help();
    // The usage line alone.
    static std::string usage();

    std::vector<std::string> bundles;
    std::string document;
    std::vector<std::string> opens;
    std::string save;
    uint32_t ticks = 0;
    std::vector<std::string> menus;
    std::vector<std::string> opensThrough;
    std::vector<std::string> effects;
    std::string saveThrough;
    std::vector<ToolStep> toolSteps;
    bool annotate = false;
    std::string pictures;
    bool showPanels = false;
    bool answerReturn = false;
    bool layers = false;
    bool quiet = false;
    // -1 in the major version when not given.
    int hostVersion[3] = {-1, 0, 0};
    std::string locale;
    bool darkTheme = false;
    std::string home;
};

} // namespace host
} // namespace orv
