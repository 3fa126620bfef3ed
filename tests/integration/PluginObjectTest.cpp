// The plug-in object over a live host, made in this process: its properties, the product's
// callbacks and how the intermediate object routes the lower layers' events to them.
#include "aip/plugin/BasePlugin.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Plugin.h"
#include "core/ui/ModalDialog.h"
#include "orv_pui/Sources/BasePlugin.h"

#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

// Entry point handed to the driver; it ignores its arguments and answers kSPNoError, so every
// message the host sends to this record succeeds without doing anything.
SPErr noEntry(const char*, const char*, void*)
{
    return kSPNoError;
}

// Appends its name to a shared list when run.
class Mark
{
public:
    // Only a pointer to the list is kept, so the list must outlive the Mark; the fixture declares
    // `order` before `marks`, so the Marks are destroyed first.
    Mark(std::vector<std::string>& out, const std::string& name) : __out(&out), __name(name) {}
    void run() { __out->push_back(__name); }

private:
    std::vector<std::string>* __out;
    std::string __name;
};

// Each test gets a fresh host, a plug-in record attached through that host's driver, and a
// core::Plugin built over the record's ref in this process.
class PluginObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The returned record is the host's side of the plug-in; tests read and write its fields,
        // such as options, directly to see what the plug-in object sends or reads.
        record = host.driver().attach("InProcess Plugin", noEntry, "/plugins/InProcess Plugin.aip");
        // Building the core::Plugin brings up the layered instance that
        // aip::BasePlugin::instance() and pui::BasePlugin::puiInstance() then answer.
        plugin.reset(new core::Plugin(record->ref(), "InProcess Plugin"));
    }

    // The layers' own shut-down gives back what their construction took (suites, the
    // application facade, the localizer), as the host's shut-down message would.
    void TearDown() override
    {
        // Tests that already shut down and reset the plug-in leave instance() null, so this guard
        // keeps the layers from being shut down a second time.
        if (aip::BasePlugin* base = aip::BasePlugin::instance())
            base->shutdown();
        // Shut-down runs before the object is destroyed, the same order the tests use when they
        // check that every instance is gone.
        plugin.reset();
    }

    // The Mark is owned by `marks` through a unique_ptr, so its address stays fixed as the vector
    // grows and the callback's raw pointer stays valid until the fixture ends.
    core::__Callback<Mark> mark(const std::string& name)
    {
        marks.push_back(std::unique_ptr<Mark>(new Mark(order, name)));
        return core::__Callback<Mark>(marks.back().get(), &Mark::run);
    }

    // Declared first, so it is destroyed last, after the plug-in and the record that points into
    // it.
    host::Host host;
    // Points into `host`; valid only while `host` lives.
    host::PluginRecord* record = nullptr;
    // Streams the plug-in writes to must outlive it: its destructors still log.
    std::ostringstream first;
    // Registered after `first` under the same name, to show that a second stream is ignored.
    std::ostringstream second;
    // Declared after `host` and the streams, so it is destroyed before both.
    std::unique_ptr<core::Plugin> plugin;
    // Names of the Marks in the order their callbacks ran.
    std::vector<std::string> order;
    std::vector<std::unique_ptr<Mark>> marks;
};

TEST_F(PluginObjectTest, IntermediateObjectIsTheInstanceOfEveryLayerAndHoldsTheGlobals)
{
    // One object serves every layer: the aip instance, once cast, is the same pointer as the pui
    // instance.
    aip::BasePlugin* base = aip::BasePlugin::instance();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(static_cast<aip::BasePlugin*>(pui::BasePlugin::puiInstance()), base);
    ASSERT_NE(pui::BasePlugin::puiInstance()->puiGlobals(), nullptr);
    EXPECT_NE(core::globals(), nullptr);
    EXPECT_EQ(plugin->name(), "InProcess Plugin");
    EXPECT_NE(plugin->dispatcher(), nullptr);

    const pui::Globals& ui = *pui::BasePlugin::puiInstance()->puiGlobals();
    // The UI layer's globals point at the same core globals the free function answers, not at a
    // copy.
    EXPECT_EQ(ui.coreGlobals, core::globals());
    // Panels start at (200, 200), alerts are on, entries are owned and no nested loop or color
    // picker is active on a fresh plug-in.
    EXPECT_EQ(ui.nextPanelPosition.x, 200.0);
    EXPECT_EQ(ui.nextPanelPosition.y, 200.0);
    EXPECT_TRUE(ui.alertsEnabled && ui.entriesOwned && ui.columnEntriesOwned &&
                ui.treeEntriesOwned && ui.treeColumnEntriesOwned);
    EXPECT_FALSE(ui.inNestedEventLoop || ui.colorPickerShowing);
    EXPECT_EQ(ui.svgRenderSize.width, 1000.0);

    // After shut-down and reset, all three accessors answer null, so nothing keeps the instance
    // alive.
    aip::BasePlugin::instance()->shutdown();
    plugin.reset();
    EXPECT_EQ(aip::BasePlugin::instance(), nullptr);
    EXPECT_EQ(pui::BasePlugin::puiInstance(), nullptr);
    EXPECT_EQ(core::globals(), nullptr);
}

TEST_F(PluginObjectTest, OptionsAreTheHostsBitsOnePlaceLower)
{
    // Host bits are shifted down one place: 6 (binary 110) becomes 3, the two flags together, and
    // 4 (binary 100) becomes 2, OptionFlag2 alone.
    record->options = 6;
    EXPECT_EQ(plugin->options(), core::Plugin::OptionFlag1 | core::Plugin::OptionFlag2);
    record->options = 4;
    EXPECT_EQ(plugin->options(), core::Plugin::OptionFlag2);
    // The setter shifts back up: OptionFlag1 is stored as 2 in the host's record.
    plugin->setOptions(core::Plugin::OptionFlag1);
    EXPECT_EQ(record->options, 2);
}

TEST_F(PluginObjectTest, UndoKindsMapToTheHostsKinds)
{
    struct Case
    {
        int32_t kind;
        bool accepted;
        int32_t hostKind;
    };
    // Accepted kinds run first, so each rejected kind (40 and 0) is checked against the 2 left by
    // kind 30; a rejection must leave the host's value untouched.
    host.application().undoKind = 2;
    for (const Case& c : {Case{10, true, 0}, Case{20, true, 1}, Case{30, true, 2},
                          Case{40, false, 2}, Case{0, false, 2}})
    {
        // The cast lets values outside the enum, such as 40 and 0, reach setUndoKind so its
        // rejections can be checked.
        EXPECT_EQ(plugin->setUndoKind(static_cast<core::Plugin::UndoContext>(c.kind)), c.accepted)
            << c.kind;
        EXPECT_EQ(host.application().undoKind, c.hostKind) << c.kind;
    }
}

TEST_F(PluginObjectTest, CallbackSetTwiceKeepsACloneOfTheSecond)
{
    const core::__Callback<Mark> first = mark("first");
    const core::__Callback<Mark> second = mark("second");
    plugin->setPostStartupCallback(first);
    // The second set replaces the first; only one post-startup callback is held.
    plugin->setPostStartupCallback(second);
    core::Callback* held = plugin->postStartupCallback();
    ASSERT_NE(held, nullptr);
    // The plug-in keeps its own clone, so the caller's callback object can go away after the set.
    EXPECT_NE(held, &second) << "the getter answers the plug-in's own clone";
    // Running the clone runs the second Mark only: "first" never appears in `order`.
    held->execute();
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    // Setting the post-startup slot leaves the start-up slot empty; the slots are independent.
    EXPECT_EQ(plugin->startupCallback(), nullptr);
}

// The plug-in holds copies of the dialog handles it is given; a second set lets go of the
// first copy only, so the first dialog lives on in the product's own handle.
TEST_F(PluginObjectTest, HeldDialogsAreCopiesAndASecondSetLetsGoOfTheFirstCopyOnly)
{
    using core::ModalDialog;
    using core::Size;
    using Setter = void (core::Plugin::*)(const ModalDialog&);
    using Getter = ModalDialog* (core::Plugin::*)() const;
    // Member-function pointers let the same checks run for the About box and the prefs dialog.
    const std::pair<Setter, Getter> pairs[] = {
        {&core::Plugin::setAboutBox, &core::Plugin::aboutBox},
        {&core::Plugin::setPrefsDialog, &core::Plugin::prefsDialog},
    };
    for (const auto& pair : pairs)
    {
        // Each slot starts empty.
        EXPECT_EQ((plugin.get()->*pair.second)(), nullptr);
        ModalDialog first("First", Size(200, 80));
        ModalDialog second("Second", Size(200, 80));
        (plugin.get()->*pair.first)(first);
        ModalDialog* held = (plugin.get()->*pair.second)();
        ASSERT_NE(held, nullptr);
        EXPECT_NE(held, &first) << "the getter answers the plug-in's own copy";
        // The copy compares equal to the dialog it was made from, though it lives at another
        // address.
        EXPECT_TRUE(*held == first);

        (plugin.get()->*pair.first)(second);
        ASSERT_NE((plugin.get()->*pair.second)(), nullptr);
        EXPECT_TRUE(*(plugin.get()->*pair.second)() == second);
        // The first handle stays whole after the second set: only the plug-in's copy of it was
        // released.
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(first.title(), "First");
        // Handing back the handle already held keeps it.
        (plugin.get()->*pair.first)(*(plugin.get()->*pair.second)());
        EXPECT_TRUE(*(plugin.get()->*pair.second)() == second);
    }
}

TEST_F(PluginObjectTest, FirstStreamUnderANameStays)
{
    // An unknown name answers null.
    EXPECT_EQ(plugin->loggingStream("StartupLog"), nullptr);
    plugin->setLoggingStream("StartupLog", &first);
    plugin->setLoggingStream("StartupLog", &second);
    // The second set under the same name is ignored; the first stream stays.
    EXPECT_EQ(plugin->loggingStream("StartupLog"), &first);
    EXPECT_EQ(plugin->loggingStream("Other"), nullptr);
    // Shutting down and destroying the plug-in writes its closing log lines to the stream
    // registered first.
    aip::BasePlugin::instance()->shutdown();
    plugin.reset();
    EXPECT_NE(first.str().find("Setting UI plugin instance to NULL\n"), std::string::npos);
    // Nothing was ever written to the stream that was refused.
    EXPECT_EQ(second.str(), "");
}

TEST_F(PluginObjectTest, SnappingFlagsStartTrueAndResourceIdZeroFails)
{
    // All four snapping flags start true.
    EXPECT_TRUE(plugin->toolsSnapToArt());
    EXPECT_TRUE(plugin->toolsSnapToArtBounds());
    EXPECT_TRUE(plugin->toolsSnapToArtboard());
    EXPECT_TRUE(plugin->toolsSnapToGrids());
    // Changing one flag leaves the others as they were.
    plugin->setToolsSnapToArtboard(false);
    EXPECT_FALSE(plugin->toolsSnapToArtboard());
    EXPECT_TRUE(plugin->toolsSnapToGrids());

    // Seeded with 'x' so the test can see that a failed lookup leaves the buffer untouched.
    std::vector<char> data = {'x'};
    // Both a zero id and an empty name fail.
    EXPECT_FALSE(plugin->resourceData(1, int16_t(0), data));
    EXPECT_FALSE(plugin->resourceData(1, std::string(), data));
    EXPECT_EQ(data, std::vector<char>{'x'});
}

// The lower layers call their own virtual handlers; the intermediate's overrides put the
// product's callbacks around (or after) what the layers do.
TEST_F(PluginObjectTest, LayerEventsRunTheProductsCallbacksAroundTheLayers)
{
    // One Mark per callback; the expected order at the end follows the calls below, not the order
    // of these sets, so deselect comes last.
    plugin->setMenuItemSelectedCallback(mark("menu selected"));
    plugin->setMenuItemsUpdateCallback(mark("menus update"));
    plugin->setBrightnessAdjustedCallback(mark("brightness"));
    plugin->setToolPreSelectedCallback(mark("pre select"));
    plugin->setToolPostSelectedCallback(mark("post select"));
    plugin->setToolPreDeselectedCallback(mark("pre deselect"));
    plugin->setToolPostDeselectedCallback(mark("post deselect"));
    plugin->setToolPreReselectedCallback(mark("pre reselect"));
    plugin->setToolPostReselectedCallback(mark("post reselect"));
    plugin->setToolPreTrackedCallback(mark("pre track"));
    plugin->setToolPostTrackedCallback(mark("post track"));
    plugin->setToolPreMouseDownCallback(mark("pre down"));
    plugin->setToolPostMouseDownCallback(mark("post down"));
    plugin->setToolPreMouseUpCallback(mark("pre up"));
    plugin->setToolPostMouseUpCallback(mark("post up"));
    plugin->setToolPreDiameterDecreasedCallback(mark("pre smaller"));
    plugin->setToolPostDiameterDecreasedCallback(mark("post smaller"));
    plugin->setToolPreDiameterIncreasedCallback(mark("pre larger"));
    plugin->setToolPostDiameterIncreasedCallback(mark("post larger"));
    plugin->setToolPreEditedCallback(mark("pre edit"));
    plugin->setToolPostEditedCallback(mark("post edit"));
    plugin->setToolPreDraggedCallback(mark("pre drag"));
    plugin->setToolPostDraggedCallback(mark("post drag"));

    aip::BasePlugin* base = aip::BasePlugin::instance();
    ASSERT_NE(base, nullptr);
    // Each call stands for a host event reaching a lower layer; the overrides add the product's
    // callbacks around it.
    base->menuItemGo();
    base->updateMenuItems();
    pui::BasePlugin::puiInstance()->adjustBrightness();
    // A selection runs its pre callback before the layer's own work and its post callback after.
    base->_selectTool();
    base->_reselectTool();
    base->_trackToolCursor();
    base->_toolMouseDown();
    base->_toolMouseUp();
    base->_decreaseDiameter();
    base->_increaseDiameter();
    base->_editTool();
    // Deselect is called last so its marks end the list, after edit.
    base->_deselectTool();
    // No document is open: a drag step has no view to measure against and does nothing.
    base->_toolMouseDrag();

    // Every event leaves one pre and one post mark, in call order; the drag adds none.
    EXPECT_EQ(order, (std::vector<std::string>{"menu selected", "menus update", "brightness",
                                               "pre select",    "post select",  "pre reselect",
                                               "post reselect", "pre track",    "post track",
                                               "pre down",      "post down",    "pre up",
                                               "post up",       "pre smaller",  "post smaller",
                                               "pre larger",    "post larger",  "pre edit",
                                               "post edit",     "pre deselect", "post deselect"}));
}

} // namespace
} // namespace integration
} // namespace orv
