// The periphery plug-in's live effect and file format in the simulated host: the effect
// applied to art from the Effect menu, its parameters kept in the art's style and in the
// document file, merged into the selection through the framework; a document saved through
// the plug-in's format by its extension and opened again the same, and damaged or hostile
// files refused with the host told and no open document changed. The host's counts come back
// to where they were.
#include "integration/BundleRun.h"
#include "integration/peripherybundle/PeripheryDrawing.h"
#include "integration/peripherybundle/PeripheryPlugin.h"

#include "platform/cocoa/RunLoop.h"
#include "platform/host/Art.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"
#include "platform/host/FileFormats.h"
#include "platform/host/LiveEffects.h"
#include "platform/host/TemporaryHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

using orvtest::readFile;

using orvtest::writeFile;

// Each test starts the application with the periphery bundle alone and holds its one live effect
// in `effect`. Teardown quits the application and then requires that the host's suites, contexts,
// style parsers, artboard ranges and iterators, and dictionaries of each kind have come back to
// zero or to balance.
class PeripheryEffectFormatTest : public ::testing::Test
{
protected:
    // The record variable is set before the bundle run is made, so the plug-in can record from the
    // moment it loads; the lines it writes at startup are what ThePartsJoinTheHost reads.
    void SetUp() override
    {
        cocoa::RunLoop::setVirtualTime(true);
        folder = home.path() + "/drawings";
        // The drawings folder must exist before any test saves into it; `mkdir -p` also returns 0
        // when the folder is already there.
        ASSERT_EQ(system(("mkdir -p " + folder).c_str()), 0);
        recordPath = folder + "/record.txt";
        // The last argument, 1, replaces any value already in the environment.
        setenv(kPeripheryRecordVariable, recordPath.c_str(), 1);
        run.reset(new BundleRun("PeripheryPlugin.aip", 23, "en_US"));
        ASSERT_NE(run->plugin, nullptr);
        run->driver().startApplication();
        host::Host& host = *run->host;
        // The effect and the format must each be the only one registered, so `at(0)` is this
        // plug-in's effect and any format lookup can only find this plug-in's format.
        ASSERT_EQ(host.liveEffects().size(), 1u);
        effect = host.liveEffects().at(0);
        ASSERT_EQ(host.fileFormats().size(), 1u);
    }

    // Quitting comes first, so the plug-in has released what it holds before the suite, context,
    // parser and artboard counts are read. The documents are closed before the dictionary counts
    // are read.
    void TearDown() override
    {
        host::Host& host = *run->host;
        run->driver().quitApplication();
        EXPECT_TRUE(host.suites().unreleased(run->plugin->id()).empty()) << "suites kept";
        EXPECT_TRUE(host.contexts().balanced());
        EXPECT_EQ(host.styleParsers().size(), 0u) << "parsers kept";
        EXPECT_EQ(host.artboardRangeIterators().size(), 0u);
        EXPECT_EQ(host.artboardRanges().size(), 0u);
        // Each pass closes whatever is at index 0 and reads the size again, so the loop ends only
        // because each close removes that document from the list.
        while (host.documents().size() > 0)
            host.driver().closeDocument(host.documents().at(0));
        for (auto kind : {host::Dictionaries::Kind::Dictionary, host::Dictionaries::Kind::Entry,
                          host::Dictionaries::Kind::Array, host::Dictionaries::Kind::Iterator})
        {
            // The kind is streamed as a number, so a failure shows which of the four kinds is
            // still live or over-released.
            EXPECT_EQ(host.dictionaries().live(kind), 0u) << int(kind);
            EXPECT_EQ(host.dictionaries().overReleases(kind), 0) << int(kind);
        }
        // The environment variable is cleared only after the run has quit, so the plug-in can
        // still find its record file while it shuts down.
        run->quit();
        unsetenv(kPeripheryRecordVariable);
    }

    // The lines the plug-in recorded since the last call.
    std::vector<std::string> recorded()
    {
        // The whole file is read on each call, and only the bytes past `consumed` are parsed. For
        // example, if the file has 120 bytes and 80 were returned before, bytes 80 to 119 are
        // split into lines and `consumed` becomes 120. A call whose result is thrown away
        // therefore marks where the next call starts.
        const std::string text = readFile(recordPath);
        std::vector<std::string> lines;
        // `substr` throws when its start is past the end, so `min` turns a file shorter than
        // `consumed` into an empty string instead.
        std::istringstream in(text.substr(std::min(consumed, text.size())));
        consumed = text.size();
        // A line that does not start with the prefix is dropped; a line that does is kept with the
        // prefix cut off. `rfind(prefix, 0) == 0` is a starts-with test.
        for (std::string line; std::getline(in, line);)
            if (line.rfind(kPeripheryPrefix, 0) == 0)
                lines.push_back(line.substr(std::string(kPeripheryPrefix).size()));
        return lines;
    }

    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        // A line only counts when it matches the whole line exactly; a matching substring is not
        // enough.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // A closed square path at the bottom of the layer, its points in the host's coordinates.
    host::ArtRecord* square(host::Document* document, host::LayerRecord* layer, double left,
                            double top, double size)
    {
        // The art is placed in the layer's group before its segments are filled in. The vertical
        // axis points up, so the lower corners are at `top - size`. For example, left 100, top
        // 500, size 40 gives (100,500), (140,500), (140,460) and (100,460).
        host::ArtRecord* art = document->makeArt(kAIArtTypePath);
        document->place(art, kPlaceInsideOnBottom, layer->group);
        for (const AIRealPoint& p : {AIRealPoint{left, top}, AIRealPoint{left + size, top},
                                     AIRealPoint{left + size, top - size},
                                     AIRealPoint{left, top - size}})
        {
            // Anchor, in and out are the same point, so every edge is straight; the last field is
            // the corner flag, which the round-trip test compares as `corner`.
            art->segments.push_back(AIPathSegment{p, p, p, 1});
            // One selection entry is added per segment, keeping `segmentSelection` the same length
            // as `segments`.
            art->segmentSelection.push_back(0);
        }
        art->closed = true;
        return art;
    }

    static double realIn(const host::DictionaryRecord* parameters, const char* key)
    {
        // This is a linear search by key text. When the key is absent it returns -1, so a missing
        // parameter fails the expectation of 5 or 10 instead of dereferencing nothing.
        for (const auto& slot : parameters->slots)
            if (slot.second.key->text == key)
                return slot.second.entry->real;
        return -1;
    }

    static std::string textIn(const host::DictionaryRecord* parameters, const char* key)
    {
        // A missing key gives "?", which no expected display string equals.
        for (const auto& slot : parameters->slots)
            if (slot.second.key->text == key)
                return slot.second.entry->text;
        return "?";
    }

    host::TemporaryHome home;
    std::string folder;
    std::string recordPath;
    // This is the byte offset in the record file up to which `recorded()` has already returned
    // lines.
    size_t consumed = 0;
    std::unique_ptr<BundleRun> run;
    // This points at the host's effect record; the fixture does not own it.
    host::LiveEffectRecord* effect = nullptr;
};

TEST_F(PeripheryEffectFormatTest, ThePartsJoinTheHost)
{
    const std::vector<std::string> lines = recorded();
    EXPECT_TRUE(has(lines, "effect added: Periphery Offset (Offset)"));
    EXPECT_TRUE(has(lines, "format registered: Periphery Drawing \"Periphery drawing\" pdrw"));
    // All three input kinds must be set, and no other flag.
    EXPECT_EQ(effect->inputPreference, kInputArtPaths | kInputArtGroups | kInputArtPlaced);
}

TEST_F(PeripheryEffectFormatTest, AnEffectAppliedToArtIsKeptInItsStyleAndItsFile)
{
    host::Driver& driver = run->driver();
    host::Document* document = driver.newDocument("Effects");
    host::ArtRecord* art = square(document, document->layerAt(0), 100, 500, 40);
    // The lines recorded while the document and the square were made are thrown away here, so the
    // next call holds only what applying the effect recorded.
    recorded();
    ASSERT_TRUE(driver.applyEffect(effect->handle(), art->handle()));
    std::vector<std::string> lines = recorded();
    EXPECT_TRUE(has(lines, "effect edit"));
    EXPECT_TRUE(has(lines, "effect go 5 \"Offset 5 pt\""));

    ASSERT_NE(art->style, nullptr);
    EXPECT_TRUE(art->style->anonymous);
    ASSERT_EQ(art->style->postEffects.size(), 1u);
    const host::StyleEffectRecord& kept = *art->style->postEffects[0];
    EXPECT_EQ(kept.effect, "Periphery Offset");
    ASSERT_NE(kept.parameters, nullptr);
    EXPECT_EQ(realIn(kept.parameters, "Offset"), 5);
    ASSERT_NE(art->styledArt, nullptr) << "the effect's result";
    // The square's left edge is at 100 and the offset is 5, so the styled copy's first anchor is
    // at 100 + 5 = 105.
    EXPECT_EQ(art->styledArt->segments[0].anchor.h, 105);
    EXPECT_EQ(art->segments[0].anchor.h, 100) << "the art itself stays";

    // Saved and read back: the same effect with the same parameters.
    const std::string path = folder + "/effects.json";
    std::string error;
    // The host's own save and open are used here, not the plug-in's format, so the style and its
    // parameters go through the host's document file.
    ASSERT_TRUE(driver.saveDocument(document, path, &error)) << error;
    host::Document* again = driver.openDocument(path, &error);
    ASSERT_NE(again, nullptr) << error;
    // The square was the only art placed in layer 0, so it comes back as the first child of that
    // layer's group.
    host::ArtRecord* readArt = again->layerAt(0)->group->children.at(0);
    ASSERT_NE(readArt->style, nullptr);
    ASSERT_EQ(readArt->style->postEffects.size(), 1u);
    const host::StyleEffectRecord& read = *readArt->style->postEffects[0];
    EXPECT_EQ(read.effect, kept.effect);
    EXPECT_EQ(realIn(read.parameters, "Offset"), 5);
    EXPECT_EQ(textIn(read.parameters, "DisplayString"), "Offset 5 pt");
    // Comparing the key lists checks that the round trip neither added nor lost a parameter,
    // including ones this test does not read by name.
    EXPECT_EQ(read.parameters->keys(), kept.parameters->keys());

    // The framework reads the same through the art's style.
    readArt->attributes |= kAIArtAttrSelected;
    ASSERT_EQ(driver.sendCustom(*run->plugin, "ORV Periphery Test", "Describe Effects"), 0);
    lines = recorded();
    EXPECT_TRUE(has(lines, "listed effect Periphery Offset 1.2 (ours)"));
    EXPECT_TRUE(has(lines, "style anonymous=1 effects=1 [Periphery Offset Offset 5 pt]"));
}

TEST_F(PeripheryEffectFormatTest, AnEffectMergedIntoTheSelection)
{
    host::Driver& driver = run->driver();
    host::Document* document = driver.newDocument("Merge");
    host::ArtRecord* first = square(document, document->layerAt(0), 0, 100, 10);
    host::ArtRecord* second = square(document, document->layerAt(0), 50, 100, 10);
    host::ArtRecord* unselected = square(document, document->layerAt(0), 90, 100, 10);
    first->attributes |= kAIArtAttrSelected;
    second->attributes |= kAIArtAttrSelected;
    // The baseline is taken after the three squares exist, so only the merge's lines are counted
    // below.
    recorded();
    ASSERT_EQ(driver.sendCustom(*run->plugin, "ORV Periphery Test", "Merge Offset"), 0);
    std::vector<std::string> lines = recorded();
    // There must be exactly two, one for each selected square; the third square, which is not
    // selected, must add none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "effect merge 0"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "effect go 10 \"Offset 10 pt\""), 2);
    EXPECT_TRUE(has(lines, "merge into selection: true"));
    for (host::ArtRecord* art : {first, second})
    {
        ASSERT_NE(art->style, nullptr);
        ASSERT_EQ(art->style->postEffects.size(), 1u);
        EXPECT_EQ(realIn(art->style->postEffects[0]->parameters, "Offset"), 10);
        ASSERT_NE(art->styledArt, nullptr);
        // The styled copy's first anchor is 10 to the right of the art's own anchor: the first
        // square goes from 0 to 10, the second from 50 to 60.
        EXPECT_EQ(art->styledArt->segments[0].anchor.h, art->segments[0].anchor.h + 10);
    }
    EXPECT_EQ(unselected->style, nullptr);
    EXPECT_EQ(unselected->styledArt, nullptr);
    ASSERT_EQ(driver.sendCustom(*run->plugin, "ORV Periphery Test", "Describe Effects"), 0);
    lines = recorded();
    EXPECT_TRUE(has(lines, "style anonymous=1 effects=1 [Periphery Offset Offset 10 pt] styled at 10"));
}

TEST_F(PeripheryEffectFormatTest, ADocumentSavedThroughTheFormatOpensTheSame)
{
    host::Driver& driver = run->driver();
    host::Document* document = driver.newDocument("Drawing");
    host::LayerRecord* top = document->layerAt(0);
    // A title with a double quote and a backslash must come back unchanged, even though the file
    // writes titles between double quotes.
    top->options.title = "Ink \"wet\" \\ layer";
    top->options.printed = false;
    // Index 1 puts this layer below the top layer, so `layerAt(1)` is the bottom layer both here
    // and in the reopened document.
    host::LayerRecord* bottom = document->insertLayer(1);
    bottom->options.title = "Paper";
    bottom->options.editable = false;
    bottom->options.visible = false;
    square(document, top, 10.25, 300, 20);
    host::ArtRecord* curve = document->makeArt(kAIArtTypePath);
    document->place(curve, kPlaceInsideOnBottom, top->group);
    // The control points are 30.5, 40.125, 70 and -40. The comparisons below use exact `EXPECT_EQ`
    // on doubles, so these values must be written and read back without any loss.
    curve->segments = {AIPathSegment{{0, 0}, {0, 0}, {30.5, 40.125}, 0},
                       AIPathSegment{{100, 0}, {70, -40}, {100, 0}, 1}};
    curve->segmentSelection = {0, 0};
    // A side of 1e-3 puts the bottom edge at -50 - 0.001. The exact compare below holds only if
    // the format writes enough digits to read that same double back.
    square(document, bottom, -50, -50, 1e-3);

    const std::string path = folder + "/poster.pdrw";
    std::string error;
    recorded();
    ASSERT_TRUE(driver.saveThroughFormat(document, path, &error)) << error;
    EXPECT_TRUE(has(recorded(), "format wrote 2 layers, 1 artboards"));
    // The file must start with its header line; `rfind(..., 0) == 0` is a starts-with test.
    EXPECT_EQ(readFile(path).rfind("periphery-drawing 1\n", 0), 0u);
    // Saving through the format also sets the document's file path to the target.
    EXPECT_EQ(document->filePath(), path);

    host::Document* opened = driver.openThroughFormat(path, &error);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_EQ(opened->title(), "poster.pdrw");
    ASSERT_EQ(opened->layerCount(), 2u);
    // The comparison goes layer by layer, art by art and segment by segment, checking each layer's
    // four options and each segment's anchor, `out.h`, `in.v` and corner.
    for (size_t i = 0; i < 2; ++i)
    {
        const host::LayerRecord* was = document->layerAt(i);
        const host::LayerRecord* is = opened->layerAt(i);
        EXPECT_EQ(is->options.title, was->options.title);
        EXPECT_EQ(is->options.visible, was->options.visible);
        EXPECT_EQ(is->options.editable, was->options.editable);
        EXPECT_EQ(is->options.printed, was->options.printed);
        ASSERT_EQ(is->group->children.size(), was->group->children.size());
        for (size_t k = 0; k < was->group->children.size(); ++k)
        {
            const host::ArtRecord* a = was->group->children[k];
            const host::ArtRecord* b = is->group->children[k];
            EXPECT_EQ(b->closed, a->closed);
            ASSERT_EQ(b->segments.size(), a->segments.size());
            for (size_t s = 0; s < a->segments.size(); ++s)
            {
                EXPECT_EQ(b->segments[s].anchor.h, a->segments[s].anchor.h);
                EXPECT_EQ(b->segments[s].anchor.v, a->segments[s].anchor.v);
                EXPECT_EQ(b->segments[s].out.h, a->segments[s].out.h);
                EXPECT_EQ(b->segments[s].in.v, a->segments[s].in.v);
                EXPECT_EQ(b->segments[s].corner, a->segments[s].corner);
            }
        }
    }
    EXPECT_EQ(run->host->documents().frontmost(), opened);
}

TEST_F(PeripheryEffectFormatTest, DamagedAndHostileFilesAreRefusedAndChangeNothing)
{
    host::Driver& driver = run->driver();
    host::Document* open = driver.newDocument("Open");
    square(open, open->layerAt(0), 0, 0, 5);
    // This is a well-formed file that the cases below damage or change.
    const std::string good = "periphery-drawing 1\nlayer 1 0 1 \"L\"\npath 1 1\n"
                             "point 1 2 1 2 1 2 1\nend\n";
    // Each case pairs a label, streamed with every failure, with the text written to the file.
    const struct
    {
        const char* what;
        std::string text;
    } files[] = {
        {"truncated", good.substr(0, good.size() - 10)},
        {"a count beyond its points", "periphery-drawing 1\nlayer 1 0 1 \"L\"\npath 0 9\n"
                                       "point 1 2 1 2 1 2 1\nend\n"},
        {"a huge number", "periphery-drawing 1\nlayer 1 0 1 \"L\"\npath 0 1\n"
                          "point 1e308 2 1 2 1 2 1\nend\n"},
        {"not a number", "periphery-drawing 1\nlayer 1 0 1 \"L\"\npath 0 1\n"
                         "point nan 2 1 2 1 2 1\nend\n"},
        {"a control character in a title", "periphery-drawing 1\nlayer 1 0 1 \"L\x01\"\nend\n"},
        {"another format", "%PDF-1.4\n"},
        {"empty", ""},
        {"trailing lines", good + "layer 1 0 1 \"After\"\n"},
    };
    // The count is taken once, before any case; every refusal must leave it unchanged.
    const size_t documents = run->host->documents().size();
    for (const auto& f : files)
    {
        // Every case writes the same path, overwriting the previous case's text.
        const std::string path = folder + "/hostile.pdrw";
        writeFile(path, f.text);
        // The alert count is read again for each case, so every refusal must add exactly one
        // alert.
        const size_t alerts = run->host->application().alerts.size();
        std::string error;
        EXPECT_EQ(driver.openThroughFormat(path, &error), nullptr) << f.what;
        // The error names the format and the file's base name, not its full path.
        EXPECT_EQ(error, "Periphery Drawing refused hostile.pdrw") << f.what;
        ASSERT_EQ(run->host->application().alerts.size(), alerts + 1) << f.what;
        EXPECT_EQ(run->host->application().alerts.back().text.rfind("The drawing cannot be read: ", 0),
                  0u)
            << f.what;
        EXPECT_EQ(run->host->documents().size(), documents) << f.what;
        EXPECT_EQ(run->host->documents().frontmost(), open) << f.what;
        // The open document still has its one layer and its one square after every case.
        EXPECT_EQ(open->layerCount(), 1u);
        EXPECT_EQ(open->layerAt(0)->group->children.size(), 1u);
    }
    std::string error;
    // No file is made for this name; it is refused by its extension alone.
    EXPECT_EQ(driver.openThroughFormat(folder + "/poster.svg", &error), nullptr);
    EXPECT_EQ(error, "no file format reads poster.svg");
    // For a file that does not exist, only the null result is checked, not the error text.
    EXPECT_EQ(driver.openThroughFormat(folder + "/missing.pdrw", &error), nullptr);

    // A document the format cannot hold is refused, and its file stays as it was.
    open->layerAt(0)->options.title = "Two\nlines";
    const std::string target = folder + "/kept.pdrw";
    writeFile(target, good);
    EXPECT_FALSE(driver.saveThroughFormat(open, target, &error));
    // The failed save leaves the existing file byte for byte as it was before.
    EXPECT_EQ(readFile(target), good);
}

// The command-line host opens a drawing through the plug-in's format, applies its effect and
// saves the drawing through the format again.
TEST(PeripheryCommandLineTest, OpensAppliesAndSavesThroughThePlugin)
{
    host::TemporaryHome home;
    const std::string in = home.path() + "/in.pdrw";
    const std::string out = home.path() + "/out.pdrw";
    // This is a drawing with one layer and one two-point path; it serves both as the input file
    // and as the expected output file.
    const std::string drawing = "periphery-drawing 1\nlayer 1 0 1 \"Art\"\npath 1 2\n"
                                "point 0 0 0 0 0 0 1\npoint 10 0 10 0 10 0 1\nend\n";
    writeFile(in, drawing);
    // The host executable sits in `bin` beside the build folder. `2>&1` sends error output into
    // the pipe too, so it shows when an expectation fails.
    const std::string command = host::Bundle::buildFolder() + "/../bin/orv-host --quiet --home " +
                                home.path() + " --open-through " + in +
                                " --effect \"Periphery Offset\" --save-through " + out + " " +
                                host::Bundle::buildFolder() + "/PeripheryPlugin.aip 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // `fgets` reads at most 511 characters per call, so a longer line arrives in pieces; each
    // piece is appended in order.
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("effect Periphery Offset applied to 1 of 1 art"), std::string::npos)
        << output;
    // The output file must equal the input byte for byte, even though the effect was applied
    // between open and save.
    EXPECT_EQ(readFile(out), drawing) << "the art itself is kept; its effect is its style's";
}

} // namespace
} // namespace integration
} // namespace orv
