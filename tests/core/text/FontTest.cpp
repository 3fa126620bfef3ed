// Fonts and typefaces: one shared host-side font per key, the default font, the font record
// and its script table, names (also when the host fails half-way), families and styles, the
// machine's font of a font, and the host facade's lists and lookups.
#include "support/FacadeWithPluginFixture.h"

#include "aip/text/Font.h"
#include "core/text/Font.h"
#include "core/text/Typeface.h"
#include "platform/cocoa/Font.h"
#include "platform/host/Fonts.h"

namespace orv
{
namespace core
{
namespace
{

// The fixture's TearDown checks that each test has released every host-side font and every
// text-engine reference it made. key() gives the keys of the host's installed fonts in host order.
class FontTest : public test::FacadeWithPluginTest
{
protected:
    // The illustrator cache in the host globals is cleared before the emptiness check, so its
    // cached fonts don't count as leftovers. The base TearDown runs last, after both checks.
    void TearDown() override
    {
        if (aip::Globals* hostGlobals = plugin->globals())
        {
            // The facade's cache goes with the facade (FacadeWithPluginTest::TearDown).
            hostGlobals->illustrator->clearFontCache();
            EXPECT_TRUE(hostGlobals->refMaps.fonts.empty()) << "host-side fonts left";
        }
        EXPECT_EQ(host.text().outstanding(), 0) << "engine references left";
        test::FacadeWithPluginTest::TearDown();
    }

    // From the tests below: index 0 is HostSans-Regular, 1 is HostSans-Bold, 2 is
    // HostSerif-Regular and 3 is HostSerif-Italic.
    AIFontKey key(size_t index) { return host.fonts().at(index)->key(); }
    // Dereferences the singleton without a check, so the facade must already exist.
    Illustrator& facade() { return *Illustrator::instance(); }
};

// Fonts built from one key share one host-side object, and a Font built back from that object
// compares equal to them.
TEST_F(FontTest, OneHostSideFontPerKey)
{
    Font first(key(1));
    Font second(key(1));
    EXPECT_EQ(first, second);
    EXPECT_EQ(__accessImpl(first), __accessImpl(second));
    EXPECT_NE(first, Font(key(2)));
    Font fromHostSide = __accessCtor(*__accessImpl(first));
    EXPECT_EQ(fromHostSide, first);
    // There is only one entry because the temporary Font(key(2)) above dropped its own entry when
    // it was destroyed.
    EXPECT_EQ(plugin->globals()->refMaps.fonts.size(), 1u);
    EXPECT_EQ(first.name(), "HostSans-Bold");
}

// A default-constructed Font takes the host's default font. An explicit null key gives an empty
// handle: empty name, no substitution, script 0. Two empty handles compare equal.
TEST_F(FontTest, DefaultFontIsTheHostsNotAnEmptyHandle)
{
    Font font;
    EXPECT_EQ(font.aiFontKey(), host.fonts().defaultFont()->key());
    EXPECT_EQ(font, Font(host.fonts().defaultFont()->key()));
    EXPECT_EQ(font.name(), "HostSans-Regular");

    Font empty(static_cast<AIFontKey>(nullptr));
    EXPECT_EQ(empty.aiFontKey(), nullptr);
    EXPECT_EQ(empty.name(), "");
    EXPECT_FALSE(empty.substituted());
    EXPECT_EQ(empty.info().script, 0);
    EXPECT_EQ(empty, Font(static_cast<AIFontKey>(nullptr)));
}

// Copies and assignments keep their own hold on the host-side font, so both still read the name
// after the source is destroyed. The self-assignment must leave assigned intact.
TEST_F(FontTest, CopiesOutliveTheirSource)
{
    std::unique_ptr<Font> source(new Font(key(2)));
    Font copy(*source);
    Font assigned(key(0));
    assigned = *source;
    assigned = assigned;
    source.reset();
    EXPECT_EQ(copy.name(), "HostSerif-Regular");
    EXPECT_EQ(assigned.name(), "HostSerif-Regular");
    EXPECT_EQ(copy, assigned);
}

// Info translates the host's record. Code1 1 and code3 2 become their named values, code2 3 has no
// named value and reads 0, and a flag reads true for any non-zero value, such as flag4 set to 7.
TEST_F(FontTest, InfoConvertsCodesFlagsAndScripts)
{
    host::FontRecord* record = host.fonts().at(0);
    record->info.code1 = 1;
    record->info.code2 = 3;
    record->info.code3 = 2;
    record->info.flag1 = 1;
    record->info.flag4 = 7;
    record->info.flag9 = 1;
    record->info.reserved22 = 1;
    Font::Info info = Font(record->key()).info();
    EXPECT_EQ(info.code1, Font::Info::Code1Is1);
    EXPECT_EQ(info.code2, 0);
    EXPECT_EQ(info.code3, Font::Info::Code3Is2);
    EXPECT_TRUE(info.flag1);
    EXPECT_FALSE(info.flag2);
    EXPECT_FALSE(info.flag3);
    EXPECT_TRUE(info.flag4);
    EXPECT_TRUE(info.flag9);

    // Each pair is a host script value and the public value expected from it. -1, 8 and 24 are
    // outside the table and read as 0.
    const std::pair<int32_t, int32_t> scripts[] = {
        {-2, 10}, {0, 20},   {1, 30},   {2, 40},   {25, 50},  {3, 60},   {4, 70}, {5, 80}, {6, 90},
        {7, 100}, {29, 110}, {81, 120}, {85, 130}, {32, 140}, {33, 150}, {-1, 0}, {8, 0},  {24, 0}};
    for (const auto& c : scripts)
    {
        record->info.script = c.first;
        EXPECT_EQ(Font(record->key()).info().script, c.second) << c.first;
    }

    // A failed query reports nothing half-read.
    host.faults().failFunction(kAIFontSuite, "GetFontInfo");
    // With GetFontInfo failing, every field comes back zeroed and none is partly filled.
    info = Font(record->key()).info();
    EXPECT_EQ(info.code1, 0);
    EXPECT_EQ(info.script, 0);
    EXPECT_FALSE(info.flag1);
}

// After failNextName(5, ...), the full name comes back as its first five characters, HostS, while
// the family and style names come back empty. With 0 the full name is empty too.
TEST_F(FontTest, NamesWhenTheHostFailsHalfWay)
{
    Font font(key(3));
    EXPECT_EQ(font.familyName(), "Host Serif");
    EXPECT_EQ(font.styleName(), "Italic");

    host.fonts().failNextName(5, kOutOfRangeErr);
    EXPECT_EQ(font.name(), "HostS");
    host.fonts().failNextName(5, kOutOfRangeErr);
    EXPECT_EQ(font.familyName(), "");
    host.fonts().failNextName(5, kOutOfRangeErr);
    EXPECT_EQ(font.styleName(), "");
    host.fonts().failNextName(0, kOutOfRangeErr);
    EXPECT_EQ(font.name(), "");
}

// A font installed with the last argument true reads as substituted; the stock fonts do not.
TEST_F(FontTest, SubstitutionFamilyAndStyle)
{
    host::FontRecord* odd = host.fonts().install("Odd-Bold", "Odd", "Bold", true);
    Font font(odd->key());
    EXPECT_TRUE(font.substituted());
    EXPECT_FALSE(Font(key(0)).substituted());

    Typeface family;
    int style = 99;
    // Font key(1), HostSans-Bold, resolves to the family Host Sans and style index 1.
    ASSERT_TRUE(Font(key(1)).typefaceAndStyle(family, style));
    EXPECT_EQ(style, 1);
    EXPECT_EQ(family.name(), "Host Sans");

    host.faults().failFunction(kAIFontSuite, "TypefaceAndStyleFromFontKey");
    Typeface untouched;
    style = 99;
    // When the host call fails, the method returns false and leaves both outputs as they were: the
    // typeface empty and the style at 99.
    EXPECT_FALSE(font.typefaceAndStyle(untouched, style));
    EXPECT_TRUE(untouched.isEmpty());
    EXPECT_EQ(style, 99);
}

// An empty Typeface gives -1 styles, no style fonts and an empty name. Host Serif holds two
// styles, index 1 being the italic key(3), and index 2 of either list is null. A copy keeps the
// host's typeface key after the original is gone.
TEST_F(FontTest, TypefacesAreValuesOverTheirKey)
{
    Typeface empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.styleCount(), -1);
    EXPECT_EQ(empty.styleAtIndex(0), nullptr);
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty, Typeface());

    std::unique_ptr<Typeface> serif = facade().typefaceAtIndex(1);
    ASSERT_NE(serif, nullptr);
    EXPECT_EQ(serif->name(), "Host Serif");
    EXPECT_EQ(serif->styleCount(), 2);
    std::unique_ptr<Font> italic = serif->styleAtIndex(1);
    ASSERT_NE(italic, nullptr);
    EXPECT_EQ(*italic, Font(key(3)));
    EXPECT_EQ(serif->styleAtIndex(2), nullptr);
    EXPECT_EQ(facade().typefaceAtIndex(2), nullptr);

    Typeface copy;
    copy = *serif;
    serif.reset();
    EXPECT_EQ(copy.name(), "Host Serif");
    EXPECT_NE(copy, empty);
    EXPECT_EQ(__accessImpl(copy), host.fonts().typefaceAt(1)->key());
}

TEST_F(FontTest, PlatformFontByNameThenFamily)
{
    // A negative size is taken by its magnitude: -14 gives a 14-point machine font, found by its
    // face name.
    cocoa::Font* regular = Font(key(0)).platformFont(-14);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->fontName(), "HostSans-Regular");
    EXPECT_EQ(regular->pointSize(), 14);

    // A face the machine knows only by its family.
    host::FontRecord* record = host.fonts().install("Elsewhere-Light", "LucidaGrande", "Light");
    std::vector<std::string> faces = cocoa::Font::installedFontNames();
    faces.erase(std::find(faces.begin(), faces.end(), "Elsewhere-Light"));
    // With the face name taken out of the machine's list, only the family name LucidaGrande can
    // match, and it is used.
    cocoa::Font::setInstalledFontNames(faces);
    cocoa::Font* family = Font(record->key()).platformFont(9);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->fontName(), "LucidaGrande");

    host::FontRecord* unknown = host.fonts().install("Nowhere-Regular", "Nowhere", "Regular");
    // Nowhere-Other is listed, but neither the face name Nowhere-Regular nor the family Nowhere
    // is, so no machine font is found.
    faces.push_back("Nowhere-Other");
    cocoa::Font::setInstalledFontNames(faces);
    EXPECT_EQ(Font(unknown->key()).platformFont(9), nullptr);
}

// fontWithName matches the whole name without regard to case, so part of a name such as HostSerif
// matches nothing.
TEST_F(FontTest, FacadeFindsFontsByNameWithAndWithoutItsCache)
{
    EXPECT_EQ(facade().fontCount(), 4u);
    std::unique_ptr<Font> found = facade().fontWithName("hostserif-ITALIC");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, Font(key(3)));
    EXPECT_EQ(facade().fontWithName("HostSerif"), nullptr);

    // Two fonts of one name in other case: the first in the host's order wins.
    host.fonts().install("hostsans-bold", "Other", "Bold");
    // cacheFonts files the fonts by name. The later font with the same name is not filed, so the
    // lookup returns the first in host order, key(1).
    facade().cacheFonts();
    EXPECT_EQ(*facade().fontWithName("HOSTSANS-BOLD"), Font(key(1)));
    EXPECT_EQ(facade().fontWithName("Nothing"), nullptr);
    // The cache holds the first four; the fifth, of a name already filed, went again.
    EXPECT_EQ(plugin->globals()->refMaps.fonts.size(), 4u);
    // Clearing the cache leaves one entry, because the Font held by found keeps key(3) alive.
    facade().clearFontCache();
    EXPECT_EQ(plugin->globals()->refMaps.fonts.size(), 1u);
}

// allFonts lists the host's fonts in host order, and fontAtIndex past the last, at 4, gives null.
TEST_F(FontTest, FacadeListsEveryFont)
{
    std::vector<std::shared_ptr<Font>> fonts = facade().allFonts();
    ASSERT_EQ(fonts.size(), 4u);
    for (size_t i = 0; i < fonts.size(); ++i)
        EXPECT_EQ(fonts[i]->aiFontKey(), key(i)) << i;
    EXPECT_EQ(*facade().fontAtIndex(2), Font(key(2)));
    EXPECT_EQ(facade().fontAtIndex(4), nullptr);

    // A font the host cannot give is left out.
    host.faults().failFunction(kAIFontSuite, "IndexFontList");
    // One font cannot be fetched, so three of the four are returned and no null takes its place.
    EXPECT_EQ(facade().allFonts().size(), 3u);
}

// aip::Font is counted by acquire and release. The key acquire and the engine-ref acquire each add
// one, and the two release calls give both back.
TEST_F(FontTest, EngineFontsGoBothWays)
{
    aip::Font* font = aip::Font::acquire(key(2));
    // fontRef adds one outstanding engine reference of the Font kind, which the caller must
    // release.
    ATE::FontRef engineFont = font->fontRef();
    ASSERT_NE(engineFont, nullptr);
    EXPECT_EQ(host.text().outstanding(host::TextKind::Font), 1);
    // Acquiring by engine reference finds the same object the key acquire gave.
    EXPECT_EQ(aip::Font::acquire(engineFont), font);
    font->release();
    // The reference fontRef handed over is the caller's to give back.
    host.text().release(host.text().find(engineFont, host::TextKind::Font));
    font->release();
    EXPECT_EQ(aip::Font::acquire(static_cast<ATE::FontRef>(nullptr)), nullptr);

    // With the default-font lookup failing on every call, acquireDefault gives null and a default
    // Font ends up with a null key, not the host default.
    host.faults().failFunction(kAIFontSuite, "FindScriptDefaultFont", host::FaultMode::Always);
    EXPECT_EQ(aip::Font::acquireDefault(), nullptr);
    EXPECT_EQ(Font().aiFontKey(), nullptr);
    // Faults are cleared so the host calls in TearDown run normally.
    host.faults().clear();
}

} // namespace
} // namespace core
} // namespace orv
