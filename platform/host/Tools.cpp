/*
 * Builds and maintains the toolbox. The constructor registers the built-in tools, numbered in
 * order, into nested groups of toolsets, and add validates a plug-in tool's placement before
 * fitting it into that structure. Tool records are owned by the HandleRegistry base, while the
 * group vectors hold only pointers into it. removeAllOf therefore drops those pointers before
 * removeIf takes the records out of the registry. Lookups by number, name and title scan the
 * registry snapshot linearly, and groupOf and toolsetOf scan the group structure.
 */
#include "platform/host/Tools.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace orv
{
namespace host
{

namespace
{

// The application's own toolbox: groups of toolsets, each tool by its title.
const std::vector<std::vector<std::vector<const char*>>> kBuiltinToolbox = {
    {{"Selection"}, {"Direct Selection", "Group Selection"}},
    {{"Pen", "Add Anchor Point", "Delete Anchor Point"}, {"Type"}, {"Line Segment"}},
    {{"Rectangle", "Ellipse", "Polygon", "Star"}, {"Paintbrush"}, {"Pencil"}},
    {{"Rotate", "Reflect"}, {"Scale"}},
    {{"Eyedropper"}, {"Hand"}, {"Zoom"}}};

} // namespace

// Example: "Selection" becomes tool 0, named "Selection Tool" and titled "Selection". "Direct
// Selection" becomes tool 1, in the second toolset of the same group. Names gain the " Tool"
// suffix, while titles keep the bare label.
Tools::Tools()
{
    for (const auto& group : kBuiltinToolbox)
    {
        __groups.emplace_back();
        for (const auto& toolset : group)
        {
            __groups.back().emplace_back();
            for (const char* title : toolset)
                __groups.back().back().push_back(
                    __addTool(nullptr, std::string(title) + " Tool", title));
        }
    }
    // Runs after every built-in tool exists, so the lookup finds tool 0.
    __selected = byName("Selection Tool");
}

// __nextNumber only ever grows, so numbers of removed tools are not handed out again.
ToolRecord* Tools::__addTool(SPPluginRef plugin, const std::string& name, const std::string& title)
{
    std::unique_ptr<ToolRecord> record(new ToolRecord);
    record->plugin = plugin;
    record->name = name;
    record->title = title;
    record->number = __nextNumber++;
    return HandleRegistry::add(std::move(record));
}

AIErr Tools::add(SPPluginRef plugin, const std::string& name, const AIAddToolData& data,
                 int32_t options, ToolRecord*& added)
{
    // The name check comes before any change, so a duplicate name leaves the toolbox untouched.
    if (byName(name) != nullptr)
        return kNameInUseErr;
    int group = -1;
    int toolset = -1;
    if (data.sameGroupAs != kNoTool)
    {
        // groupOf(nullptr) gives -1 because no toolset holds a null pointer. An unknown
        // sameGroupAs number therefore ends in kBadParameterErr.
        group = groupOf(byNumber(data.sameGroupAs));
        if (group < 0)
            return kBadParameterErr;
        if (data.sameToolsetAs != kNoTool)
        {
            const ToolRecord* beside = byNumber(data.sameToolsetAs);
            // The toolset tool must sit in the same group. An unknown number also fails here,
            // because its groupOf of -1 differs from the valid group.
            if (groupOf(beside) != group)
                return kBadParameterErr;
            toolset = toolsetOf(beside);
        }
    }
    // Placement is fully validated before this call, because __addTool uses up a number and
    // registers the record, and nothing here would undo that.
    ToolRecord* tool = __addTool(plugin, name, data.title != nullptr ? data.title : "");
    tool->tip = data.tooltip != nullptr ? data.tooltip : "";
    tool->options = options;
    tool->lightIcon = data.normalIconResID;
    tool->darkIcon = data.darkIconResID;
    tool->iconType = data.iconType;
    // Example: with five groups and sameGroupAs set to kNoTool, the tool gets a new group at index
    // 5, holding one toolset that contains only this tool.
    if (group < 0)
    {
        __groups.emplace_back();
        group = static_cast<int>(__groups.size()) - 1;
    }
    Group& into = __groups[static_cast<size_t>(group)];
    if (toolset < 0)
    {
        into.emplace_back();
        toolset = static_cast<int>(into.size()) - 1;
    }
    into[static_cast<size_t>(toolset)].push_back(tool);
    added = tool;
    return kNoErr;
}

void Tools::removeAllOf(SPPluginRef plugin)
{
    // Null is the owner of the built-in tools, so it is refused to keep those tools in place.
    if (plugin == nullptr)
        return;
    for (Group& group : __groups)
    {
        for (Toolset& toolset : group)
            toolset.erase(std::remove_if(toolset.begin(), toolset.end(),
                                         [plugin](ToolRecord* t) { return t->plugin == plugin; }),
                          toolset.end());
        // Emptied toolsets, and then emptied groups, are dropped so no hollow places remain in the
        // toolbox.
        group.erase(std::remove_if(group.begin(), group.end(),
                                   [](const Toolset& t) { return t.empty(); }),
                    group.end());
    }
    __groups.erase(std::remove_if(__groups.begin(), __groups.end(),
                                  [](const Group& g) { return g.empty(); }),
                   __groups.end());
    // Reselection happens before removeIf, while __selected still points at a registered record
    // whose plugin can be read.
    if (__selected != nullptr && __selected->plugin == plugin)
        __selected = byName("Selection Tool");
    removeIf([plugin](const ToolRecord& t) { return t.plugin == plugin; });
}

ToolRecord* Tools::byNumber(int16_t number) const
{
    for (ToolRecord* tool : snapshot())
        if (tool->number == number)
            return tool;
    return nullptr;
}

ToolRecord* Tools::byName(const std::string& name) const
{
    for (ToolRecord* tool : snapshot())
        if (tool->name == name)
            return tool;
    return nullptr;
}

ToolRecord* Tools::byTitle(const std::string& title) const
{
    for (ToolRecord* tool : snapshot())
        if (tool->title == title)
            return tool;
    return nullptr;
}

int Tools::groupOf(const ToolRecord* tool) const
{
    for (size_t g = 0; g < __groups.size(); ++g)
        for (const Toolset& toolset : __groups[g])
            if (std::find(toolset.begin(), toolset.end(), tool) != toolset.end())
                return static_cast<int>(g);
    return -1;
}

int Tools::toolsetOf(const ToolRecord* tool) const
{
    const int group = groupOf(tool);
    if (group < 0)
        return -1;
    const Group& toolsets = __groups[static_cast<size_t>(group)];
    for (size_t t = 0; t < toolsets.size(); ++t)
        if (std::find(toolsets[t].begin(), toolsets[t].end(), tool) != toolsets[t].end())
            return static_cast<int>(t);
    return -1;
}

// Looks for the key "<id>.svg" or "<id>.png" among whitespace-separated id and file pairs; for
// example, dark id 301 as SVG gives "301.svg". Lines with fewer than two fields are skipped, and a
// map file that cannot be opened yields no lines and so an empty result.
std::string Tools::iconFile(const ToolRecord& tool, const std::string& bundlePath, bool dark)
{
    const std::string resources = bundlePath + "/Contents/Resources/";
    const bool svg = tool.iconType == kAIToolSVGIconType;
    const std::string key =
        std::to_string(dark ? tool.darkIcon : tool.lightIcon) + (svg ? ".svg" : ".png");
    std::ifstream map(resources + "txt/IDToFile.txt");
    for (std::string line; std::getline(map, line);)
    {
        std::istringstream fields(line);
        std::string id;
        std::string file;
        if (fields >> id >> file && id == key)
            return resources + (svg ? "svg/" : "png/") + file;
    }
    return std::string();
}

} // namespace host
} // namespace orv
