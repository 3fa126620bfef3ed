// The bundle's resource map and the resource bytes the plug-in base serves through it.
#include "aip/plugin/ResourceMap.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Suite.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace orv
{
namespace aip
{
namespace
{

// An ordered std::map, so cases compare by content whatever the order of utils::Map's iteration.
typedef std::map<std::string, std::string> Pairs;

// Runs the map parser over the text for one extension and copies the result out, so that EXPECT_EQ
// can compare it and print it.
Pairs parse(const std::string& text, const std::string& extension)
{
    utils::Map<std::string, std::string> map;
    __parseResourceMap(text, extension, map);
    return Pairs(map.begin(), map.end());
}

TEST(ResourceMapTest, LinesAreReadByTheirRules)
{
    struct Case
    {
        const char* what;
        const char* line;
        Pairs png;
        Pairs svg;
    };
    // Rules traced by the cases: a key is everything before the first extension, leading blanks
    // included ("  55"). The extension must be followed by a blank. The file name starts after the
    // blanks and must end in the same extension and be longer than it ("6.png\t.pn" and
    // "6.png\t.png" give nothing). Anything after the file name is dropped.
    const Case cases[] = {
        {"id, tab, file", "1001.png\teye_open.png", {{"1001", "eye_open.png"}}, {}},
        {"svg line", "2001.svg  eye.svg", {}, {{"2001", "eye.svg"}}},
        {"blanks before the file", "12.png \t  a.png", {{"12", "a.png"}}, {}},
        {"capital extensions count and stay", "7.PNG\tIcon.PNG", {{"7", "Icon.PNG"}}, {}},
        {"key keeps its leading blanks", "  55.png\tx.png", {{"  55", "x.png"}}, {}},
        {"names are keys too", "eye open.png\teye.png", {{"eye open", "eye.png"}}, {}},
        {"text after the file is ignored", "3.png\tthree.png # note", {{"3", "three.png"}}, {}},
        {"extension at the end of the line", "4.png", {}, {}},
        {"first extension not followed by a blank", "5.pngx\tfive.png", {}, {}},
        {"empty key", ".png\tempty.png", {}, {}},
        {"blank key", "   .png\tempty.png", {}, {}},
        {"file too short", "6.png\t.pn", {}, {}},
        {"file is only the extension", "6.png\t.png", {}, {}},
        {"no second extension", "8.png\teight.jpg", {}, {}},
        {"blank line", " \t ", {}, {}},
        {"other kind only", "9.svg\tnine.svg", {}, {{"9", "nine.svg"}}},
    };
    // Each line is parsed once per extension, so a line only counts for the extension it names: an
    // svg line leaves the png map empty.
    for (const Case& c : cases)
    {
        EXPECT_EQ(parse(c.line, ".png"), c.png) << c.what;
        EXPECT_EQ(parse(c.line, ".svg"), c.svg) << c.what;
    }
}

TEST(ResourceMapTest, TheFirstLineOfAKeyWinsAndEmptyTextGivesNothing)
{
    // Key "1" is read twice and the first file is kept. The blank line in between adds nothing.
    EXPECT_EQ(parse("1.png\tfirst.png\n\n1.png\tsecond.png\n2.png\ttwo.png\n", ".png"),
              (Pairs{{"1", "first.png"}, {"2", "two.png"}}));
    EXPECT_TRUE(parse("", ".png").empty());
    EXPECT_TRUE(parse("\n\n", ".svg").empty());
}

// An entry point that returns 0 for every call, so attaching the bundle runs no plug-in code.
SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// Binary mode writes the bytes exactly, including NULs and the "\r\n" pair in the PNG header
// below.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A bundle folder with a resource map and a few files, and a plug-in base attached to it.
class ResourceDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the array must be writable and the folder name is
        // unique per run.
        char pattern[] = "/tmp/orv-resources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        bundle = root + "/Test.aip";
        // The list starts with "" so that the bundle folder itself is made first. Parents come
        // before children because mkdir does not create missing parents.
        for (const char* folder :
             {"", "/Contents", "/Contents/Resources", "/Contents/Resources/txt",
              "/Contents/Resources/png", "/Contents/Resources/svg"})
            mkdir((bundle + folder).c_str(), 0700);
    }

    void TearDown() override
    {
        // The order is shutdown, then releasing every suite, then deleting. Tests that never call
        // start() have no base to tear down.
        if (base)
        {
            // The shut-down frees what the base made and releases the suites.
            base->shutdown();
            Suite::releaseAll();
            delete base;
        }
        // Removes the temporary bundle together with every file the test wrote.
        std::system(("rm -rf '" + root + "'").c_str());
    }

    void writeMap(const std::string& text)
    {
        writeFile(bundle + "/Contents/Resources/txt/IDToFile.txt", text);
    }

    // Tests write the map and resource files before calling this. The log stream is set right
    // after construction so that later messages can be compared.
    void start()
    {
        plugin = host.driver().attach("Test", quietEntry, bundle);
        base = new BasePlugin(plugin->ref(), "Test");
        base->setLoggingStream("StartupLog", &log);
    }

    // The bytes of a successful request, or "<failed>"; the zero byte after them is checked.
    std::string fetch(int32_t type, int16_t id)
    {
        char* data = nullptr;
        // A marker value: a failed request must leave both outputs exactly as they were given.
        uint32_t size = 12345;
        if (!base->resourceData(type, id, data, size))
        {
            EXPECT_EQ(data, nullptr);
            EXPECT_EQ(size, 12345u);
            return "<failed>";
        }
        std::string bytes(data, size);
        // The returned buffer holds one byte more than the size, and that byte is zero. The caller
        // owns the buffer and frees it with delete[].
        EXPECT_EQ(data[size], '\0');
        delete[] data;
        return bytes;
    }

    std::string fetch(int32_t type, const std::string& name)
    {
        char* data = nullptr;
        uint32_t size = 0;
        // This overload only reports failure; it does not check that the outputs were left alone.
        if (!base->resourceData(type, name, data, size))
            return "<failed>";
        std::string bytes(data, size);
        delete[] data;
        return bytes;
    }

    // Returns the log and clears it, so each check sees only the messages since the previous one.
    std::string takeLog()
    {
        const std::string text = log.str();
        log.str("");
        return text;
    }

    host::Host host;
    host::PluginRecord* plugin = nullptr;
    BasePlugin* base = nullptr;
    std::string root, bundle;
    std::ostringstream log;
};

TEST_F(ResourceDataTest, ServesPngAndSvgByIdAndByName)
{
    writeMap("1001.png\teye_open.png\n"
             "eye.png\teye_open.png\n"
             "  1002.png\tspaced.png\n"
             "1001.svg\tlogo.svg\n"
             "Empty.svg\tempty.svg\n");
    // The PNG bytes hold NULs, so the length 14 is given explicitly. Serving them whole shows that
    // the size is not found with strlen.
    const std::string png("\x89PNG\r\n\x1a\n\0\0rest", 14);
    writeFile(bundle + "/Contents/Resources/png/eye_open.png", png);
    writeFile(bundle + "/Contents/Resources/svg/logo.svg", "<svg/>");
    writeFile(bundle + "/Contents/Resources/svg/empty.svg", "");
    start();

    EXPECT_EQ(fetch(__pngResourceType, 1001), png);
    EXPECT_EQ(fetch(__svgResourceType, 1001), "<svg/>");
    // " eye \t" is trimmed to "eye", which the map's second line names.
    EXPECT_EQ(fetch(__pngResourceType, " eye \t"), png); // the name is trimmed
    EXPECT_EQ(fetch(__svgResourceType, "Empty"), "");    // zero bytes, still a success
    EXPECT_EQ(takeLog(), "");

    // Keys match exactly: case counts, and a key with leading blanks is out of an id's reach.
    EXPECT_EQ(fetch(__pngResourceType, "EYE"), "<failed>");
    // The map's key for this line is "  1002" with its blanks, so the plain id misses it.
    EXPECT_EQ(fetch(__pngResourceType, 1002), "<failed>");
    EXPECT_EQ(takeLog(), "Failed getting resource EYE\nFailed getting resource 1002\n");
}

TEST_F(ResourceDataTest, FailuresLeaveTheOutputsAndSayWhy)
{
    writeMap("1.png\tgone.png\n2.png\tfolder.png\n");
    mkdir((bundle + "/Contents/Resources/png/folder.png").c_str(), 0700);
    start();

    // Type 0, id 0 and an empty name each fail before any lookup, and none of them logs.
    EXPECT_EQ(fetch(0, 1), "<failed>");
    EXPECT_EQ(fetch(__pngResourceType, int16_t(0)), "<failed>");
    EXPECT_EQ(fetch(__pngResourceType, std::string()), "<failed>");
    EXPECT_EQ(takeLog(), ""); // argument checks say nothing

    // Only the PNG and SVG types are served. Any other type is refused with this message.
    EXPECT_EQ(fetch(0x4A504547, 1), "<failed>"); // "JPEG"
    EXPECT_EQ(takeLog(), "Cannot acquire non-PNGI and non-SVG resource\n");
    EXPECT_EQ(fetch(__pngResourceType, -7), "<failed>");
    EXPECT_EQ(takeLog(), "Failed getting resource -7\n");
    // gone.png was never written, so this fails as a missing file.
    EXPECT_EQ(fetch(__pngResourceType, 1), "<failed>");
    EXPECT_EQ(takeLog(), "File for resource 1 does not exist\n");
    // folder.png is a directory: it exists, but reading it fails, which gives a different message
    // from the one above.
    EXPECT_EQ(fetch(__pngResourceType, 2), "<failed>");
    EXPECT_EQ(takeLog(), "Could not read file for resource 2\n");
}

TEST_F(ResourceDataTest, AFileAboveTheCapIsRefusedNotCut)
{
    writeMap("1.png\tbig.png\n2.png\tlimit.png\n");
    // One byte over the cap is refused outright. A file of exactly the cap is served whole.
    writeFile(bundle + "/Contents/Resources/png/big.png", std::string(__maxResourceSize + 1, 'b'));
    writeFile(bundle + "/Contents/Resources/png/limit.png", std::string(__maxResourceSize, 'l'));
    start();
    EXPECT_EQ(fetch(__pngResourceType, 1), "<failed>");
    EXPECT_EQ(takeLog(), "File for resource 1 is too large\n");
    EXPECT_EQ(fetch(__pngResourceType, 2).size(), __maxResourceSize);
}

TEST_F(ResourceDataTest, AMissingMapFailsEachMapOnceThenEveryLookup)
{
    start();
    // The missing map is reported once for PNG and once for SVG, and never read again.
    EXPECT_EQ(fetch(__pngResourceType, 1), "<failed>");
    EXPECT_EQ(fetch(__svgResourceType, 1), "<failed>");
    // The maps stay empty for the rest of the run, even when the file appears.
    writeMap("1.png\tone.png\n");
    EXPECT_EQ(fetch(__pngResourceType, 1), "<failed>");
    EXPECT_EQ(takeLog(), "Failed getting Mac IDToFile.txt\n"
                         "Failed getting Mac IDToFile.txt\n"
                         "Failed getting resource 1\n");
}

} // namespace
} // namespace aip
} // namespace orv
