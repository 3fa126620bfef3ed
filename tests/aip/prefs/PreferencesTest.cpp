/*
 * Exercises the host-side preferences store. Each test writes a JSON file whose "Prefs" member
 * holds that test's members, loads it through Preferences::aipLoad, and checks what the getters
 * and get-or-create calls hand back. The fixture gives every test its own temporary folder, so the
 * file path is fresh and nothing carries over between tests. Returned values are held in Own.
 * Tests compare the kind each value reports with dataType, its text form via text, or its
 * coordinates via parts, and some save and reload to see values come back.
 */
#include "aip/prefs/Preferences.h"
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentParts.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;
using namespace orv::aip;
using orv::plat::PersistentData;
using persist_test::Own;
using persist_test::Parts;
using persist_test::parts;
using persist_test::text;

namespace
{

// Gives each test a private temporary folder and the path of a preferences file inside it that
// does not exist yet; TearDown removes the folder with everything in it.
class AipPreferencesStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the
        // directory, so the buffer must be writable and end in exactly those six characters; a
        // null result means no folder was made and the test stops.
        std::string name = "/tmp/orv-aip-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
        // Only the path is set here; the file exists only once a test writes it, which lets a test
        // load a missing file.
        file = folder + "/Kestrin.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    // A store over a file holding the given container members.
    Own<Preferences> withPrefs(const std::string& members)
    {
        // The members text is spliced in verbatim under "Prefs", so the caller must pass valid
        // JSON for the whole file to parse; the temporary stream is flushed and closed at the end
        // of this statement, before aipLoad reads the file.
        std::ofstream(file, std::ios::binary) << R"({"Prefs": )" << members << "}";
        return Own<Preferences>(Preferences::aipLoad(file));
    }

    std::string folder;
    std::string file;
};

} // namespace

// With no file on disk, aipLoad still returns a store, holding only the save counter and the two
// version members at their starting values.
TEST_F(AipPreferencesStore, LoadOfAMissingFileGivesAFreshHostStore)
{
    Own<Preferences> store(Preferences::aipLoad(file));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(store.get()), R"({"SaveCount":0,"__vn":0,"__vs":""})");
    EXPECT_EQ(store->saveCount(), 0);

    // It is the host-side store: what it saves comes back typed.
    Own<PersistentPoint> point(store->getOrCreatePointPref("origin", Point(1.5, -2)));
    ASSERT_NE(point, nullptr);
    // The reloaded store reports one save, against the zero of the fresh store before saving.
    ASSERT_TRUE(store->save(file));
    Own<Preferences> again(Preferences::aipLoad(file));
    Own<PersistentPoint> back(again->getPointPref("origin"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(parts(back->point()), (Parts{1.5, -2}));
    EXPECT_EQ(again->saveCount(), 1);
}

TEST_F(AipPreferencesStore, UnparsableFileIsMovedAsideAsByThePlatformStore)
{
    // The file is cut off inside its "Prefs" object, so it cannot be parsed.
    std::ofstream(file, std::ios::binary) << "{\"Prefs\": {";
    Own<Preferences> store(Preferences::aipLoad(file));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(store.get()), R"({"SaveCount":0,"__vn":0,"__vs":""})");
    // The broken file is renamed with a .corrupt suffix instead of being overwritten, and the
    // store comes up just as for a missing file.
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
    EXPECT_FALSE(fs::exists(file));
}

// Members are recognised by their names, the first matching layout deciding; objects
// matching none, and arrays, come back as host-side containers.
TEST_F(AipPreferencesStore, GetPrefRecognisesTypedValues)
{
    // "ab" carries both the artboard keys and the plain __x/__y keys yet is expected back as an
    // artboard point. "dict" has __x without __y plus an extra key, so it matches no typed layout.
    Own<Preferences> store = withPrefs(R"({
        "ab": {"__abx": 1, "__aby": 2, "__x": 3, "__y": 4},
        "arr": [{"__x": 1, "__y": 2}],
        "col": {"__r": 1, "__g": 0, "__b": 0, "__o": 1},
        "dict": {"__x": 1, "other": 2},
        "flag": false,
        "nil": null,
        "pt": {"__x": 1, "__y": 2},
        "sz": {"__w": 3, "__h": 4}})");

    struct Case
    {
        const char* key;
        int code;
    } cases[] = {
        {"ab", PersistentData::ArtboardPointType}, {"arr", PersistentData::ArrayType},
        {"col", PersistentData::ColorType},        {"dict", PersistentData::DictionaryType},
        {"flag", PersistentData::BoolType},        {"pt", PersistentData::PointType},
        {"sz", PersistentData::SizeType},
    };
    // The key is streamed into each failure message so a failing case names itself.
    for (const Case& c : cases)
    {
        Own<PersistentData> view(store->getPref(c.key));
        ASSERT_NE(view, nullptr) << c.key;
        EXPECT_EQ(view->dataType(), c.code) << c.key;
    }
    // A JSON null is not handed out as a value, and neither is a key that is not there.
    EXPECT_EQ(store->getPref("nil"), nullptr);
    EXPECT_EQ(store->getPref("absent"), nullptr);

    Own<PersistentData> dict(store->getPref("dict"));
    EXPECT_NE(dynamic_cast<PersistentDictionary*>(dict.get()), nullptr);
    // Recognition reaches the elements of arrays the store hands out.
    Own<PersistentArray> array(store->aipGetArrayPref("arr"));
    ASSERT_NE(array, nullptr);
    // Element 0 is the {__x, __y} object, read back as a typed point with its numbers.
    Own<PersistentPoint> element(array->getPointElement(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(parts(element->point()), (Parts{1, 2}));
    // The inherited getter sees the host-side array too.
    Own<orv::plat::PersistentArray> plain(store->getArrayPref("arr"));
    EXPECT_NE(dynamic_cast<PersistentArray*>(plain.get()), nullptr);
}

TEST_F(AipPreferencesStore, TypedValuesAreNotDictionaries)
{
    // "pt" matches the point layout; "any" holds only __w, which on its own is no size.
    Own<Preferences> store = withPrefs(R"({"pt": {"__x": 1, "__y": 2}, "any": {"__w": 1}})");
    Own<PersistentPoint> point(store->getPointPref("pt"));
    ASSERT_NE(point, nullptr);
    // Once a member is recognised as a point, neither dictionary getter, host or inherited, hands
    // it out, and the size and rect getters refuse it too.
    EXPECT_EQ(store->aipGetDictPref("pt"), nullptr);
    EXPECT_EQ(store->getDictPref("pt"), nullptr);
    EXPECT_EQ(store->getSizePref("pt"), nullptr);
    EXPECT_EQ(store->getRectPref("pt"), nullptr);

    // A lone __w does not make a size, so the member is handed out as a dictionary while
    // getSizePref refuses it.
    Own<PersistentDictionary> any(store->aipGetDictPref("any"));
    EXPECT_NE(any, nullptr);
    EXPECT_EQ(store->getSizePref("any"), nullptr);
}

// Every host kind: made from its default when absent, found as that kind afterwards, and
// refused (with the stored member kept) when the key holds another kind.
TEST_F(AipPreferencesStore, GetOrCreateOfEachHostKind)
{
    using Make = std::function<PersistentData*(Preferences&, const std::string&)>;
    // Pairs a kind's label and expected type code with a call that gets or creates a value of that
    // kind under a given key.
    struct Case
    {
        const char* kind;
        int code;
        Make make;
    };
    const Case cases[] = {
        {"artboard point", PersistentData::ArtboardPointType,
         [](Preferences& p, const std::string& k)
         { return p.getOrCreateArtboardPointPref(k, ArtboardPoint(1, 2)); }},
        {"artboard rect", PersistentData::ArtboardRectType,
         [](Preferences& p, const std::string& k) {
             return p.getOrCreateArtboardRectPref(k, ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)));
         }},
        {"colour", PersistentData::ColorType,
         [](Preferences& p, const std::string& k)
         { return p.getOrCreateColorPref(k, Color(0.5, 0.25, 1, 1)); }},
        {"matrix", PersistentData::MatrixType,
         [](Preferences& p, const std::string& k)
         { return p.getOrCreateMatrixPref(k, TransformMatrix(1, 0, 0, 1, 5, 6)); }},
        {"point", PersistentData::PointType,
         [](Preferences& p, const std::string& k)
         { return p.getOrCreatePointPref(k, Point(1, 2)); }},
        {"rect", PersistentData::RectType,
         [](Preferences& p, const std::string& k)
         { return p.getOrCreateRectPref(k, Rect(1, 2, 3, 4)); }},
        {"size", PersistentData::SizeType,
         [](Preferences& p, const std::string& k) { return p.getOrCreateSizePref(k, Size(3, 4)); }},
        {"array", PersistentData::ArrayType,
         [](Preferences& p, const std::string& k)
         { return p.aipGetOrCreateArrayPref(k, nullptr); }},
        {"dictionary", PersistentData::DictionaryType,
         [](Preferences& p, const std::string& k) { return p.aipGetOrCreateDictPref(k, nullptr); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // A fresh store for each kind, so an earlier case's "value" cannot already exist; "taken"
        // holds a string to check refusal.
        Own<Preferences> store = withPrefs(R"({"taken": "text"})");

        Own<PersistentData> made(c.make(*store, "value"));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->dataType(), c.code);
        Own<PersistentData> found(store->getPref("value"));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->dataType(), c.code);
        // Comparing text forms shows the value found afterwards has the same contents as the one
        // just made.
        EXPECT_EQ(text(found.get()), text(made.get()));

        // Asking for this kind under a key that holds a string returns nullptr instead of
        // replacing it, and the string still reads back afterwards.
        EXPECT_EQ(c.make(*store, "taken"), nullptr);
        Own<orv::plat::PersistentString> kept(store->getStringPref("taken"));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->stringValue(), "text");
    }
}

TEST_F(AipPreferencesStore, GetOrCreateReturnsTheStoredValueUnchanged)
{
    Own<Preferences> store = withPrefs(R"({"pt": {"__x": 7, "__y": 8}})");
    // The default (1, 2) is ignored because the key already holds a point, so the stored (7, 8)
    // comes back.
    Own<PersistentPoint> point(store->getOrCreatePointPref("pt", Point(1, 2)));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(parts(point->point()), (Parts{7, 8}));
    // It is the member itself.
    ASSERT_TRUE(point->setPoint(Point(9, 10)));
    Own<PersistentPoint> again(store->getPointPref("pt"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(parts(again->point()), (Parts{9, 10}));
}

TEST_F(AipPreferencesStore, ContainersAreMadeFromTheListedValues)
{
    // Loading a path with no file gives an empty store to build the containers in.
    Own<Preferences> store(Preferences::aipLoad(file));
    // Local values; the expected text shows the store records their contents, with the point's
    // coordinates written as doubles.
    PersistentPoint where(Point(1, 2), "where");
    orv::plat::PersistentBool on(true, "on");
    orv::utils::Vector<PersistentData*> values;
    values.push_back(&where);
    values.push_back(&on);

    // The array keeps the list's order. The dictionary takes each value's own name ("where", "on")
    // as its member key, and the expected text lists members sorted by key, "dict" before "list"
    // and "on" before "where".
    Own<PersistentArray> array(store->aipGetOrCreateArrayPref("list", &values));
    Own<PersistentDictionary> dict(store->aipGetOrCreateDictPref("dict", &values));
    ASSERT_NE(array, nullptr);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(text(store.get()), R"({"SaveCount":0,"__vn":0,"__vs":"",)"
                                 R"("dict":{"on":true,"where":{"__x":1.0,"__y":2.0}},)"
                                 R"("list":[{"__x":1.0,"__y":2.0},true]})");
    // The point can be read back from the dictionary as a typed member by its name.
    Own<PersistentPoint> member(dict->getPointMember("where"));
    EXPECT_NE(member, nullptr);
}
