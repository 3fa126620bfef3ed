// The shell's preferences files: where they lie, which folders the path operations make, the
// saves, and the override file's merge into the plug-in's file.
#include "common/shell/ShellFixture.h"

#include "core/prefs/BoolPref.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/FontPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/StringPref.h"
#include "core/text/Font.h"
#include "core/values/Strings.h"

#include <sys/stat.h>

namespace orv
{
namespace common
{
namespace test
{
namespace
{

// Returns the permission bits, including the setuid, setgid and sticky bits that the 07777 mask
// keeps, or 0 when stat fails, so a missing folder reads as mode 0.
unsigned folderMode(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Each path query creates the folders on its way with mode 0770, but never the file itself: the
// maker's folder is absent at first, then appears after the first query, and the plug-in and group
// folders appear once their own paths are asked for.
TEST_F(ShellTest, PathsLieInTheMakersFolderWhichTheyMake)
{
    startShell(false);
    const std::string maker = prefsFolder();
    // Checked before any path is asked for, so the folder is known to be made by the queries below
    // and not by the construction.
    EXPECT_FALSE(std::filesystem::exists(maker));
    EXPECT_EQ(shell->_orvPrefsFilePath(), maker + "/IllustratorPluginPrefs");
    EXPECT_EQ(folderMode(maker), 0770u);
    EXPECT_EQ(shell->prefsFilePath(), maker + "/Kestrin/Preferences");
    EXPECT_EQ(shell->prefsFolderPath(), maker + "/Kestrin");
    EXPECT_EQ(folderMode(maker + "/Kestrin"), 0770u);
    EXPECT_EQ(shell->metricsFilePath(), maker + "/Kestrin/Metrics");
    // The group folder comes from the shell's product-line group; it is absent when inGroup is
    // false, as the next test shows.
    EXPECT_EQ(shell->_groupPrefsFilePath(), maker + "/Tarnwell/Preferences");
    EXPECT_EQ(shell->_groupMetricsFilePath(), maker + "/Tarnwell/Metrics");
    EXPECT_EQ(folderMode(maker + "/Tarnwell"), 0770u);
    // Paths only: no file is made.
    EXPECT_FALSE(std::filesystem::exists(shell->prefsFilePath()));
}

TEST_F(ShellTest, OutsideTheProductLineThereIsNoGroupFile)
{
    // With inGroup false, every group path is an empty string, saving the group file returns false
    // without writing, and no log line mentions the group, so the start-up skips the group-loading
    // steps that a first run would log.
    inGroup = false;
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    startShell();
    EXPECT_EQ(shell->_groupPrefsFolderPath(), "");
    EXPECT_EQ(shell->_groupPrefsFilePath(), "");
    EXPECT_EQ(shell->_groupMetricsFolderPath(), "");
    EXPECT_EQ(shell->_groupMetricsFilePath(), "");
    EXPECT_FALSE(shell->_saveGroupPrefs());
    EXPECT_FALSE(std::filesystem::exists(prefsFolder() + "/Tarnwell"));
    for (const std::string& line : shellLines())
        EXPECT_EQ(line.find("Group"), std::string::npos) << line;
}

TEST_F(ShellTest, GroupFileIsLoadedAndSavedButHoldsNoKeyOfTheShell)
{
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    // The group file is loaded and written back as it is: after the explicit save its reloaded
    // copy has a save count of 2 and keeps LineWide, while AutoUpdate, a default the shell sets
    // only in the plug-in's own file, never lands here.
    writeFile(groupFile(), prefsText("\"LineWide\": true", 1));
    startShell();
    EXPECT_TRUE(shell->_saveGroupPrefs());
    core::Preferences group;
    ASSERT_TRUE(core::Preferences::load(groupFile(), group));
    EXPECT_EQ(group.saveCount(), 2);
    core::BoolPref lineWide;
    EXPECT_TRUE(group.getBoolPref("LineWide", lineWide));
    core::BoolPref autoUpdate;
    EXPECT_FALSE(group.getBoolPref("AutoUpdate", autoUpdate));
}

// The plug-in's file before, the override file, and a check of the plug-in's document after
// a start-up.
struct OverrideCase
{
    const char* name;
    const char* pluginMembers;
    const char* overrideMembers;
    std::function<void(const core::Preferences&)> check;
};

// Lets the test framework print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const OverrideCase& c)
{
    return out << c.name;
}

// Together the cases show the merge rule: an override replaces a value only where the plug-in file
// already has the same key at the same depth with a value of the same kind, and it never adds keys
// or touches arrays.
const OverrideCase overrideCases[] = {
    {"BoolOverBool", "\"AutoUpdate\": true", "\"AutoUpdate\": false",
     [](const core::Preferences& p)
     {
         core::BoolPref v;
         // Bool over bool is the plain case: false replaces true.
         ASSERT_TRUE(p.getBoolPref("AutoUpdate", v));
         EXPECT_FALSE(v.boolValue());
     }},
    {"KeyTheFileLacks", "", "\"Extra\": 5",
     [](const core::Preferences& p)
     {
         core::NumberPref v;
         // A key only the override has is not added to the plug-in's document.
         EXPECT_FALSE(p.getNumberPref("Extra", v));
     }},
    {"NumberOverString", "\"AutoUpdatePeriod\": \"UpdateWeekly\"", "\"AutoUpdatePeriod\": 7",
     [](const core::Preferences& p)
     {
         core::StringPref v;
         // A number does not replace a string: "UpdateWeekly" stays.
         ASSERT_TRUE(p.getStringPref("AutoUpdatePeriod", v));
         EXPECT_EQ(v.stringValue(), "UpdateWeekly");
     }},
    {"StringOverString", "\"Title\": \"Mine\"", "\"Title\": \"Forced\"",
     [](const core::Preferences& p)
     {
         core::StringPref v;
         ASSERT_TRUE(p.getStringPref("Title", v));
         // A string replaces a string of the same key.
         EXPECT_EQ(v.stringValue(), "Forced");
     }},
    {"NumbersInDictionariesBecomeFloatingPoint",
     "\"Panel\": {\"Width\": 3, \"Rows\": {\"Height\": 4}}",
     "\"Panel\": {\"Width\": 2, \"Rows\": {\"Height\": 5.5}}",
     [](const core::Preferences& p)
     {
         // The merge descends into nested dictionaries, replacing Width 3 by 2 and the inner
         // Height 4 by 5.5; an integer taken from the override is stored as floating point, so
         // Width reads 2.0 and is written as 2.0.
         core::DictionaryPref panel, rows;
         ASSERT_TRUE(p.getDictPref("Panel", panel));
         core::NumberPref width, height;
         ASSERT_TRUE(panel.getNumberMember("Width", width));
         EXPECT_EQ(width.floatValue(), 2.0);
         EXPECT_NE(panel.stringify().find("\"Width\":2.0"), std::string::npos) << panel.stringify();
         ASSERT_TRUE(panel.getDictMember("Rows", rows));
         ASSERT_TRUE(rows.getNumberMember("Height", height));
         EXPECT_EQ(height.floatValue(), 5.5);
     }},
    {"DictionaryWhereTheFileHasANumber", "\"Panel\": 3", "\"Panel\": {\"Width\": 2}",
     [](const core::Preferences& p)
     {
         core::NumberPref v;
         // A dictionary does not replace a number: Panel stays the integer 3.
         ASSERT_TRUE(p.getNumberPref("Panel", v));
         EXPECT_EQ(v.intValue(), 3);
     }},
    {"ArraysAtAnyDepth", "\"List\": [1, 2], \"Panel\": {\"Items\": [3]}",
     "\"List\": [9], \"Panel\": {\"Items\": [9]}",
     [](const core::Preferences& p)
     {
         core::DictionaryPref panel;
         // Arrays are never merged at any depth: the top-level List stays [1,2] and the nested
         // Items stays [3], even though both override arrays hold the same kind of values.
         ASSERT_TRUE(p.getDictPref("Panel", panel));
         EXPECT_EQ(panel.stringify(), "{\"Items\":[3]}");
         std::unique_ptr<core::PrefData> list;
         ASSERT_TRUE(p.getPref("List", list));
         EXPECT_EQ(list->stringify(), "[1,2]");
     }},
    {"PointOverPoint", "\"Origin\": {\"__x\": 1, \"__y\": 2}",
     "\"Origin\": {\"__x\": 10, \"__y\": 20}",
     [](const core::Preferences& p)
     {
         core::PointPref v;
         // A point, stored as an object with __x and __y, replaces a point whole: (1,2) becomes
         // (10,20).
         ASSERT_TRUE(p.getPointPref("Origin", v));
         EXPECT_EQ(v.point().x, 10.0);
         EXPECT_EQ(v.point().y, 20.0);
     }},
    {"DashStyleInsideADictionary",
     "\"Stroke\": {\"Dash\": {\"__ct\": 1, \"__lens\": [2.0], \"__off\": 0.5}}",
     "\"Stroke\": {\"Dash\": {\"__ct\": 2, \"__lens\": [4.0, 1.0], \"__off\": 3.0}}",
     [](const core::Preferences& p)
     {
         core::DictionaryPref stroke;
         ASSERT_TRUE(p.getDictPref("Stroke", stroke));
         core::DashStylePref dash;
         // A dash style nested in a dictionary is replaced whole: its count, lengths and offset
         // all come from the override.
         ASSERT_TRUE(stroke.getDashStyleMember("Dash", dash));
         EXPECT_EQ(dash.dashStyle().count, 2);
         EXPECT_EQ(dash.dashStyle().lengths[0], 4.0);
         EXPECT_EQ(dash.dashStyle().offset, 3.0);
     }},
    {"DashStyleOverAString", "\"Dash\": \"none\"",
     "\"Dash\": {\"__ct\": 2, \"__lens\": [4.0, 1.0], \"__off\": 3.0}",
     [](const core::Preferences& p)
     {
         core::StringPref v;
         // A dash style does not replace a string: "none" stays.
         ASSERT_TRUE(p.getStringPref("Dash", v));
         EXPECT_EQ(v.stringValue(), "none");
     }},
    {"FontTheHostHas", "\"Face\": {\"__face\": \"HostSans-Regular\", \"__size\": 12}",
     "\"Face\": {\"__face\": \"hostsans-bold\", \"__size\": 18}",
     [](const core::Preferences& p)
     {
         core::FontPref v;
         // The face name is matched against the host's fonts without regard to case, so
         // "hostsans-bold" resolves to the host's HostSans-Bold, and the size 18 is taken along
         // with it.
         ASSERT_TRUE(p.getFontPref("Face", v));
         ASSERT_NE(v.font(), nullptr);
         EXPECT_EQ(v.font()->name(), "HostSans-Bold");
         EXPECT_EQ(v.size(), 18.0);
     }},
    // Neither the font nor its size is forced: the host would show its default font instead.
    {"FontTheHostLacks", "\"Face\": {\"__face\": \"HostSans-Bold\", \"__size\": 12}",
     "\"Face\": {\"__face\": \"Missing Grotesk\", \"__size\": 18}",
     [](const core::Preferences& p)
     {
         core::FontPref v;
         ASSERT_TRUE(p.getFontPref("Face", v));
         ASSERT_NE(v.font(), nullptr);
         // Even the valid size 18 is dropped when the face is unknown; face and size are kept or
         // forced together.
         EXPECT_EQ(v.font()->name(), "HostSans-Bold");
         EXPECT_EQ(v.size(), 12.0);
     }},
    {"TheFilesOwnBookkeeping", "", "\"SaveCount\": 100, \"__vn\": 9, \"__vs\": \"9.9\"",
     [](const core::Preferences& p)
     {
         // The override's SaveCount of 100 and its version members are all ignored; the file's own
         // bookkeeping keeps going from its own values.
         EXPECT_EQ(p.saveCount(), 4) << "three saves before, one by the start-up";
         EXPECT_EQ(p.versionNumber(), 0);
         EXPECT_EQ(p.versionString(), "");
     }},
};

// Joins the shell fixture with an OverrideCase parameter; it adds no members of its own.
class OverrideTest : public ShellTest, public ::testing::WithParamInterface<OverrideCase>
{
};

TEST_P(OverrideTest, ForcesOnlyValuesThePluginFileHasAtTheSamePlaceAndOfTheSameKind)
{
    const OverrideCase& c = GetParam();
    // A maker file that already holds the consent keeps the start-up from showing the consent
    // dialog.
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    writeFile(pluginFile(), prefsText(c.pluginMembers));
    // The override's exact text is kept, so the test can later check that the file was not
    // rewritten.
    const std::string overrideText = prefsText(c.overrideMembers, 0);
    writeFile(overrideFile(), overrideText);
    startShell();
    ASSERT_TRUE(shell->startupSucceeded());
    const std::vector<std::string> lines = shellLines();
    // The log line shows that the override path ran and that the check is not passing only because
    // of the defaults.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Applying plugin prefs overrides"),
              lines.end());
    c.check(shell->prefs());
    // The merged values reached the file; the override file stays as it was.
    core::Preferences saved;
    ASSERT_TRUE(core::Preferences::load(pluginFile(), saved));
    // The same check on the reloaded file shows the merged values were saved, not only held in
    // memory.
    c.check(saved);
    EXPECT_EQ(readFile(overrideFile()), overrideText);
}

// Test names come from the case names, so each name must be a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(ShellPrefs, OverrideTest, ::testing::ValuesIn(overrideCases),
                         [](const ::testing::TestParamInfo<OverrideCase>& info)
                         { return std::string(info.param.name); });

// With no override file, the log line never appears and the plug-in file's AutoUpdate false is
// what the shell reports.
TEST_F(ShellTest, WithoutAnOverrideFileNothingIsMerged)
{
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    writeFile(pluginFile(), prefsText("\"AutoUpdate\": false"));
    startShell();
    const std::vector<std::string> lines = shellLines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Applying plugin prefs overrides"),
              lines.end());
    EXPECT_FALSE(shell->shouldAutoUpdate());
}

// A damaged file with every aside name taken by older damaged copies stays where it is, never
// saved over; the person hears so once, in the host's language, with the file and the reason.
struct SaveFailureCase
{
    const char* locale;
    const char* message;
};

class SaveFailureTest : public ShellTest, public ::testing::WithParamInterface<SaveFailureCase>
{
};

// Sets up a plug-in file that cannot be parsed while all five aside names are taken, so the
// damaged file cannot be moved and every save of it must fail.
TEST_P(SaveFailureTest, PersonIsToldOnceWhichFileCannotBeSavedAndWhy)
{
    host.application().setLocale(GetParam().locale);
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    // The text is cut off in the middle of a value, so it does not parse as JSON.
    const std::string damaged = "{\"Prefs\": {\"AutoUpdate\": fal";
    writeFile(pluginFile(), damaged);
    // The aside names in order are ".corrupt", then ".corrupt-2" through ".corrupt-5"; each one is
    // filled with its own older text, so any overwrite would show.
    const std::vector<std::string> aside = {".corrupt", ".corrupt-2", ".corrupt-3", ".corrupt-4",
                                            ".corrupt-5"};
    for (const std::string& suffix : aside)
        writeFile(pluginFile() + suffix, "older " + suffix);
    startShell();
    ASSERT_TRUE(shell->startupSucceeded());
    // The start-up's own save failed; later changes fail alike and say nothing more.
    shell->setShouldAutoUpdate(false);
    shell->setAutoUpdatePeriod(UpdatePeriodDaily);

    std::vector<std::string> alerts;
    for (const auto& alert : host.application().alerts)
        alerts.push_back(alert.text);
    // The FILE placeholder is replaced with the real path, in every place it occurs.
    const std::string expected = core::strings::replaceAll(GetParam().message, "FILE", pluginFile());
    EXPECT_EQ(alerts, std::vector<std::string>{expected});
    // The damaged file and each older copy still hold their exact original bytes.
    EXPECT_EQ(readFile(pluginFile()), damaged);
    for (const std::string& suffix : aside)
        EXPECT_EQ(readFile(pluginFile() + suffix), "older " + suffix);
    // The maker's file saves as before.
    shell->setShouldSendUsageData(true);
    EXPECT_TRUE(shell->shouldSendUsageData());
    EXPECT_EQ(host.application().alerts.size(), 1u);
}

// Each locale has its own text, with curly quotes around the file name and around the suffix.
const SaveFailureCase saveFailureCases[] = {
    {"en_US",
     "Orvane Kestrin could not save its settings in the file \u201cFILE\u201d. Changes to these "
     "settings will be lost when Illustrator quits.\n\nThe file is damaged, and the damaged "
     "copies already kept beside it (their names end in \u201c.corrupt\u201d) leave no room for "
     "another. Move those copies to another folder, then restart Illustrator."},
    {"ja_JP",
     "Orvane Kestrinの設定をファイル「FILE」に保存できませんでした。Illustrator を終了すると、"
     "これらの設定の変更は失われます。\n\nこのファイルは破損しています。すでに隣に保管されている"
     "破損ファイルのコピー（名前の末尾が「.corrupt」）が上限に達しているため、これ以上保管できません。"
     "これらのコピーを別のフォルダーに移動してから、Illustrator を再起動してください。"},
};

// Cases are named by locale, such as en_US or ja_JP.
INSTANTIATE_TEST_SUITE_P(ShellPrefs, SaveFailureTest, ::testing::ValuesIn(saveFailureCases),
                         [](const ::testing::TestParamInfo<SaveFailureCase>& info)
                         { return std::string(info.param.locale); });

} // namespace
} // namespace test
} // namespace common
} // namespace orv
