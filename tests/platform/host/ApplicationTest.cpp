/*
 * Exercises the host's application-level SDK suites the way a plug-in would, fetching each
 * function table through suite<>(). Each test checks the returned codes and out-values, and also
 * the host's own bookkeeping behind them. Context pushes, pops, suspensions and resumes are
 * matched against host.contexts(). Preferences, version, locale, folders, dialogs, alerts, URLs,
 * undo and toolboxes are checked against host.application(), fonts against host.fonts(), and
 * memory filters against host.dataFilters(). The host, driver, plugin, gReceived and suite<>()
 * come from HostTest; this fixture only adds shortcuts for the context and preference suites.
 */
#include "HostTestSupport.h"

#include "platform/host/UnicodeText.h"
#include "platform/sdk/AIContext.h"
#include "platform/sdk/AIDataFilter.h"
#include "platform/sdk/AIFolders.h"
#include "platform/sdk/AIFont.h"
#include "platform/sdk/AILocale.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AIPreference.h"
#include "platform/sdk/AIRuntime.h"
#include "platform/sdk/AIURL.h"
#include "platform/sdk/AIUndo.h"
#include "platform/sdk/AIUser.h"
#include "platform/sdk/AIUserInterfaceTheme.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sys/stat.h>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Shortcuts for the two suites the tests below call most; every other suite is fetched inline with
// suite<>().
class HostApplicationTest : public HostTest
{
protected:
    const AIContextSuite& contexts()
    {
        return suite<AIContextSuite>(kAIContextSuite, kAIContextSuiteVersion);
    }
    const AIPreferenceSuite& preferences()
    {
        return suite<AIPreferenceSuite>(kAIPreferenceSuite, kAIPreferenceSuiteVersion);
    }
};

TEST_F(HostApplicationTest, ContextsPairUpLastInFirstOut)
{
    AIAppContextHandle outer = nullptr, inner = nullptr;
    // No context is in place before the first push, so HasAppContext reports 0; after two pushes
    // it reports 1, not the depth.
    EXPECT_EQ(contexts().HasAppContext(), 0);
    ASSERT_EQ(contexts().PushAppContext(plugin->ref(), &outer), kNoErr);
    ASSERT_EQ(contexts().PushAppContext(plugin->ref(), &inner), kNoErr);
    EXPECT_EQ(contexts().HasAppContext(), 1);

    EXPECT_EQ(contexts().PopAppContext(outer), kBadParameterErr) << "only the innermost can go";
    // The refused out-of-order pop leaves both contexts in place, so the depth stays 2.
    EXPECT_EQ(host.contexts().depth(), 2u);
    EXPECT_EQ(contexts().PopAppContext(inner), kNoErr);
    // Popped in reverse push order, both succeed; the next pop of outer is refused because it is
    // already gone.
    EXPECT_EQ(contexts().PopAppContext(outer), kNoErr);
    EXPECT_EQ(contexts().PopAppContext(outer), kBadParameterErr);
    EXPECT_EQ(host.contexts().depth(), 0u);
    // Two refusals were counted: the early pop of outer and the repeat after it was gone.
    // balanced() stays false although the depth is back to 0.
    EXPECT_EQ(host.contexts().refusedPops(), 2);
    EXPECT_FALSE(host.contexts().balanced()) << "refused pops leave a trace";
}

TEST_F(HostApplicationTest, RefusedPushLeavesNothingToPop)
{
    AIAppContextHandle outer = nullptr;
    ASSERT_EQ(contexts().PushAppContext(plugin->ref(), &outer), kNoErr);
    // From here the host's PushAppContext is made to fail while outer is still in place.
    host.faults().failFunction(kAIContextSuite, "PushAppContext");
    AIAppContextHandle refused = nullptr;
    EXPECT_NE(contexts().PushAppContext(plugin->ref(), &refused), kNoErr);
    // A refused push leaves its out handle null, so the pop written to pair with it cannot remove
    // outer by mistake.
    EXPECT_EQ(refused, nullptr);
    // The refusal is counted and the depth stays at outer's 1.
    EXPECT_EQ(host.contexts().refusedPushes(), 1);
    EXPECT_EQ(host.contexts().depth(), 1u);
    // The pop paired with the refused push has nothing of its own to give back.
    EXPECT_EQ(contexts().PopAppContext(refused), kBadParameterErr);
    EXPECT_EQ(host.contexts().depth(), 1u) << "the enclosing context stays";
    EXPECT_EQ(contexts().PopAppContext(outer), kNoErr);
}

TEST_F(HostApplicationTest, SuspensionNeedsAContextAndIsResumedOnce)
{
    AIAppContextHandle suspended = nullptr;
    // Suspending is refused while no context has been pushed; after one push it succeeds and hands
    // back a handle.
    EXPECT_EQ(contexts().SuspendAppContext(&suspended), kBadParameterErr) << "nothing in place";
    AIAppContextHandle pushed = nullptr;
    contexts().PushAppContext(plugin->ref(), &pushed);
    ASSERT_EQ(contexts().SuspendAppContext(&suspended), kNoErr);
    // An outstanding suspension counts as unbalanced on its own.
    EXPECT_FALSE(host.contexts().balanced());
    EXPECT_EQ(contexts().ResumeAppContext(suspended, nullptr), kNoErr);
    // The suspended handle is spent by its first resume, so a second resume is refused.
    EXPECT_EQ(contexts().ResumeAppContext(suspended, nullptr), kBadParameterErr);
    contexts().PopAppContext(pushed);
    // Balance returns only once both the resume and the pop have happened.
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(HostApplicationTest, PreferencesKeepOneKindEach)
{
    const AIPreferenceSuite& prefs = preferences();
    // Each key holds one kind of value; here it is the integer 2.
    ASSERT_EQ(prefs.PutIntegerPreference(nullptr, "strokeUnits", 2), kNoErr);
    int32_t integer = -1;
    EXPECT_EQ(prefs.GetIntegerPreference("", "strokeUnits", &integer), kNoErr)
        << "no prefix is the empty prefix";
    EXPECT_EQ(integer, 2);

    double real = -1;
    // Reading the integer key as a real is refused with kWrongTypeErr instead of converting.
    EXPECT_EQ(prefs.GetRealPreference(nullptr, "strokeUnits", &real), kWrongTypeErr);
    EXPECT_EQ(real, -1) << "a failed getter leaves the value";
    // The prefix is part of the key, so the same name under "Other" is not found.
    EXPECT_EQ(prefs.GetIntegerPreference("Other", "strokeUnits", &integer), kNotFoundErr);

    const AIRect rect = {1, 2, 3, 4};
    AIRect readRect = {};
    // The put result is not checked; the get proves it was stored, and the fourth initializer, 4,
    // comes back as bottom.
    prefs.PutRectPreference("Test", "window", &rect);
    EXPECT_EQ(prefs.GetRectPreference("Test", "window", &readRect), kNoErr);
    EXPECT_EQ(readRect.bottom, 4);

    prefs.PutStringPreference(nullptr, "plain", "abc");
    char buffer[4];
    // A null buffer with size 0 only asks whether a plain string is stored.
    EXPECT_EQ(prefs.GetStringPreference(nullptr, "plain", nullptr, 0), kNoErr)
        << "exists as a plain string";
    // "abc" needs 4 chars with its terminator: size 3 is out of range, while size 4 fits exactly.
    EXPECT_EQ(prefs.GetStringPreference(nullptr, "plain", buffer, 3), kOutOfRangeErr);
    EXPECT_EQ(prefs.GetStringPreference(nullptr, "plain", buffer, 4), kNoErr);
    EXPECT_STREQ(buffer, "abc");
    ai::UnicodeString unicode;
    // Plain and Unicode strings are separate kinds, so the plain entry refuses the Unicode getter.
    EXPECT_EQ(prefs.GetUnicodeStringPreference(nullptr, "plain", unicode), kWrongTypeErr);

    // A multibyte UTF-8 value round-trips byte for byte through a Unicode preference.
    prefs.PutUnicodeStringPreference(nullptr, "name",
                                     ai::UnicodeString("\xe6\x97\xa5", kAIUTF8CharacterEncoding));
    EXPECT_EQ(prefs.GetUnicodeStringPreference(nullptr, "name", unicode), kNoErr);
    EXPECT_EQ(unicode.as_UTF8(), "\xe6\x97\xa5");

    EXPECT_EQ(prefs.RemovePreference(nullptr, "name"), kNoErr);
    // Removal is not repeatable: the second call reports kNotFoundErr.
    EXPECT_EQ(prefs.RemovePreference(nullptr, "name"), kNotFoundErr);
}

TEST_F(HostApplicationTest, ScaleFactorIsTheApplicationsPreference)
{
    double factor = 0;
    EXPECT_EQ(preferences().GetRealPreference(nullptr, "UIPreferences/appScaleFactor", &factor),
              kNoErr);
    // The key reads 1.0 before the test sets anything.
    EXPECT_EQ(factor, 1.0);
    // The application's setter writes through to the same preference key, so the suite reads 2.0
    // back.
    host.application().setInterfaceScaleFactor(2.0);
    preferences().GetRealPreference(nullptr, "UIPreferences/appScaleFactor", &factor);
    EXPECT_EQ(factor, 2.0);
    preferences().RemovePreference(nullptr, "UIPreferences/appScaleFactor");
    // The application's own getter reads that key, so removing it through the suite shows as 0.0
    // there.
    EXPECT_EQ(host.application().interfaceScaleFactor(), 0.0) << "gone: nothing to read";
}

TEST_F(HostApplicationTest, IdentityVersionAndLocale)
{
    const AIRuntimeSuite& runtime = suite<AIRuntimeSuite>(kAIRuntimeSuite, kAIRuntimeSuiteVersion);
    // Packing major*10000 + minor*100 + revision gives 230000 for 23.0.0, the default version.
    EXPECT_EQ(runtime.GetAppMajorVersion() * 10000 + runtime.GetAppMinorVersion() * 100 +
                  runtime.GetAppRevisionVersion(),
              230000);
    // setVersion takes effect on the very next runtime call.
    host.application().setVersion(25, 1, 3);
    EXPECT_EQ(runtime.GetAppMajorVersion(), 25);
    EXPECT_EQ(runtime.GetAppMinorVersion(), 1);
    EXPECT_EQ(runtime.GetAppRevisionVersion(), 3);
    ai::UnicodeString user;
    EXPECT_EQ(runtime.GetRegisteredUserName(user), kNoErr);
    EXPECT_EQ(user.as_UTF8(), "Test User");

    // Locale IDs index a fixed list: 0 is the default and maps to "en_US", setting "ja_JP" makes
    // the ID 8, and 10 maps to "zh_TW" whatever the current locale.
    EXPECT_EQ(ai::Locale::getApplicationLocaleID(), 0);
    EXPECT_EQ(ai::Locale::getLocale(0), "en_US");
    ASSERT_TRUE(host.application().setLocale("ja_JP"));
    EXPECT_EQ(ai::Locale::getApplicationLocaleID(), 8);
    EXPECT_EQ(ai::Locale::getLocale(10), "zh_TW");
    EXPECT_EQ(ai::Locale::getLocale(42), "") << "a number without a locale";
    // An unknown locale name is refused with false.
    EXPECT_FALSE(host.application().setLocale("xx_XX"));
}

TEST_F(HostApplicationTest, ThemeColoursFollowTheThemeAndUnknownSelectorsLeaveTheRecord)
{
    const AIUserInterfaceThemeSuite& theme = suite<AIUserInterfaceThemeSuite>(
        kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion);
    AIUIThemeColor light = {}, dark = {};
    // Colour (1, 0) is read under the light theme to compare with the dark one later.
    ASSERT_EQ(theme.GetUIThemeColor(1, 0, &light), kNoErr);
    AINotifierHandle notifier = nullptr;
    // The brightness notifier is added before the switch so the change lands in gReceived.
    suite<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion)
        .AddNotifier(plugin->ref(), "Brightness", kAIUIBrightnessChangedNotifier, &notifier);
    // Switching the theme through the driver both flips IsUIThemeDark and sends exactly one
    // notification.
    driver.setDarkTheme(true);
    EXPECT_EQ(theme.IsUIThemeDark(), 1);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].text, kAIUIBrightnessChangedNotifier);
    ASSERT_EQ(theme.GetUIThemeColor(1, 0, &dark), kNoErr);
    EXPECT_LT(dark.red, light.red);

    // The preset is opaque black, with alpha as the first field; a selector of -1 is out of range
    // and leaves every channel as it was.
    AIUIThemeColor preset = {1, 0, 0, 0};
    EXPECT_EQ(theme.GetUIThemeColor(1, -1, &preset), kOutOfRangeErr);
    EXPECT_EQ(preset.alpha, 1);
    EXPECT_EQ(preset.red + preset.green + preset.blue, 0) << "opaque black stays";
}

TEST_F(HostApplicationTest, FoldersEndWithTheDelimiterAndCanBeMade)
{
    const AIFoldersSuite& folders = suite<AIFoldersSuite>(kAIFoldersSuite, kAIFoldersSuiteVersion);
    ai::FilePath path;
    // Folder 1 has no path until one is set, and the not-found lookup leaves path empty.
    EXPECT_EQ(folders.FindFolder(1, false, path), kNotFoundErr);
    EXPECT_TRUE(path.IsEmpty());

    // mkdtemp replaces the XXXXXX in place, giving each run its own root.
    char root[] = "/tmp/orv-folders-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    const std::string plugins = std::string(root) + "/Plug-ins/Tools";
    host.application().setFolder(1, plugins);
    // Neither Plug-ins nor Tools exists yet; passing true makes FindFolder create them, as Exists
    // and isFolder confirm.
    ASSERT_EQ(folders.FindFolder(1, true, path), kNoErr);
    // The returned path gains a trailing delimiter that the text given to setFolder lacked.
    EXPECT_EQ(path.GetFullPath().as_UTF8(), plugins + "/");
    bool isFolder = false;
    EXPECT_TRUE(path.Exists(&isFolder));
    EXPECT_TRUE(isFolder);
    // Removed innermost first because rmdir only takes empty directories.
    rmdir(plugins.c_str());
    rmdir((std::string(root) + "/Plug-ins").c_str());
    rmdir(root);
}

TEST_F(HostApplicationTest, FilePathsResolveLexicallyAndKnowTheirNetwork)
{
    struct Case
    {
        const char* text;
        const char* full;
        const char* name;
    };
    // Resolution is lexical: double slashes and "." go, ".." drops the segment before it and stops
    // at the root, a trailing slash is kept but not part of the name, and "/" has an empty name.
    for (const Case& c : {Case{"/a/b/Name.aip", "/a/b/Name.aip", "Name.aip"},
                          Case{"/a//b/./c/../Name.aip/", "/a/b/Name.aip/", "Name.aip"},
                          Case{"/../x", "/x", "x"}, Case{"/", "/", ""}})
    {
        ai::FilePath path(ai::UnicodeString(c.text, kAIUTF8CharacterEncoding));
        EXPECT_EQ(path.GetFullPath().as_UTF8(), c.full) << c.text;
        EXPECT_EQ(path.GetFileName().as_UTF8(), c.name) << c.text;
    }
    ai::FilePath relative(ai::UnicodeString("x/y.txt", kAIUTF8CharacterEncoding));
    // A relative path is made absolute; only the leading '/' is checked.
    EXPECT_EQ(relative.GetFullPath().as_UTF8().front(), '/');
    // Passing false keeps the text unresolved, ".." included.
    ai::FilePath raw(ai::UnicodeString("x/../y", kAIUTF8CharacterEncoding), false);
    EXPECT_EQ(raw.GetFullPath().as_UTF8(), "x/../y");
    // The parent of /a/b/c.txt keeps the trailing delimiter: /a/b/.
    EXPECT_EQ(ai::FilePath(ai::UnicodeString("/a/b/c.txt", kAIUTF8CharacterEncoding))
                  .GetParent()
                  .GetFullPath()
                  .as_UTF8(),
              "/a/b/");

    // Paths under /net count as on the network here; an ordinary home path does not.
    EXPECT_TRUE(ai::FilePath(ai::UnicodeString("/net/server/file", kAIUTF8CharacterEncoding))
                    .IsOnNetwork());
    EXPECT_FALSE(
        ai::FilePath(ai::UnicodeString("/home/file", kAIUTF8CharacterEncoding)).IsOnNetwork());
    // The plug-in's own file reference converts to a path named after its file.
    const SPPlatformFileReference file = plugin->fileReference();
    EXPECT_EQ(ai::FilePath(file).GetFileName().as_UTF8(), "Recorder.aip");
}

TEST_F(HostApplicationTest, DialogsAnswerFromTheQueueAndAlertsAreKept)
{
    const AIUserSuite& user = suite<AIUserSuite>(kAIUserSuite, kAIUserSuiteVersion);
    ai::FilePath path(ai::UnicodeString("/kept", kAIUTF8CharacterEncoding));
    // The queued answer fills the save dialog's path.
    host.application().answerNextDialog(std::string("/tmp/chosen.json"));
    EXPECT_EQ(user.PutFileDialog(ai::UnicodeString("Save", kAIUTF8CharacterEncoding), nullptr,
                                 ai::UnicodeString("Groups.json", kAIUTF8CharacterEncoding), path),
              kNoErr);
    EXPECT_EQ(path.GetFullPath().as_UTF8(), "/tmp/chosen.json");
    // With the queue empty, the folder dialog is cancelled.
    EXPECT_EQ(user.GetDirectoryDialog(ai::UnicodeString("Pick", kAIUTF8CharacterEncoding), path),
              kCanceledErr);
    EXPECT_EQ(path.GetFullPath().as_UTF8(), "/tmp/chosen.json") << "a cancel leaves the path";
    // Both requests are recorded in call order, answered or not, with the default name and kind
    // the caller gave.
    ASSERT_EQ(host.application().dialogs.size(), 2u);
    EXPECT_EQ(host.application().dialogs[0].defaultName, "Groups.json");
    EXPECT_EQ(host.application().dialogs[1].kind, Application::DialogRequest::GetFolder);

    // Each alert is kept with its kind and text, in call order.
    user.ErrorAlert(ai::UnicodeString("Broken", kAIUTF8CharacterEncoding));
    user.MessageAlert(ai::UnicodeString("Done", kAIUTF8CharacterEncoding));
    ASSERT_EQ(host.application().alerts.size(), 2u);
    EXPECT_EQ(host.application().alerts[0].kind, Application::Alert::Error);
    EXPECT_EQ(host.application().alerts[1].text, "Done");
}

TEST_F(HostApplicationTest, BrowserUndoAndToolboxes)
{
    const AIURLSuite& url = suite<AIURLSuite>(kAIURLSuite, kAIURLSuiteVersion);
    // While a browser is available, OpenURL returns 1 and records the URL.
    EXPECT_EQ(url.OpenURL("https://example.com/help"), 1);
    host.application().browserAvailable = false;
    EXPECT_EQ(url.IsBrowserAvailable(), 0);
    // With the browser marked unavailable, OpenURL returns 0 and records nothing, so only the
    // first URL is listed.
    EXPECT_EQ(url.OpenURL("https://example.com/other"), 0);
    EXPECT_EQ(host.application().openedURLs,
              std::vector<std::string>({"https://example.com/help"}));

    const AIUndoSuite& undo = suite<AIUndoSuite>(kAIUndoSuite, kAIUndoSuiteVersion);
    // Each UndoChanges call is counted, giving 2.
    undo.UndoChanges();
    undo.UndoChanges();
    EXPECT_EQ(host.application().undoCount, 2);
    EXPECT_EQ(undo.SetUndoContextKind(2), kNoErr);
    // Kind 3 is refused, and undoKind keeps the 2 set before it.
    EXPECT_EQ(undo.SetUndoContextKind(3), kBadParameterErr);
    EXPECT_EQ(host.application().undoKind, 2);

    const AIToolboxSuite& toolbox = suite<AIToolboxSuite>(kAIToolboxSuite, kAIToolboxSuiteVersion);
    AIBoolean visible = 0;
    // Only toolbox 0 is hidden; toolbox 1 keeps its visible default, and index 2 is past the valid
    // range.
    toolbox.SetToolboxVisible(0, false);
    EXPECT_EQ(toolbox.IsToolboxVisible(0, &visible), kNoErr);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(toolbox.IsToolboxVisible(1, &visible), kNoErr);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(toolbox.IsToolboxVisible(2, &visible), kOutOfRangeErr);
}

TEST_F(HostApplicationTest, FontsTypefacesAndNameBuffers)
{
    const AIFontSuite& fonts = suite<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion);
    // The last argument marks the installed font as substituted; afterwards there are five fonts
    // in two typefaces.
    host.fonts().install("HostSans-Light", "Host Sans", "Light", true);
    int32_t fontCount = 0, typefaceCount = 0, styles = 0;
    fonts.CountFonts(&fontCount);
    fonts.CountTypefaces(&typefaceCount);
    EXPECT_EQ(fontCount, 5);
    EXPECT_EQ(typefaceCount, 2);

    AIFontKey light = nullptr;
    // Index 4 is the fifth and last font, the one just installed.
    ASSERT_EQ(fonts.IndexFontList(4, &light), kNoErr);
    AITypefaceKey family = nullptr;
    int16_t style = -1;
    ASSERT_EQ(fonts.TypefaceAndStyleFromFontKey(light, &family, &style), kNoErr);
    // It is style 2 of a family with three styles, named "Host Sans".
    EXPECT_EQ(style, 2);
    fonts.CountTypefaceStyles(family, &styles);
    EXPECT_EQ(styles, 3);
    ai::UnicodeString name;
    fonts.GetTypefaceName(family, name);
    EXPECT_EQ(name.as_UTF8(), "Host Sans");
    AIBoolean substituted = 0;
    fonts.IsFontSubstituted(light, &substituted);
    EXPECT_EQ(substituted, 1);

    // 0xFFFF marks every slot so that any write past the given size would show.
    ASUnicode buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), 0xFFFF);
    ASSERT_EQ(fonts.GetFullFontNameUnicode(light, buffer, 5), kNoErr);
    EXPECT_EQ(std::basic_string<ASUnicode>(buffer), encodeUTF16(U"Host"))
        << "cut to 4 units and a zero";
    EXPECT_EQ(buffer[5], 0xFFFF) << "nothing written past the given size";

    AIFontKey fallback = nullptr;
    // The default for the default script is the font at index 0.
    ASSERT_EQ(fonts.FindScriptDefaultFont(kAIDefaultFontScript, &fallback), kNoErr);
    EXPECT_EQ(fallback, host.fonts().at(0)->key());
}

TEST_F(HostApplicationTest, MemoryDataFilterReadsBackWhatWasWritten)
{
    const AIDataFilterSuite& filters =
        suite<AIDataFilterSuite>(kAIDataFilterSuite, kAIDataFilterSuiteVersion);
    AIDataFilter* filter = nullptr;
    ASSERT_EQ(filters.NewMemoryDataFilter(&filter), kNoErr);
    // The two writes append, leaving 11 bytes to read.
    filters.WriteDataFilter(filter, "hello ", 6);
    filters.WriteDataFilter(filter, "world", 5);
    char buffer[8] = {};
    // count is in-out: asked for 7, the first read gives "hello w"; the second asks for 7 again
    // but only 4 remain, so it returns "orld" with count 4; the third finds nothing and sets count
    // to 0.
    size_t count = 7;
    EXPECT_EQ(filters.ReadDataFilter(filter, buffer, &count), kNoErr);
    EXPECT_EQ(std::string(buffer, count), "hello w");
    count = 7;
    filters.ReadDataFilter(filter, buffer, &count);
    EXPECT_EQ(std::string(buffer, count), "orld");
    count = 7;
    filters.ReadDataFilter(filter, buffer, &count);
    EXPECT_EQ(count, 0u);
    // The host tracks the live filter until DisposeDataFilter removes it.
    EXPECT_EQ(host.dataFilters().size(), 1u);
    EXPECT_EQ(filters.DisposeDataFilter(filter), kNoErr);
    EXPECT_EQ(host.dataFilters().size(), 0u);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
