// The style records of preferences and the art-colour preference: what they store, how a
// stored object is recognised again, and the typed access of the containers.
#include "core/prefs/PrefTestSupport.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/ArtColorPref.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/FillStyleMapPref.h"
#include "core/prefs/FillStylePref.h"
#include "core/prefs/PathStyleMapPref.h"
#include "core/prefs/PathStylePref.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/StrokeStyleMapPref.h"
#include "core/prefs/StrokeStylePref.h"
#include "utils/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// Adds to PrefTest one helper for reaching the stored dictionary behind a record, so tests can
// remove or fetch members directly and see how the record reads what is left.
class StylePrefTest : public PrefTest
{
protected:
    // Casts the record's implementation to the persistent dictionary that stores it. dynamic_cast
    // gives nullptr for any other kind, and each caller below uses the result at once, so it is
    // used only on style records built or parsed as JSON objects.
    static aip::PersistentDictionary* dictionaryOf(const PrefData& record)
    {
        return dynamic_cast<aip::PersistentDictionary*>(record.__impl());
    }
};

// The written count is kept to 0..6 and the written list holds exactly that many lengths: count -3
// is written as 3 with lengths 1 to 3, 9 as 6 with all six, and 0 as an empty array. Reading keeps
// the count in range too and fills any slot the stored array lacks.
TEST_F(StylePrefTest, DashCountsAreKeptToTheSixLengths)
{
    // Lengths 1 to 6 let each written entry show which slot it came from.
    DashStyle dash;
    for (int i = 0; i < 6; ++i)
        dash.lengths[i] = i + 1;
    struct Case
    {
        int16_t count;
        const char* stored;
    };
    for (const Case& c : {Case{-3, R"({"__ct":3,"__lens":[1.0,2.0,3.0],"__off":0.5})"},
                          Case{9, R"({"__ct":6,"__lens":[1.0,2.0,3.0,4.0,5.0,6.0],"__off":0.5})"},
                          Case{0, R"({"__ct":0,"__lens":[],"__off":0.5})"}})
    {
        // The same dash is reused for every case, with only count and offset changed. Each case
        // builds a fresh record from it, so no state carries over.
        dash.count = c.count;
        dash.offset = 0.5;
        DashStylePref record(dash, "dash");
        EXPECT_EQ(record.stringify(), c.stored) << c.count;
        // The record's type is DashStyleType whatever count it was built with.
        EXPECT_EQ(record.dataType(), PrefData::DashStyleType);
    }

    // The stored count 4 wins over the three-entry array. The string entry reads as 0 and the slot
    // past the array's end reads 0, so the count is not cut down to the stored lengths.
    std::unique_ptr<DashStylePref> short1 =
        parsed<DashStylePref>(R"({"__ct":4,"__lens":[7,"x",9],"__off":1})");
    ASSERT_NE(short1, nullptr);
    DashStyle read = short1->dashStyle();
    EXPECT_EQ(read.count, 4);
    EXPECT_EQ(read.lengths[0], 7);
    EXPECT_EQ(read.lengths[1], 0) << "not a number";
    EXPECT_EQ(read.lengths[2], 9);
    EXPECT_EQ(read.lengths[3], 0);
    // A stored count that no writer makes is kept to 0..6 as well.
    EXPECT_EQ(parsed<DashStylePref>(R"({"__ct":-2,"__lens":[1],"__off":0})")->dashStyle().count, 0);
    // 40 reads as 6 although only one length is stored, so here too the count is not limited by
    // the array's size.
    EXPECT_EQ(parsed<DashStylePref>(R"({"__ct":40,"__lens":[1],"__off":0})")->dashStyle().count, 6);
}

// A stroke stores its cap and join as words, not numbers, and its dash as a whole nested dash
// object with count, lengths and offset. Reading gives back the same colour, cap, join and dash.
TEST_F(StylePrefTest, StrokesStoreCapsAndJoinsAsWordsWithTheirDashNested)
{
    StrokeStyle stroke;
    stroke.color = ArtColor(0.25);
    stroke.width = 2;
    stroke.cap = StrokeStyle::RoundCap;
    stroke.join = StrokeStyle::BevelJoin;
    stroke.miterLimit = 4;
    stroke.dash.count = 1;
    stroke.dash.lengths[0] = 3;
    StrokeStylePref record(stroke, "stroke");
    const std::string text = record.stringify();
    EXPECT_NE(text.find(R"("__cap":"round")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("__jn":"bevel")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("__dash":{"__ct":1,"__lens":[3.0],"__off":0.0})"), std::string::npos);
    StrokeStyle read = record.strokeStyle();
    EXPECT_EQ(read.color, ArtColor(0.25));
    EXPECT_EQ(read.cap, StrokeStyle::RoundCap);
    EXPECT_EQ(read.join, StrokeStyle::BevelJoin);
    EXPECT_EQ(read.dash.lengths[0], 3);

    // Cap value 130 names no cap. The setter still reports success, the stored word is empty, and
    // the empty word reads back as ButtCap.
    stroke.cap = static_cast<StrokeStyle::CapStyle>(130);
    ASSERT_TRUE(record.setStrokeStyle(stroke));
    EXPECT_NE(record.stringify().find(R"("__cap":"")"), std::string::npos);
    EXPECT_EQ(record.strokeStyle().cap, StrokeStyle::ButtCap);

    // Without its nested dash the stroke reads the default dash.
    delete dictionaryOf(record)->removeMember("__dash");
    // Only the nested dash falls back; width 2 is still read from its own member.
    EXPECT_EQ(record.strokeStyle().dash.count, 0);
    EXPECT_EQ(record.strokeStyle().width, 2);
}

// A path style nests a fill record and a stroke record and keeps its flags and resolution beside
// them. The map variant keeps one flag per field, down to each dash length.
TEST_F(StylePrefTest, PathStylesNestTheirFillAndStroke)
{
    PathStyle style;
    style.useFill = true;
    style.fill.color = ArtColor(1.0, 0.0, 0.0);
    style.useStroke = true;
    style.stroke.width = 5;
    style.evenOdd = true;
    style.resolution = 300;
    PathStylePref record(style, "path");
    PathStyle read = record.pathStyle();
    EXPECT_TRUE(read.useFill && read.useStroke && read.evenOdd);
    EXPECT_EQ(read.fill.color, ArtColor(1.0, 0.0, 0.0));
    EXPECT_EQ(read.stroke.width, 5);
    EXPECT_EQ(read.resolution, 300);
    // With the stored resolution removed, the getter falls back to 800 and does not keep the 300
    // written earlier. removeMember hands back the detached member, which the test deletes.
    delete dictionaryOf(record)->removeMember("__res");
    EXPECT_EQ(record.pathStyle().resolution, 800.0);

    // Map(true) starts with every flag set. Clearing the third dash-length flag shows that nested
    // flags are stored one by one, since the second stays true.
    PathStyle::Map map(true);
    map.stroke.dash.lengths[2] = false;
    PathStyleMapPref mapRecord(map, "map");
    PathStyle::Map readMap = mapRecord.pathStyleMap();
    EXPECT_TRUE(readMap.fill.color && readMap.stroke.dash.lengths[1]);
    EXPECT_FALSE(readMap.stroke.dash.lengths[2]);
    EXPECT_EQ(mapRecord.dataType(), PrefData::PathStyleMapType);
}

// A member held by another JSON kind stays as it is: the setter says so.
TEST_F(StylePrefTest, ASetterReportsAMemberItCouldNotWrite)
{
    // Overprint is stored as the string "yes", which the setter does not overwrite, so
    // setFillStyle returns false and the string stays. Overprint then reads false because the
    // stored member is not a boolean.
    std::unique_ptr<FillStylePref> record = parsed<FillStylePref>(
        R"({"__col":{"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__customFlags":1,"__customName":"",)"
        R"("__customTint":1,"__customType":0,"__type":6},"__oprnt":"yes"})");
    ASSERT_NE(record, nullptr);
    FillStyle fill;
    fill.color = ArtColor(0.5);
    fill.overprint = true;
    EXPECT_FALSE(record->setFillStyle(fill));
    EXPECT_NE(record->stringify().find(R"("__oprnt":"yes")"), std::string::npos);
    EXPECT_EQ(record->fillStyle().color, ArtColor(0.5)) << "the colour is written all the same";
    EXPECT_FALSE(record->fillStyle().overprint);
}

// PrefData::parse picks the record type from the object's members. Text written by each style
// record comes back as that record's type. An object with only some of a record's keys, or with a
// colour missing its members, comes back as a plain dictionary.
TEST_F(StylePrefTest, StoredObjectsAreRecognisedAsTheirRecords)
{
    StrokeStyle stroke;
    stroke.width = 1;
    // Written by each record, parsed as text, recognised as the same record.
    const std::pair<std::string, PrefData::Type> written[] = {
        {DashStylePref(DashStyle(), "").stringify(), PrefData::DashStyleType},
        {DashStyleMapPref(DashStyle::Map(true), "").stringify(), PrefData::DashStyleMapType},
        {FillStylePref(FillStyle(), "").stringify(), PrefData::FillStyleType},
        {FillStyleMapPref(FillStyle::Map(false), "").stringify(), PrefData::FillStyleMapType},
        {StrokeStylePref(stroke, "").stringify(), PrefData::StrokeStyleType},
        {StrokeStyleMapPref(StrokeStyle::Map(true), "").stringify(), PrefData::StrokeStyleMapType},
        {PathStylePref(PathStyle(), "").stringify(), PrefData::PathStyleType},
        {PathStyleMapPref(PathStyle::Map(true), "").stringify(), PrefData::PathStyleMapType},
        {R"({"__oprnt":true,"__w":1})", PrefData::DictionaryType},
        {R"({"__col":{"__type":6},"__oprnt":true})", PrefData::DictionaryType},
    };
    for (const auto& [text, type] : written)
    {
        // Each text is parsed on its own, with nothing known of the record that wrote it.
        std::unique_ptr<PrefData> value = PrefData::parse(text);
        ASSERT_NE(value, nullptr) << text;
        EXPECT_EQ(value->dataType(), type) << text;
    }
}

// Containers hand out a typed record only when the stored member is of that kind. getOrCreate
// creates an absent member from the given value and finds an existing one of the same kind. It
// refuses a key already held by another kind.
TEST_F(StylePrefTest, ContainersHandOutRecordsOfTheirKindOnly)
{
    DictionaryPref dictionary(nullptr, "root");
    FillStylePref fill;
    FillStyle value;
    value.overprint = true;
    ASSERT_TRUE(dictionary.getOrCreateFillStyleMember("fill", value, fill));
    FillStylePref again;
    ASSERT_TRUE(dictionary.getFillStyleMember("fill", again));
    // Both records are bound to the same stored member, so they compare equal and the second reads
    // the overprint written at creation.
    EXPECT_EQ(again, fill);
    EXPECT_TRUE(again.fillStyle().overprint);
    StrokeStylePref stroke;
    EXPECT_FALSE(dictionary.getStrokeStyleMember("fill", stroke)) << "another kind";
    DictionaryPref plain;
    // A stored fill record is recognised as a fill record, so asking for it as a plain dictionary
    // fails.
    EXPECT_FALSE(dictionary.getDictMember("fill", plain)) << "a record is no plain dictionary";

    ASSERT_TRUE(dictionary.getOrCreateDictMember("plain", nullptr, plain));
    DashStylePref dash;
    // The key holds a plain dictionary, so creating a dash record there fails and the output
    // record stays empty.
    EXPECT_FALSE(dictionary.getOrCreateDashStyleMember("plain", DashStyle(), dash))
        << "the key is held";
    EXPECT_TRUE(dash.isEmpty());

    ArrayPref array(nullptr, "list");
    PathStylePref path;
    // Index 0 of an empty array is created by appending, so the count goes from 0 to 1 and the
    // element can be read back.
    ASSERT_TRUE(array.getOrCreatePathStyleElement(0, PathStyle(), path));
    EXPECT_EQ(array.count(), 1u);
    PathStylePref fromArray;
    EXPECT_TRUE(array.getPathStyleElement(0, fromArray));

    ArtColorPref colour;
    ASSERT_TRUE(dictionary.getOrCreateArtColorMember("colour", ArtColor::cyan(), colour));
    EXPECT_EQ(colour.dataType(), PrefData::ArtColorType);
    ArtColorPref colourAgain;
    ASSERT_TRUE(dictionary.getArtColorMember("colour", colourAgain));
    EXPECT_EQ(colourAgain.artColor(), ArtColor::cyan());
    // The setter writes through the record into the dictionary member, so a record fetched
    // afterwards reads the Lab colour, not cyan.
    ASSERT_TRUE(colour.setArtColor(ArtColor::FromLab(0.5, 0, 0)));
    ArtColorPref reread;
    ASSERT_TRUE(dictionary.getArtColorMember("colour", reread));
    EXPECT_EQ(reread.artColor(), ArtColor::FromLab(0.5, 0, 0)) << "written into the member";
}

// A record bound to a nested member shares the record of another live record on it.
TEST_F(StylePrefTest, NestedRecordsShareTheRecordOfTheirObject)
{
    StrokeStylePref stroke(StrokeStyle(), "stroke");
    // getDictMember hands out a dictionary view of the nested dash, and the record built on it
    // takes that view as its store.
    aip::PersistentDictionary* nested = dictionaryOf(stroke)->getDictMember("__dash");
    ASSERT_NE(nested, nullptr);
    DashStylePref first(nested);
    EXPECT_FALSE(first.isEmpty());
    aip::PersistentDictionary* second = dictionaryOf(stroke)->getDictMember("__dash");
    // The member already has a live record, so the constructor adopts that record and sets the
    // passed pointer to nullptr, as the next check shows.
    DashStylePref shared(second);
    EXPECT_EQ(second, nullptr) << "the second view is given up";
    EXPECT_EQ(registered(shared), registered(first));
    DashStyle dash;
    dash.count = 2;
    // A write through either record reaches the shared store, so the first record and the owning
    // stroke both read count 2.
    ASSERT_TRUE(shared.setDashStyle(dash));
    EXPECT_EQ(first.dashStyle().count, 2);
    EXPECT_EQ(stroke.strokeStyle().dash.count, 2);
}

TEST_F(StylePrefTest, StylesSurviveAPreferencesFile)
{
    // mkdtemp replaces the Xs in place, so pattern then names the new directory, which is removed
    // with everything in it at the end.
    char pattern[] = "/tmp/orv-style-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/Styles.json";
    {
        Preferences prefs;
        // Loading a path where no file exists yet succeeds and gives empty preferences to fill.
        ASSERT_TRUE(Preferences::load(file, prefs));
        PathStyle style;
        style.useStroke = true;
        style.stroke.color = ArtColor::FromLab(0.5, 0.25, -0.25);
        PathStylePref path;
        ASSERT_TRUE(prefs.getOrCreatePathStylePref("path", style, path));
        FillStylePref fill;
        ASSERT_TRUE(prefs.getOrCreateFillStylePref("fill", FillStyle(), fill));
        ArtColorPref colour;
        ASSERT_TRUE(prefs.getOrCreateArtColorPref("colour", ArtColor(0.75), colour));
        StringPref name;
        ASSERT_TRUE(prefs.getOrCreateStringPref("name", "x", name));
        StrokeStylePref refused;
        // The key already holds a string, so no stroke record can be created over it, and the
        // string is what gets saved.
        EXPECT_FALSE(prefs.getOrCreateStrokeStylePref("name", StrokeStyle(), refused));
        // The save happens inside the block, so this Preferences is gone before the file is read
        // back.
        ASSERT_TRUE(prefs.save(file));
    }
    Preferences reread;
    // A fresh Preferences read from the file gives back the path style with its Lab stroke colour,
    // the fill, and the grey colour as written.
    ASSERT_TRUE(Preferences::load(file, reread));
    PathStylePref path;
    ASSERT_TRUE(reread.getPathStylePref("path", path));
    EXPECT_TRUE(path.pathStyle().useStroke);
    EXPECT_EQ(path.pathStyle().stroke.color, ArtColor::FromLab(0.5, 0.25, -0.25));
    FillStylePref fill;
    EXPECT_TRUE(reread.getFillStylePref("fill", fill));
    ArtColorPref colour;
    ASSERT_TRUE(reread.getArtColorPref("colour", colour));
    EXPECT_EQ(colour.artColor(), ArtColor(0.75));
    std::filesystem::remove_all(pattern);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
