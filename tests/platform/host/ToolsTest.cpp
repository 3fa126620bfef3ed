// The toolbox: tools added beside others in groups and toolsets, their numbers, texts and
// icons; selection as a click in the toolbox with its messages; tool events with their
// records; the options that let a tool hear tracking and the diameter keys; unloading.
#include "HostTestSupport.h"

#include "platform/sdk/AITool.h"

#include <cstring>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// The last tool message's record, as the recording plug-in saw it, and every tool message's
// selector and tool.
AIToolMessage gLastTool;
// The event is copied by value so checks after the message can read it without following the
// record's pointer.
AIEvent gLastEvent;
std::vector<std::pair<std::string, void*>> gToolMessages;

// For messages from the tool caller it saves the record, its event and the selector with the tool,
// then passes every message on to recordingEntry, whose record the selectors() checks read.
SPErr toolEntry(const char* caller, const char* selector, void* message)
{
    if (std::strcmp(caller, kAIToolCaller) == 0)
    {
        gLastTool = *static_cast<AIToolMessage*>(message);
        if (gLastTool.event != nullptr)
            gLastEvent = *gLastTool.event;
        gToolMessages.push_back({selector, gLastTool.tool});
    }
    return recordingEntry(caller, selector, message);
}

class HostToolsTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        tools = &suite<AIToolSuite>(kAIToolSuite, kAIToolSuiteVersion);
        // Each test attaches a plug-in named "Tooler" that receives messages through toolEntry.
        toolPlugin = driver.attach("Tooler", toolEntry, "/plugins/Tooler.aip");
    }

    // Group and toolset are the numbers of existing tools, or kNoTool for one of its own; the
    // title is the name, the tooltip and icons are fixed, and by default the tool asks to track
    // the cursor.
    AIErr add(const char* name, int16_t group, int16_t toolset, AIToolHandle& tool,
              int32_t options = kToolWantsToTrackCursorOption)
    {
        AIAddToolData data = {};
        data.title = name;
        data.tooltip = "tip";
        data.normalIconResID = 2501;
        data.darkIconResID = 2502;
        data.sameGroupAs = group;
        data.sameToolsetAs = toolset;
        data.iconType = kAIToolPNGIconType;
        return tools->AddTool(toolPlugin->ref(), name, &data, options, &tool);
    }

    // The number starts as kNoTool and the error is ignored, so a name that names no tool gives
    // kNoTool.
    int16_t number(const char* name)
    {
        int16_t n = kNoTool;
        tools->GetToolNumberFromName(name, &n);
        return n;
    }

    const AIToolSuite* tools = nullptr;
    PluginRecord* toolPlugin = nullptr;
};

TEST_F(HostToolsTest, ToolsArePlacedBesideOthersAndNumberedAfterTheApplicationsOwn)
{
    // Tools added later are numbered from this count on, so A gets builtins, B builtins + 1 and C
    // builtins + 2.
    int32_t builtins = 0;
    tools->CountTools(&builtins);
    AIToolHandle a = nullptr, b = nullptr, c = nullptr;
    ASSERT_EQ(add("A", kNoTool, kNoTool, a), kNoErr);
    ASSERT_EQ(add("B", number("Pen Tool"), kNoTool, b), kNoErr);
    ASSERT_EQ(add("C", number("Pen Tool"), number("Type Tool"), c), kNoErr);
    EXPECT_EQ(number("A"), builtins);
    EXPECT_EQ(number("C"), builtins + 2);

    Tools& box = host.tools();
    ToolRecord* pen = box.byName("Pen Tool");
    // A: a group of its own at the end; B: the Pen's group, a toolset of its own; C: the Type
    // Tool's toolset.
    EXPECT_EQ(box.groupOf(box.find(a)), static_cast<int>(box.groups().size()) - 1);
    EXPECT_EQ(box.groupOf(box.find(b)), box.groupOf(pen));
    // B named the Pen's group but no toolset, so it gets a new toolset at the end of that group.
    EXPECT_EQ(box.toolsetOf(box.find(b)),
              static_cast<int>(box.groups()[static_cast<size_t>(box.groupOf(pen))].size()) - 1);
    // C was accepted with the Pen's group and the Type Tool's toolset, so that toolset lies in the
    // Pen's group, unlike the Zoom Tool's refused below.
    EXPECT_EQ(box.toolsetOf(box.find(c)), box.toolsetOf(box.byName("Type Tool")));

    // Refused, adding nothing: a name in use, a number that names no tool, a toolset outside
    // the group, an unknown icon type.
    AIToolHandle refused = nullptr;
    EXPECT_EQ(add("A", kNoTool, kNoTool, refused), kNameInUseErr);
    EXPECT_EQ(add("D", 999, kNoTool, refused), kBadParameterErr);
    EXPECT_EQ(add("D", number("Pen Tool"), number("Zoom Tool"), refused), kBadParameterErr);
    AIAddToolData data = {};
    data.title = "D";
    data.sameGroupAs = data.sameToolsetAs = kNoTool;
    // An icon type the host does not know, with everything else valid, is refused on its own.
    data.iconType = 7;
    EXPECT_EQ(tools->AddTool(toolPlugin->ref(), "D", &data, 0, &refused), kBadParameterErr);
    // The refused calls leave the handle null and add no tool: the count grows only by the three
    // accepted.
    EXPECT_EQ(refused, nullptr);
    int32_t count = 0;
    tools->CountTools(&count);
    EXPECT_EQ(count, builtins + 3);
}

TEST_F(HostToolsTest, TextsOptionsAndIconsAreKeptAsGiven)
{
    AIToolHandle tool = nullptr;
    // Options 0x3ff are stored as given, not filtered to known bits.
    ASSERT_EQ(add("Pencil Plus", kNoTool, kNoTool, tool, 0x3ff), kNoErr);
    const char* text = nullptr;
    // The title can change while the name, by which tools are looked up, stays.
    tools->SetToolTitle(tool, "Renamed");
    tools->GetToolTitle(tool, &text);
    EXPECT_STREQ(text, "Renamed");
    tools->GetToolName(tool, &text);
    EXPECT_STREQ(text, "Pencil Plus");
    int32_t options = 0;
    tools->GetToolOptions(tool, &options);
    EXPECT_EQ(options, 0x3ff);

    EXPECT_EQ(tools->SetToolIcons(tool, "10009", "10007"), kNoErr);
    EXPECT_EQ(host.tools().find(tool)->lightIcon, 10009);
    EXPECT_EQ(host.tools().find(tool)->darkIcon, 10007);
    // An empty string, one with a letter and one too large for a number are each refused, and the
    // icons stay as they were.
    for (const char* bad : {"", "12a", "99999999999"})
        EXPECT_EQ(tools->SetToolIcons(tool, bad, "1"), kBadParameterErr) << bad;
    EXPECT_EQ(host.tools().find(tool)->lightIcon, 10009);

    SPPluginRef owner = nullptr;
    tools->GetToolPlugin(tool, &owner);
    EXPECT_EQ(owner, toolPlugin->ref());
    // A pointer that is not a tool handle is refused.
    EXPECT_EQ(tools->GetToolTitle(reinterpret_cast<AIToolHandle>(&owner), &text),
              kBadParameterErr);
}

TEST_F(HostToolsTest, SelectingDeselectsTheToolBeforeAndReselectsTheSameTool)
{
    AIToolHandle first = nullptr, second = nullptr;
    add("First", kNoTool, kNoTool, first);
    add("Second", kNoTool, kNoTool, second);
    gToolMessages.clear();
    driver.selectTool(first);
    // Selecting the selected tool again sends Reselect instead of Select.
    driver.selectTool(first);
    // Selecting another tool first deselects the one before, then selects the new one.
    EXPECT_EQ(tools->SetSelectedTool(second), kNoErr);
    // The Zoom Tool is not this plug-in's, so the plug-in hears only the deselection of Second.
    driver.selectTool(host.tools().byName("Zoom Tool")->handle());
    EXPECT_EQ(gToolMessages, (std::vector<std::pair<std::string, void*>>{{kAIToolSelectSelector, first},
                                                                {kAIToolReselectSelector, first},
                                                                {kAIToolDeselectSelector, first},
                                                                {kAIToolSelectSelector, second},
                                                                {kAIToolDeselectSelector, second}}));
    AIToolHandle selected = nullptr;
    tools->GetSelectedTool(&selected);
    EXPECT_EQ(selected, host.tools().byName("Zoom Tool")->handle());
}

TEST_F(HostToolsTest, ToolEventsCarryTheCursorPenAndKeysAndNeedADocument)
{
    AIToolHandle tool = nullptr;
    add("Brush", kNoTool, kNoTool, tool, 0);
    driver.selectTool(tool);
    ToolEvent event;
    event.cursor = {12.5, -40};
    event.modifiers = kAIEventShiftKey | kAIEventControlKey;
    event.pressure = 200;
    // Without an open document the mouse down is refused before reaching the tool.
    EXPECT_EQ(driver.mouseDown(event), kNoDocumentErr);
    driver.newDocument("Events");
    // Clearing the record makes selectors() start from the mouse down that succeeds.
    gReceived.clear();
    EXPECT_EQ(driver.mouseDown(event), kSPNoError);
    EXPECT_EQ(gLastTool.tool, tool);
    EXPECT_EQ(gLastTool.cursor.h, 12.5);
    EXPECT_EQ(gLastTool.cursor.v, -40);
    EXPECT_EQ(gLastTool.pressure, 200);
    EXPECT_EQ(gLastEvent.modifiers, kAIEventShiftKey | kAIEventControlKey);
    // The mouse down is recorded with event kind 1; the stroke's last message, its mouse up, below
    // has kind 2.
    EXPECT_EQ(gLastEvent.what, 1);

    // Without the options 1 and 0x20 the tool hears neither tracking nor the diameter keys.
    driver.trackCursor(event);
    driver.increaseDiameter();
    EXPECT_EQ(selectors(), std::vector<std::string>{kAIToolMouseDownSelector});
    tools->SetToolOptions(tool, kToolWantsToTrackCursorOption | kToolWantsDiameterKeysOption);
    driver.trackCursor(event);
    driver.decreaseDiameter();
    // A stroke of three points gives four messages: a mouse down at the first, a drag for each
    // later point, and a mouse up.
    EXPECT_EQ(driver.stroke({{0, 0}, {10, -10}, {20, -20}}, kAIEventOptionKey), 4);
    EXPECT_EQ(selectors(), (std::vector<std::string>{
                               kAIToolMouseDownSelector, kAIToolTrackCursorSelector,
                               kAIToolDecreaseDiameterSelector, kAIToolMouseDownSelector,
                               kAIToolMouseDragSelector, kAIToolMouseDragSelector,
                               kAIToolMouseUpSelector}));
    EXPECT_EQ(gLastEvent.what, 2);
    EXPECT_EQ(gLastEvent.modifiers, kAIEventOptionKey);

    // A double-click on the tool: reselected, then asked for its options.
    gReceived.clear();
    // Asking for a tool's options first reselects it, then sends the edit-options message.
    driver.editToolOptions(tool);
    EXPECT_EQ(selectors(),
              (std::vector<std::string>{kAIToolReselectSelector, kAIToolEditOptionsSelector}));
}

TEST_F(HostToolsTest, UnloadingTakesThePluginsToolsAwayAndSelectsTheSelectionTool)
{
    AIToolHandle tool = nullptr;
    add("Gone", number("Pen Tool"), kNoTool, tool);
    driver.selectTool(tool);
    // The tool joined the Pen's group, so unloading it removes no group and the count stays the
    // same.
    const size_t groups = host.tools().groups().size();
    driver.unload(toolPlugin);
    EXPECT_EQ(host.tools().find(tool), nullptr);
    // The unloaded tool was selected, so the Selection Tool takes its place.
    EXPECT_EQ(host.tools().selected(), host.tools().byName("Selection Tool"));
    EXPECT_EQ(host.tools().groups().size(), groups);
    EXPECT_EQ(number("Gone"), kNoTool);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
