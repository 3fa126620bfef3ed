// The periphery plug-in in the simulated host beside its peer, as another product of the
// framework would run: its tool in the toolbox with its icons, selected, reselected and
// deselected, a stroke of mouse events with each modifier key, tracking with its cursor, the
// diameter and options requests; its annotations drawn, measured and painted to a picture; the
// two plug-ins listing each other and the one greeting the other; and every reference the
// plug-ins took from the host given back when the application quits.
#include "integration/BundleRun.h"
#include "integration/peripherybundle/PeripheryAnnotations.h"
#include "integration/peripherybundle/PeripheryGreeting.h"
#include "integration/peripherybundle/PeripheryPlugin.h"
#include "integration/peripherybundle/PeripheryTool.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

// The prefix is copied into a `std::string` so `compare`, `substr` and `size` can be used on it
// directly.
const std::string kRecordPrefix = kPeripheryPrefix;

// Each test gets a fresh record file, the periphery plug-in with its peer loaded beside it, four
// font faces, a document named "Strokes", a started application and the periphery tool in `pen`.
// Teardown destroys the run and removes the record file.
class PeripheryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::setVirtualTime(true);
        cocoa::Cursor::reset();
        // `mkstemp` replaces the X's with a unique name and creates the file. Only the name is
        // needed afterwards, so the descriptor is closed at once.
        char path[] = "/tmp/orv-periphery-record-XXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        recordPath = path;
        // This is set before the bundle run and the peer are made, so both plug-ins can find the
        // record file from the moment they load.
        setenv(kPeripheryRecordVariable, path, 1);
        run.reset(new BundleRun("PeripheryPlugin.aip", 23, "en_US"));
        std::string error;
        // The peer loads from the same build folder; on failure `error` says why and is shown by
        // the assertion.
        peer = run->driver().load(host::Bundle::buildFolder() + "/PeripheryPeer.aip", &error);
        ASSERT_NE(peer, nullptr) << error;
        // The faces of the annotation font types, as the real machine has them.
        host::Fonts& fonts = run->host->fonts();
        fonts.install("Lucida Grande", "Lucida Grande", "Regular");
        fonts.install("Lucida Grande Bold", "Lucida Grande", "Bold");
        fonts.install("Verdana Italic", "Verdana", "Italic");
        fonts.install("Verdana Bold Italic", "Verdana", "Bold Italic");
        document = run->driver().newDocument("Strokes");
        // These counts are taken before the application starts, so the quitting test compares
        // against the host's objects from before any plug-in ran.
        stringsBefore = run->host->unicodeStrings().size();
        pathsBefore = run->host->filePaths().size();
        run->driver().startApplication();
        // The tool is looked up by its title only after the application has started.
        pen = run->host->tools().byTitle(kPeripheryToolTitle);
        ASSERT_NE(pen, nullptr);
    }

    void TearDown() override
    {
        // Destroying the run comes before clearing the variable and removing the file the plug-ins
        // record into.
        run.reset();
        unsetenv(kPeripheryRecordVariable);
        std::remove(recordPath.c_str());
        // Virtual time is turned off again, undoing what SetUp turned on.
        cocoa::RunLoop::setVirtualTime(false);
    }

    // The plug-ins' lines recorded since the last call (periphery lines without their prefix).
    std::vector<std::string> newLines()
    {
        // The whole file is read on each call, and `seen` counts lines, not bytes. For example, if
        // the file has 12 lines and 9 were returned before, the last 3 come back and `seen`
        // becomes 12. Lines without the prefix are kept whole, unlike lines with it, which lose
        // the prefix.
        std::ifstream in(recordPath);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line.compare(0, kRecordPrefix.size(), kRecordPrefix) == 0
                              ? line.substr(kRecordPrefix.size())
                              : line);
        // `min` keeps the start within the vector when the file has fewer lines than `seen`.
        std::vector<std::string> fresh(all.begin() + std::min(seen, all.size()), all.end());
        seen = all.size();
        return fresh;
    }

    // The lines since the last call that start with the prefix.
    std::vector<std::string> newLines(const std::string& prefix)
    {
        // This calls the unfiltered `newLines()`, so lines without the prefix are consumed too and
        // never come back in a later call.
        std::vector<std::string> picked;
        for (const std::string& line : newLines())
            if (line.compare(0, prefix.size(), prefix) == 0)
                picked.push_back(line);
        return picked;
    }

    host::Driver& driver() { return run->driver(); }

    // A closed four-cornered path in the current layer, corners in artwork coordinates with the
    // vertical axis down (as the tool records them).
    void rectanglePath(double left, double top, double right, double bottom)
    {
        // Each corner's vertical value is negated into the host's up-pointing axis. For example,
        // (100, 100, 200, 200) gives (100,-100), (200,-100), (200,-200) and (100,-200). The corner
        // flag is 0, and each point is its own in and out handle.
        host::ArtRecord* art = document->makeArt(kAIArtTypePath);
        document->place(art, kPlaceInsideOnBottom, document->currentLayer()->group);
        const double corners[][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (const auto& c : corners)
        {
            const AIRealPoint p = {c[0], -c[1]};
            art->segments.push_back(AIPathSegment{p, p, p, 0});
            art->segmentSelection.push_back(0);
        }
        art->closed = true;
        // The path gets a stroke with a width of 1.
        art->hasStroke = true;
        art->strokeWidth = 1;
    }

    std::string recordPath;
    size_t seen = 0;
    // The host's string and path objects before the plug-ins started.
    size_t stringsBefore = 0;
    // This is the number of file path objects the host held at the same moment as `stringsBefore`.
    size_t pathsBefore = 0;
    std::unique_ptr<BundleRun> run;
    host::PluginRecord* peer = nullptr;
    host::Document* document = nullptr;
    host::ToolRecord* pen = nullptr;
    // This sends key presses to the application, such as the Escape that closes the options
    // dialog.
    cocoa::UserDriver user;
};

TEST_F(PeripheryTest, TheToolSitsInTheToolboxBesideThePenWithItsLightAndDarkIcons)
{
    const host::Tools& tools = run->host->tools();
    EXPECT_EQ(pen->name, "PeripheryPlugin Tool Periphery Pen");
    EXPECT_EQ(pen->plugin, run->plugin->ref());
    EXPECT_EQ(pen->tip, "Draws a periphery stroke");
    // The tool asks for both cursor tracking and the diameter keys, and nothing else.
    EXPECT_EQ(pen->options, kToolWantsToTrackCursorOption | kToolWantsDiameterKeysOption);
    // Beside the Pen Tool: in its group, in a toolset of its own at the group's end.
    const host::ToolRecord* penTool = tools.byName("Pen Tool");
    ASSERT_NE(penTool, nullptr);
    EXPECT_EQ(tools.groupOf(pen), tools.groupOf(penTool));
    EXPECT_NE(tools.toolsetOf(pen), tools.toolsetOf(penTool));
    // The pen's toolset index plus one equals the number of toolsets in its group, so the pen's
    // toolset is the last one. For example, a group with 3 toolsets has the pen in toolset 2.
    EXPECT_EQ(static_cast<size_t>(tools.toolsetOf(pen)) + 1,
              tools.groups()[static_cast<size_t>(tools.groupOf(pen))].size());

    EXPECT_EQ(pen->iconType, kAIToolPNGIconType);
    EXPECT_EQ(pen->lightIcon, kPeripheryToolLightIcon);
    EXPECT_EQ(pen->darkIcon, kPeripheryToolDarkIcon);
    const std::string bundle = host::Bundle::buildFolder() + "/PeripheryPlugin.aip";
    const std::string light = host::Tools::iconFile(*pen, bundle, false);
    const std::string dark = host::Tools::iconFile(*pen, bundle, true);
    // The host picks the light or the dark file by its last argument.
    EXPECT_EQ(std::filesystem::path(light).filename(), "edit_light_20px.png");
    EXPECT_EQ(std::filesystem::path(dark).filename(), "edit_dark_20px.png");
    for (const std::string& icon : {light, dark})
    {
        std::shared_ptr<cocoa::Bitmap> image = cocoa::Bitmap::readPNG(icon);
        ASSERT_TRUE(image) << icon;
        EXPECT_EQ(image->width(), 20);
    }
    // The filter keeps only the registration line, and its number must match the number the host
    // gave the tool.
    EXPECT_EQ(newLines("tool registered"),
              std::vector<std::string>{"tool registered number=" + std::to_string(pen->number) +
                                       " title=Periphery Pen tip=Draws a periphery stroke "
                                       "icons=10:10009/10007 options=33"});
}

TEST_F(PeripheryTest, SelectionReselectionAndDeselectionRunTheirCallbacksAroundTheCurrentTool)
{
    // The lines from startup are thrown away, so only the three selections below are recorded.
    newLines();
    EXPECT_EQ(driver().selectTool(pen->handle()), kSPNoError);
    EXPECT_EQ(run->host->tools().selected(), pen);
    EXPECT_EQ(driver().selectTool(pen->handle()), kSPNoError);
    EXPECT_EQ(driver().selectTool(run->host->tools().byName("Selection Tool")->handle()),
              kSPNoError);
    const std::string current = " current=Periphery Pen(this)";
    // Selecting the pen gives the plug-in's preSelected, the tool's selected and the plug-in's
    // postSelected. Selecting it again gives only reselected. Selecting the Selection Tool gives
    // deselected and then postDeselected, by which time the current tool is none.
    EXPECT_EQ(newLines(),
              (std::vector<std::string>{"plugin preSelected current=none",
                                        "tool selected" + current + " selected=1",
                                        "plugin postSelected" + current,
                                        "tool reselected" + current,
                                        "tool deselected" + current,
                                        "plugin postDeselected current=none"}));
}

TEST_F(PeripheryTest, StrokesReachTheToolWithTheirLocationsModifierKeysAndHits)
{
    // A rectangle whose top edge the strokes start on; they end outside it.
    rectanglePath(100, 100, 200, 200);
    driver().selectTool(pen->handle());
    struct Case
    {
        uint16_t modifiers;
        const char* keys;
    };
    const Case cases[] = {{0, "----"},
                          {kAIEventShiftKey, "S---"},
                          {kAIEventOptionKey, "-O--"},
                          {kAIEventCommandKey, "--C-"},
                          {kAIEventControlKey, "---K"},
                          {kAIEventShiftKey | kAIEventOptionKey | kAIEventCommandKey |
                               kAIEventControlKey,
                           "SOCK"}};
    int stroke = 0;
    for (const Case& c : cases)
    {
        ++stroke;
        newLines();
        // Three points give four events: a down at the first point, a drag at each later point and
        // an up at the last. The recorded vertical values are positive because the tool records in
        // artwork coordinates.
        EXPECT_EQ(driver().stroke({{150, -100}, {170, -140}, {250, -160}}, c.modifiers), 4);
        const std::string keys = std::string(" keys=") + c.keys + " pressure=0.498039";
        // The down and up counts run across the loop: after the n-th stroke both are n.
        const std::string downs = " downs=" + std::to_string(stroke);
        const std::string ups = " ups=" + std::to_string(stroke);
        // Until the mouse-up, the up count still shows the previous stroke's value.
        const std::string before = " ups=" + std::to_string(stroke - 1);
        EXPECT_EQ(newLines("tool "),
                  (std::vector<std::string>{
                      "tool mouseDown at 150,100" + keys + downs + before +
                          " dragged=0 message=this hit=40:art110:segment0",
                      "tool drag at 170,140" + keys + downs + before + " dragged=1 message=this",
                      "tool drag at 250,160" + keys + downs + before + " dragged=1 message=this",
                      "tool mouseUp at 250,160" + keys + downs + ups +
                          " dragged=1 message=this hit=none beyond hit=null"}))
            << c.keys;
    }

    // A drag within two pixels of the mouse-down is no drag; a locked layer takes no points,
    // but the tool still hears the events.
    newLines();
    // The second point is one unit off in each axis. Three events are sent, but the record holds
    // only the down and the up.
    EXPECT_EQ(driver().stroke({{150, -100}, {151, -101}}, 0), 3);
    // The stroke just made is the seventh, so both counts now stand at 7.
    EXPECT_EQ(newLines("tool ").size(), 2u);
    host::LayerOptions locked = document->currentLayer()->options;
    locked.editable = false;
    ASSERT_TRUE(driver().setLayerOptions(document->currentLayer()->handle(), locked));
    // The locked stroke is not counted: its down and up both report downs=7 ups=7, the counts left
    // by the short stroke.
    driver().stroke({{150, -100}, {250, -160}}, 0);
    for (const std::string& line : newLines("tool mouse"))
        EXPECT_NE(line.find(" downs=7 ups=7 "), std::string::npos) << line;

    // Deselection forgets the points.
    driver().selectTool(run->host->tools().byName("Selection Tool")->handle());
    driver().selectTool(pen->handle());
    locked.editable = true;
    // The layer is unlocked again, so this stroke is counted from the counts that deselecting
    // reset.
    driver().setLayerOptions(document->currentLayer()->handle(), locked);
    driver().stroke({{10, -10}, {40, -40}}, 0);
    // After deselecting and reselecting, the first stroke counts as down 1 and up 1.
    EXPECT_NE(newLines("tool mouseUp").at(0).find(" downs=1 ups=1 "), std::string::npos);
}

TEST_F(PeripheryTest, TrackingSetsTheToolsCursorAndTheKeysAskForDiameterAndOptions)
{
    // Tracking reaches only the selected tool.
    newLines();
    EXPECT_EQ(driver().trackCursor(host::ToolEvent{{300, -50}}), kSPNoError);
    // The pen is not selected yet, so tracking succeeds without reaching it.
    EXPECT_TRUE(newLines("tool ").empty());
    driver().selectTool(pen->handle());
    const long cursorsSet = cocoa::Cursor::setCount();
    driver().trackCursor(host::ToolEvent{{300, -50}});
    EXPECT_EQ(newLines("tool track"),
              std::vector<std::string>{"tool track at 300,50 keys=---- pressure=0.498039 downs=0 "
                                       "ups=0 dragged=0 message=this"});
    // Tracking sets the cursor once, and to something other than the arrow.
    EXPECT_EQ(cocoa::Cursor::setCount(), cursorsSet + 1);
    EXPECT_NE(cocoa::Cursor::currentCursor(), cocoa::Cursor::arrowCursor());

    driver().increaseDiameter();
    driver().decreaseDiameter();
    EXPECT_EQ(newLines("tool "),
              (std::vector<std::string>{"tool increaseDiameter", "tool decreaseDiameter"}));

    // A double-click on the tool: its edit callback, then its options dialog, which the
    // person closes.
    std::string shown;
    // The handler is queued before `editToolOptions`, because it must run while that call's modal
    // dialog is up. It reads the dialog's title and then presses Escape to close it.
    user.onNextModal({[&]
                      {
                          cocoa::Window* dialog = cocoa::Application::sharedApplication()->modalWindow();
                          shown = dialog != nullptr ? dialog->title() : "";
                          user.keyPress(cocoa::UserDriver::Escape);
                      }});
    driver().editToolOptions(pen->handle());
    EXPECT_EQ(shown, kPeripheryToolOptionsTitle);
    // The double-click first reselects the already selected pen, then calls its edit callback,
    // then the plug-in's postEdited.
    EXPECT_EQ(newLines(),
              (std::vector<std::string>{"tool reselected current=Periphery Pen(this)",
                                        "tool edit prefsDialog=set", "plugin postEdited"}));
}

TEST_F(PeripheryTest, TheTwoPluginsListEachOtherAndOneGreetsTheOther)
{
    // The peer's access count before the messages; the handles taken while listing and greeting
    // must bring it back to this.
    const int32_t heldBefore = run->host->plugins().accessCount(peer);
    newLines();
    // Both plug-ins list the plug-ins they can see, and then the periphery plug-in greets the
    // peer; the peer's own lines arrive with "peer: " at their start.
    driver().sendCustom(*run->plugin, kPeripheryTestCaller, kListPluginsSelector);
    driver().sendCustom(*peer, kPeripheryTestCaller, kListPluginsSelector);
    driver().sendCustom(*run->plugin, kPeripheryTestCaller, kGreetPeerSelector);
    EXPECT_EQ(newLines(),
              (std::vector<std::string>{
                  "peers PeripheryPeer:PeripheryPeer.aip:started=1:broken=0 "
                  "PeripheryPlugin:PeripheryPlugin.aip:started=1:broken=0",
                  "peer found PeripheryPeer file=PeripheryPeer.aip same=1", "peer unknown none",
                  "peer: peers PeripheryPeer PeripheryPlugin", "peer: peer found PeripheryPlugin",
                  "peer: greeting text=hello from the periphery number=21 caller=ORV Periphery",
                  "greet sent err=0 result=0 answer=42",
                  "greet refused empty selector err=1348563565", "greet cleaned=1 check=0"}));
    // Every handle let its access hold go.
    EXPECT_EQ(run->host->plugins().accessCount(peer), heldBefore);
}

TEST_F(PeripheryTest, AnnotationTextIsDrawnWithItsFontAndMeasuredAndAPersonCanSeeIt)
{
    newLines();
    // One annotation pass is expected.
    ASSERT_EQ(driver().annotate(), 1);
    EXPECT_EQ(newLines("annotate "),
              (std::vector<std::string>{
                  // Each pass starts in font type 0, black at full opacity.
                  "annotate start Lucida Grande 13 colour=0,0,0 opacity=1 view=zoom 1",
                  "annotate missing image refused",
                  // 15 columns of 0.6 × 13, one line of 13 × 1.25.
                  "annotate title Lucida Grande Bold 13 bounds=40,40 117x16 padded=0,0 117x18",
                  // Right-justified text ends at its point: one width to its left.
                  "annotate right Verdana Italic 12.5 bounds=360,80 75x16",
                  "annotate lines Lucida Grande 9", "annotate sizes 1296 0.1"}));

    std::vector<host::Drawing> texts;
    // The text drawings are kept in the order they were drawn, which is the order of `expected`.
    for (const host::Drawing& drawing : run->host->annotators().drawings())
        if (drawing.kind == "text")
            texts.push_back(drawing);
    ASSERT_EQ(texts.size(), 6u);
    struct Expected
    {
        const char* text;
        const char* font;
        double size;
        AIRect rect;
        int32_t alignment;
    };
    const Expected expected[] = {
        {"Periphery marks", "Lucida Grande Bold", 13, {40, 40, 157, 56}, 0},
        {"right edge", "Verdana Italic", 12.5, {285, 80, 360, 96}, 2},
        // 55 wide, centred on 200: 172.5 and 227.5 taken away from zero.
        {"centred", "Lucida Grande", 13, {173, 210, 228, 226}, 1},
        // Three lines, 1.3 times the tallest line's height (11) apart.
        {"first line", "Lucida Grande", 9, {40, 64, 94, 75}, 0},
        {"second", "Lucida Grande", 9, {40, 78, 72, 89}, 0},
        {"third", "Lucida Grande", 9, {40, 93, 67, 104}, 0}};
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].font, expected[i].font) << texts[i].text;
        EXPECT_EQ(texts[i].fontSize, expected[i].size) << texts[i].text;
        // The four edges are compared as vectors, so a failure prints all of them at once.
        EXPECT_EQ(std::vector<int32_t>({texts[i].rect.left, texts[i].rect.top, texts[i].rect.right,
                                        texts[i].rect.bottom}),
                  std::vector<int32_t>({expected[i].rect.left, expected[i].rect.top,
                                        expected[i].rect.right, expected[i].rect.bottom}))
            << texts[i].text;
        EXPECT_EQ(texts[i].alignment, expected[i].alignment) << texts[i].text;
    }

    // The picture of the view: the card's fill where nothing else is drawn, the bold title
    // in black ink inside its measured box.
    const std::string folder = host::Bundle::buildFolder() + "/../pictures";
    std::filesystem::create_directories(folder);
    const std::string picture = folder + "/periphery-annotations.png";
    ASSERT_TRUE(driver().writeAnnotationPicture(picture));
    std::shared_ptr<cocoa::Bitmap> image = cocoa::Bitmap::readPNG(picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 612);
    EXPECT_EQ(image->height(), 792);
    // The point (300,150) lies outside every one of the six text rectangles above.
    const cocoa::Pixel card = image->pixel(300, 150);
    EXPECT_EQ(card, (cocoa::Pixel{238, 243, 255, 255}));
    int ink = 0;
    // The scan covers the title's rectangle {40, 40, 157, 56} one pixel in from each edge: x from
    // 41 to 156 and y from 41 to 55, which is 116 × 15 = 1740 pixels. More than 100 of them must
    // have red below 100.
    for (int y = 41; y < 56; ++y)
        for (int x = 41; x < 157; ++x)
            if (image->pixel(x, y).red < 100)
                ++ink;
    EXPECT_GT(ink, 100);
}

TEST_F(PeripheryTest, QuittingGivesBackEveryReferenceThePluginsTook)
{
    // The test uses the tool, an annotation and a greeting before quitting, so each of them has
    // taken references that quitting must give back.
    driver().selectTool(pen->handle());
    driver().stroke({{150, -100}, {250, -160}}, kAIEventShiftKey);
    driver().annotate();
    driver().sendCustom(*run->plugin, kPeripheryTestCaller, kGreetPeerSelector);
    // The ids and the record pointer are taken before quitting and used for the counts afterwards.
    const int64_t periphery = run->plugin->id();
    const int64_t peerId = peer->id();
    host::PluginRecord* plugin = run->plugin;
    driver().quitApplication();
    EXPECT_TRUE(run->host->suites().unreleased(periphery).empty());
    EXPECT_TRUE(run->host->suites().unreleased(peerId).empty());
    EXPECT_EQ(run->host->plugins().accessCount(plugin), 0);
    EXPECT_EQ(run->host->plugins().accessCount(peer), 0);
    EXPECT_TRUE(run->host->contexts().balanced());
    // The string and path counts must be back to the values taken in SetUp, before the application
    // started.
    EXPECT_EQ(run->host->unicodeStrings().size(), stringsBefore);
    EXPECT_EQ(run->host->filePaths().size(), pathsBefore);
}

// The command-line host selects the tool by its title, strokes with the keys given and paints
// the annotated view.
TEST(PeripheryCommandLineTest, TheCommandLineHostSelectsAToolStrokesAndPaintsTheAnnotations)
{
    // `mkdtemp` creates a unique folder from the template; the record file and the picture both go
    // into it.
    char folder[] = "/tmp/orv-periphery-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string record = std::string(folder) + "/record";
    // The record variable is given as an assignment at the start of the shell command, so only the
    // host process sees it. `2>&1` sends error output into the pipe as well.
    const std::string command =
        std::string(kPeripheryRecordVariable) + "=" + record + " " +
        host::Bundle::buildFolder() + "/../bin/orv-host --pictures " + folder +
        " --tool \"Periphery Pen\" --modifiers shift,control --stroke \"150,-100;250,-160\" "
        "--annotate " +
        host::Bundle::buildFolder() + "/PeripheryPlugin.aip 2>&1";
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char chunk[4096];
    // `fread` returns bytes read, so output is appended by count, with no line or terminator
    // assumed; a return of 0 ends the loop at end of file.
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
        output.append(chunk, got);
    const int status = pclose(pipe);
    // Success means the host exited normally with status 0; being ended by a signal also fails.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    for (const char* sent : {"PeripheryPlugin <- (AI Tool, AI Select) Periphery Pen: 0",
                             "PeripheryPlugin <- (AI Tool, AI Mouse Drag) Periphery Pen: 0",
                             "PeripheryPlugin <- (AI Annotation, AI Draw) Periphery Marks: 0"})
        EXPECT_NE(output.find(sent), std::string::npos) << sent << "\n" << output;
    const std::string picture = std::string(folder) + "/annotations.png";
    EXPECT_NE(output.find("picture: " + picture), std::string::npos) << output;
    EXPECT_TRUE(cocoa::Bitmap::readPNG(picture));

    std::ifstream in(record);
    std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Shift and control give "S--K", the same letters the keys field uses in the stroke test's
    // cases.
    EXPECT_NE(lines.find("tool mouseDown at 150,100 keys=S--K"), std::string::npos) << lines;
    EXPECT_NE(lines.find("tool mouseUp at 250,160 keys=S--K"), std::string::npos) << lines;
    // The temporary folder is removed along with the record and the picture.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace integration
} // namespace orv
