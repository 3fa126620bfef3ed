// Tools of a plug-in running in process: registration with its placement, icons and options;
// the handles sharing one record; the events the host sends reaching the host-side hooks and
// then the callbacks, refused on a locked or hidden layer; the modifier keys; hit data at the
// recorded locations; and the plug-in's current tool.
#include "support/DispatchHarness.h"

#include "aip/dispatch/BaseTool.h"
#include "aip/plugin/BasePlugin.h"
#include "core/dispatch/BuiltinTool.h"
#include "core/dispatch/Tool.h"
#include "core/document/HitData.h"
#include "core/messages/ToolMessage.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Size.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Tools.h"
#include "platform/sdk/AIEvent.h"

#include <memory>

namespace orv
{
namespace core
{
namespace
{

// startWith runs `make` during the plug-in's start-up and only then opens a document, so the tools
// exist before any document does. keepTool hands each tool to the harness's keep.
class ToolTest : public dispatchtest::DispatchHarness
{
protected:
    // Starts the plug-in; its start-up makes the tools of `make` and keeps them.
    void startWith(std::function<void()> make)
    {
        start(std::move(make));
        document = driver.newDocument("Tools");
    }

    Tool& keepTool(Tool* tool) { return keep(tool); }

    host::ToolRecord* hostTool(const Tool& tool)
    {
        return host.tools().find(tool.aiToolHandle());
    }

    host::Document* document = nullptr;
};

TEST_F(ToolTest, RegistrationKeepsItsIconsOptionsAndPlace)
{
    Tool* byNumbers = nullptr;
    Tool* numbered = nullptr;
    Tool* beside = nullptr;
    Tool* emptyGroup = nullptr;
    Tool* vector = nullptr;
    const BuiltinTool ellipse("Ellipse Tool");
    startWith(
        [&]
        {
            byNumbers = &keepTool(new Tool(-1, 5, "Loose", "tip", ImageIconResourceType, 0, 0,
                                           Tool::NoOptions));
            numbered = &keepTool(new Tool(3, -1, "Numbered", "tip", ImageIconResourceType, 10009,
                                          10007, static_cast<Tool::Options>(0x3ff)));
            beside = &keepTool(new Tool(BuiltinTool("Rectangle Tool"), &ellipse, "Beside", "tip",
                                        VectorIconResourceType, 2501, 0, Tool::TracksCursorOption));
            emptyGroup = &keepTool(
                new Tool(Tool(), beside, "Alone", "tip", ImageIconResourceType, 1, 2, Tool::NoOptions));
            vector = beside;
        });
    host::Tools& box = host.tools();

    // A tool made with no options and icon ids 0 reaches the host with options 33 and the icon
    // 2501 for both light and dark.
    host::ToolRecord* loose = hostTool(*byNumbers);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->name, "Dispatch Plugin Tool Loose");
    EXPECT_EQ(loose->options, 33);
    EXPECT_EQ(byNumbers->options(), 33);
    EXPECT_EQ(byNumbers->lightIconID(), 2501);
    EXPECT_EQ(byNumbers->darkIconID(), 2501);
    // It lands in the second-to-last group of the tool box.
    EXPECT_EQ(box.groupOf(loose), static_cast<int>(box.groups().size()) - 2);

    host::ToolRecord* three = box.byNumber(3);
    // It shares tool 3's group but gets a toolset of its own.
    EXPECT_EQ(box.groupOf(hostTool(*numbered)), box.groupOf(three));
    EXPECT_NE(box.toolsetOf(hostTool(*numbered)), box.toolsetOf(three));
    // Of the 0x3ff asked for, bit 9 is dropped, leaving 0x1ff.
    EXPECT_EQ(numbered->options(), 0x1ff);
    EXPECT_EQ(hostTool(*numbered)->options, 0x1ff);

    // It joins the Ellipse tool's toolset, and its vector icon reaches the host as the SVG icon
    // type.
    EXPECT_EQ(box.toolsetOf(hostTool(*beside)), box.toolsetOf(box.byName("Ellipse Tool")));
    EXPECT_EQ(beside->iconType(), VectorIconResourceType);
    EXPECT_EQ(hostTool(*beside)->iconType, kAIToolSVGIconType);
    // A tool placed beside an empty Tool gets the last group.
    EXPECT_EQ(box.groupOf(hostTool(*emptyGroup)), static_cast<int>(box.groups().size()) - 1);

    // One icon changes, the other stays, for the tool's own kind of ids.
    numbered->setDarkIconID(7);
    EXPECT_EQ(numbered->lightIconID(), 10009);
    EXPECT_EQ(numbered->darkIconID(), 7);
    EXPECT_EQ(hostTool(*numbered)->darkIcon, 7);
    vector->setLightIconID(12);
    EXPECT_EQ(vector->lightIconID(), 12);
    EXPECT_EQ(hostTool(*vector)->lightIcon, 12);
    // Image ids are no business of a vector tool.
    __accessImpl(*vector)->setImageIDs(aip::BaseTool::ImageIDs(5, 6));
    EXPECT_EQ(__accessImpl(*vector)->imageIDs().light, 0);
    EXPECT_EQ(hostTool(*vector)->lightIcon, 12);
    // Options 0 set later go to the host as they are.
    numbered->setOptions(Tool::NoOptions);
    EXPECT_EQ(hostTool(*numbered)->options, 0);

    // Non-ASCII titles and tips travel to the host and back unchanged.
    numbered->setTitle("Größe");
    numbered->setTip("Zeichnet");
    EXPECT_EQ(numbered->title(), "Größe");
    EXPECT_EQ(numbered->tip(), "Zeichnet");
    EXPECT_EQ(hostTool(*numbered)->title, "Größe");
    EXPECT_EQ(numbered->number(), hostTool(*numbered)->number);
}

TEST_F(ToolTest, HandlesShareOneRecordAndDestroyEmptiesThemAll)
{
    size_t tools = 0;
    Tool* tool = nullptr;
    startWith(
        [&]
        {
            tools = host.tools().size();
            tool = &keepTool(
                new Tool(-1, -1, "Shared", "", ImageIconResourceType, 0, 0, Tool::NoOptions));
            // An icon type the code does not know registers nothing and leaves the tool empty with
            // the number -2.
            Tool odd(-1, -1, "Odd", "", static_cast<IconResourceType>(15), 0, 0, Tool::NoOptions);
            EXPECT_TRUE(odd.isEmpty());
            EXPECT_EQ(odd.number(), -2);
        });
    // The odd icon type registered nothing.
    EXPECT_EQ(host.tools().size(), tools + 1);
    Tool first(tool->aiToolHandle());
    // Both ways of wrapping a handle give handles that equal each other and the original.
    Tool second = __accessCtorTool(tool->aiToolHandle());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == *tool);
    EXPECT_TRUE(Tool() == Tool());
    // An address that is not a tool handle gives an empty tool.
    EXPECT_TRUE(Tool(static_cast<const void*>(&tools)).isEmpty());

    // Destroying through one handle empties every handle on the record, the kept original
    // included. It then has the number -2, no locations and no hit data.
    first.destroy();
    EXPECT_TRUE(second.isEmpty());
    EXPECT_TRUE(tool->isEmpty());
    EXPECT_EQ(tool->number(), -2);
    EXPECT_TRUE(tool->mouseDownLocs().empty());
    EXPECT_EQ(tool->cursorHitData(EverythingHitRequest, 1), nullptr);
}

TEST_F(ToolTest, EventsReachTheHooksThenTheCallbacksAndLockedOrHiddenLayersTakeNoPoints)
{
    Tool* tool = nullptr;
    startWith(
        [&]
        {
            tool = &keepTool(
                new Tool(-1, -1, "Events", "", ImageIconResourceType, 0, 0, Tool::NoOptions));
            tool->setMouseDownCallback(probe("down"));
            tool->setDragCallback(probe("drag"));
            tool->setMouseUpCallback(probe("up"));
            tool->setSelectionCallback(probe("selected"));
            tool->setDeselectionCallback(probe("deselected"));
            Plugin::instance()->setToolPreSelectedCallback(probe("pre-selected"));
            Plugin::instance()->setToolPostSelectedCallback(probe("post-selected"));
        });
    driver.selectTool(tool->aiToolHandle());
    // Selecting runs the plug-in's pre-selection hook, then the tool's callback, then the
    // post-selection hook.
    EXPECT_EQ(log, (std::vector<std::string>{"pre-selected", "selected", "post-selected"}));
    ASSERT_NE(Plugin::instance()->currentTool(), nullptr);
    EXPECT_TRUE(*Plugin::instance()->currentTool() == *tool);
    EXPECT_TRUE(tool->selected());

    // A click records one point each way; a drag sets the flag until the next mouse-down.
    driver.stroke({{10, -20}}, 0);
    // The host's y of -20 is recorded as 20, and a one-point stroke records one down and one up
    // location without a drag.
    EXPECT_EQ(tool->mouseDownLocs(), std::vector<ArtboardPoint>{ArtboardPoint(10, 20)});
    EXPECT_EQ(tool->mouseUpLocs(), std::vector<ArtboardPoint>{ArtboardPoint(10, 20)});
    EXPECT_FALSE(tool->wasDragged());
    driver.stroke({{30, -40}, {60, -80}}, kAIEventShiftKey);
    EXPECT_TRUE(tool->wasDragged());
    EXPECT_TRUE(tool->shiftKeyDown());
    EXPECT_FALSE(tool->optionKeyDown());
    // Locations pile up across strokes: the click gave one and the drag gave a second.
    EXPECT_EQ(tool->mouseUpLocs().size(), 2u);
    // Index 2 is past the two recorded points, so no hit data is returned.
    EXPECT_EQ(tool->mouseUpHitData(2, EverythingHitRequest, 2), nullptr);
    EXPECT_EQ(tool->mouseUpHitData(0, static_cast<HitRequest>(0x20), 2)->request(), 0);
    ASSERT_NE(dispatcher()->lastToolMessage(), nullptr);
    EXPECT_TRUE(*dispatcher()->lastToolMessage()->tool() == *tool);

    // Hidden, then locked: the hooks refuse (the callbacks still run) and nothing is recorded.
    for (bool hide : {true, false})
    {
        // The first pass hides the layer and keeps it editable; the second shows it and locks it.
        host::LayerOptions options = document->currentLayer()->options;
        options.visible = !hide;
        options.editable = hide;
        driver.setLayerOptions(document->currentLayer()->handle(), options);
        log.clear();
        driver.stroke({{100, -100}, {200, -200}}, 0);
        EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "up"}));
        // The refused strokes add no locations, and the drag flag from the earlier stroke stays
        // set.
        EXPECT_EQ(tool->mouseDownLocs().size(), 2u);
        EXPECT_TRUE(tool->wasDragged());
        // What the hook answers: 1001 on a hidden layer, 1000 on a locked one.
        EXPECT_EQ(__accessImpl(*tool)->mouseDown(), hide ? 1001 : 1000);
    }

    // Resetting clears both the recorded locations and the drag flag.
    tool->resetCursorLocs();
    EXPECT_FALSE(tool->wasDragged());
    EXPECT_TRUE(tool->mouseDownLocs().empty());

    log.clear();
    // Choosing another tool runs only the deselection callback, not the pre- and post-selection
    // hooks.
    driver.selectTool(host.tools().byName("Hand Tool")->handle());
    EXPECT_EQ(log, std::vector<std::string>{"deselected"});
    EXPECT_TRUE(Plugin::instance()->currentTool()->isEmpty());
    EXPECT_FALSE(tool->selected());
}

TEST_F(ToolTest, ADestroyedCurrentToolIsForgottenAndLaterEventsDoNothing)
{
    Tool* tool = nullptr;
    startWith(
        [&]
        {
            tool = &keepTool(
                new Tool(-1, -1, "Short", "", ImageIconResourceType, 0, 0, Tool::NoOptions));
            tool->setMouseDownCallback(probe("down"));
        });
    tool->setSelected();
    EXPECT_TRUE(tool->selected());
    tool->destroy();
    // Destroying the selected tool clears the base plug-in's current tool to null.
    // Plugin::currentTool() still returns a handle, but an empty one.
    EXPECT_EQ(aip::BasePlugin::instance()->currentTool(), nullptr);
    // The host still has the tool selected; its events reach no freed object.
    driver.stroke({{10, -10}, {50, -50}}, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Plugin::instance()->currentTool()->isEmpty());
}

TEST_F(ToolTest, TheOptionsRequestShowsThePreferencesDialogOnlyWhenTheToolSaysSo)
{
    Tool* tool = nullptr;
    startWith(
        [&]
        {
            tool = &keepTool(
                new Tool(-1, -1, "Dialogs", "", ImageIconResourceType, 0, 0, Tool::NoOptions));
            tool->setEditCallback(probe("edit"));
            tool->setInputDialog(ModalDialog("Input", Size(100, 40)));
            tool->setPrefsDialog(ModalDialog("Options", Size(100, 40)));
        });
    ASSERT_NE(tool->inputDialog(), nullptr);
    EXPECT_EQ(tool->inputDialog()->title(), "Input");
    // The automatic showing of the preferences dialog is on here.
    EXPECT_TRUE(tool->autoShowPrefsDialog());

    // The dialog has no button that closes it: the person's step ends its session.
    cocoa::UserDriver user;
    std::vector<std::string> shown;
    // The script waits for the next modal window, records its title and aborts the modal session,
    // since the dialog has no closing button.
    const auto closeNext = [&]
    {
        user.onNextModal({[&]
                          {
                              shown.push_back(
                                  cocoa::Application::sharedApplication()->modalWindow()->title());
                              cocoa::Application::sharedApplication()->abortModal();
                          }});
    };
    closeNext();
    driver.editToolOptions(tool->aiToolHandle());
    EXPECT_EQ(log, std::vector<std::string>{"edit"});
    // The edit callback ran and the preferences dialog was shown, not the input dialog.
    EXPECT_EQ(shown, std::vector<std::string>{"Options"});

    tool->setAutoShowPrefsDialog(false);
    log.clear();
    closeNext();
    driver.editToolOptions(tool->aiToolHandle());
    EXPECT_EQ(log, std::vector<std::string>{"edit"});
    EXPECT_EQ(shown.size(), 1u);
    // With automatic showing off, no modal opened, so the second script is still waiting.
    EXPECT_EQ(user.scriptsWaiting(), 1u);
}

TEST_F(ToolTest, ModifierKeysComeFromTheLastToolMessageElseFromTheKeyboard)
{
    Tool* tool = nullptr;
    startWith(
        [&]
        {
            tool = &keepTool(
                new Tool(-1, -1, "Keys", "", ImageIconResourceType, 0, 0, Tool::NoOptions));
        });
    // No tool message yet.
    EXPECT_FALSE(tool->shiftKeyDown());
    EXPECT_FALSE(tool->commandKeyDown());
    driver.selectTool(tool->aiToolHandle());
    struct Case
    {
        uint16_t bits;
        bool shift, option, command, control;
    };
    const Case cases[] = {{kAIEventShiftKey, true, false, false, false},
                          {kAIEventOptionKey, false, true, false, false},
                          {kAIEventCommandKey, false, false, true, false},
                          {kAIEventControlKey, false, false, false, true},
                          {0, false, false, false, false}};
    for (const Case& c : cases)
    {
        host::ToolEvent event;
        event.modifiers = c.bits;
        // Each case sends one mouse-down carrying only its own modifier bit, so exactly the
        // matching key reads as down, and 0 leaves all four up.
        driver.mouseDown(event);
        EXPECT_EQ(tool->shiftKeyDown(), c.shift) << c.bits;
        EXPECT_EQ(tool->optionKeyDown(), c.option) << c.bits;
        EXPECT_EQ(tool->commandKeyDown(), c.command) << c.bits;
        EXPECT_EQ(tool->controlKeyDown(), c.control) << c.bits;
    }
}

} // namespace
} // namespace core
} // namespace orv
