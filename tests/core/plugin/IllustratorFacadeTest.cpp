// The public host facade: its neutral answers without a plug-in, the conversions of folder
// types, languages and release names, and the calls it makes of the host itself (memory,
// suites, dialogs, contexts).
#include "support/FacadeWithPluginFixture.h"

#include "core/dispatch/MenuGroup.h"
#include "platform/sdk/AIDocument.h"

#include <string>

namespace orv
{
namespace core
{
namespace
{

using test::FacadeWithPluginTest;

// Both instances are null until a plug-in start-up creates them.
TEST(IllustratorWithoutPluginTest, NoFacadeAndNoLocalizerBeforeStartUp)
{
    EXPECT_EQ(Illustrator::instance(), nullptr);
    EXPECT_EQ(Localizer::instance(), nullptr);
}

TEST(IllustratorConversionsTest, FolderTypesMapByRanges)
{
    // Each pair is a public folder value and the internal value it must map to. 425 lies between
    // 420 and 430, 0 and -10 lie below the first value, and 1070 lies above the last; each of
    // these gives -1.
    const std::pair<int32_t, int32_t> cases[] = {{10, 0},   {20, 1},    {420, 41},   {430, 43},
                                                 {750, 75}, {760, 77},  {900, 91},   {910, 93},
                                                 {960, 98}, {970, 100}, {1030, 106}, {1060, 109},
                                                 {425, -1}, {0, -1},    {1070, -1},  {-10, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Illustrator::__pubFolderTypeToIntFolderType(
                      static_cast<Illustrator::FolderType>(c.first)),
                  c.second)
            << c.first;
}

TEST(IllustratorConversionsTest, HostLocalesAndCodes)
{
    // Host locale id, the public Locale expected for it, and that Locale's code. Host ids 3 and 42
    // both give ENG_US.
    const struct
    {
        int32_t host;
        Locale locale;
        const char* code;
    } cases[] = {{3, Locale_ENG_US, "ENG_US"},  {42, Locale_ENG_US, "ENG_US"},
                 {4, Locale_ENG_GB, "ENG_GB"},  {8, Locale_JPN_JP, "JPN_JP"},
                 {9, Locale_ZHO_CN, "ZHO_CN"},  {10, Locale_ZHO_TW, "ZHO_TW"},
                 {23, Locale_NOR_NO, "NOR_NO"}, {24, Locale_NNO_NO, "NNO_NO"},
                 {41, Locale_FRA_MA, "FRA_MA"}, {12, Locale_ARA_AE, "ARA_AE"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Illustrator::__hostLocaleToPubLocale(c.host), c.locale) << c.host;
        EXPECT_EQ(Illustrator::__localeCode(c.locale), c.code) << c.host;
    }
    // A Locale value with no code gives an empty string rather than failing.
    EXPECT_EQ(Illustrator::__localeCode(static_cast<Locale>(215)), "");
    EXPECT_EQ(Illustrator::__pubColorModelToIntColorModel(DocumentColorModel_Gray), 0);
    EXPECT_EQ(Illustrator::__pubColorModelToIntColorModel(DocumentColorModel_RGB), 1);
    // A value beyond Gray and RGB maps to 2.
    EXPECT_EQ(Illustrator::__pubColorModelToIntColorModel(static_cast<DocumentColorModel>(7)), 2);
}

class IllustratorFacadeTest : public FacadeWithPluginTest
{
protected:
    // Dereferences without a check, so it is only valid while the fixture's plug-in is up.
    Illustrator& facade() { return *Illustrator::instance(); }
};

TEST_F(IllustratorFacadeTest, NeutralAnswersOnceTheHostSideFacadeIsGone)
{
    Illustrator& publicFacade = facade();
    aip::Globals* hostGlobals = plugin->globals();
    // Deletes the host-side facade and clears its slot, leaving the public facade with nothing to
    // forward to.
    delete hostGlobals->illustrator;
    hostGlobals->illustrator = nullptr;

    EXPECT_EQ(publicFacade.majorVersion(), 0);
    EXPECT_EQ(publicFacade.versionString(true), "");
    EXPECT_EQ(publicFacade.versionDescription(), "");
    // Bitness and the scaling pair keep fixed answers without the host side: 64, scaling on,
    // factor 1.0.
    EXPECT_EQ(publicFacade.bitness(), 64);
    EXPECT_TRUE(publicFacade.uiShouldScale());
    EXPECT_DOUBLE_EQ(publicFacade.uiScalingFactor(), 1.0);
    EXPECT_EQ(publicFacade.locale(), static_cast<Locale>(0));
    EXPECT_EQ(publicFacade.localeString(), "");
    EXPECT_EQ(publicFacade.alloc(16), nullptr);
    EXPECT_TRUE(publicFacade.allSuites().empty());
    EXPECT_FALSE(publicFacade.hasContext());
    EXPECT_FALSE(publicFacade.openURL("https://example.org/"));
    const Color black = publicFacade.uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                                  ThemeComponentType_Background);
    // Without the host side, a theme colour comes back as black.
    EXPECT_DOUBLE_EQ(black.r + black.g + black.b, 0.0);
    std::string path = "unchanged";
    EXPECT_FALSE(publicFacade.folderPrompt("Choose", path));
    EXPECT_EQ(path, "unchanged");
    publicFacade.pushContext(); // no effect, no crash
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(IllustratorFacadeTest, ReleaseNamesAndLanguage)
{
    // Major version and the release name expected for it. 28 and 15 lie outside the known names
    // and give an empty string.
    const std::pair<int, const char*> cases[] = {{16, "CS6"},  {20, "CC 2015.3"}, {23, "CC 2019"},
                                                 {24, "2020"}, {27, "2023"},      {28, ""},
                                                 {15, ""}};
    for (const auto& c : cases)
    {
        // The version is set before each lookup, which the loop relies on: versionDescription
        // follows the host version of the moment.
        host.application().setVersion(c.first, 0);
        EXPECT_EQ(facade().versionDescription(), c.second) << c.first;
    }
    host.application().localeID = 42;
    // Host id 42 gives the same locale and code as 3 in the conversion table.
    EXPECT_EQ(facade().locale(), Locale_ENG_US);
    EXPECT_EQ(facade().localeString(), "ENG_US");
    host.application().localeID = 8;
    EXPECT_EQ(facade().localeString(), "JPN_JP");
}

TEST_F(IllustratorFacadeTest, MemoryBlocksComeFromTheHost)
{
    void* block = facade().alloc(32);
    ASSERT_NE(block, nullptr);
    void* bigger = facade().realloc(block, 64);
    ASSERT_NE(bigger, nullptr);
    facade().free(bigger);
    int notAHostBlock = 0;
    // Reallocating a block the host did not hand out returns null.
    EXPECT_EQ(facade().realloc(&notAHostBlock, 8), nullptr);
}

TEST_F(IllustratorFacadeTest, AllSuitesKeepsTheFirstVersionOfEachName)
{
    // Keyed by suite name, so the map holds one entry per name, with the version that is checked
    // below.
    const std::map<std::string, SuiteInfo> suites = facade().allSuites();
    ASSERT_EQ(suites.count(kAIDocumentSuite), 1u);
    const SuiteInfo& document = suites.at(kAIDocumentSuite);
    EXPECT_EQ(document.name, kAIDocumentSuite);
    // The host lists 1016 before 1019.
    EXPECT_EQ(document.version1, 1016);
    EXPECT_EQ(suites.count("AI Menu Suite"), 1u);
    EXPECT_EQ(suites.at("AI Menu Suite").version1, 1011);
    // Equality compares the name, case included, and both versions in order.
    EXPECT_EQ(SuiteInfo("A", 1, 2), SuiteInfo("A", 1, 2));
    EXPECT_NE(SuiteInfo("A", 1, 2), SuiteInfo("A", 2, 1));
    EXPECT_NE(SuiteInfo("A", 1, 2), SuiteInfo("a", 1, 2));
}

TEST_F(IllustratorFacadeTest, DialogsSetThePathOnlyOnAChoice)
{
    std::string path = "before";
    // nullopt queues a cancelled dialog, so the prompt returns false and leaves path as it was.
    host.application().answerNextDialog(std::nullopt);
    EXPECT_FALSE(facade().fileSavePrompt("Save", "Untitled.ai", path));
    EXPECT_EQ(path, "before");

    host.application().answerNextDialog(std::string("/tmp/Chosen File.ai"));
    EXPECT_TRUE(facade().fileSavePrompt("Sauvegarder", "Untitled.ai", path));
    EXPECT_EQ(path, "/tmp/Chosen File.ai");
    ASSERT_FALSE(host.application().dialogs.empty());
    // The title and default name reach the host's dialog record unchanged.
    EXPECT_EQ(host.application().dialogs.back().title, "Sauvegarder");
    EXPECT_EQ(host.application().dialogs.back().defaultName, "Untitled.ai");

    host.application().answerNextDialog(std::string("/tmp/Opened.ai"));
    EXPECT_TRUE(facade().fileOpenPrompt("Open", path));
    EXPECT_EQ(path, "/tmp/Opened.ai");
    EXPECT_FALSE(facade().folderPrompt("Folder", path)); // nothing queued: cancelled
    EXPECT_EQ(path, "/tmp/Opened.ai");
}

TEST_F(IllustratorFacadeTest, ContextsThroughThePublicFacade)
{
    EXPECT_FALSE(facade().hasContext());
    facade().pushContext();
    EXPECT_TRUE(facade().hasContext());
    facade().popContext();
    EXPECT_FALSE(facade().hasContext());
    // A push followed by a pop leaves the host's context stack balanced.
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(IllustratorFacadeTest, ThemeArgumentsOutsideTheEnumerationsAskForZero)
{
    const AIUIThemeColor dialogBackground = {1.0, 0.25, 0.5, 0.75};
    host.application().setThemeColor(false, 0, 0, dialogBackground);
    // Window type 30 is passed as 0, a dialog: component 10 is the dialog background.
    const Color color = facade().uiThemeColor(static_cast<Illustrator::ThemeWindowType>(30),
                                              ThemeComponentType_Background);
    EXPECT_DOUBLE_EQ(color.r, 0.25);
    EXPECT_DOUBLE_EQ(color.b, 0.75);
    // Component 55 is passed as 0, which the host has no colour for: opaque black.
    const Color other = facade().uiThemeColor(Illustrator::ThemeWindowType_Panel,
                                              static_cast<ThemeComponentType>(55));
    EXPECT_DOUBLE_EQ(other.r + other.g + other.b, 0.0);
    // The fallback colour is opaque: zero channels with alpha 1.
    EXPECT_DOUBLE_EQ(other.a, 1.0);
}

TEST_F(IllustratorFacadeTest, CountsAndFolders)
{
    // These counts are what the test host's font table provides.
    EXPECT_EQ(facade().typefaceCount(), 2u);
    EXPECT_EQ(facade().fontCount(), 4u);
    const unsigned int groups = facade().menuGroupCount();
    // Only a lower bound is checked, so the test does not tie itself to the exact number of
    // built-in groups.
    EXPECT_GE(groups, 95u);
    std::unique_ptr<MenuGroup> first = facade().menuGroupAtIndex(0);
    ASSERT_NE(first, nullptr);
    const host::MenuGroupRecord* hostFirst =
        host.menus().groupByName(host::Menus::builtinGroupNames().front());
    ASSERT_NE(hostFirst, nullptr);
    // Index 0 is the host's first built-in group, carrying the same host handle.
    EXPECT_EQ(first->aiMenuGroup(), hostFirst->handle());
    // An index equal to the count is out of range and gives null.
    EXPECT_EQ(facade().menuGroupAtIndex(groups), nullptr);
    // No folder has been set on the host yet, so the path is empty.
    EXPECT_EQ(facade().folderPath(Illustrator::FolderType_Plugins), "");
    host.application().setFolder(1, "/tmp");
    // The host folder comes back with a trailing slash. The Tools folder is a subfolder of the
    // same host folder.
    EXPECT_EQ(facade().folderPath(Illustrator::FolderType_Plugins), "/tmp/");
    EXPECT_EQ(facade().folderPath(Illustrator::FolderType_Tools), "/tmp/Tools.localized/");
}

} // namespace
} // namespace core
} // namespace orv
