// The toolbox ("AI Tool Suite"): the application's own tools and those plug-ins add, in
// groups of toolsets, and the selected tool.
//
// Rules (platform/host/README.md, Tools):
// - The application's tools come first, numbered from 0 in toolbox order; every tool added
//   takes the next number, and numbers are never given again.
// - A tool placed beside no tool (kNoTool) starts a group of its own at the end of the
//   toolbox; beside a tool, it joins that tool's group, in the toolset of the second tool
//   named (which must be of that group) or in a toolset of its own at the group's end.
// - The "Selection Tool" is selected at first and again when the selected tool goes.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct ToolRecord
{
    SPPluginRef plugin = nullptr; // null for the application's own tools
    std::string name;
    std::string title;
    std::string tip;
    int16_t number = kNoTool;
    int32_t options = 0;
    int32_t lightIcon = 0;
    int32_t darkIcon = 0;
    uint8_t iconType = kAIToolPNGIconType;
    AIToolHandle handle() const
    {
        return reinterpret_cast<AIToolHandle>(const_cast<ToolRecord*>(this));
    }
    bool tracksCursor() const { return (options & kToolWantsToTrackCursorOption) != 0; }
    bool takesDiameterKeys() const { return (options & kToolWantsDiameterKeysOption) != 0; }
};

class Tools : public HandleRegistry<ToolRecord>
{
public:
    // A toolset is a row of tools that share one place in the toolbox; a group a row of
    // toolsets.
    typedef std::vector<ToolRecord*> Toolset;
    typedef std::vector<Toolset> Group;

    // The application's own tools, the Selection Tool selected.
    Tools();

    // Adds a plug-in's tool placed as AIAddToolData says; kNameInUseErr for a name taken,
    // kBadParameterErr for a placement number that names no tool (or, for the toolset, no
    // tool of the group). Nothing is added on an error.
    AIErr add(SPPluginRef plugin, const std::string& name, const AIAddToolData& data,
              int32_t options, ToolRecord*& added);
    // Takes the plug-in's tools out of the toolbox; the Selection Tool is selected when the
    // selected tool was one of them (no message is sent: the plug-in is gone).
    void removeAllOf(SPPluginRef plugin);

    ToolRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    ToolRecord* byNumber(int16_t number) const;
    ToolRecord* byName(const std::string& name) const;
    ToolRecord* byTitle(const std::string& title) const;

    const std::vector<Group>& groups() const { return __groups; }
    // Where the tool sits: its group and toolset, -1 when it is in none.
    int groupOf(const ToolRecord* tool) const;
    int toolsetOf(const ToolRecord* tool) const;

    ToolRecord* selected() const { return __selected; }
    void setSelected(ToolRecord* tool) { __selected = tool; }

    // The file of the tool's icon in the bundle of its plug-in (Contents/Resources, through
    // the bundle's map txt/IDToFile.txt); empty when the map does not name the icon.
    static std::string iconFile(const ToolRecord& tool, const std::string& bundlePath, bool dark);

private:
    ToolRecord* __addTool(SPPluginRef plugin, const std::string& name, const std::string& title);

    std::vector<Group> __groups;
    ToolRecord* __selected = nullptr;
    int16_t __nextNumber = 0;
};

} // namespace host
} // namespace orv
