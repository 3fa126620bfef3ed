// Kestrin's string table: the keys and their English and Japanese texts, the constants beside
// them, the registration with the lookup in the host's language, and a scan of the sources
// for keys written out as text that neither table registers.
#include "kest/Strings.h"

#include "common/strings/SharedStrings.h"
#include "core/values/Strings.h"
#include "support/FacadeWithPluginFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace orv
{
namespace kest
{
namespace
{

TEST(ProductStringTable, KeysAndTexts)
{
    // The table's texts, and two of the panel's own: a group the document could not store, and
    // the name a list shows for a layer or group whose name is empty.
    ASSERT_EQ(productStringCount(), 36u);
    EXPECT_STREQ(productStrings()[0].key, "ORVQWTMpluginPrefsMenuItemStrKey");
    EXPECT_STREQ(productStrings()[33].key, "ORVQWTMksLayerGroupCountPluralStrKey");
    EXPECT_STREQ(productStrings()[34].key, "ORVQWTMksErrorLayerGroupNotStoredStrKey");
    EXPECT_STREQ(productStrings()[35].key, "ORVQWTMksUnnamedStrKey");
    EXPECT_STREQ(ksPanelNameStrKey, "ORVQWTMksPanelNameStrKey");
    EXPECT_STREQ(ksPanelConfirmDeleteGroupKey, "ORVQWTMksPanelConfirmDeleteGroupKey");
    EXPECT_STREQ(ksClickToEditLayerGroupTooltipKey, "ORVQWTMksClickToEditLayerGroupTooltipKey");
    // The one key whose text is not its constant's name.
    EXPECT_STREQ(errorWrongInstallLocStrKey, "ORVQWTMerrorWrongInstallLocKey");
    std::set<std::string> keys;
    for (size_t i = 0; i < productStringCount(); ++i)
        keys.insert(productStrings()[i].key);
    EXPECT_EQ(keys.size(), productStringCount());

    EXPECT_STREQ(ksPanelNameStrJPN, "\u30B1\u30B9\u30C8\u30EA\u30F3");
    EXPECT_STREQ(ksErrorLayerGroupLayersRequiredStrJPN,
                 "\u30EC\u30A4\u30E4\u30FC\u30B0\u30EB\u30FC\u30D7\u306B\u306F\u5C11\u306A\u304F"
                 "\u3068\u3082\uFF11\u3064\u306E\u30EC\u30A4\u30E4\u30FC\u304C\u5B58\u5728\u3059"
                 "\u308B\u5FC5\u8981\u304C\u3042\u308A\u307E\u3059\u3002");
    EXPECT_STREQ(ksPanelConfirmDeleteGroupJPN,
                 "\u672C\u5F53\u306B\u30EC\u30A4\u30E4\u30FC\u30B0\u30EB\u30FC\u30D7 "
                 "\"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" \u3092\u524A\u9664\u3057\u307E\u3059"
                 "\u304B\uFF1F");
    EXPECT_STREQ(errorWrongInstallLocStrENG,
                 "The \"[[ORV_CMN_PLG_FILE_NAME]]\" file must be placed in the Illustrator "
                 "\"Plug-ins\" folder. Please reinstall using the original Kestrin installer.");
    EXPECT_STREQ(ksPanelConfirmDeleteLayerENG,
                 "Are you sure you want to delete the layer \"[[ORV_QWTM_KS_LAYER_NAME]]\" from "
                 "the \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" layer group?");
    EXPECT_STREQ(ksLayerGroupCountSingularStrJPN, ksLayerGroupCountPluralStrJPN);
    EXPECT_STRNE(ksLayerGroupCountSingularStrENG, ksLayerGroupCountPluralStrENG);

    // Every text is Japanese in the Japanese table but the install-location error and the
    // submenu's title, the product's name; "Kestrin" stays in Latin letters but in the panel's
    // name.
    for (size_t i = 0; i < productStringCount(); ++i)
    {
        const ProductString& r = productStrings()[i];
        const std::string key = r.key;
        const bool english =
            key == errorWrongInstallLocStrKey || key == pluginWindowMenuGroupStrKey;
        EXPECT_EQ(std::string(r.jpn) == r.eng, english) << key;
        EXPECT_EQ(core::strings::substrCount(r.jpn, "Kestrin"),
                  key == ksPanelNameStrKey ? 0u : core::strings::substrCount(r.eng, "Kestrin"))
            << key;
    }
}

TEST(ProductStringTable, TokensAndConstants)
{
    EXPECT_STREQ(ksLayerNameToken, "[[ORV_QWTM_KS_LAYER_NAME]]");
    EXPECT_STREQ(ksLayerGroupNameToken, "[[ORV_QWTM_KS_LAYER_GROUP_NAME]]");
    EXPECT_STREQ(ksLayerGroupsCountToken, "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]]");
    EXPECT_EQ(websiteURL.substr(websiteURL.size() - 17), "/tarnwell/kestrin");
    EXPECT_EQ(websiteTutorialsURL.substr(websiteTutorialsURL.size() - 19), "/tarnwell/tutorials");
    EXPECT_EQ(websiteURL.substr(0, 8), "https://");
    EXPECT_EQ(__prefsDlogSize.width, 500.0);
    EXPECT_EQ(__prefsDlogSize.height, 200.0);
    EXPECT_STREQ(__prefsVersionCurrent, "1.0.0");
}

class ProductStringsRegistered : public core::test::FacadeWithPluginTest
{
protected:
    void SetUp() override
    {
        FacadeWithPluginTest::SetUp();
        registerProductStrings();
    }
    std::string shown(const char* key) { return core::Localizer::instance()->getLocalString(key); }
};

TEST_F(ProductStringsRegistered, EnglishAndJapaneseByTheHostsLanguage)
{
    for (size_t i = 0; i < productStringCount(); ++i)
        EXPECT_EQ(core::Localizer::instance()->getAllStrings(productStrings()[i].key).size(), 2u);

    host.application().localeID = 8; // Japanese
    for (size_t i = 0; i < productStringCount(); ++i)
        EXPECT_EQ(shown(productStrings()[i].key), productStrings()[i].jpn);
    host.application().localeID = 10; // Chinese, traditional script: no product texts
    for (size_t i = 0; i < productStringCount(); ++i)
        EXPECT_EQ(shown(productStrings()[i].key), productStrings()[i].eng);

    host.application().localeID = 5; // German
    const auto count = [&](int groups)
    {
        const char* key =
            groups == 1 ? ksLayerGroupCountSingularStrKey : ksLayerGroupCountPluralStrKey;
        return core::strings::replaceAll(shown(key), ksLayerGroupsCountToken,
                                         std::to_string(groups));
    };
    EXPECT_EQ(count(1), "1 layer group");
    EXPECT_EQ(count(0), "0 layer groups");
    EXPECT_EQ(count(2), "2 layer groups");
}

// A key written out as text in the sources, instead of through its constant, must still be
// one that a table registers; otherwise the person would see an empty text.
TEST(StringKeys, KeysWrittenInTheSourcesAreRegistered)
{
    const char* root = std::getenv("ORV_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::set<std::string> registered;
    for (size_t i = 0; i < productStringCount(); ++i)
        registered.insert(productStrings()[i].key);
    for (size_t i = 0; i < common::sharedStringCount(); ++i)
        registered.insert(common::sharedStrings()[i].key);

    const std::regex literal("\"((ORVCMN|ORVQWTM)[A-Za-z0-9_]+)\"");
    size_t files = 0;
    for (const char* folder :
         {"utils", "geo", "json", "orv_plat", "aip", "orv_pui", "core", "common", "kest"})
    {
        const std::filesystem::path path = std::filesystem::path(root) / folder;
        if (!std::filesystem::exists(path))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp" && extension != ".mm")
                continue;
            ++files;
            std::ifstream file(entry.path());
            std::stringstream content;
            content << file.rdbuf();
            const std::string text = content.str();
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                EXPECT_EQ(registered.count((*it)[1].str()), 1u)
                    << entry.path() << " uses " << (*it)[1].str();
        }
    }
    EXPECT_GT(files, 100u);
}

} // namespace
} // namespace kest
} // namespace orv
