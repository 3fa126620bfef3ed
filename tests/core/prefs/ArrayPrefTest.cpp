// The array preference: elements shared with the values that put or read them, typed access
// by index, and refusal of changes that would not be kept.
#include "core/prefs/PrefTestSupport.h"

#include "core/prefs/ArrayPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"

#include <gtest/gtest.h>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class ArrayPrefTest : public PrefTest
{
};

TEST_F(ArrayPrefTest, ListConstructorKeepsOrderAndSharesTheElements)
{
    // The element's own key plays no part in the array's text. The null entry and the empty
    // StringPref are skipped, which leaves 2 of the 4. Changing the number after construction
    // shows in stringify, so the element is shared.
    std::shared_ptr<PrefData> number(new NumberPref(1LL, "ignored"));
    PrefDataList elements{number, nullptr, std::make_shared<StringPref>(),
                          std::make_shared<StringPref>("s", "k")};
    ArrayPref array(&elements, "list");
    EXPECT_EQ(array.key(), "list");
    EXPECT_EQ(array.count(), 2u);
    EXPECT_EQ(array.dataType(), PrefData::ArrayType);
    ASSERT_TRUE(static_cast<NumberPref&>(*number).setIntValue(5));
    EXPECT_EQ(array.stringify(), "[5,\"s\"]");
}

TEST_F(ArrayPrefTest, ElementOperationsFollowTheIndexRules)
{
    // element refuses the null at index 1, index 3 (which equals count) and the largest index, and
    // out stays null.
    std::unique_ptr<ArrayPref> array = parsed<ArrayPref>("[1, null, \"x\"]");
    ASSERT_TRUE(array);
    std::unique_ptr<PrefData> out;
    EXPECT_FALSE(array->element(1, out)); // a JSON null
    EXPECT_FALSE(array->element(3, out));
    EXPECT_FALSE(array->element(4294967295u, out));
    EXPECT_EQ(out, nullptr);
    ASSERT_TRUE(array->element(2, out));
    EXPECT_EQ(out->dataType(), PrefData::StringType);

    // Inserting at count appends and inserting beyond count is refused. An empty value is refused,
    // and so is the array itself.
    EXPECT_TRUE(array->insertElement(3, BoolPref(true, "")));  // at count: appends
    EXPECT_FALSE(array->insertElement(5, BoolPref(true, ""))); // beyond: refused
    EXPECT_FALSE(array->insertElement(0, BoolPref()));         // empty value
    EXPECT_FALSE(array->insertElement(0, *array));             // itself
    EXPECT_EQ(array->stringify(), "[1,null,\"x\",true]");

    // A JSON null is removed, but nothing is handed out.
    out.reset();
    // The null is removed, which the text afterwards shows, yet the call returns false because it
    // has nothing to hand back.
    EXPECT_FALSE(array->removeElement(1, out));
    EXPECT_EQ(out, nullptr);
    // After that removal the count is 3, so index 3 is beyond the end.
    EXPECT_FALSE(array->removeElement(3, out));
    EXPECT_EQ(array->stringify(), "[1,\"x\",true]");

    // A removed element is handed out with its value.
    ASSERT_TRUE(array->removeElement(0, out));
    EXPECT_EQ(static_cast<NumberPref&>(*out).intValue(), 1);
    EXPECT_EQ(array->count(), 2u);

    array->clear();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_FALSE(array->popElement(out));
}

TEST_F(ArrayPrefTest, PushedValueIsTheElementAndPopHandsItBack)
{
    // Unlike a default-constructed ArrayPref, this one is bound to data, so pushes succeed. The
    // pushed dictionary stays shared, and a member added through inner shows in the array.
    ArrayPref array(nullptr, "");
    DictionaryPref inner(nullptr, "");
    ASSERT_TRUE(array.pushElement(inner));
    StringPref name;
    ASSERT_TRUE(inner.getOrCreateStringMember("name", "n", name));
    EXPECT_EQ(array.stringify(), "[{\"name\":\"n\"}]");

    // Cycles are refused.
    ArrayPref nested;
    // Index 1 equals the count, so a new array is appended and nested is bound to it. Pushing the
    // outer array into it would make a cycle.
    ASSERT_TRUE(array.getOrCreateArrayElement(1, nullptr, nested));
    EXPECT_FALSE(nested.pushElement(array));

    std::unique_ptr<PrefData> out;
    // Pops come from the back: nested first, then inner.
    ASSERT_TRUE(array.popElement(out));
    EXPECT_TRUE(*out == nested);
    ASSERT_TRUE(array.popElement(out));
    EXPECT_TRUE(*out == inner);
    EXPECT_EQ(array.count(), 0u);

    std::unique_ptr<ArrayPref> withNull = parsed<ArrayPref>("[null]");
    // The trailing null is removed even though the pop returns false, which leaves the count at 0.
    EXPECT_FALSE(withNull->popElement(out));
    EXPECT_EQ(withNull->count(), 0u);
}

TEST_F(ArrayPrefTest, GetOrCreateInsertsBeforeAnotherKindAndRefusesBeyondTheEnd)
{
    std::unique_ptr<ArrayPref> array = parsed<ArrayPref>("[1, 2]");
    ASSERT_TRUE(array);
    BoolPref flag;
    // Index 0 holds a number, not a bool, so a bool is inserted before it. flag stays bound, so
    // setBoolValue writes into the array.
    ASSERT_TRUE(array->getOrCreateBoolElement(0, true, flag));
    EXPECT_EQ(array->stringify(), "[true,1,2]");
    EXPECT_TRUE(flag.setBoolValue(false));
    EXPECT_EQ(array->stringify(), "[false,1,2]");

    // Beyond the end nothing is placed, so nothing is handed out to write to.
    BoolPref beyond;
    // Index 5 is beyond the count of 3, so nothing is placed and beyond stays empty.
    EXPECT_FALSE(array->getOrCreateBoolElement(5, true, beyond));
    EXPECT_TRUE(beyond.isEmpty());
    EXPECT_EQ(array->stringify(), "[false,1,2]");

    // An existing element of the kind is returned.
    NumberPref number;
    // Index 1 already holds the number 1, so it is returned and the default 9 is ignored. Index 3
    // equals the count, so 0.5 is appended.
    ASSERT_TRUE(array->getOrCreateIntElement(1, 9, number));
    EXPECT_EQ(number.intValue(), 1);
    ASSERT_TRUE(array->getOrCreateFloatElement(3, 0.5, number));
    EXPECT_EQ(array->stringify(), "[false,1,2,0.5]");
}

TEST_F(ArrayPrefTest, TypedGettersRecogniseElementsAtEveryDepth)
{
    // A dictionary with __x/__y reads as a point, __w/__h as a size, and __r/__g/__b/__o as a
    // color. A point dictionary is not offered as a plain dictionary, and this recognition works
    // inside nested arrays too.
    std::unique_ptr<ArrayPref> array =
        parsed<ArrayPref>("[{\"__x\": 1, \"__y\": 2}, [{\"__w\": 3, \"__h\": 4}], {\"a\": 1}]");
    ASSERT_TRUE(array);
    PointPref point;
    ASSERT_TRUE(array->getPointElement(0, point));
    EXPECT_EQ(point.point(), Point(1, 2));
    DictionaryPref dictionary;
    EXPECT_FALSE(array->getDictElement(0, dictionary));
    EXPECT_TRUE(array->getDictElement(2, dictionary));

    ArrayPref inner;
    ASSERT_TRUE(array->getArrayElement(1, inner));
    SizePref size;
    ASSERT_TRUE(inner.getSizeElement(0, size));
    EXPECT_EQ(size.size(), Size(3, 4));
    // Index 1 of inner does not exist yet. Creating it there appends Color(1, 0, 0, 1) as __r 1.0,
    // __g 0.0, __b 0.0 and __o 1.0, and stringify prints members sorted by key.
    EXPECT_FALSE(inner.getSizeElement(1, size));

    ColorPref color;
    ASSERT_TRUE(inner.getOrCreateColorElement(1, Color(1, 0, 0, 1), color));
    EXPECT_EQ(array->stringify(), "[{\"__x\":1,\"__y\":2},[{\"__h\":4,\"__w\":3},{\"__b\":0.0,"
                                  "\"__g\":0.0,\"__o\":1.0,\"__r\":1.0}],{\"a\":1}]");
}

TEST_F(ArrayPrefTest, UnboundArrayIsEmptyAndRefusesEverything)
{
    // A default-constructed array has no data behind it. Every call is refused, value keeps "v",
    // out stays null and clear does no harm.
    ArrayPref unbound;
    std::unique_ptr<PrefData> out;
    StringPref value("v", "k");
    EXPECT_EQ(unbound.count(), 0u);
    EXPECT_FALSE(unbound.element(0, out));
    EXPECT_FALSE(unbound.pushElement(value));
    EXPECT_FALSE(unbound.insertElement(0, value));
    EXPECT_FALSE(unbound.popElement(out));
    EXPECT_FALSE(unbound.removeElement(0, out));
    EXPECT_FALSE(unbound.getOrCreateStringElement(0, "d", value));
    EXPECT_FALSE(unbound.getStringElement(0, value));
    EXPECT_EQ(value.stringValue(), "v");
    unbound.clear();
    EXPECT_EQ(out, nullptr);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
