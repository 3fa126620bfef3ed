/*
 * Turns a storm script's steps into Op values and back. Each step is a kind's name, then the
 * fields its shape calls for, separated by '|', then optionally '@' and a seed. parse reads one
 * step into a fresh Op and rejects wrong field counts, text that is not a whole number, and
 * out-of-range values. parseAll applies parse to each line of a script, skipping blank lines and
 * '#' comments. line writes an Op back in the same form.
 */
#include "integration/storm/Op.h"

#include <cstdlib>
#include <sstream>

namespace orv
{
namespace storm
{

namespace
{

// What follows a step's name: its fields, as written after it.
enum class Shape
{
    None,
    Text,       // text
    Number,     // number
    NumberText, // number|text
    Numbers,    // number|second
    Fault,      // text|function|once-or-always|number
    Refuse,     // text|second|once-or-always|number
    Dialog,     // number|ending, number not negative
    Share,      // number|second, neither negative, number not above second
};

// Pairs each kind with its script name and field shape. Both line and parse scan kKinds without
// stopping early, so the last match would win, but the names listed are distinct.
struct KindName
{
    Op::Kind kind;
    const char* name;
    Shape shape;
};

const KindName kKinds[] = {
    {Op::Load, "load", Shape::None},
    {Op::Startup, "startup", Shape::None},
    {Op::PostStartup, "poststartup", Shape::None},
    {Op::PreShutdown, "preshutdown", Shape::None},
    {Op::Shutdown, "shutdown", Shape::None},
    {Op::Unload, "unload", Shape::None},
    {Op::Exit, "exit", Shape::None},
    {Op::Notify, "notify", Shape::Text},
    {Op::Tick, "tick", Shape::Number},
    {Op::Menu, "menu", Shape::Number},
    {Op::UpdateMenus, "updatemenus", Shape::None},
    {Op::NewDocument, "newdoc", Shape::None},
    {Op::OpenDocument, "opendoc", Shape::None},
    {Op::ActivateDocument, "activate", Shape::Number},
    {Op::CloseDocument, "close", Shape::Number},
    {Op::LayerOption, "layer", Shape::NumberText},
    {Op::CurrentLayer, "current", Shape::Number},
    {Op::Save, "save", Shape::None},
    {Op::Annotate, "annotate", Shape::None},
    {Op::Theme, "theme", Shape::Number},
    {Op::ShowPanel, "panel", Shape::Number},
    {Op::Flyout, "flyout", Shape::Number},
    {Op::Row, "row", Shape::Number},
    {Op::Cell, "cell", Shape::Numbers},
    {Op::Expand, "expand", Shape::Number},
    {Op::Click, "click", Shape::Number},
    {Op::Hover, "hover", Shape::Number},
    {Op::Resize, "resize", Shape::Numbers},
    {Op::Fault, "fault", Shape::Fault},
    {Op::Refuse, "refuse", Shape::Refuse},
    {Op::Dialog, "dialog", Shape::Dialog},
    {Op::Share, "share", Shape::Share},
    {Op::ClearFaults, "clear", Shape::None},
};

// std::getline drops a trailing empty field, so it is added back: "a|" gives {"a", ""} and "a||b"
// gives {"a", "", "b"}, while an empty line gives no fields at all.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|'))
        out.push_back(field);
    if (!line.empty() && line.back() == '|')
        out.push_back(std::string());
    return out;
}

// The whole text must be consumed by strtoll, so "12x" and "" fail while "-3" and "+3" pass.
bool readNumber(const std::string& text, int64_t& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

// always is set even when the text is rejected; only "once" and "always" are accepted.
bool readMode(const std::string& text, bool& always)
{
    always = text == "always";
    return always || text == "once";
}

const char* const kDialogEndings[] = {"answer", "abort", "fault-abort", "fault-stop"};

} // namespace

bool Op::dialogEnding(const std::string& text)
{
    for (const char* ending : kDialogEndings)
        if (text == ending)
            return true;
    return false;
}

// A kind missing from kKinds writes an empty string.
std::string Op::line() const
{
    const KindName* k = nullptr;
    for (const KindName& candidate : kKinds)
        if (candidate.kind == kind)
            k = &candidate;
    if (k == nullptr)
        return std::string();
    std::string out = k->name;
    const auto add = [&out](const std::string& field) { out += "|" + field; };
    // Only the Fault and Refuse shapes write this mode.
    const std::string mode = always ? "always" : "once";
    switch (k->shape)
    {
    case Shape::None:
        break;
    case Shape::Text:
        add(text);
        break;
    case Shape::Number:
        add(std::to_string(number));
        break;
    // These shape pairs share a layout and differ only in the checks parse applies.
    case Shape::NumberText:
    case Shape::Dialog:
        add(std::to_string(number));
        add(text);
        break;
    case Shape::Numbers:
    case Shape::Share:
        add(std::to_string(number));
        add(std::to_string(second));
        break;
    case Shape::Fault:
        add(text);
        add(function);
        add(mode);
        add(std::to_string(number));
        break;
    case Shape::Refuse:
        add(text);
        add(std::to_string(second));
        add(mode);
        add(std::to_string(number));
        break;
    }
    // A zero seed is not written, and parse leaves seed at zero when no '@' is present, so the two
    // read back alike.
    if (seed != 0)
        out += "@" + std::to_string(seed);
    return out;
}

bool Op::parse(const std::string& whole, Op& op)
{
    // Resetting first leaves every field the shape does not name at its default.
    op = Op();
    std::string line = whole;
    // The seed follows the last '@'. For example, "close|2@7" yields seed 7 and the step
    // "close|2", while "close|2@x" and "close|2@-1" are rejected.
    const std::string::size_type at = line.rfind('@');
    if (at != std::string::npos)
    {
        int64_t seed = 0;
        if (!readNumber(line.substr(at + 1), seed) || seed < 0 || seed > UINT32_MAX)
            return false;
        op.seed = static_cast<uint32_t>(seed);
        line = line.substr(0, at);
    }
    const std::vector<std::string> f = fields(line);
    const KindName* k = nullptr;
    for (const KindName& candidate : kKinds)
        if (!f.empty() && f[0] == candidate.name)
            k = &candidate;
    if (k == nullptr)
        return false;
    op.kind = k->kind;
    // n counts the fields after the name.
    const auto count = [&f](size_t n) { return f.size() == n + 1; };
    switch (k->shape)
    {
    case Shape::None:
        return count(0);
    case Shape::Text:
        // "notify" alone fails, while "notify|" succeeds with empty text.
        op.text = count(1) ? f[1] : std::string();
        return count(1);
    case Shape::Number:
        return count(1) && readNumber(f[1], op.number);
    case Shape::NumberText:
        if (!count(2) || !readNumber(f[1], op.number))
            return false;
        op.text = f[2];
        return true;
    case Shape::Numbers:
        return count(2) && readNumber(f[1], op.number) && readNumber(f[2], op.second);
    case Shape::Dialog:
        if (!count(2) || !readNumber(f[1], op.number) || op.number < 0 || !dialogEnding(f[2]))
            return false;
        op.text = f[2];
        return true;
    case Shape::Share:
        // For example, "share|2|5" passes; "share|6|5" fails because number exceeds second, and
        // "share|-1|5" fails because number is negative.
        return count(2) && readNumber(f[1], op.number) && readNumber(f[2], op.second) &&
               op.number >= 0 && op.number <= op.second && op.second <= UINT32_MAX;
    case Shape::Fault:
        // The text and function fields may be empty, and the number may have either sign.
        if (!count(4) || !readMode(f[3], op.always) || !readNumber(f[4], op.number))
            return false;
        op.text = f[1];
        op.function = f[2];
        return true;
    case Shape::Refuse:
        if (!count(4) || !readNumber(f[2], op.second) || !readMode(f[3], op.always) ||
            !readNumber(f[4], op.number))
            return false;
        op.text = f[1];
        return true;
    }
    return false;
}

// Steps are appended to ops, which is not cleared first. On the first bad line parsing stops:
// error holds that line with its trailing spaces and '\r' removed, and ops keeps the steps read
// before it.
bool Op::parseAll(const std::string& text, std::vector<Op>& ops, std::string& error)
{
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        // Trailing '\r' and spaces are stripped so that lines ending in CRLF, or with stray
        // padding, still match a field's exact text.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        const std::string::size_type start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#')
            continue;
        Op op;
        if (!parse(line.substr(start), op))
        {
            error = line;
            return false;
        }
        ops.push_back(op);
    }
    return true;
}

} // namespace storm
} // namespace orv
