// Fonts kept in preferences: the host-side view of a font object (its face resolved from the
// stored name, the name kept as stored), its place among the recognised layouts, typed access
// of arrays, dictionaries and preferences files, and the public font preference.
#include "core/prefs/PrefTestSupport.h"

#include "aip/plugin/Globals.h"
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/prefs/Preferences.h"
#include "aip/text/Font.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/FontPref.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/SizePref.h"
#include "core/text/Font.h"
#include "platform/host/Fonts.h"
#include "platform/sdk/AIFont.h"
#include "json/Json.h"

#include <gtest/gtest.h>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class FontPrefTest : public PrefTest
{
protected:
    // The font cache is cleared first, so the check sees only fonts a test still holds. Each
    // acquired font must have been released by then. The base TearDown runs last.
    void TearDown() override
    {
        if (aip::Globals* hostGlobals = plugin->globals())
        {
            hostGlobals->illustrator->clearFontCache();
            EXPECT_TRUE(hostGlobals->refMaps.fonts.empty()) << "host-side fonts left";
        }
        PrefTest::TearDown();
    }

    // Tests rely on the host's font order: index 0 is the default font (HostSans-Regular), 1
    // HostSans-Bold, 2 HostSerif-Regular, 3 HostSerif-Italic.
    AIFontKey key(size_t index) { return host.fonts().at(index)->key(); }

    static std::string textOf(json::Node* node)
    {
        // The node is released after serialising, so callers must pass a node they hold a count
        // on, such as the one dataNode() returns.
        const std::string text = json::serialize(node, false, 0);
        node->release();
        return text;
    }

    static std::string textOf(const plat::PersistentData& view) { return textOf(view.dataNode()); }

    // Counts the host's font-count calls from here on: each fails once the fault is set.
    int64_t fontCountCalls() { return host.faults().failures(kAIFontSuite, "CountFonts"); }
};

TEST_F(FontPrefTest, AViewOverAnEmptyObjectHoldsTheDefaultFontAtTwelvePoints)
{
    json::Node* node = json::parse("{}");
    // The view fills the empty object with the default face's name and a size of 12.0, as the
    // stored text shows.
    aip::PersistentFont view(node);
    EXPECT_EQ(view.dataType(), plat::PersistentData::FontType);
    ASSERT_NE(view.face(), nullptr);
    EXPECT_EQ(view.face()->fontKey(), key(0));
    EXPECT_EQ(view.size(), 12.0);
    EXPECT_EQ(textOf(view), R"({"__face":"HostSans-Regular","__size":12.0})");
}

TEST_F(FontPrefTest, TheStoredNameIsResolvedAndKept)
{
    {
        aip::PersistentFont view(json::parse(R"({"__face":"hostsans-BOLD","__size":9})"));
        ASSERT_NE(view.face(), nullptr);
        // "hostsans-BOLD" differs only in case from HostSans-Bold and resolves to key(1).
        EXPECT_EQ(view.face()->fontKey(), key(1)) << "names compare in lower case";
        EXPECT_EQ(view.size(), 9.0);
        EXPECT_EQ(textOf(view), R"({"__face":"hostsans-BOLD","__size":9})")
            << "resolving never rewrites the name";
    }
    {
        aip::PersistentFont view(json::parse(R"({"__face":"Nowhere Sans","__size":9})"));
        ASSERT_NE(view.face(), nullptr);
        EXPECT_EQ(view.face()->fontKey(), key(0)) << "an unknown name gives the default font";
        EXPECT_EQ(textOf(view), R"({"__face":"Nowhere Sans","__size":9})");
        // A known name given to setFaceFromString is stored as given, and the face follows it.
        EXPECT_TRUE(view.setFaceFromString("HostSerif-Italic"));
        EXPECT_EQ(view.face()->fontKey(), key(3));
        EXPECT_EQ(textOf(view), R"({"__face":"HostSerif-Italic","__size":9})");
        // Set from an unknown name, the face falls back to the default and the stored text becomes
        // the default font's name, unlike a read, which keeps the text.
        EXPECT_TRUE(view.setFaceFromString("Nowhere Sans"));
        EXPECT_EQ(view.face()->fontKey(), key(0));
        EXPECT_EQ(textOf(view), R"({"__face":"HostSans-Regular","__size":9})");
    }
}

TEST_F(FontPrefTest, TheDefaultFontsNameAsksTheHostForNoFontByName)
{
    // With the count call always failing, each call shows up in fontCountCalls.
    host.faults().failFunction(kAIFontSuite, "CountFonts", host::FaultMode::Always);
    {
        aip::PersistentFont view(json::parse(R"({"__face":"HostSans-Regular","__size":9})"));
        EXPECT_EQ(view.face()->fontKey(), key(0));
        // The default font's own name resolves without a single count call.
        EXPECT_EQ(fontCountCalls(), 0);
    }
    {
        aip::PersistentFont view(json::parse(R"({"__face":"HostSans-Bold","__size":9})"));
        EXPECT_EQ(fontCountCalls(), 1) << "another name is looked up";
        EXPECT_EQ(view.face()->fontKey(), key(0)) << "and, not found, gives the default font";
    }
    // Faults are cleared so that TearDown and later tests reach the host normally.
    host.faults().clear();
}

TEST_F(FontPrefTest, SettingTheFace)
{
    // A null face stores the default font; size 10.5 and key "k" are kept as given.
    aip::PersistentFont view(nullptr, 10.5, "k");
    ASSERT_NE(view.face(), nullptr) << "a null face stores the default font";
    EXPECT_EQ(view.face()->fontKey(), key(0));
    EXPECT_EQ(view.size(), 10.5);
    EXPECT_EQ(view.key(), "k");

    // The test's own count on bold is released right after setFace. The face staying key(1) shows
    // the view took a count of its own.
    aip::Font* bold = aip::Font::acquire(key(1));
    EXPECT_TRUE(view.setFace(bold));
    bold->release();
    EXPECT_EQ(view.face()->fontKey(), key(1)) << "the view holds a count of its own";
    EXPECT_TRUE(view.setFace(view.face())) << "setting the face it holds is harmless";
    EXPECT_EQ(view.face()->name(), "HostSans-Bold");
    // A null face is refused, and the previous face stays.
    EXPECT_FALSE(view.setFace(nullptr));
    EXPECT_EQ(view.face()->fontKey(), key(1));
    EXPECT_TRUE(view.setSize(7));
    // The size set as 7 is written as the real 7.0.
    EXPECT_EQ(textOf(view), R"({"__face":"HostSans-Bold","__size":7.0})");
}

TEST_F(FontPrefTest, MembersOfAnotherKindReadTheirDefaults)
{
    const char* stored = R"({"__face":3,"__size":"big"})";
    // __face holds a number and __size a string, so both read as defaults.
    aip::PersistentFont view(json::parse(stored));
    EXPECT_EQ(view.face()->fontKey(), key(0));
    EXPECT_EQ(view.size(), 12.0);
    // setSize refuses instead of overwriting the string, so the stored text is unchanged.
    EXPECT_FALSE(view.setSize(8));
    EXPECT_EQ(textOf(view), stored) << "stored members stay as they were";
}

TEST_F(FontPrefTest, AFontComesBetweenTheColourAndTheMatrix)
{
    // Each case gives the kind chosen by recognition and whether the node has a font's shape. A
    // font's members take precedence over __origin and over the matrix members, but a colour's
    // members take precedence over a font's.
    struct Case
    {
        const char* json;
        int type;
        bool fontShape;
    } cases[] = {
        {R"({"__face":"x","__size":1})", plat::PersistentData::FontType, true},
        {R"({"__face":"x","__size":1,"__origin":{}})", plat::PersistentData::FontType, true},
        {R"({"__face":"x","__size":1,"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})",
         plat::PersistentData::FontType, true},
        {R"({"__face":"x","__size":1,"__r":1,"__g":0,"__b":0,"__o":1})",
         plat::PersistentData::ColorType, true},
        {R"({"__face":"x"})", plat::PersistentData::DictionaryType, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        json::Node* node = json::parse(c.json);
        EXPECT_EQ(aip::__typedPersistentDataType(node), c.type);
        EXPECT_EQ(aip::PersistentFont::validFontNode(node), c.fontShape);
        // The view is built by the same recognition and owned by the caller, hence the delete.
        plat::PersistentData* view = aip::__newTypedPersistentData(node);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->dataType(), c.type);
        delete view;
    }
}

TEST_F(FontPrefTest, HostSideContainersFindAndMakeFonts)
{
    json::Node* root = json::parse(R"({"f":{"__face":"HostSerif-Regular","__size":14},"n":1})");
    aip::PersistentDictionary dict(root);
    // getFontMember returns a new view the caller owns, or null when the member is missing or not
    // a font.
    std::unique_ptr<aip::PersistentFont> found(dict.getFontMember("f"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->face()->fontKey(), key(2));
    EXPECT_EQ(dict.getFontMember("n"), nullptr);
    EXPECT_EQ(dict.getFontMember("absent"), nullptr);

    aip::Font* italic = aip::Font::acquire(key(3));
    std::unique_ptr<aip::PersistentFont> made(dict.getOrCreateFontMember("g", italic, 6));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(textOf(*made), R"({"__face":"HostSerif-Italic","__size":6.0})");
    // "f" already holds a font, so the italic face and size 6 are ignored.
    std::unique_ptr<aip::PersistentFont> kept(dict.getOrCreateFontMember("f", italic, 6));
    EXPECT_EQ(kept->face()->fontKey(), key(2)) << "a font member there is found";
    // "n" holds a number, which is not replaced, so no view comes back.
    std::unique_ptr<aip::PersistentFont> refused(dict.getOrCreateFontMember("n", italic, 6));
    EXPECT_EQ(refused, nullptr) << "refused: the number stays";
    EXPECT_EQ(dict.getFontMember("n"), nullptr);

    aip::PersistentArray array(json::parse(R"([1,{"__face":"HostSans-Bold","__size":3}])"));
    std::unique_ptr<aip::PersistentFont> element(array.getFontElement(1));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->face()->fontKey(), key(1));
    EXPECT_EQ(array.getFontElement(0), nullptr);
    // At index 0, which holds a number, getOrCreateFontElement inserts a new font element in front
    // instead of replacing it. The count goes from 2 to 3.
    std::unique_ptr<aip::PersistentFont> inserted(array.getOrCreateFontElement(0, italic, 5));
    EXPECT_EQ(array.count(), 3u) << "inserted before the number";
    EXPECT_EQ(
        textOf(array.dataNode()),
        R"([{"__face":"HostSerif-Italic","__size":5.0},1,{"__face":"HostSans-Bold","__size":3}])");
    // This releases the count taken by acquire above, so TearDown finds no host fonts left.
    italic->release();
}

TEST_F(FontPrefTest, PublicFontPreferences)
{
    const Font serif(key(2));
    FontPref pref(serif, 11, "font");
    EXPECT_EQ(pref.dataType(), PrefData::FontType);
    EXPECT_EQ(pref.key(), "font");
    // font() returns a new Font that compares equal to the one the preference was built with.
    std::unique_ptr<Font> font = pref.font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(*font, serif);
    EXPECT_EQ(pref.size(), 11.0);
    EXPECT_EQ(pref.stringify(), R"({"__face":"HostSerif-Regular","__size":11.0})");

    EXPECT_TRUE(pref.setFont(Font(key(1))));
    EXPECT_EQ(pref.font()->name(), "HostSans-Bold");
    // A Font with a null key is refused, and the stored face stays HostSans-Bold.
    EXPECT_FALSE(pref.setFont(Font(static_cast<AIFontKey>(nullptr))));
    EXPECT_EQ(pref.font()->name(), "HostSans-Bold");
    EXPECT_TRUE(pref.setSize(13));
    EXPECT_EQ(pref.size(), 13.0);

    // In the constructor, by contrast, a null key stores the default font.
    FontPref defaulted(Font(static_cast<AIFontKey>(nullptr)), 8, "k");
    EXPECT_EQ(defaulted.font()->aiFontKey(), key(0)) << "no key: the default font";

    // A default-constructed FontPref has no object: font() is null, size() is 0.0, and both
    // setters refuse.
    FontPref empty;
    EXPECT_EQ(empty.font(), nullptr);
    EXPECT_EQ(empty.size(), 0.0);
    EXPECT_FALSE(empty.setSize(3));
    EXPECT_FALSE(empty.setFont(serif));

    FontPref other = pref;
    // After this assignment other holds a size, not a font. Its size() does not read the
    // SizePref's width or height; it answers 0.0.
    other = SizePref(Size(1, 2), "s");
    EXPECT_EQ(other.font(), nullptr) << "a value of another kind reads nothing";
    EXPECT_EQ(other.size(), 0.0);
    EXPECT_FALSE(other.setSize(1));

    std::unique_ptr<PrefData> parsed =
        PrefData::parse(R"({"__face":"HostSerif-Italic","__size":4})");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->dataType(), PrefData::FontType);
    FontPref* asFont = dynamic_cast<FontPref*>(parsed.get());
    ASSERT_NE(asFont, nullptr);
    EXPECT_EQ(asFont->font()->name(), "HostSerif-Italic");
}

TEST_F(FontPrefTest, TypedAccessOfContainersAndFiles)
{
    const Font serif(key(2));
    DictionaryPref dict(nullptr, "");
    FontPref out;
    EXPECT_FALSE(dict.getFontMember("f", out));
    // getOrCreateFontMember creates the missing "f" with the serif face and size 9 and binds out
    // to it.
    EXPECT_TRUE(dict.getOrCreateFontMember("f", serif, 9, out));
    EXPECT_EQ(out.size(), 9.0);
    FontPref again;
    EXPECT_TRUE(dict.getFontMember("f", again));
    EXPECT_TRUE(again.setSize(10));
    // again and out are bound to one member, so setting the size through again shows through out.
    EXPECT_EQ(out.size(), 10.0) << "both view the same member";
    EXPECT_EQ(dict.stringify(), R"({"f":{"__face":"HostSerif-Regular","__size":10.0}})");

    ArrayPref array(nullptr, "");
    EXPECT_FALSE(array.getFontElement(0, out));
    // In an empty array, index 0 is created, which leaves one element.
    EXPECT_TRUE(array.getOrCreateFontElement(0, serif, 7, out));
    EXPECT_EQ(array.count(), 1u);
    EXPECT_TRUE(array.getFontElement(0, again));
    EXPECT_EQ(again.font()->name(), "HostSerif-Regular");

    Preferences prefs;
    // Loading a path that does not exist still succeeds and gives an empty preferences object.
    ASSERT_TRUE(Preferences::load("/nonexistent/prefs.json", prefs));
    EXPECT_FALSE(prefs.getFontPref("f", out));
    EXPECT_TRUE(prefs.getOrCreateFontPref("f", serif, 5, out));
    EXPECT_TRUE(prefs.getFontPref("f", again));
    EXPECT_EQ(again.size(), 5.0);
    std::unique_ptr<PrefData> generic;
    // The generic getter hands back the font typed by its stored layout.
    ASSERT_TRUE(prefs.getPref("f", generic));
    EXPECT_EQ(generic->dataType(), PrefData::FontType);

    ArrayPref unbound;
    // The unbound array refuses to create an element.
    EXPECT_FALSE(unbound.getOrCreateFontElement(0, serif, 1, out));
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
