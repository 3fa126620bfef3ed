#include "integration/storm/Op.h"

#include <cstdlib>
#include <sstream>

namespace orv
{
namespace storm
{

namespace
{

struct KindName
{
    Op::Kind kind;
    const char* name;
};

const KindName kKinds[] = {
    {Op::Load, "load"},
    {Op::Startup, "startup"},
    {Op::PostStartup, "poststartup"},
    {Op::PreShutdown, "preshutdown"},
    {Op::Shutdown, "shutdown"},
    {Op::Unload, "unload"},
    {Op::Notify, "notify"},
    {Op::Tick, "tick"},
    {Op::Menu, "menu"},
    {Op::UpdateMenus, "updatemenus"},
    {Op::NewDocument, "newdoc"},
    {Op::OpenDocument, "opendoc"},
    {Op::ActivateDocument, "activate"},
    {Op::CloseDocument, "close"},
    {Op::LayerOption, "layer"},
    {Op::CurrentLayer, "current"},
    {Op::Save, "save"},
    {Op::Annotate, "annotate"},
    {Op::Theme, "theme"},
    {Op::ShowPanel, "panel"},
    {Op::Flyout, "flyout"},
    {Op::Row, "row"},
    {Op::Cell, "cell"},
    {Op::Expand, "expand"},
    {Op::Click, "click"},
    {Op::Hover, "hover"},
    {Op::Resize, "resize"},
    {Op::Fault, "fault"},
    {Op::Refuse, "refuse"},
    {Op::ClearFaults, "clear"},
};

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

bool readNumber(const std::string& text, int64_t& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

} // namespace

std::string Op::line() const
{
    std::string out;
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            out = k.name;
    const auto add = [&out](const std::string& field) { out += "|" + field; };
    switch (kind)
    {
    case Notify:
        add(text);
        break;
    case Tick:
    case Menu:
    case ActivateDocument:
    case CloseDocument:
    case CurrentLayer:
    case Theme:
    case ShowPanel:
    case Flyout:
    case Row:
    case Expand:
    case Click:
    case Hover:
        add(std::to_string(number));
        break;
    case LayerOption:
        add(std::to_string(number));
        add(text);
        break;
    case Cell:
    case Resize:
        add(std::to_string(number));
        add(std::to_string(second));
        break;
    case Fault:
        add(text);
        add(function);
        add(always ? "always" : "once");
        add(std::to_string(number));
        break;
    case Refuse:
        add(text);
        add(std::to_string(second));
        add(always ? "always" : "once");
        add(std::to_string(number));
        break;
    default:
        break;
    }
    if (seed != 0)
        out += "@" + std::to_string(seed);
    return out;
}

bool Op::parse(const std::string& whole, Op& op)
{
    op = Op();
    std::string line = whole;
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
    if (f.empty())
        return false;
    bool known = false;
    for (const KindName& k : kKinds)
        if (f[0] == k.name)
        {
            op.kind = k.kind;
            known = true;
        }
    if (!known)
        return false;
    const auto count = [&f](size_t n) { return f.size() == n + 1; };
    switch (op.kind)
    {
    case Notify:
        if (!count(1))
            return false;
        op.text = f[1];
        return true;
    case Tick:
    case Menu:
    case ActivateDocument:
    case CloseDocument:
    case CurrentLayer:
    case Theme:
    case ShowPanel:
    case Flyout:
    case Row:
    case Expand:
    case Click:
    case Hover:
        return count(1) && readNumber(f[1], op.number);
    case LayerOption:
        if (!count(2) || !readNumber(f[1], op.number))
            return false;
        op.text = f[2];
        return true;
    case Cell:
    case Resize:
        return count(2) && readNumber(f[1], op.number) && readNumber(f[2], op.second);
    case Fault:
        if (!count(4) || (f[3] != "once" && f[3] != "always") || !readNumber(f[4], op.number))
            return false;
        op.text = f[1];
        op.function = f[2];
        op.always = f[3] == "always";
        return true;
    case Refuse:
        if (!count(4) || !readNumber(f[2], op.second) || (f[3] != "once" && f[3] != "always") ||
            !readNumber(f[4], op.number))
            return false;
        op.text = f[1];
        op.always = f[3] == "always";
        return true;
    default:
        return count(0);
    }
}

bool Op::parseAll(const std::string& text, std::vector<Op>& ops, std::string& error)
{
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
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
