// The host-side application facade over the simulated host: the document suite's version by
// host version, versions and identity, the application-context stack, suspension, folders,
// toolboxes, the browser, the theme and the interface scale.
#include "support/HostFacadeFixture.h"

#include "aip/plugin/Suites.h"
#include "platform/sdk/AIDocument.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace aip
{
namespace
{

using test::HostFacadeTest;

// Tests the Illustrator facade against the simulated host from HostFacadeTest, which supplies
// host, facade(), and takeBaseDown and makeBase for rebuilding the plug-in base. Settings that are
// read only at construction, such as the host version or the scale factor, are changed between a
// takedown and a rebuild. Each test sets host state such as the version, folders, theme or
// contexts, then compares the facade's answers with the host's counters. Calls to failFunction
// make one named suite function fail, to check fallbacks such as empty text or zero counts.
// IllustratorFolderTest adds a temporary root with folders and files that its TearDown removes.
class IllustratorTest : public HostFacadeTest
{
};

TEST_F(IllustratorTest, DocumentSuiteVersionFollowsTheHostVersion)
{
    struct Case
    {
        int32_t major, minor;
        int32_t version;
    };
    // Versions 24.2 and 24.9 expect 1019, while 24.1 and 25.3 on either side expect 1016, so the
    // cases mark both edges of the range that gets the newer suite.
    const Case cases[] = {{23, 0, 1016}, {24, 0, 1016}, {24, 1, 1016}, {24, 2, 1019},
                          {24, 9, 1019}, {25, 3, 1016}, {27, 2, 1016}};
    for (const Case& c : cases)
    {
        // The suite version is chosen when the base is built, so each case takes the base down,
        // sets the version and then builds it again.
        takeBaseDown();
        host.application().setVersion(c.major, c.minor);
        // The version this case does not expect; its acquire count must stay unchanged, which
        // shows construction asked for only one version.
        const int32_t other = c.version == 1016 ? 1019 : 1016;
        const int64_t before = host.suites().counts(kAIDocumentSuite, c.version).acquired;
        const int64_t otherBefore = host.suites().counts(kAIDocumentSuite, other).acquired;
        makeBase();
        EXPECT_EQ(Illustrator::documentSuiteVersion(), c.version) << c.major << "." << c.minor;
        EXPECT_EQ(host.suites().counts(kAIDocumentSuite, c.version).acquired, before + 1)
            << c.major << "." << c.minor;
        EXPECT_EQ(host.suites().counts(kAIDocumentSuite, other).acquired, otherBefore);
    }
}

TEST_F(IllustratorTest, IdentityAndVersions)
{
    host.application().setVersion(25, 3, 0);
    host.application().buildVersion = 117;
    host.application().userName = "Ümit Yılmaz";
    // With false the last part of the three-part version is left out.
    EXPECT_EQ(facade().versionString(false), "25.3");
    EXPECT_EQ(facade().versionString(true), "25.3.0");
    EXPECT_EQ(facade().majorVersion(), 25);
    EXPECT_EQ(facade().buildVersion(), 117);
    EXPECT_EQ(facade().userName(), "Ümit Yılmaz");
    EXPECT_EQ(facade().userOrganization(), "Test Organization");
    EXPECT_NE(facade().platformApp(), nullptr);

    ASSERT_TRUE(host.application().setLocale("ja_JP"));
    EXPECT_EQ(facade().locale(), 8);
    EXPECT_EQ(facade().localeString(), "ja_JP");
}

TEST_F(IllustratorTest, RegisteredUserFailureGivesEmptyText)
{
    host.faults().failFunction(kAIRuntimeSuite, "GetRegisteredUserName");
    EXPECT_EQ(facade().userName(), "");
}

// Pushes and pops pair up last-in first-out on the host's stack as well.
TEST_F(IllustratorTest, ContextsPairUpLastInFirstOut)
{
    facade().pushContext();
    facade().pushContext();
    EXPECT_EQ(host.contexts().depth(), 2u);
    facade().popContext();
    EXPECT_EQ(host.contexts().depth(), 1u);
    facade().popContext();
    facade().popContext(); // nothing pushed: nothing happens
    // Balance with no refused pops shows the third pop never reached the host.
    EXPECT_TRUE(host.contexts().balanced());
    EXPECT_EQ(host.contexts().refusedPops(), 0);
    EXPECT_TRUE(facade().contextStack().empty());
}

// A push the host refuses keeps its place, so its pop leaves the enclosing caller's context
// alone.
TEST_F(IllustratorTest, RefusedPushIsPoppedWithoutTouchingTheEnclosingContext)
{
    facade().pushContext(); // the enclosing caller
    host.faults().failFunction(kAIContextSuite, "PushAppContext");
    facade().pushContext(); // refused
    // The refused push still leaves a null entry on the facade's own stack, while the host's depth
    // stays at one.
    ASSERT_EQ(facade().contextStack().size(), 2u);
    EXPECT_EQ(facade().contextStack().back(), nullptr);
    EXPECT_EQ(host.contexts().depth(), 1u);

    facade().popContext(); // pairs with the refused push
    EXPECT_EQ(host.contexts().depth(), 1u) << "the enclosing caller's context was popped";
    EXPECT_TRUE(host.contexts().hasContext());

    facade().popContext();
    EXPECT_TRUE(host.contexts().balanced());
    // Only the push the fault refused is counted against the host.
    EXPECT_EQ(host.contexts().refusedPushes(), 1);
}

TEST_F(IllustratorTest, SuspensionNeedsADocumentAndIsHeldOnce)
{
    facade().pushContext();
    facade().suspendExistingContext(); // no document
    EXPECT_EQ(host.contexts().suspended(), 0u);
    facade().resumeSuspendedContext(); // nothing suspended: nothing happens

    host.driver().newDocument("Untitled-1");
    facade().suspendExistingContext();
    // A second suspend while one is already held is ignored, so the host counts a single
    // suspension.
    facade().suspendExistingContext();
    EXPECT_EQ(host.contexts().suspended(), 1u);
    facade().resumeSuspendedContext();
    EXPECT_EQ(host.contexts().suspended(), 0u);
    // Pairs with the push at the start of the test.
    facade().popContext();
    EXPECT_TRUE(host.contexts().balanced());
}

class IllustratorFolderTest : public IllustratorTest
{
protected:
    void SetUp() override
    {
        IllustratorTest::SetUp();
        char pattern[] = "/tmp/orv-folders-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern then holds the path it created.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        // Files go first, then folders in reverse order of creation, because rmdir removes only
        // empty folders and each subfolder was created after its parent.
        for (const std::string& file : created)
            std::remove(file.c_str());
        for (auto it = folders.rbegin(); it != folders.rend(); ++it)
            rmdir(it->c_str());
        rmdir(root.c_str());
        IllustratorTest::TearDown();
    }
    std::string folder(const std::string& name)
    {
        const std::string path = root + "/" + name;
        mkdir(path.c_str(), 0700);
        folders.push_back(path);
        return path;
    }
    void touch(const std::string& path)
    {
        // The temporary stream is closed at the end of this statement, so the file exists before
        // the next query.
        std::ofstream(path) << "x";
        created.push_back(path);
    }

    std::string root;
    std::vector<std::string> folders;
    std::vector<std::string> created;
};

TEST_F(IllustratorFolderTest, ToolsFolderLiesInsideThePluginsFolder)
{
    // Without a plug-ins folder there is no tools folder, and the file system is not asked
    // (a "Tools.localized/" folder in the current folder must not count).
    EXPECT_EQ(facade().folderPath(Illustrator::toolsFolderType), "");
    EXPECT_FALSE(facade().existsInToolsFolder("Tool.aip"));

    const std::string plugins = folder("Plug-ins");
    folder("Plug-ins/Tools.localized");
    // Once folder 1 is set, the tools path is its Tools.localized subfolder with a trailing slash.
    host.application().setFolder(1, plugins);
    EXPECT_EQ(facade().folderPath(Illustrator::toolsFolderType), plugins + "/Tools.localized/");
    EXPECT_FALSE(facade().existsInToolsFolder("Tool.aip"));
    touch(plugins + "/Tools.localized/Tool.aip");
    EXPECT_TRUE(facade().existsInToolsFolder("Tool.aip"));
    // A file in the tools subfolder does not count as being in the plug-ins folder itself.
    EXPECT_FALSE(facade().existsInPluginsFolder("Tool.aip"));
}

TEST_F(IllustratorFolderTest, PluginsFoldersAreSearchedInTurn)
{
    EXPECT_FALSE(facade().existsInPluginsFolder("Kestrin.aip"));
    const std::string seventh = folder("seven");
    host.application().setFolder(7, seventh);
    host.application().setFolder(84, folder("eighty-four"));
    EXPECT_FALSE(facade().existsInPluginsFolder("Kestrin.aip"));
    touch(seventh + "/Kestrin.aip");
    // Finding the file in folder 7 is enough, even though folder 84 does not have it.
    EXPECT_TRUE(facade().existsInPluginsFolder("Kestrin.aip"));
    EXPECT_TRUE(facade().checkFolderForFile(7, "Kestrin.aip"));
    EXPECT_FALSE(facade().checkFolderForFile(84, "Kestrin.aip"));
    // Folder 19 was never set, so the check fails without looking for the file.
    EXPECT_FALSE(facade().checkFolderForFile(19, "Kestrin.aip")) << "no such folder";
}

TEST_F(IllustratorTest, FolderOnNetwork)
{
    host.application().setFolder(5, "/net/share/Presets");
    host.application().setFolder(6, "/tmp");
    // The path under /net/share is reported as a network folder, while /tmp is not.
    EXPECT_TRUE(facade().folderOnNetwork(5));
    EXPECT_FALSE(facade().folderOnNetwork(6));
}

TEST_F(IllustratorTest, VisibleToolboxes)
{
    EXPECT_EQ(facade().visibleBuiltinToolboxes(), 3);
    host.application().toolboxes = {false, true};
    // Each expected count follows the host's toolbox flags set just above.
    EXPECT_EQ(facade().visibleBuiltinToolboxes(), 2);
    host.application().toolboxes = {true, false};
    EXPECT_EQ(facade().visibleBuiltinToolboxes(), 1);
    // Only the first query fails: nothing is known.
    host.application().toolboxes = {true, true};
    host.faults().failFunction(kAIToolboxSuite, "IsToolboxVisible");
    EXPECT_EQ(facade().visibleBuiltinToolboxes(), 0);
}

TEST_F(IllustratorTest, OpenURLNeedsABrowser)
{
    // The text, including its non-ASCII character, reaches the host unchanged.
    EXPECT_TRUE(facade().openURL("https://example.org/ä?q=1"));
    ASSERT_EQ(host.application().openedURLs.size(), 1u);
    EXPECT_EQ(host.application().openedURLs[0], "https://example.org/ä?q=1");

    host.application().browserAvailable = false;
    // With no browser the call fails and the host records no new URL.
    EXPECT_FALSE(facade().openURL("https://example.org/"));
    EXPECT_EQ(host.application().openedURLs.size(), 1u);
}

TEST_F(IllustratorTest, ThemeColoursByComponent)
{
    const AIUIThemeColor panelBackground = {1.0, 0.2, 0.3, 0.4};
    const AIUIThemeColor dialogBackground = {1.0, 0.6, 0.6, 0.6};
    const AIUIThemeColor panelFrames = {1.0, 0.5, 0.5, 0.5};
    const AIUIThemeColor panelAccent = {1.0, 0.0, 0.5, 1.0};
    const AIUIThemeColor panelText = {1.0, 0.9, 0.9, 0.9};
    // Both themes get the same host colours, so a case whose expected value differs between dark
    // and light, as components 20, 30, 80 and 90 do, must take that value from the facade rather
    // than the host.
    for (bool dark : {false, true})
    {
        host.application().setThemeColor(dark, 1, 0, panelBackground);
        host.application().setThemeColor(dark, 0, 0, dialogBackground);
        host.application().setThemeColor(dark, 1, 3, panelFrames);
        host.application().setThemeColor(dark, 1, 4, panelAccent);
        host.application().setThemeColor(dark, 1, 2, panelText);
    }

    struct Case
    {
        bool dark;
        Illustrator::ThemeWindowType window;
        int component;
        double r, g, b;
    };
    const auto panel = Illustrator::ThemeWindowType_Panel;
    const auto dialog = Illustrator::ThemeWindowType_Dialog;
    const Case cases[] = {
        {false, panel, 10, 0.2, 0.3, 0.4},
        {false, dialog, 10, 0.6, 0.6, 0.6},
        {true, panel, 20, 0.835, 0.835, 0.835},
        {false, panel, 20, 0, 0, 0},
        {true, panel, 30, 0.443, 0.443, 0.443},
        {false, panel, 30, 0.584, 0.584, 0.584},
        {false, panel, 40, 0.5, 0.5, 0.5},
        {false, panel, 60, 0.0, 0.5, 1.0},
        {false, panel, 70, 0.9, 0.9, 0.9},
        {true, panel, 80, 0.1, 0.1, 0.1},
        {false, panel, 80, 0.388, 0.388, 0.388},
        {true, panel, 90, 0.25, 0.25, 0.25},
        {false, panel, 90, 0.886, 0.886, 0.886},
        // Selector -1: the host has no such colour and leaves opaque black.
        {false, panel, 50, 0, 0, 0},
        {true, panel, 55, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        host.application().darkTheme = c.dark;
        const Color color = facade().uiThemeColor(
            c.window, static_cast<Illustrator::ThemeComponentType>(c.component));
        EXPECT_DOUBLE_EQ(color.r, c.r) << c.component << (c.dark ? " dark" : " light");
        EXPECT_DOUBLE_EQ(color.g, c.g) << c.component;
        EXPECT_DOUBLE_EQ(color.b, c.b) << c.component;
        // Alpha is 1.0 in every case, whatever colour the host stored.
        EXPECT_DOUBLE_EQ(color.a, 1.0) << c.component;
    }
    host.application().darkTheme = false;
    EXPECT_DOUBLE_EQ(facade().uiBrightness(), 0.3);
    EXPECT_FALSE(facade().uiThemeDark());
    host.application().darkTheme = true;
    EXPECT_TRUE(facade().uiThemeDark());
}

TEST_F(IllustratorTest, ScaleFactorIsKeptOnceTheHostGaveAUsableOne)
{
    // The base read it during construction: 1.0 from the host is usable and kept.
    host.application().setInterfaceScaleFactor(2.0);
    // The construction in SetUp already read 1.0 and kept it, so the 2.0 set afterwards is not
    // seen.
    EXPECT_DOUBLE_EQ(facade().uiScalingFactor(), 1.0);

    takeBaseDown();
    host.application().setInterfaceScaleFactor(0.0);
    makeBase();
    // A zero from the host is not kept, and 1.0 is returned in its place.
    EXPECT_DOUBLE_EQ(facade().uiScalingFactor(), 1.0);
    host.application().setInterfaceScaleFactor(2.0); // asked again: 0 was not usable
    EXPECT_DOUBLE_EQ(facade().uiScalingFactor(), 2.0);
    host.application().setInterfaceScaleFactor(3.0);
    // Once 2.0 has been kept, later host changes such as 3.0 are ignored.
    EXPECT_DOUBLE_EQ(facade().uiScalingFactor(), 2.0);
}

TEST_F(IllustratorTest, CountsFromTheHost)
{
    EXPECT_EQ(facade().documentCount(), 0u);
    host.driver().newDocument("One");
    host.driver().newDocument("Two");
    EXPECT_EQ(facade().documentCount(), 2u);
    // The simulated host reports four fonts, and a failed CountFonts gives 0 instead.
    EXPECT_EQ(facade().fontCount(), 4u);
    host.faults().failFunction(kAIFontSuite, "CountFonts");
    EXPECT_EQ(facade().fontCount(), 0u);
}

} // namespace
} // namespace aip
} // namespace orv
