// The public localizer: neutral before start-up, locale conversion on the way in and out,
// and the lookup in the host's language.
#include "support/FacadeWithPluginFixture.h"

namespace orv
{
namespace core
{
namespace
{

using test::FacadeWithPluginTest;

class PublicLocalizerTest : public FacadeWithPluginTest
{
protected:
    // Dereferences without a check, so it is only valid while the fixture's plug-in is up.
    Localizer& localizer() { return *Localizer::instance(); }
};

TEST_F(PublicLocalizerTest, UnknownLanguagesCountAsEnglishUS)
{
    // Locale 999 is outside the enumeration, and the text is stored under ENG_US.
    localizer().addString("Title", static_cast<Locale>(999), "Layer Groups");
    EXPECT_EQ(localizer().getString("Title", Locale_ENG_US), "Layer Groups");
    const std::map<Locale, std::string> all = localizer().getAllStrings("Title");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, Locale_ENG_US);
    // A key with no texts gives an empty map, not an error.
    EXPECT_TRUE(localizer().getAllStrings("Never").empty());
    EXPECT_EQ(localizer().defaultLocale(), Locale_ENG_US);
}

TEST_F(PublicLocalizerTest, TextsLiveInTheHostSideTable)
{
    // Texts added here land in the host-side localizer, which the next check reads directly with
    // the platform locale.
    localizer().addString("ORVQWTMTitleStrKey", Locale_ENG_US, "Layer Groups");
    localizer().addString("ORVQWTMTitleStrKey", Locale_JPN_JP, "レイヤーグループ");
    EXPECT_EQ(aip::Localizer::aipInstance()->getString("ORVQWTMTitleStrKey", plat::Locale_JPN_JP),
              "レイヤーグループ");

    host.application().localeID = 8;
    EXPECT_EQ(localizer().getLocalString("ORVQWTMTitleStrKey"), "レイヤーグループ");
    host.application().localeID = 9;
    // Host id 9 has no text for this key, so the English text is returned.
    EXPECT_EQ(localizer().getLocalString("ORVQWTMTitleStrKey"), "Layer Groups");
    // A key the test never added still resolves, from texts the host-side table already holds.
    EXPECT_EQ(localizer().getLocalString("NoBtnTextKey"), "否");

    localizer().setDefaultLocale(Locale_JPN_JP);
    localizer().removeString("ORVQWTMTitleStrKey", Locale_ENG_US);
    // FRA_FR has no text and ENG_US was removed, so the lookup returns the text of the new default
    // locale.
    EXPECT_EQ(localizer().getString("ORVQWTMTitleStrKey", Locale_FRA_FR), "レイヤーグループ");
}

TEST_F(PublicLocalizerTest, NeutralWithoutTheHostSideTable)
{
    Localizer& publicLocalizer = localizer();
    aip::Globals* hostGlobals = plugin->globals();
    // With the host-side table deleted, addString is lost and every query gives its neutral
    // answer.
    delete hostGlobals->localizer;
    hostGlobals->localizer = nullptr;
    publicLocalizer.addString("Key", Locale_ENG_US, "text");
    EXPECT_EQ(publicLocalizer.getString("Key", Locale_ENG_US), "");
    EXPECT_EQ(publicLocalizer.getLocalString("Key"), "");
    EXPECT_EQ(publicLocalizer.defaultLocale(), static_cast<Locale>(0));
    EXPECT_TRUE(publicLocalizer.getAllStrings("Key").empty());
}

TEST_F(PublicLocalizerTest, DestroyingTheLocalizerClearsItsSlot)
{
    Localizer* first = Localizer::instance();
    EXPECT_EQ(Localizer::instance(), first);
    // Deleting the public localizer clears its slot in the globals.
    delete first;
    EXPECT_EQ(globals()->localizer, nullptr);
}

} // namespace
} // namespace core
} // namespace orv
