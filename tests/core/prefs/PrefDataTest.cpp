// The preference value handles: the shared record and its registry, the plain kinds, the value
// factory and parsing of JSON text.
#include "core/prefs/PrefTestSupport.h"

#include "aip/prefs/PersistentPoint.h"
#include "core/bridge/Accessors.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/TransformMatrixPref.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "json/Node.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// Gives the PrefData tests their own fixture name over PrefTest, whose set-up provides the globals
// record and the registry that registered() and registrySize() read.
class PrefDataTest : public PrefTest
{
};

// A handle class that only opens the adopting constructor.
class Adopted : public PrefData
{
public:
    // Takes the pointer by reference because the adopting constructor may change it: the adoption
    // test expects it nulled when a registered record for the same node is shared, and left as it
    // was when the view is the record's own or starts a new record.
    explicit Adopted(plat::PersistentData*& data) : PrefData(data) {}
    // Copies through the copy constructor, so the copy joins the same record rather than making a
    // new node.
    Adopted* clone() const override { return new Adopted(*this); }
};

TEST_F(PrefDataTest, PlainKindsStoreReadAndWriteTheirValues)
{
    // One row per plain kind: how to build it, the type and JSON text it must report, and a check
    // that reads, writes and reads again through the handle.
    struct Case
    {
        std::function<PrefData*()> make;
        PrefData::Type type;
        std::string json;
        // Reads the value back, writes a second one and reads that: true when both match.
        std::function<bool(PrefData&)> roundTrip;
    };
    // The expected texts list members in byte order of their keys, so Size(5, 6) prints __h:6
    // before __w:5 and __origin precedes __size; whole coordinates print with a fraction, as 1.0.
    const Case cases[] = {
        {[] { return new BoolPref(true, "k"); }, PrefData::BoolType, "true",
         [](PrefData& v)
         {
             auto& p = static_cast<BoolPref&>(v);
             return p.boolValue() && p.setBoolValue(false) && !p.boolValue();
         }},
        {[] { return new NumberPref(1LL << 60, "k"); }, PrefData::NumberType, "1152921504606846976",
         [](PrefData& v)
         {
             auto& p = static_cast<NumberPref&>(v);
             // 1LL << 60 is 1152921504606846976, so the expected text shows the integer printed
             // whole; after setFloatValue(2.5), intValue() must answer 3, not the 2 that
             // truncation would give.
             return p.intValue() == (1LL << 60) && p.setFloatValue(2.5) && p.intValue() == 3 &&
                    p.floatValue() == 2.5;
         }},
        {[] { return new NumberPref(-0.25, "k"); }, PrefData::NumberType, "-0.25",
         [](PrefData& v)
         {
             auto& p = static_cast<NumberPref&>(v);
             // A handle built from a float accepts setIntValue, and -7 reads back as -7.0: both
             // setters write the one number kind.
             return p.floatValue() == -0.25 && p.setIntValue(-7) && p.floatValue() == -7.0;
         }},
        {[] { return new StringPref("a\"b", "k"); }, PrefData::StringType, "\"a\\\"b\"",
         [](PrefData& v)
         {
             auto& p = static_cast<StringPref&>(v);
             // The quote inside the value is escaped in the JSON text; setting the empty string
             // succeeds, so an empty value is not an empty handle.
             return p.stringValue() == "a\"b" && p.setStringValue("") && p.stringValue().empty();
         }},
        {[] { return new PointPref(Point(1, -2), "k"); }, PrefData::PointType,
         "{\"__x\":1.0,\"__y\":-2.0}",
         [](PrefData& v)
         {
             auto& p = static_cast<PointPref&>(v);
             return p.point() == Point(1, -2) && p.setPoint(Point(3, 4)) &&
                    p.point() == Point(3, 4);
         }},
        {[] { return new SizePref(Size(5, 6), "k"); }, PrefData::SizeType,
         "{\"__h\":6.0,\"__w\":5.0}",
         [](PrefData& v)
         {
             auto& p = static_cast<SizePref&>(v);
             return p.size() == Size(5, 6) && p.setSize(Size(0.5, 1)) && p.size() == Size(0.5, 1);
         }},
        {[] { return new RectPref(Rect(1, 2, 3, 4), "k"); }, PrefData::RectType,
         "{\"__origin\":{\"__x\":1.0,\"__y\":2.0},\"__size\":{\"__h\":4.0,\"__w\":3.0}}",
         [](PrefData& v)
         {
             auto& p = static_cast<RectPref&>(v);
             return p.rect() == Rect(1, 2, 3, 4) && p.setRect(Rect(0, 0, 1, 1)) &&
                    p.rect() == Rect(0, 0, 1, 1);
         }},
        {[] { return new ArtboardPointPref(ArtboardPoint(7, 8), "k"); },
         PrefData::ArtboardPointType, "{\"__abx\":7.0,\"__aby\":8.0}",
         [](PrefData& v)
         {
             auto& p = static_cast<ArtboardPointPref&>(v);
             return p.artboardPoint() == ArtboardPoint(7, 8) &&
                    p.setArtboardPoint(ArtboardPoint(-1, 1)) &&
                    p.artboardPoint() == ArtboardPoint(-1, 1);
         }},
        {[] { return new ArtboardRectPref(ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)), "k"); },
         PrefData::ArtboardRectType,
         "{\"__aborigin\":{\"__abx\":1.0,\"__aby\":2.0},\"__absize\":{\"__h\":4.0,\"__w\":3.0}}",
         [](PrefData& v)
         {
             auto& p = static_cast<ArtboardRectPref&>(v);
             ArtboardRect other(ArtboardPoint(5, 5), Size(1, 2));
             return p.artboardRect() == ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)) &&
                    p.setArtboardRect(other) && p.artboardRect() == other;
         }},
        {[] { return new ColorPref(Color(0.25, 0.5, 1, 0.75), "k"); }, PrefData::ColorType,
         "{\"__b\":1.0,\"__g\":0.5,\"__o\":0.75,\"__r\":0.25}",
         [](PrefData& v)
         {
             auto& p = static_cast<ColorPref&>(v);
             return p.color() == Color(0.25, 0.5, 1, 0.75) && p.setColor(Color(1, 0, 0, 1)) &&
                    p.color() == Color(1, 0, 0, 1);
         }},
        {[] { return new TransformMatrixPref(TransformMatrix(1, 2, 3, 4, 5, 6), "k"); },
         PrefData::TransformMatrixType,
         "{\"__a\":1.0,\"__b\":2.0,\"__c\":3.0,\"__d\":4.0,\"__tx\":5.0,\"__ty\":6.0}",
         [](PrefData& v)
         {
             auto& p = static_cast<TransformMatrixPref&>(v);
             return p.transformMatrix() == TransformMatrix(1, 2, 3, 4, 5, 6) &&
                    p.setTransformMatrix(TransformMatrix()) &&
                    p.transformMatrix() == TransformMatrix();
         }},
    };
    for (const Case& c : cases)
    {
        // make() returns a new object, owned here so each case frees its value.
        std::unique_ptr<PrefData> value(c.make());
        // Rows have no names, so failures are labelled with the case's JSON text.
        SCOPED_TRACE(c.json);
        ASSERT_FALSE(value->isEmpty());
        EXPECT_EQ(value->dataType(), c.type);
        EXPECT_EQ(value->key(), "k");
        EXPECT_EQ(value->stringify(), c.json);
        // A clone must land on the same registered record as its source; the next check rules out
        // both being null, which would let this comparison pass without meaning anything.
        EXPECT_EQ(registered(*value), registered(*std::unique_ptr<PrefData>(value->clone())));
        EXPECT_NE(registered(*value), nullptr);
        EXPECT_TRUE(c.roundTrip(*value));
    }
}

TEST_F(PrefDataTest, EmptyHandlesGiveDefaultsAndRefuseWrites)
{
    // Default-constructed handles of each kind have no record; every read below gives the kind's
    // default and every write answers false.
    BoolPref b;
    NumberPref n;
    StringPref s;
    PointPref p;
    ColorPref c;
    TransformMatrixPref m;
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b.dataType(), PrefData::NoneType);
    EXPECT_EQ(b.key(), "");
    EXPECT_EQ(b.stringify(), "");
    // setKey on an empty handle has nowhere to store the key, so key() still reads "".
    b.setKey("ignored");
    EXPECT_EQ(b.key(), "");
    EXPECT_FALSE(b.boolValue());
    EXPECT_FALSE(b.setBoolValue(true));
    EXPECT_EQ(n.intValue(), 0);
    EXPECT_FALSE(n.setIntValue(1));
    EXPECT_FALSE(n.setFloatValue(1));
    EXPECT_EQ(s.stringValue(), "");
    EXPECT_FALSE(s.setStringValue("x"));
    EXPECT_EQ(p.point(), Point());
    EXPECT_EQ(c.color(), Color());
    // The default colour's alpha reads 1.0.
    EXPECT_EQ(c.color().a, 1.0);
    EXPECT_TRUE(m.transformMatrix().isIdentity());
    // Empty handles are all equal to each other and to no bound one.
    EXPECT_TRUE(b == p);
    EXPECT_TRUE(b != BoolPref(true, "k"));
}

TEST_F(PrefDataTest, AssignmentSharesTheRecordAcrossKinds)
{
    BoolPref flag(true, "flag");
    NumberPref number(3LL, "number");
    BoolPref other;
    // After the assignment both handles share one record: the write through other is seen through
    // flag, and the two compare equal.
    other = flag;
    EXPECT_EQ(other.key(), "flag");
    EXPECT_TRUE(other.setBoolValue(false));
    EXPECT_FALSE(flag.boolValue());
    EXPECT_TRUE(other == flag);

    // Through the base assignment a bool handle can come to hold a number: it then reads the
    // default and refuses writes, while the type follows the value.
    static_cast<PrefData&>(other) = number;
    // dataType follows the shared record, not the handle's class, and the bool accessors treat the
    // mismatch as they treat an empty handle.
    EXPECT_EQ(other.dataType(), PrefData::NumberType);
    EXPECT_FALSE(other.boolValue());
    EXPECT_FALSE(other.setBoolValue(true));
    // The refused bool write left the number untouched.
    EXPECT_EQ(number.intValue(), 3);
    // Float and integer construction give the same NumberType; the type does not tell them apart.
    EXPECT_EQ(NumberPref(2.5, "d").dataType(), NumberPref(2, "i").dataType());
}

TEST_F(PrefDataTest, RegistryEntryLivesAsLongAsTheLastHandle)
{
    // Counts are compared with this starting size rather than with zero.
    const std::size_t before = registrySize();
    json::Node* node = nullptr;
    {
        StringPref first("v", "k");
        node = nodeOf(first);
        // registered() finds the record by node, so the record's node field must be the node the
        // handle holds.
        __IntPrefData* record = registered(first);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->node, node);
        StringPref second(first);
        {
            StringPref third;
            third = second;
            // first, second and third share one record, giving count 3; leaving the block drops
            // third's share.
            EXPECT_EQ(record->count, 3);
        }
        EXPECT_EQ(record->count, 2);
        first = StringPref("w", "other"); // releases one share of the old record
        EXPECT_EQ(record->count, 1);
        // Two live records: the old one, still held by second, and the new one first now holds for
        // "w".
        EXPECT_EQ(registrySize(), before + 2);
    }
    // When first and second go out of scope both records are dropped and the registry is back to
    // its starting size.
    EXPECT_EQ(registrySize(), before);
}

TEST_F(PrefDataTest, AdoptingConstructorSharesARegisteredRecord)
{
    PointPref point(Point(1, 2), "p");
    __IntPrefData* record = registered(point);

    // A second view over the same node: the registered record is shared, the view deleted.
    json::Node* node = nodeOf(point);
    // json::Node::acquire gives the new view its own reference to the node, which the point handle
    // keeps as well.
    plat::PersistentData* view = new aip::PersistentPoint(json::Node::acquire(node));
    Adopted adopted(view);
    // The view was deleted and the caller's pointer set to null, so it must not be used or deleted
    // again.
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(record->count, 2);
    EXPECT_TRUE(adopted == point);
    EXPECT_EQ(adopted.dataType(), PrefData::PointType);

    // The registered record's own view is kept.
    plat::PersistentData* own = record->data;
    // Passing the record's own view leaves the pointer unchanged and the view in place; only the
    // count grows.
    Adopted again(own);
    EXPECT_EQ(own, record->data);
    EXPECT_EQ(record->count, 3);

    // A new node gets a record of its own.
    plat::PersistentData* fresh = new aip::PersistentPoint(aip::Point(3, 4), "q");
    // A view over a node no record holds becomes the new record's data, so the pointer stays
    // non-null and the test does not delete it.
    Adopted adoptedFresh(fresh);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(registered(adoptedFresh)->data, fresh);

    plat::PersistentData* none = nullptr;
    // A null view gives an empty handle.
    Adopted empty(none);
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(PrefDataTest, FactoryMakesTheKindOfThePersistentTypeOrNothing)
{
    // None of these three persistent type numbers maps to a preference kind, so the factory
    // returns null for each.
    for (int type : {110, 120, 1000})
    {
        SCOPED_TRACE(type);
        plat::PersistentData* data = new plat::PersistentData(
            json::Node::create(json::Node::ObjectType, "x"), plat::PersistentData::Type(type));
        EXPECT_EQ(__accessCtor(data), nullptr);
        ASSERT_NE(data, nullptr); // still the caller's
        // Releases the node as nodeOf does after dataNode, then deletes the view the factory
        // refused.
        json::Node* node = data->dataNode();
        node->release();
        delete data;
    }
    // Only host-side dictionaries are dictionary values.
    plat::PersistentData* plain = new plat::PersistentDictionary(nullptr, "d");
    EXPECT_EQ(__accessCtor(plain), nullptr);
    delete plain;
    plat::PersistentData* none = nullptr;
    // A null view also gives null.
    EXPECT_EQ(__accessCtor(none), nullptr);
}

TEST_F(PrefDataTest, FactoryHandlesOnOneNodeAreEqualButOnlyTheFirstIsRegistered)
{
    DictionaryPref dictionary(nullptr, "d");
    NumberPref member;
    // Creates member "n" with value 1 and binds member to it; the factory handles below are built
    // over that same node.
    ASSERT_TRUE(dictionary.getOrCreateIntMember("n", 1, member));
    std::unique_ptr<PrefData> a;
    std::unique_ptr<PrefData> b;
    // Each call to member() gives a new handle over the same node.
    ASSERT_TRUE(dictionary.member("n", a));
    ASSERT_TRUE(dictionary.member("n", b));
    // Handles over one node compare equal, whether they came from the factory or from getOrCreate.
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(*a == member);

    // Dropping the later, unregistered handles leaves the registered record in place.
    __IntPrefData* record = registered(member);
    a.reset();
    b.reset();
    // Resetting a and b leaves the record that member holds, since neither was registered.
    EXPECT_EQ(registered(member), record);
}

TEST_F(PrefDataTest, ParseChoosesTheKindFromTheText)
{
    struct Case
    {
        const char* text;
        PrefData::Type type;
    };
    // Objects are classified by their reserved keys: __x with __y is a point, adding __abx and
    // __aby makes an artboard point, and a dash style needs __off as well as __lens and __ct,
    // without which the object stays a dictionary.
    const Case cases[] = {
        {"true", PrefData::BoolType},
        {"-12", PrefData::NumberType},
        {"1.5", PrefData::NumberType},
        {"\"text\"", PrefData::StringType},
        {"[1, {\"a\": 2}]", PrefData::ArrayType},
        {"{}", PrefData::DictionaryType},
        {"{\"__x\": 1, \"__y\": 2}", PrefData::PointType},
        {"{\"__x\": 1, \"__y\": 2, \"__abx\": 3, \"__aby\": 4}", PrefData::ArtboardPointType},
        {"{\"__w\": 1, \"__h\": 2}", PrefData::SizeType},
        {"{\"__r\": 1, \"__g\": 0, \"__b\": 0, \"__o\": 1}", PrefData::ColorType},
        {"{\"__lens\": [], \"__ct\": 0, \"__off\": 0}", PrefData::DashStyleType},
        {"{\"__lens\": [], \"__ct\": 0}", PrefData::DictionaryType},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<PrefData> value = PrefData::parse(c.text);
        ASSERT_NE(value, nullptr) << c.text;
        EXPECT_EQ(value->dataType(), c.type) << c.text;
        // Parsed values are registered like constructed ones.
        EXPECT_NE(registered(*value), nullptr) << c.text;
    }
    // JSON null and empty text give no value.
    EXPECT_EQ(PrefData::parse("null"), nullptr);
    EXPECT_EQ(PrefData::parse(""), nullptr);

    // parsed<T> casts the result and gives null when it is of another kind.
    std::unique_ptr<BoolPref> flag = parsed<BoolPref>("true");
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag->boolValue());

    // Two parses are two values.
    EXPECT_TRUE(*PrefData::parse("{}") != *PrefData::parse("{}"));
}

TEST(PrefDataWithoutPlugin, ValuesStayEmptyAndParsedOnesUnregistered)
{
    // A plain TEST has no fixture and so no globals record: even a bound constructor leaves the
    // handle empty.
    BoolPref flag(true, "k");
    EXPECT_TRUE(flag.isEmpty());
    EXPECT_FALSE(flag.boolValue());

    // Parsed values work without a registry and are freed by their last handle.
    std::unique_ptr<PrefData> parsedValue = PrefData::parse("{\"a\": 1}");
    ASSERT_NE(parsedValue, nullptr);
    // The spaces of the input are gone from the output text.
    EXPECT_EQ(parsedValue->stringify(), "{\"a\":1}");
    std::unique_ptr<PrefData> copy(parsedValue->clone());
    parsedValue.reset();
    // The clone keeps the node alive after parsedValue is reset, and still reads as a dictionary.
    EXPECT_EQ(copy->dataType(), PrefData::DictionaryType);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
