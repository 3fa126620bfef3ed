// The platform table of localized strings: replacement, the fallback to the default language
// and nothing further, removal, and lookups that go through the virtual operations.
#include "orv_plat/Sources/Localizer.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace plat
{
namespace
{

// Adding a second text for the same key and language replaces the first in place. The key's text
// map keeps one entry, so getAllStrings reports a size of 1, not 2.
TEST(PlatLocalizerTest, LastTextForAKeyAndLanguageWins)
{
    Localizer table(Locale_ENG_US);
    table.addString("Greeting", Locale_ENG_US, "A");
    table.addString("Greeting", Locale_ENG_US, "B");
    EXPECT_EQ(table.getString("Greeting", Locale_ENG_US), "B");
    ASSERT_NE(table.getAllStrings("Greeting"), nullptr);
    EXPECT_EQ(table.getAllStrings("Greeting")->size(), 1u);
}

// Lookup tries the requested language, then the table's default language, and stops there.
// JapaneseOnly asked in Chinese finds neither a Chinese nor an English entry, so it yields an
// empty string even though a Japanese text exists.
TEST(PlatLocalizerTest, LookupFallsBackToTheDefaultLanguageOnly)
{
    Localizer table(Locale_ENG_US);
    table.addString("Both", Locale_ENG_US, "Hello");
    table.addString("Both", Locale_JPN_JP, "こんにちは");
    table.addString("JapaneseOnly", Locale_JPN_JP, "だけ");

    EXPECT_EQ(table.getString("Both", Locale_JPN_JP), "こんにちは");
    EXPECT_EQ(table.getString("Both", Locale_ZHO_CN), "Hello");
    EXPECT_EQ(table.getString("JapaneseOnly", Locale_ZHO_CN), "") << "no other language is tried";
    EXPECT_EQ(table.getString("Never", Locale_ENG_US), "");
    EXPECT_EQ(table.getAllStrings("Never"), nullptr);

    // Changing the default changes the fallback for later lookups. With Japanese as the default,
    // both Chinese lookups now land on the Japanese texts.
    table.setDefaultLocale(Locale_JPN_JP);
    EXPECT_EQ(table.defaultLocale(), Locale_JPN_JP);
    EXPECT_EQ(table.getString("Both", Locale_ZHO_CN), "こんにちは");
    EXPECT_EQ(table.getString("JapaneseOnly", Locale_ZHO_CN), "だけ");
}

// Removing a key's last text leaves the key present with an empty map. So getAllStrings for it is
// non-null, while a key never added still gives null.
TEST(PlatLocalizerTest, RemovingTheLastTextKeepsAnEmptyTextMap)
{
    Localizer table(Locale_ENG_US);
    table.addString("Key", Locale_ENG_US, "text");
    table.removeString("Key", Locale_ENG_US);
    table.removeString("Other", Locale_ENG_US); // never added: nothing happens
    ASSERT_NE(table.getAllStrings("Key"), nullptr);
    EXPECT_TRUE(table.getAllStrings("Key")->empty());
    EXPECT_EQ(table.getString("Key", Locale_ENG_US), "");
    EXPECT_EQ(table.getAllStrings("Other"), nullptr);
}

// A table whose texts come from elsewhere: overriding getAllStrings changes what getString
// and addString see.
class RedirectingLocalizer : public Localizer
{
public:
    // Seeds the shared map with one English text, so every key already resolves through the
    // default-language fallback.
    RedirectingLocalizer() : Localizer(Locale_ENG_US) { shared.insert(Locale_ENG_US, "shared"); }
    // Hands back the one shared map whatever key is asked.
    StringMap* getAllStrings(const std::string&) const override { return &shared; }
    mutable StringMap shared;
};

// In French, "anything" finds no French entry in the shared map and falls back to the English
// "shared". addString then writes into the same map through the override, so it grows to two
// entries and any key finds the French text.
TEST(PlatLocalizerTest, OperationsGoThroughTheVirtualLookup)
{
    RedirectingLocalizer table;
    EXPECT_EQ(table.getString("anything", Locale_FRA_FR), "shared");
    table.addString("other", Locale_FRA_FR, "partagé");
    EXPECT_EQ(table.shared.size(), 2u);
    EXPECT_EQ(table.getString("third", Locale_FRA_FR), "partagé");
}

// instance hands back the same pointer on each call while that table lives, and a Localizer built
// and destroyed locally does not disturb it.
TEST(PlatLocalizerTest, SingletonSurvivesOtherTablesGoingAway)
{
    Localizer* singleton = Localizer::instance(Locale_ENG_US);
    EXPECT_EQ(Localizer::instance(Locale_JPN_JP), singleton) << "later arguments are ignored";
    EXPECT_EQ(singleton->defaultLocale(), Locale_ENG_US);
    {
        Localizer other(Locale_ENG_US);
    }
    EXPECT_EQ(Localizer::instance(Locale_ENG_US), singleton);
    // After the singleton is deleted through its pointer, the next instance call builds a new
    // table with German as its default; unique_ptr owns and frees that one.
    delete singleton;
    std::unique_ptr<Localizer> fresh(Localizer::instance(Locale_DEU_DE));
    EXPECT_EQ(fresh->defaultLocale(), Locale_DEU_DE);
}

} // namespace
} // namespace plat
} // namespace orv
