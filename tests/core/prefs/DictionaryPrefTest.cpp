// The dictionary preference: members shared with the values that add or read them, typed
// access by key, refusal of changes that would not be kept, and the member walk.
#include "core/prefs/PrefTestSupport.h"

#include "core/prefs/ArrayPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// DictionaryPrefTest adds nothing to PrefTest, so its tests run with PrefTest's setup;
// DictionaryPrefWithoutPlugin below runs without it and shows that a dictionary then stays
// unbound.
class DictionaryPrefTest : public PrefTest
{
};

// Each getOrCreate call with a new key stores its default and binds the out value to that member,
// so later writes through name, count, inner or list change body itself.
TEST_F(DictionaryPrefTest, BuildsARequestBodyWhoseMembersStayLiveViews)
{
    // A null list with an empty key gives a bound, empty object; a default-constructed
    // DictionaryPref stays unbound and refuses every change.
    DictionaryPref body(nullptr, "");
    StringPref name;
    NumberPref count;
    NumberPref ratio;
    BoolPref flag;
    DictionaryPref inner;
    ArrayPref list;
    ASSERT_TRUE(body.getOrCreateStringMember("name", "kestrin", name));
    ASSERT_TRUE(body.getOrCreateIntMember("count", 3, count));
    ASSERT_TRUE(body.getOrCreateFloatMember("ratio", 0.5, ratio));
    ASSERT_TRUE(body.getOrCreateBoolMember("on", true, flag));
    // A null default makes an empty dictionary member, which the depth member then fills.
    ASSERT_TRUE(body.getOrCreateDictMember("inner", nullptr, inner));
    ASSERT_TRUE(body.getOrCreateArrayMember("list", nullptr, list));

    // Filling what the get-or-create handed out fills the body.
    NumberPref depth;
    ASSERT_TRUE(inner.getOrCreateIntMember("depth", 2, depth));
    // The element's own key is not stored: the array serialises as ["a"].
    EXPECT_TRUE(list.pushElement(StringPref("a", "ignored")));
    EXPECT_TRUE(count.setIntValue(4));

    // Keys come out sorted: count, inner, list, name, on, ratio, whatever order they were added
    // in. The integer 4 prints without a fraction and the float 0.5 with one.
    EXPECT_EQ(body.stringify(), "{\"count\":4,\"inner\":{\"depth\":2},\"list\":[\"a\"],\"name\":"
                                "\"kestrin\",\"on\":true,\"ratio\":0.5}");
    EXPECT_EQ(body.dataType(), PrefData::DictionaryType);

    // An existing member of the kind is returned as it is; the default is not used.
    NumberPref again;
    // "count" already holds a number, so 99 is ignored and again is bound to the member count
    // already views.
    ASSERT_TRUE(body.getOrCreateIntMember("count", 99, again));
    EXPECT_EQ(again.intValue(), 4);
    EXPECT_TRUE(again == count);
    StringPref read;
    ASSERT_TRUE(body.getStringMember("name", read));
    EXPECT_EQ(read.stringValue(), "kestrin");
}

// The list constructor walks the list in order, skips null and empty entries, and keeps only the
// first value of each key.
TEST_F(DictionaryPrefTest, ListConstructorKeepsTheFirstValueOfAKeyAndSkipsEmptyOnes)
{
    std::shared_ptr<PrefData> first(new NumberPref(1LL, "k"));
    // Of the five entries, the null pointer and the empty BoolPref are skipped, and the second "k"
    // (2) loses to first (1), leaving two members.
    PrefDataList members{first, nullptr, std::make_shared<BoolPref>(),
                         std::make_shared<NumberPref>(2LL, "k"),
                         std::make_shared<StringPref>("v", "a")};
    DictionaryPref dictionary(&members, "root");
    EXPECT_EQ(dictionary.key(), "root");
    EXPECT_EQ(dictionary.stringify(), "{\"a\":\"v\",\"k\":1}");

    // The listed value is the member itself.
    ASSERT_TRUE(static_cast<NumberPref&>(*first).setIntValue(7));
    EXPECT_EQ(dictionary.stringify(), "{\"a\":\"v\",\"k\":7}");
}

// addMember succeeds only for a non-empty value whose key is free, in a bound dictionary, and when
// adding it would not put a dictionary inside itself.
TEST_F(DictionaryPrefTest, AddMemberRefusesTakenKeysEmptyValuesAndCycles)
{
    DictionaryPref dictionary(nullptr, "d");
    EXPECT_TRUE(dictionary.addMember(NumberPref(1LL, "k")));
    // The key is taken, so a value of another kind does not replace the number either.
    EXPECT_FALSE(dictionary.addMember(StringPref("other", "k")));
    EXPECT_FALSE(dictionary.addMember(BoolPref()));
    // A dictionary added to itself would contain itself.
    EXPECT_FALSE(dictionary.addMember(dictionary));

    DictionaryPref child;
    ASSERT_TRUE(dictionary.getOrCreateDictMember("child", nullptr, child));
    // child already lives inside dictionary, so adding dictionary to child would close a loop.
    EXPECT_FALSE(child.addMember(dictionary)); // an ancestor
    // The refusals changed nothing: child is still empty and "k" still holds 1.
    EXPECT_EQ(dictionary.stringify(), "{\"child\":{},\"k\":1}");

    DictionaryPref unbound;
    EXPECT_FALSE(unbound.addMember(NumberPref(1LL, "k")));
}

TEST_F(DictionaryPrefTest, MemberAndRemoveMemberHandOutValuesOfTheStoredKind)
{
    // The "p" object carries the point layout's member names, so it is read as a point rather than
    // as a plain dictionary.
    std::unique_ptr<DictionaryPref> dictionary =
        parsed<DictionaryPref>("{\"n\":null,\"p\":{\"__x\":1,\"__y\":2},\"s\":\"t\",\"a\":[1]}");
    ASSERT_TRUE(dictionary);

    std::unique_ptr<PrefData> out;
    // An absent key and a JSON null both answer false; out is still null afterwards.
    EXPECT_FALSE(dictionary->member("absent", out));
    EXPECT_FALSE(dictionary->member("n", out));
    EXPECT_EQ(out, nullptr);

    // member hands out a value typed by what is stored: a point for "p", an array for "a".
    ASSERT_TRUE(dictionary->member("p", out));
    EXPECT_EQ(out->dataType(), PrefData::PointType);
    ASSERT_TRUE(dictionary->member("a", out));
    EXPECT_EQ(out->dataType(), PrefData::ArrayType);

    // A JSON null member is neither handed out nor removed.
    EXPECT_FALSE(dictionary->removeMember("n", out));
    EXPECT_NE(dictionary->stringify().find("\"n\":null"), std::string::npos);

    // removeMember hands the removed value out with its key ("s") and takes it out of the object.
    ASSERT_TRUE(dictionary->removeMember("s", out));
    StringPref* removed = dynamic_cast<StringPref*>(out.get());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->key(), "s");
    EXPECT_TRUE(removed->setStringValue("changed")); // free-standing: the dictionary keeps nothing
    // Only "s" is gone. The changed text does not appear, and the others keep byte order: a, n, p.
    EXPECT_EQ(dictionary->stringify(), "{\"a\":[1],\"n\":null,\"p\":{\"__x\":1,\"__y\":2}}");
}

TEST_F(DictionaryPrefTest, TypedAccessChecksTheKindAndNeverReplacesAMember)
{
    std::unique_ptr<DictionaryPref> dictionary = parsed<DictionaryPref>(
        "{\"p\":\"text\",\"shape\":{\"__x\":1,\"__y\":2,\"__w\":3,\"__h\":4},\"plain\":{\"x\":1}}");
    ASSERT_TRUE(dictionary);
    // The text is kept so that the check further down can show that none of the refused calls
    // changed the stored object.
    const std::string before = dictionary->stringify();

    // The shape is recognised by its member names; the first layout in the order wins.
    PointPref point;
    // Only __x and __y are read, so the point is (1, 2); __w and __h stay stored but play no part.
    ASSERT_TRUE(dictionary->getPointMember("shape", point));
    EXPECT_EQ(point.point(), Point(1, 2));
    SizePref size;
    // Although __w and __h are there, the member's kind is point, so a size read is refused.
    EXPECT_FALSE(dictionary->getSizeMember("shape", size));
    DictionaryPref asDictionary;
    // A recognised point is not a plain dictionary; getOrCreateDictMember refuses instead of
    // replacing it.
    EXPECT_FALSE(dictionary->getDictMember("shape", asDictionary));
    EXPECT_FALSE(dictionary->getOrCreateDictMember("shape", nullptr, asDictionary));
    EXPECT_TRUE(asDictionary.isEmpty());
    // {"x":1} matches no layout, so it reads as a dictionary.
    ASSERT_TRUE(dictionary->getDictMember("plain", asDictionary));

    // A key held by another kind: nothing is created, and out is left as it was.
    PointPref other(Point(5, 6), "mine");
    // "p" holds a string, so the point (9, 9) is never stored.
    EXPECT_FALSE(dictionary->getOrCreatePointMember("p", Point(9, 9), other));
    EXPECT_EQ(other.key(), "mine");
    NumberPref number;
    EXPECT_FALSE(dictionary->getNumberMember("p", number));
    EXPECT_FALSE(dictionary->getOrCreateIntMember("p", 1, number));
    EXPECT_TRUE(number.isEmpty());
    EXPECT_EQ(dictionary->stringify(), before);

    // Writing through a typed getter's value writes the member.
    ASSERT_TRUE(point.setPoint(Point(7, 8)));
    PointPref reread;
    ASSERT_TRUE(dictionary->getPointMember("shape", reread));
    EXPECT_EQ(reread.point(), Point(7, 8));
    EXPECT_TRUE(reread == point);
}

TEST_F(DictionaryPrefTest, GeometryMembersAreStoredInTheirLayouts)
{
    DictionaryPref dictionary(nullptr, "");
    RectPref rect;
    // The rect is stored as nested __origin and __size objects. Their members are written as reals
    // (1.0, not 1) and sorted, so __h comes before __w.
    ASSERT_TRUE(dictionary.getOrCreateRectMember("r", Rect(1, 2, 3, 4), rect));
    EXPECT_EQ(rect.rect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(dictionary.stringify(),
              "{\"r\":{\"__origin\":{\"__x\":1.0,\"__y\":2.0},\"__size\":{\"__h\":4.0,"
              "\"__w\":3.0}}}");
    RectPref again;
    ASSERT_TRUE(dictionary.getRectMember("r", again));
    EXPECT_TRUE(again == rect);
}

TEST_F(DictionaryPrefTest, UnboundDictionaryIsEmptyAndRefusesEverything)
{
    // A default-constructed DictionaryPref has no object: every lookup and change answers false,
    // and stringify gives the empty string.
    DictionaryPref unbound;
    std::unique_ptr<PrefData> out;
    BoolPref flag(true, "f");
    EXPECT_FALSE(unbound.member("f", out));
    EXPECT_FALSE(unbound.removeMember("f", out));
    EXPECT_FALSE(unbound.getOrCreateBoolMember("f", true, flag));
    EXPECT_FALSE(unbound.getBoolMember("f", flag));
    // The failed get left flag untouched, key included.
    EXPECT_EQ(flag.key(), "f");
    EXPECT_EQ(unbound.stringify(), "");

    // A dictionary handle assigned a value of another kind through the base class is unbound.
    DictionaryPref dictionary(nullptr, "d");
    // Base-class assignment gives the handle the BoolPref's value, so its type becomes BoolType
    // and the dictionary operations see no object.
    static_cast<PrefData&>(dictionary) = flag;
    EXPECT_EQ(dictionary.dataType(), PrefData::BoolType);
    EXPECT_FALSE(dictionary.addMember(NumberPref(1LL, "n")));
    EXPECT_TRUE(dictionary.begin().atEnd());
}

TEST_F(DictionaryPrefTest, IteratorWalksEveryMemberInByteOrder)
{
    std::unique_ptr<DictionaryPref> dictionary =
        parsed<DictionaryPref>("{\"b\":1,\"_a\":\"x\",\"A\":true,\"__z\":null}");
    ASSERT_TRUE(dictionary);

    std::vector<std::string> keys;
    std::vector<PrefData::Type> types;
    for (DictionaryPref::Iterator it = dictionary->begin(); !it.atEnd(); ++it)
    {
        keys.push_back(it.key());
        std::unique_ptr<PrefData> value = it.value();
        // The null member is still walked, but value() gives nothing for it, which the loop
        // records as NoneType.
        types.push_back(value ? value->dataType() : PrefData::NoneType);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "__z", "_a", "b"}));
    EXPECT_EQ(types, (std::vector<PrefData::Type>{PrefData::BoolType, PrefData::NoneType,
                                                  PrefData::StringType, PrefData::NumberType}));

    DictionaryPref::Iterator it = dictionary->begin();
    // Postfix ++ returns a copy still on "A" and moves it to "__z".
    DictionaryPref::Iterator old = it++;
    EXPECT_EQ(old.key(), "A");
    EXPECT_EQ(it.key(), "__z");
    EXPECT_TRUE(old != it);
    DictionaryPref::Iterator copy(old);
    copy = it;
    EXPECT_TRUE(copy == it);
    // Advancing copy leaves it where it was, so iterators keep their own positions.
    EXPECT_EQ((++copy).key(), "_a");
    EXPECT_EQ(it.key(), "__z"); // copies move on their own

    // -- from the end reaches the last member, and stops at the first.
    DictionaryPref::Iterator end = dictionary->begin();
    while (!end.atEnd())
        ++end;
    // Stepping back from the end reaches the last key in byte order, "b".
    EXPECT_EQ((--end).key(), "b");
    DictionaryPref::Iterator first = dictionary->begin();
    // -- on the first member stays on "A" instead of leaving the walk.
    EXPECT_EQ((--first).key(), "A");

    // Walks of two dictionaries never compare equal, even at the same key.
    std::unique_ptr<DictionaryPref> twin = parsed<DictionaryPref>("{\"A\":true}");
    // Equality compares the dictionary walked as well as the position, so two separate objects
    // both on "A" differ.
    EXPECT_TRUE(twin->begin() != dictionary->begin());
    // Two walks of one dictionary through separate handles do.
    DictionaryPref shared(*dictionary);
    // The copy-constructed handle shares the object, so the two walks compare equal.
    EXPECT_TRUE(shared.begin() == dictionary->begin());
}

TEST_F(DictionaryPrefTest, IteratorKeepsTheObjectAliveAndSeesValueChanges)
{
    // it starts on an empty dictionary's walk only to have something to assign over; the
    // assignment below replaces it.
    DictionaryPref::Iterator it = DictionaryPref(nullptr, "").begin();
    {
        DictionaryPref counters(nullptr, "counters");
        NumberPref n;
        // The same n is rebound by each call, and the results are not checked; only the stored
        // members matter here.
        counters.getOrCreateIntMember("a", 5, n);
        counters.getOrCreateIntMember("b", 6, n);
        // counters goes out of scope right after this, yet both loops below still walk "a" and
        // "b", because the iterator keeps the object alive.
        it = counters.begin();
    }
    // Resetting every counter while walking, as the product does with its usage counters.
    DictionaryPref::Iterator walk = it;
    for (; !walk.atEnd(); ++walk)
    {
        std::unique_ptr<PrefData> value = walk.value();
        ASSERT_TRUE(value);
        // value() gives a view of the member, so setting 0 writes into the object; the second loop
        // reads 0 for both.
        EXPECT_TRUE(static_cast<NumberPref&>(*value).setIntValue(0));
    }
    std::vector<long long> values;
    for (; !it.atEnd(); ++it)
        values.push_back(static_cast<NumberPref&>(*it.value()).intValue());
    EXPECT_EQ(values, (std::vector<long long>{0, 0}));
}

TEST_F(DictionaryPrefTest, RemovingMembersDuringAWalkLeavesItOnTrack)
{
    std::unique_ptr<DictionaryPref> dictionary =
        parsed<DictionaryPref>("{\"a\":1,\"b\":2,\"c\":3,\"d\":4}");
    ASSERT_TRUE(dictionary);

    // Pruning while walking: the member stood on goes, and ++ reaches the one after it.
    std::vector<std::string> seen;
    // Removing "b" while standing on it, ++ still reaches "c"; removing "d", ++ reaches the end.
    // Each key is seen exactly once.
    for (DictionaryPref::Iterator it = dictionary->begin(); !it.atEnd(); ++it)
    {
        seen.push_back(it.key());
        std::unique_ptr<PrefData> removed;
        if (it.key() == "b" || it.key() == "d")
        {
            ASSERT_TRUE(dictionary->removeMember(it.key(), removed));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));

    // An iterator left on a removed member has no value there, and still moves both ways.
    DictionaryPref::Iterator it = dictionary->begin();
    // After pruning only "a" and "c" remain, so one step from begin lands on "c".
    ++it;
    ASSERT_EQ(it.key(), "c");
    std::unique_ptr<PrefData> removed;
    ASSERT_TRUE(dictionary->removeMember("c", removed));
    // The iterator still stands on "c", but the member is gone, so value() returns null.
    EXPECT_EQ(it.value(), nullptr);
    DictionaryPref::Iterator back = it;
    // Backing up from the removed "c" reaches "a", and stepping forward finds nothing after "c".
    EXPECT_EQ((--back).key(), "a");
    EXPECT_TRUE((++it).atEnd());
}

TEST_F(DictionaryPrefTest, BeginOfAnUnboundDictionaryIsAtItsEnd)
{
    DictionaryPref unbound;
    // An unbound dictionary gives a walk that is already at its end, with an empty key, no value,
    // and an ++ that stays put.
    DictionaryPref::Iterator it = unbound.begin();
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ(it.key(), "");
    EXPECT_EQ(it.value(), nullptr);
    ++it;
    EXPECT_TRUE(it.atEnd());
}

TEST_F(DictionaryPrefTest, CopiesShareTheObjectAndTheLastOneFreesIt)
{
    // registrySize counts live shared objects, so it shows when the one object behind several
    // handles is created and freed.
    const std::size_t before = registrySize();
    {
        DictionaryPref dictionary(nullptr, "d");
        EXPECT_EQ(registrySize(), before + 1);
        // Both the clone and the assigned handle share the object: the "n" added through clone
        // shows in assigned, and both map to the same registry entry.
        std::unique_ptr<DictionaryPref> clone(dictionary.clone());
        DictionaryPref assigned;
        assigned = dictionary;
        NumberPref n;
        ASSERT_TRUE(clone->getOrCreateIntMember("n", 1, n));
        EXPECT_EQ(assigned.stringify(), "{\"n\":1}");
        EXPECT_EQ(registered(assigned), registered(dictionary));
    }
    // Once the last of the three handles goes, the count is back to where it started, so the
    // shared object was freed exactly once.
    EXPECT_EQ(registrySize(), before);
}

TEST(DictionaryPrefWithoutPlugin, StaysUnbound)
{
    // Without the fixture's setup, even the (nullptr, key) constructor, which gives a bound object
    // inside the fixture, leaves the dictionary empty and refusing.
    DictionaryPref dictionary(nullptr, "d");
    EXPECT_TRUE(dictionary.isEmpty());
    NumberPref n;
    EXPECT_FALSE(dictionary.getOrCreateIntMember("n", 1, n));
    EXPECT_TRUE(dictionary.begin().atEnd());
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
