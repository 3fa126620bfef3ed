// The shell's shared string table: its shape, the texts that are fixed byte for byte, the
// rules for which texts stay English in the Chinese and Japanese tables, the tokens texts may
// hold, and the registration under the four locales with the lookup in the host's language.
#include "common/strings/SharedStrings.h"
#include "common/strings/SharedConstants.h"
#include "common/strings/Tokens.h"

#include "common/ShellTextsFixture.h"
#include "core/crypto/Crypt.h"
#include "core/values/Strings.h"
#include "orv_plat/Sources/ButtonTexts.h"

#include <set>
#include <string>

namespace orv
{
namespace common
{
namespace
{

// Strips a fixed six-character prefix and six-character suffix from a key:
// "ORVCMNgeneralYesStrKey" gives "generalYes".
std::string base(const char* key)
{
    const std::string k(key);
    return k.substr(6, k.size() - 6 - 6);
}

// Linear search over the whole table by base name; gives the first matching row, or nullptr when
// no row matches.
const SharedString* row(const std::string& baseName)
{
    for (size_t i = 0; i < sharedStringCount(); ++i)
        if (base(sharedStrings()[i].key) == baseName)
            return &sharedStrings()[i];
    return nullptr;
}

// Gathers every base name into a set, so repeated bases collapse into one; the row-count test uses
// this to prove that bases are unique.
std::set<std::string> allBases()
{
    std::set<std::string> bases;
    for (size_t i = 0; i < sharedStringCount(); ++i)
        bases.insert(base(sharedStrings()[i].key));
    return bases;
}

// compare limits itself to the length of text, so a text shorter than the prefix simply compares
// unequal and gives false.
bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Pins the table's size, its first and last keys and the uniqueness of base names, then requires
// every text in all four languages to be non-empty and not to end in a newline.
TEST(SharedStringTable, OneRowPerKeyInRegistrationOrder)
{
    // The given keys, our four for the update dialogs (the upgrade offer, a failed install, an
    // install that could not put the old plug-in back, an old plug-in not in the Trash) and
    // our four for a preferences file that cannot be saved.
    ASSERT_EQ(sharedStringCount(), 206u);
    // The first and last rows fix the ends of the registration order; adding a row at either end
    // must change these checks as well as the count above.
    EXPECT_STREQ(sharedStrings()[0].key, "ORVCMNgeneralYesStrKey");
    EXPECT_STREQ(sharedStrings()[sharedStringCount() - 1].key, "ORVCMNpluralHectaresUnitStrKey");
    // allBases returns a set, so equal sizes mean that no base name appears twice.
    EXPECT_EQ(allBases().size(), sharedStringCount());
    // The exported key constants must spell the same keys the table holds, prefix and suffix
    // included.
    EXPECT_STREQ(generalYesStrKey, "ORVCMNgeneralYesStrKey");
    EXPECT_STREQ(commonInchUnitStrKey, "ORVCMNcommonInchUnitStrKey");
    for (size_t i = 0; i < sharedStringCount(); ++i)
    {
        // Each of the four columns is checked separately, so a text missing in only one language
        // still fails with the row's key.
        const SharedString& r = sharedStrings()[i];
        for (const char* text : {r.eng, r.jpn, r.zha, r.zho})
        {
            const std::string t(text);
            EXPECT_FALSE(t.empty()) << r.key;
            EXPECT_NE(t.back(), '\n') << r.key;
        }
    }
}

// Checks a sample of rows character for character in every language: texts kept in English, a
// Japanese unit with its reading in parentheses, leading spaces, a unit written as raw UTF-8 bytes
// and a lone quote mark.
TEST(SharedStringTable, TellingRowsAreByteExact)
{
    struct Texts
    {
        const char* base;
        const char* eng;
        const char* jpn;
        const char* zha;
        const char* zho;
    };
    const Texts rows[] = {
        {"generalYes", "Yes", "\u306F\u3044", "\u662F", "\u662F"},
        {"generalOkay", "OK", "OK", "OK", "\u786E\u5B9A"},
        {"generalCancel", "Cancel", "\u30AD\u30E3\u30F3\u30BB\u30EB", "\u53D6\u6D88",
         "\u53D6\u6D88"},
        {"pluginPrefsUpdateWeekly", "Weekly", "\u6BCE\u9031", "\u6BCF\u9031", "\u6BCF\u5468"},
        {"updateSkipVersionBtn", "Skip this version",
         "\u3053\u306E\u30D0\u30FC\u30B8\u30E7\u30F3\u3092\u30B9\u30AD\u30C3\u30D7",
         "\u8DF3\u904E\u9019\u500B\u7248\u672C", "\u8DF3\u8FC7\u8FD9\u4E2A\u7248\u672C"},
        {"commonPointUnit", "pt", "pt(\u30DD\u30A4\u30F3\u30C8)", "\u9EDE", "\u70B9"},
        {"decimalSuffix", " (decimal)", " (\u5C0F\u6570)", " (\u5C0F\u6578)", " (\u5C0F\u6570)"},
        {"commonMicrometerUnit", "\xC2\xB5m", "\xC2\xB5m", "\xC2\xB5m", "\xC2\xB5m"},
        {"shortInchUnit", "\"", "\"", "\"", "\""},
        {"fractionalSuffix", " (fractional)", " (\u5206\u6570)", " (\u5206\u6578)",
         " (\u5206\u6570)"},
        {"singleAcreUnit", " acre", " \u30A8\u30FC\u30AB\u30FC", " acre", " acre"},
        {"pluralHectaresUnit", " hectares", " \u30D8\u30AF\u30BF\u30FC\u30EB", " hectares",
         " hectares"},
    };
    // ASSERT_NE stops the test at the first base missing from the table, so no later row is
    // compared through a null pointer.
    for (const Texts& expected : rows)
    {
        const SharedString* r = row(expected.base);
        ASSERT_NE(r, nullptr) << expected.base;
        EXPECT_STREQ(r->eng, expected.eng) << expected.base;
        EXPECT_STREQ(r->jpn, expected.jpn) << expected.base;
        EXPECT_STREQ(r->zha, expected.zha) << expected.base;
        EXPECT_STREQ(r->zho, expected.zho) << expected.base;
    }
    // "Don't show again" in Japanese is the caption of the framework's own button, not the
    // "show again" that would say the opposite.
    EXPECT_STREQ(generalDontShowAgainStrJPN, plat::dontShowAgainButtonTextJPN);
    // The Japanese "No" must likewise be the framework's own No button caption.
    EXPECT_STREQ(generalNoStrJPN, plat::noButtonTextJPN);
}

// A Chinese text counts as translated when it differs from the English. The traditional column
// (zha) must differ exactly for the names in translatedInBoth, the simplified column (zho) for
// those plus translatedInSimplifiedOnly, and every other row must be English byte for byte.
TEST(SharedStringTable, ChineseTablesTranslateExactlyTheirShareOfTexts)
{
    const std::set<std::string> translatedInBoth = {"generalYes",
                                                    "generalNo",
                                                    "generalCancel",
                                                    "errorWrongBinary",
                                                    "pluginPrefsAutoUpdate",
                                                    "pluginPrefsUpdateAtLaunch",
                                                    "pluginPrefsUpdateDaily",
                                                    "pluginPrefsUpdateWeekly",
                                                    "pluginPrefsUpdateMonthly",
                                                    "pluginPrefsSaveFailed",
                                                    "pluginPrefsSaveUnreadable",
                                                    "pluginPrefsSaveDamaged",
                                                    "pluginPrefsSaveWriteFailed",
                                                    "updateCheckForUpdatesBtn",
                                                    "updateDownloadUpdateBtn",
                                                    "updateDownloadUpgradeBtn",
                                                    "updateRemindLaterBtn",
                                                    "updateSkipVersionBtn",
                                                    "updateNoUpdatesAvailable",
                                                    "updateUpdateOnly",
                                                    "updateUpgradeOffer",
                                                    "updateInstallFailed",
                                                    "updateInstallRestoreFailed",
                                                    "updateOldVersionNotTrashed",
                                                    "updateMacDownloadNote",
                                                    "updateDownloadSuccessful",
                                                    "commonPointUnit",
                                                    "longPointUnit",
                                                    "commonPixelUnit",
                                                    "longPixelUnit",
                                                    "commonPicaUnit",
                                                    "longPicaUnit",
                                                    "commonMillimeterUnit",
                                                    "longMillimeterUnit",
                                                    "commonCentimeterUnit",
                                                    "longCentimeterUnit",
                                                    "commonMeterUnit",
                                                    "longMeterUnit",
                                                    "commonKilometerUnit",
                                                    "longKilometerUnit",
                                                    "commonThousandthUnit",
                                                    "longThousandthUnit",
                                                    "commonMilUnit",
                                                    "longMilUnit",
                                                    "commonInchUnit",
                                                    "longInchUnit",
                                                    "commonFootUnit",
                                                    "longFootUnit",
                                                    "commonYardUnit",
                                                    "longYardUnit",
                                                    "commonMileUnit",
                                                    "longMileUnit",
                                                    "commonSquare",
                                                    "longSquare",
                                                    "decimal",
                                                    "fractional",
                                                    "decimalSuffix",
                                                    "fractionalSuffix",
                                                    "diameterUnit",
                                                    "radiusUnit",
                                                    "radiansUnit"};
    // These two stay English in the traditional table but are translated in the simplified one:
    // generalOkay is "OK" in zha and a Chinese text in zho.
    const std::set<std::string> translatedInSimplifiedOnly = {"generalOkay",
                                                              "generalDontShowAgain"};
    for (const std::string& name : allBases())
    {
        const SharedString* r = row(name);
        const bool both = translatedInBoth.count(name) != 0;
        // Anything translated in both tables counts as translated in the simplified one too.
        const bool simplified = both || translatedInSimplifiedOnly.count(name) != 0;
        // A row that gains or loses a Chinese translation must also be moved between these sets,
        // or this comparison fails for it.
        EXPECT_EQ(std::string(r->zha) != r->eng, both) << name;
        EXPECT_EQ(std::string(r->zho) != r->eng, simplified) << name;
    }
    // The wrong-build message names the plug-in by its short name, twice, in both scripts.
    for (const char* text : {errorWrongBinaryStrZHA, errorWrongBinaryStrZHO})
    {
        // The wrong-build message must hold the short-name token exactly twice and the full-name
        // token not at all.
        EXPECT_EQ(core::strings::substrCount(text, pluginNameShortToken), 2u);
        EXPECT_EQ(core::strings::substrCount(text, pluginNameFullToken), 0u);
    }
}

// Japanese keeps English only for the listed names and marks and for unit rows starting with
// short, common or long; every other Japanese text must differ from its English one.
TEST(SharedStringTable, JapaneseKeepsOnlyNamesAndMarksInEnglish)
{
    std::set<std::string> english = {"generalOkay", "commonSquare", "longSquare",   "commonCubed",
                                     "longCubed",   "labelPrime",   "diameterUnit", "radiusUnit",
                                     "degreesUnit", "radiansUnit"};
    // Any base that starts with one of the three prefixes and holds "Unit" anywhere is added, for
    // example commonInchUnit, longMileUnit or shortInchUnit.
    for (const std::string& name : allBases())
        if ((startsWith(name, "short") || startsWith(name, "common") || startsWith(name, "long")) &&
            name.find("Unit") != std::string::npos)
            english.insert(name);
    // "pt", "px" and "p" carry their Japanese reading in parentheses.
    for (const char* name : {"commonPointUnit", "commonPixelUnit", "commonPicaUnit"})
    {
        // Taken out of the English set, so the loop below requires their Japanese to differ; the
        // check that follows requires it to begin with the English followed by "(", as in "pt(".
        english.erase(name);
        const SharedString* r = row(name);
        EXPECT_TRUE(startsWith(r->jpn, std::string(r->eng) + "(")) << name;
    }
    for (const std::string& name : allBases())
    {
        const SharedString* r = row(name);
        // Equality with the English must match membership exactly: a listed name that gets
        // translated fails, and so does an unlisted one left in English.
        EXPECT_EQ(std::string(r->jpn) == r->eng, english.count(name) != 0) << name;
    }
    // The Japanese message and button name the Japanese distributor instead of the maker.
    const std::string site = std::string(companyGeneralURL).substr(std::string("https://").size());
    EXPECT_NE(
        std::string(errorUnsupportedAIStrENG)
            .find("Please visit http://" + site + " for information on the required updates."),
        std::string::npos);
    // The Japanese message must not name the maker's domain, yet it must still hold a web address
    // and the caption of the Japanese website button.
    EXPECT_EQ(std::string(errorUnsupportedAIStrJPN).find("orvane.example"), std::string::npos);
    EXPECT_NE(std::string(errorUnsupportedAIStrJPN).find("http://"), std::string::npos);
    EXPECT_NE(std::string(errorUnsupportedAIStrJPN).find(pluginAboutWebsiteBtnStrJPN),
              std::string::npos);
}

// Scans every text for [[...]] tokens and allows only those some caller replaces;
// pluginFilePathToken is allowed only in rows whose base holds "Win" and in
// updateInstallRestoreFailed.
TEST(SharedStringTable, TokensAreOnlyThoseACallerFills)
{
    const std::set<std::string> filled = {pluginNameFullToken,   pluginNameShortToken,
                                          pluginFileNameToken,   supportedVersionsAIToken,
                                          updateOldVersionToken, updateNewVersionToken,
                                          upgradeNewVersionToken, prefsFilePathToken,
                                          systemErrorToken};
    for (size_t i = 0; i < sharedStringCount(); ++i)
    {
        const SharedString& r = sharedStrings()[i];
        const bool otherSystem = base(r.key).find("Win") != std::string::npos;
        for (const char* text : {r.eng, r.jpn, r.zha, r.zho})
        {
            const std::string t(text);
            // The next search starts at at + 2, past the brackets just found, so each token is
            // found once and two tokens side by side are both found.
            for (size_t at = t.find("[["); at != std::string::npos; at = t.find("[[", at + 2))
            {
                const size_t end = t.find("]]", at);
                // A "[[" with no later "]]" stops the whole test, naming the row that holds it.
                ASSERT_NE(end, std::string::npos) << r.key;
                // The token keeps both bracket pairs, for example "[[ORV_CMN_PLG_NAME_FULL]]", so
                // it can be compared with the token constants as they are.
                const std::string token = t.substr(at, end + 2 - at);
                // The plug-in's path: where the other system's installer goes, and where an
                // install that could not put the old plug-in back kept it.
                const bool pathFilled = otherSystem || base(r.key) == "updateInstallRestoreFailed";
                EXPECT_TRUE(filled.count(token) != 0 || (pathFilled && token == pluginFilePathToken))
                    << r.key << " holds " << token;
            }
        }
    }
}

// Checks texts whose layout matters: the ten lines of the acknowledgements with their blank lines
// and tab indents, a download message fixed word for word, and units whose English text is a
// single symbol.
TEST(SharedStringTable, SpecialTexts)
{
    const std::string acknowledgements = pluginAboutAcknowledgementsTextStrENG;
    std::vector<std::string> lines;
    // split fills lines with the pieces between newlines; a blank line comes back as an empty
    // string, which the checks of lines[1] and lines[8] rely on.
    ASSERT_TRUE(core::strings::split(acknowledgements, "\n", lines));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Orvane would like to acknowledge the following:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "The Adobe\u00AE Illustrator\u00AE SDK");
    EXPECT_EQ(lines[4], "Open SSL");
    // lines[5] to lines[7] must each start with exactly one tab, never two.
    for (int i = 5; i < 8; ++i)
    {
        EXPECT_EQ(lines[i][0], '\t') << i;
        EXPECT_NE(lines[i][1], '\t') << i;
    }
    EXPECT_NE(lines[5].find("OpenSSL Toolkit"), std::string::npos);
    EXPECT_NE(lines[6].find("cryptographic software"), std::string::npos);
    EXPECT_EQ(lines[8], "");
    EXPECT_NE(lines[9].find("Boost"), std::string::npos);
    // The traditional Chinese acknowledgements are the English text unchanged.
    EXPECT_STREQ(pluginAboutAcknowledgementsTextStrZHA, pluginAboutAcknowledgementsTextStrENG);

    EXPECT_STREQ(updateWinBrowserDownloadStrENG,
                 "The update installer will now be downloaded by your default web browser. "
                 "Please run the installer once it has finished downloading.\n\nWhen running "
                 "the installer, be sure to install the [[ORV_CMN_PLG_NAME_FULL]] update in the "
                 "[[ORV_CMN_PLG_FILE_PATH]] directory.");
    EXPECT_STREQ(commonShakuUnitStrENG, "\u5C3A");
    EXPECT_STREQ(diameterUnitStrENG, "\u00D8");
    EXPECT_STREQ(degreesUnitStrENG, "\u00B0");
}

// The server constants are stored base64-encoded and decode to bare host names; the support
// address is the general one with "/support" appended, and the general one must use https.
TEST(SharedConstants, ServerHostsAreBase64HostNames)
{
    EXPECT_EQ(core::crypt::base64Decode(keysServerURL), "keys.orvane.example");
    EXPECT_EQ(core::crypt::base64Decode(metricsServerURL), "metrics.orvane.example");
    EXPECT_EQ(core::crypt::base64Decode(updatesServerURL), "updates.orvane.example");
    EXPECT_EQ(std::string(companySupportURL), std::string(companyGeneralURL) + "/support");
    EXPECT_TRUE(startsWith(companyGeneralURL, "https://"));
}

using test::ShellTextsTest;

// Fixture whose shown() looks a key up through the Localizer singleton, in whatever host language
// the test set last.
class SharedStringsRegistered : public ShellTextsTest
{
protected:
    std::string shown(const char* key) { return core::Localizer::instance()->getLocalString(key); }
};

// Each row must be registered under exactly four locales, each locale holding its own column of
// the table; the size check stops the test before at() could meet a missing locale.
TEST_F(SharedStringsRegistered, EveryKeyUnderItsFourLocales)
{
    for (size_t i = 0; i < sharedStringCount(); ++i)
    {
        const SharedString& r = sharedStrings()[i];
        const std::map<core::Locale, std::string> all =
            core::Localizer::instance()->getAllStrings(r.key);
        ASSERT_EQ(all.size(), 4u) << r.key;
        EXPECT_EQ(all.at(core::Locale_ENG_US), r.eng) << r.key;
        EXPECT_EQ(all.at(core::Locale_JPN_JP), r.jpn) << r.key;
        // Traditional script under 480, simplified under 470.
        EXPECT_EQ(all.at(core::Locale_ZHO_TW), r.zha) << r.key;
        EXPECT_EQ(all.at(core::Locale_ZHO_CN), r.zho) << r.key;
    }
}

TEST_F(SharedStringsRegistered, LookupInTheHostsLanguage)
{
    // hostLanguage switches the language of the lookup; each shown() call below reads in the
    // language set last.
    hostLanguage(hostJapanese);
    EXPECT_EQ(shown(generalYesStrKey), "\u306F\u3044");
    hostLanguage(hostTraditionalChinese);
    EXPECT_EQ(shown(generalYesStrKey), "\u662F");
    // generalOkay stays "OK" in traditional Chinese, and errorUnsupportedAI gives the English text
    // because its traditional column is English.
    EXPECT_EQ(shown(generalOkayStrKey), "OK");
    EXPECT_EQ(shown(errorUnsupportedAIStrKey), errorUnsupportedAIStrENG);
    hostLanguage(hostSimplifiedChinese);
    EXPECT_EQ(shown(generalOkayStrKey), "\u786E\u5B9A");
    // A language with no table here, German, gives the English text, and a key that was never
    // registered gives an empty string.
    hostLanguage(hostGerman);
    EXPECT_EQ(shown(generalYesStrKey), "Yes");
    EXPECT_EQ(shown("ORVCMNneverRegisteredStrKey"), "");
}

// Registered texts still hold their tokens; a caller must replace them before showing, so the
// About item with the full-name token replaced reads "About Kestrin...".
TEST_F(SharedStringsRegistered, TokensReplacedBeforeShowing)
{
    const std::string about =
        core::strings::replaceAll(shown(pluginAboutMenuItemStrKey), pluginNameFullToken, "Kestrin");
    EXPECT_EQ(about, "About Kestrin...");
    hostLanguage(hostTraditionalChinese);
    const std::string wrongBuild =
        core::strings::replaceAll(shown(errorWrongBinaryStrKey), pluginNameShortToken, "Kestrin");
    // No "[[" left and two "Kestrin"s mean the traditional wrong-build text held only the
    // short-name token, twice.
    EXPECT_EQ(wrongBuild.find("[["), std::string::npos);
    EXPECT_EQ(core::strings::substrCount(wrongBuild, "Kestrin"), 2u);
}

// Without a plug-in there is no Localizer; registerSharedStrings must then return without creating
// one.
TEST(SharedStringsWithoutPlugin, RegistrationDoesNothing)
{
    ASSERT_EQ(core::Localizer::instance(), nullptr);
    registerSharedStrings();
    EXPECT_EQ(core::Localizer::instance(), nullptr);
}

} // namespace
} // namespace common
} // namespace orv
