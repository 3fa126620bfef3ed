// The panel's usage counters in a running plug-in: kept in the shell's metrics file under
// "Kestrin", raised by the icon clicks and the layer-group dialog and saved after each, and
// sent to the loopback metrics server by the shell's 30-second timer once one reaches 100.
#include "kest/Panel.h"
#include "kest/PanelTestAccess.h"

#include "common/net/Metrics.h"
#include "common/shell/ShellFixture.h"
#include "core/document/Layer.h"
#include "kest/LayerGroup.h"
#include "kest/Strings.h"
#include "platform/host/Document.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orv
{
namespace kest
{
namespace
{

using Json = nlohmann::json;
using Endpoint = orvtest::MakerServers::Endpoint;
using common::test::readFile;
using common::test::writeFile;

// The product's use of the usage-data timer: with consent, the panel sends what is due.
class CountingShell : public common::test::TestShell
{
public:
    using TestShell::TestShell;
    void checkSendUsageData() const override
    {
        ++usageDataChecks;
        if (shouldSendUsageData() && Panel::instance() != nullptr)
            Panel::instance()->checkSendMetrics();
    }
};

class PanelCountersTest : public common::test::ShellTest
{
protected:
    // The plug-in's bundle holds the product's images: the list's icons and the dialog's
    // checkboxes are what a person clicks.
    void SetUp() override
    {
        const char* source = std::getenv("ORV_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        bundle = std::filesystem::path(home.path()) / "plugins" / "Kestrin.aip";
        std::filesystem::create_directories(bundle / "Contents");
        std::filesystem::create_directory_symlink(std::filesystem::path(source) / "resources",
                                                  bundle / "Contents" / "Resources");
        pluginPath = bundle.string();
        ShellTest::SetUp();
    }

    // The plug-in starts with the person's consent on file and the given metrics file (none
    // when empty), makes and fills the panel as the product does, and opens a document of
    // three layers, in which the person makes the group "Walls" of the first two.
    void startPanel(const std::string& metricsText = "")
    {
        writeFile(makerFile(), prefsText("\"SendUsageData\": true"));
        if (!metricsText.empty())
            writeFile(metricsFile(), metricsText);
        start(
            [this]
            {
                core::Plugin* plugin = core::Plugin::instance();
                registerProductStrings();
                shell.reset(new CountingShell(plugin, versions, inGroup, beta));
                shell->startup();
                Panel::create(plugin->dispatcher())->populate();
            },
            [this]
            {
                Panel::destroy();
                shell.reset();
            });
        ASSERT_TRUE(shell->startupSucceeded());
        panel = Panel::instance();
        panel->show();
        document = driver.newDocument("Counts");
        ASSERT_NE(document, nullptr);
        for (size_t i = 1; i < 3; ++i)
            document->insertLayer(i);
        PanelTestAccess access(panel);
        runDialog(access.newButton(), "Walls", {0, 1});
        ASSERT_EQ(panel->layerGroupCount(), 1u);
    }

    core::Layer layer(size_t index) { return core::Layer(document->layerAt(index)->handle()); }

    // The product's member of the metrics file as it stands on disk.
    Json countsOnFile()
    {
        const Json file = Json::parse(readFile(metricsFile()), nullptr, false);
        return file.is_object() && file.contains("Kestrin") ? file["Kestrin"] : Json();
    }

    void clickIcon(long column, const std::string& rowID)
    {
        PanelTestAccess access(panel);
        ASSERT_TRUE(user.clickCell(access.listOutline(), column, access.rowOf(rowID))) << rowID;
    }

    // Opens the dialog with the button, names the group, ticks the rows and presses OK.
    void runDialog(core::Label& button, const std::string& name, const std::vector<long>& ticks)
    {
        PanelTestAccess access(panel);
        std::vector<cocoa::UserDriver::Step> steps = {
            [this, name] { PanelTestAccess(panel).nameField().setText(name); }};
        for (long row : ticks)
            steps.push_back(
                [this, row] {
                    ASSERT_TRUE(user.clickCell(PanelTestAccess(panel).layerListOutline(), 1, row));
                });
        steps.push_back(
            [this]
            { ASSERT_TRUE(user.click(PanelTestAccess(panel).okButton().platformWidget())); });
        user.onNextModal(steps);
        ASSERT_TRUE(user.click(button.platformWidget()));
    }

    // The usage data of the n-th event the metrics server received.
    Json sentCounts(size_t index)
    {
        const auto events = servers.exchanges(Endpoint::Event);
        if (events.size() <= index || !events[index].opened)
            return Json();
        const Json payload = Json::parse(events[index].payload, nullptr, false);
        EXPECT_EQ(payload["event"]["name"], "ORV_QWTM_KS_PANEL_ACTIONS_COUNT");
        return Json::parse(payload["event"]["data"].get<std::string>(), nullptr, false);
    }

    std::filesystem::path bundle;
    Panel* panel = nullptr;
    host::Document* document = nullptr;
};

TEST_F(PanelCountersTest, TheCountersJoinTheMetricsFileAtStartKeepingWhatItHolds)
{
    startPanel(R"({"Kestrin": {"VisToggle": 4, "LockToggle": "seven"}, "Other": {"Runs": 2}})");
    const Json file = Json::parse(readFile(metricsFile()), nullptr, false);
    EXPECT_EQ(file, Json::parse(R"({"Kestrin": {"VisToggle": 4, "LockToggle": "seven",
                                                "LayerGroupCreated": 1, "LayerGroupEdited": 0,
                                                "PrintToggle": 0},
                                    "Other": {"Runs": 2}})"));
}

TEST_F(PanelCountersTest, ClicksAndTheDialogRaiseTheirCountersAndSaveEachTime)
{
    startPanel();
    // The file, missing at start, holds every counter; "Walls" was the first group made.
    Json expected = {{"LayerGroupCreated", 1},
                     {"LayerGroupEdited", 0},
                     {"VisToggle", 0},
                     {"LockToggle", 0},
                     {"PrintToggle", 0}};
    ASSERT_EQ(countsOnFile(), expected);
    PanelTestAccess access(panel);
    ASSERT_TRUE(user.expandRow(access.listOutline(), access.rowOf("ORV_QWTM_KS_LAYERGROUP_0")));

    const struct
    {
        long column;
        const char* row;
        const char* counter;
    } clicks[] = {
        {1, "ORV_QWTM_KS_LAYERGROUP_0", "VisToggle"},  {1, "ORV_QWTM_KS_LAYER_1", "VisToggle"},
        {2, "ORV_QWTM_KS_LAYERGROUP_0", "LockToggle"}, {3, "ORV_QWTM_KS_LAYER_0", "PrintToggle"},
        {0, "ORV_QWTM_KS_LAYER_0", nullptr},           {4, "ORV_QWTM_KS_LAYERGROUP_0", nullptr},
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(std::to_string(click.column) + " " + click.row);
        clickIcon(click.column, click.row);
        if (click.counter != nullptr)
            expected[click.counter] = expected[click.counter].get<int>() + 1;
        EXPECT_EQ(countsOnFile(), expected);
    }
    EXPECT_FALSE(layer(0).printed());

    runDialog(access.newButton(), "Roof", {2});
    ASSERT_EQ(panel->layerGroupCount(), 2u);
    expected["LayerGroupCreated"] = 2;
    EXPECT_EQ(countsOnFile(), expected);

    ASSERT_TRUE(user.clickRow(access.listOutline(), access.rowOf("ORV_QWTM_KS_LAYERGROUP_1")));
    runDialog(access.editButton(), "Roof and more", {0});
    EXPECT_EQ(panel->layerGroupAtIndex(1)->layerCount(), 2u);
    expected["LayerGroupEdited"] = 1;
    EXPECT_EQ(countsOnFile(), expected);

    // A refused dialog counts nothing.
    user.onNextModal(
        {[this] { PanelTestAccess(panel).nameField().setText(""); },
         [this] { ASSERT_TRUE(user.click(PanelTestAccess(panel).okButton().platformWidget())); },
         [this]
         { ASSERT_TRUE(user.click(PanelTestAccess(panel).cancelButton().platformWidget())); }});
    ASSERT_TRUE(user.click(access.newButton().platformWidget()));
    EXPECT_EQ(countsOnFile(), expected);
}

TEST_F(PanelCountersTest, AHundredthClickSendsOnTheNextTickAndATextCounterStaysOutOfIt)
{
    startPanel(R"({"Kestrin": {"VisToggle": 99, "PrintToggle": "lots", "LockToggle": 2}})");
    shell->postStartup();
    ASSERT_TRUE(settle([] { return common::Metrics::instance()->sessionStarted(); }));

    // 99 is not yet due, however many ticks pass.
    wait(65);
    pump([] { return false; }, 0.5);
    EXPECT_EQ(servers.count(Endpoint::Event), 0u);
    ASSERT_GT(static_cast<CountingShell*>(shell.get())->usageDataChecks, 1);

    clickIcon(3, "ORV_QWTM_KS_LAYERGROUP_0");
    EXPECT_EQ(countsOnFile()["PrintToggle"], "lots") << "a counter of another kind is not raised";
    clickIcon(1, "ORV_QWTM_KS_LAYERGROUP_0");
    EXPECT_EQ(countsOnFile()["VisToggle"], 100);

    wait(30);
    ASSERT_TRUE(settle([this] { return servers.count(Endpoint::Event) == 1; }));
    EXPECT_EQ(sentCounts(0),
              Json({{"VisToggle", 100}, {"LockToggle", 2}, {"LayerGroupCreated", 1}}));
    ASSERT_TRUE(settle([this] { return countsOnFile()["VisToggle"] == 0; }));
    EXPECT_EQ(countsOnFile(), Json({{"VisToggle", 0},
                                    {"PrintToggle", "lots"},
                                    {"LockToggle", 0},
                                    {"LayerGroupCreated", 0},
                                    {"LayerGroupEdited", 0}}));
    wait(60);
    pump([] { return false; }, 0.5);
    EXPECT_EQ(servers.count(Endpoint::Event), 1u) << "nothing is due after the send";
}

} // namespace
} // namespace kest
} // namespace orv
