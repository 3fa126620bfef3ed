// The host-side localizer: the built-in button captions, the lookup in the host's language
// and its fallbacks.
#include "support/HostFacadeFixture.h"

#include "orv_plat/Sources/ButtonTexts.h"

#include <string>

namespace orv
{
namespace aip
{
namespace
{

using orv::plat::Locale;
using test::HostFacadeTest;

class AipLocalizerTest : public HostFacadeTest
{
protected:
    // The instance exists only while the plug-in base is up (see the last test), so this
    // dereference is valid only between the fixture's set-up and a takeBaseDown().
    Localizer& localizer() { return *Localizer::aipInstance(); }
    // Sets the locale identifier on the simulated host application. The loops below change it
    // between lookups, which shows that the localizer reads it again on each lookup.
    void hostLocale(ai::LocaleID id) { host.application().localeID = id; }
};

TEST_F(AipLocalizerTest, ButtonCaptionsInTheHostsLanguage)
{
    struct Case
    {
        ai::LocaleID hostLocale;
        const char* key;
        const char* text;
    };
    // By the table in HostLocaleTable, 8, 9 and 10 are Japanese, Simplified and Traditional
    // Chinese. 41 is French (Morocco), which has no captions, so it gets the English ones. 42 and
    // -1 fall outside the table and become US English.
    const Case cases[] = {
        {8, "NoBtnTextKey", "いいえ"}, // "なし" would read "none"
        {8, "YesBtnTextKey", "はい"},
        {8, "OKBtnTextKey", "OK"},
        {8, "CancelBtnTextKey", "キャンセル"},
        {8, "DontShowAgainBtnTextKey", "次から非表示"},
        {9, "OKBtnTextKey", "确定"},
        {9, "DontShowAgainBtnTextKey", "不再显示"},
        {10, "DontShowAgainBtnTextKey", "Don't show again"},
        {10, "NoBtnTextKey", "否"},
        {5, "CancelBtnTextKey", "Cancel"},
        // Locales without captions of their own, and identifiers outside the table.
        {41, "NoBtnTextKey", "No"},
        {39, "YesBtnTextKey", "Yes"},
        {3, "NoBtnTextKey", "No"},
        {42, "CancelBtnTextKey", "Cancel"},
        {0, "DontShowAgainBtnTextKey", "Don't show again"},
    };
    for (const Case& c : cases)
    {
        hostLocale(c.hostLocale);
        // Streaming the locale and key names the failing case, since every case runs in the one
        // loop.
        EXPECT_EQ(localizer().getLocalString(c.key), c.text) << c.hostLocale << " " << c.key;
    }
}

TEST_F(AipLocalizerTest, CaptionsAreRegisteredForEveryLanguageWithItsOwn)
{
    for (const char* key : {plat::yesButtonTextKey, plat::noButtonTextKey, plat::okayButtonTextKey,
                            plat::cancelButtonTextKey, plat::dontShowAgainButtonTextKey})
    {
        // Null means no text is registered for the key at all.
        const Localizer::StringMap* texts = localizer().getAllStrings(key);
        ASSERT_NE(texts, nullptr) << key;
        // Every one of the five keys has 36 locales. None of them has the three listed below.
        EXPECT_EQ(texts->size(), 36u) << key;
        std::string text;
        // FRA_MA is what host identifier 41 maps to, which is why 41 read the English "No" above.
        for (Locale missing : {plat::Locale_ENG_AE, plat::Locale_ENG_IL, plat::Locale_FRA_MA})
            EXPECT_FALSE(texts->find(missing, text)) << key << " " << missing;
    }
    // US English is the locale that unmapped identifiers and locales without captions end up in.
    EXPECT_EQ(localizer().defaultLocale(), plat::Locale_ENG_US);
}

TEST_F(AipLocalizerTest, HostLocaleTable)
{
    struct Case
    {
        ai::LocaleID id;
        Locale locale;
    };
    // The out-of-range identifier 42 and the negative -1 both map to US English rather than
    // failing.
    const Case cases[] = {
        {3, plat::Locale_ENG_US},  {4, plat::Locale_ENG_GB},  {8, plat::Locale_JPN_JP},
        {9, plat::Locale_ZHO_CN},  {10, plat::Locale_ZHO_TW}, {22, plat::Locale_DEU_CH},
        {23, plat::Locale_NOR_NO}, {24, plat::Locale_NNO_NO}, {34, plat::Locale_BUL_BG},
        {41, plat::Locale_FRA_MA}, {42, plat::Locale_ENG_US}, {-1, plat::Locale_ENG_US}};
    for (const Case& c : cases)
        EXPECT_EQ(Localizer::localeForHostLocale(c.id), c.locale) << c.id;
}

TEST_F(AipLocalizerTest, KeyOnlyInJapaneseIsEmptyOnAnEnglishHost)
{
    // Registers the key for Japanese only, with no text in the default locale.
    localizer().addString("OnlyJapanese", plat::Locale_JPN_JP, "日本語だけ");
    hostLocale(0);
    // Identifier 0 reads English captions in the first test. For this key there is no English
    // text, and the lookup gives an empty string rather than borrowing the Japanese one.
    EXPECT_EQ(localizer().getLocalString("OnlyJapanese"), "");
    hostLocale(8);
    EXPECT_EQ(localizer().getLocalString("OnlyJapanese"), "日本語だけ");
}

TEST_F(AipLocalizerTest, InstanceLivesWithTheBase)
{
    // The instance is held in the base's globals.
    EXPECT_EQ(Localizer::aipInstance(), base->globals()->localizer);
    takeBaseDown();
    // Without a base there is no instance, so the fixture's localizer() must not be called here.
    EXPECT_EQ(Localizer::aipInstance(), nullptr);
}

} // namespace
} // namespace aip
} // namespace orv
