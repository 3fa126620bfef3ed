/*
 * Exercises the views that wrap JSON nodes as persistent values: scalars, versioned data, arrays
 * and dictionaries. Each test builds a Tree from JSON text, wraps its root in views through ref(),
 * and compares the tree's text afterwards to see what the views wrote; text(view) writes out a
 * single view's node. Views over a node of another kind read empty values and refuse writes.
 * Containers hand out new views that the caller deletes, held here in Own. They refuse values
 * without a node or values that would close a cycle, and their getOrCreate forms never replace a
 * member of another kind.
 */
#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"
#include "orv_plat/Sources/PersistentVersionedData.h"
#include "support/PersistentTree.h"
#include "json/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

using namespace orv::plat;
using orv::json::Node;
using orv::json::NodeRef;
using orv::plat::test::text;
using orv::plat::test::Tree;

namespace
{

// Holds the views that element, member and the typed getters return, which the caller must delete.
template <class T> using Own = std::unique_ptr<T>;

} // namespace

// --- Scalars -------------------------------------------------------------------------

TEST(PersistentScalars, NewValuesCarryTheirKeyAndValue)
{
    PersistentBool b(true, "flag");
    PersistentNumber i(42LL, "count");
    PersistentNumber d(2.5, "ratio");
    PersistentString s("x y", "name");

    EXPECT_EQ(PersistentData::BoolType, b.dataType());
    EXPECT_EQ(PersistentData::NumberType, i.dataType());
    EXPECT_EQ(PersistentData::StringType, s.dataType());
    EXPECT_EQ("flag", b.key());
    EXPECT_EQ("ratio", d.key());
    EXPECT_TRUE(b.boolValue());
    EXPECT_EQ(42, i.intValue());
    EXPECT_DOUBLE_EQ(2.5, d.doubleValue());
    EXPECT_EQ(3, d.intValue()) << "a double is rounded half away from zero";
    // -2.5 goes to -3, not -2, so the rounding is symmetric around zero; doubleValue still keeps
    // the unrounded value.
    EXPECT_EQ(-3, PersistentNumber(-2.5, "k").intValue());
    EXPECT_EQ("x y", s.stringValue());

    s.setKey("renamed");
    EXPECT_EQ("renamed", s.key());
}

// NaN is stored as 0.0 and an infinity as the largest finite double of the same sign, since JSON
// text has no form for either.
TEST(PersistentScalars, NumbersAreCleanedBeforeTheyAreStored)
{
    EXPECT_EQ(0.0, PersistentNumber(std::nan(""), "k").doubleValue());
    EXPECT_EQ(-DBL_MAX, PersistentNumber(-INFINITY, "k").doubleValue());

    PersistentNumber n(1LL, "k");
    EXPECT_TRUE(n.setDoubleValue(INFINITY));
    // 1.7976931348623157e308 is DBL_MAX, so the setter reported success and stored the clamped
    // value rather than refusing it.
    EXPECT_EQ(1.7976931348623157e308, n.doubleValue());
    Tree reloaded(text(n));
    ASSERT_TRUE(reloaded.root) << "the stored value is one that the file format can hold";
    EXPECT_EQ(DBL_MAX, reloaded.root->doubleValue());
}

// A whole double is written with a fractional part, "2.0", so reloading keeps it a double rather
// than the integer 2, while intValue still gives 2.
TEST(PersistentScalars, ADoubleThatIsWholeReadsBackAsADouble)
{
    PersistentNumber saved(2.0, "n");
    Tree loaded(text(saved));
    PersistentNumber reloaded(loaded.ref());
    EXPECT_EQ(2, reloaded.intValue());
    EXPECT_EQ(2.0, reloaded.doubleValue());
    EXPECT_EQ("2.0", text(reloaded));
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold exactly. Getting it back unchanged, in
// either sign, shows integers are not passed through a double.
TEST(PersistentScalars, IntegersKeepAll64Bits)
{
    PersistentNumber n(9007199254740993LL, "big");
    EXPECT_EQ(9007199254740993LL, n.intValue());
    EXPECT_TRUE(n.setIntValue(-9007199254740993LL));
    EXPECT_EQ(-9007199254740993LL, n.intValue());
}

// A view over a node of another kind: getters give their empty value, setters refuse and
// store nothing.
TEST(PersistentScalars, ViewsOverAnotherKindReadEmptyAndRefuseWrites)
{
    // Each case gives a JSON root and what the bool, number and string views read over it. A
    // number view reads true as 1, a string view shows true, false and 7 as text, and containers
    // and null read empty everywhere.
    struct Case
    {
        const char* json;
        bool boolValue;
        long long intValue;
        std::string stringValue;
    };
    const Case cases[] = {
        {"true", true, 1, "true"},      {"false", false, 0, "false"}, {"7", false, 7, "7"},
        {"\"text\"", false, 0, "text"}, {"[1]", false, 0, ""},        {"{\"a\":1}", false, 0, ""},
        {"null", false, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        Tree tree(c.json);
        ASSERT_TRUE(tree.root);
        const std::string before = tree.text();
        const Node::Type kind = tree.root->nodeType();

        PersistentBool b(tree.ref());
        PersistentNumber n(tree.ref());
        PersistentString s(tree.ref());
        // The bool expectation is combined with the kind, so b.boolValue() on roots that are not
        // bools is left unchecked.
        EXPECT_EQ(c.boolValue, kind == Node::BoolType && b.boolValue());
        EXPECT_EQ(c.intValue, n.intValue());
        EXPECT_EQ(static_cast<double>(c.intValue), n.doubleValue());
        EXPECT_EQ(c.stringValue, s.stringValue());

        // Each setter succeeds only on a node of its own kind and returns false on any other.
        EXPECT_EQ(kind == Node::BoolType, b.setBoolValue(true));
        EXPECT_EQ(kind == Node::NumberType, n.setIntValue(7));
        EXPECT_EQ(kind == Node::NumberType, n.setDoubleValue(7.0));
        EXPECT_EQ(kind == Node::StringType, s.setStringValue("text"));
        // Bool roots are left out of the unchanged-text check because setBoolValue(true) succeeded
        // there and turns false into true. For number roots, the second of the two setters decides
        // the text.
        if (kind == Node::NumberType)
        {
            EXPECT_EQ("7.0", tree.text()) << "the double written last";
        }
        else if (kind != Node::BoolType)
        {
            EXPECT_EQ(before, tree.text()) << "nothing is stored in another kind";
        }
    }
}

// A view taken from a dictionary keeps its node alive after the Tree and the dictionary view are
// gone. Destroying another member's view leaves the tree's text as it was.
TEST(PersistentScalars, AViewKeepsItsNodeAliveAndNeverChangesTheTree)
{
    Own<PersistentString> name;
    {
        Tree tree("{\"name\":\"kept\",\"other\":1}");
        PersistentDictionary dict(tree.ref());
        name.reset(dict.getStringMember("name"));
        {
            Own<PersistentData> other(dict.member("other"));
        }
        EXPECT_EQ("{\"name\":\"kept\",\"other\":1}", tree.text());
    }
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("kept", name->stringValue()) << "the view outlives its tree";
    EXPECT_TRUE(name->setStringValue("still writable"));
}

// --- Versioned data ------------------------------------------------------------------

TEST(PersistentVersionedData, AddsTheMissingVersionMembersOnly)
{
    // The constructor adds __vn as 0 because it is absent, and keeps the existing __vs value.
    // Members come out in name order in the text, so __vn precedes __vs.
    Tree tree("{\"__vs\":\"1.2\",\"a\":true}");
    PersistentVersionedData data(tree.ref(), PersistentData::PreferencesType);
    EXPECT_EQ(PersistentData::PreferencesType, data.dataType());
    EXPECT_EQ("{\"__vn\":0,\"__vs\":\"1.2\",\"a\":true}", tree.text());
    EXPECT_EQ(0, data.versionNumber());
    EXPECT_EQ("1.2", data.versionString());

    // Both setters write through to the same object members in the tree.
    EXPECT_TRUE(data.setVersionNumber(7));
    EXPECT_TRUE(data.setVersionString("2.0"));
    EXPECT_EQ(7, data.versionNumber());
    EXPECT_EQ("{\"__vn\":7,\"__vs\":\"2.0\",\"a\":true}", tree.text());
}

TEST(PersistentVersionedData, MembersOfAnotherKindAreLeftAlone)
{
    // Members that exist with the wrong kind are neither replaced nor overwritten. versionNumber
    // reads 0 from the string, both setters return false, and the text is unchanged.
    Tree tree("{\"__vn\":\"three\",\"__vs\":5}");
    PersistentVersionedData data(tree.ref(), PersistentData::PreferencesType);
    EXPECT_EQ(0, data.versionNumber());
    EXPECT_FALSE(data.setVersionNumber(3));
    EXPECT_FALSE(data.setVersionString("x"));
    EXPECT_EQ("{\"__vn\":\"three\",\"__vs\":5}", tree.text());
}

TEST(PersistentVersionedData, AVersionBeyond32BitsIsClamped)
{
    // 99999999999 exceeds 2147483647, the largest signed 32-bit integer, so versionNumber clamps
    // to that limit rather than wrapping.
    Tree tree("{\"__vn\":99999999999,\"__vs\":\"\"}");
    PersistentVersionedData data(tree.ref(), PersistentData::PreferencesType);
    EXPECT_EQ(2147483647, data.versionNumber());
}

TEST(PersistentVersionedData, ANodeThatIsNotAnObjectGainsNothing)
{
    // A root that is not an object gets no version members; the getters give 0 and an empty
    // string, and the setters fail.
    Tree tree("[1]");
    PersistentVersionedData data(tree.ref(), PersistentData::PreferencesType);
    EXPECT_EQ("[1]", tree.text());
    EXPECT_EQ(0, data.versionNumber());
    EXPECT_EQ("", data.versionString());
    EXPECT_FALSE(data.setVersionNumber(1));
}

TEST(PersistentVersionedData, ValidNodesHoldBothMembersOfAnyKind)
{
    // A node is valid when it is an object holding both __vn and __vs, whatever their kinds, even
    // null. A missing member, an object nested inside an array, or a JSON null root is not valid.
    const std::pair<const char*, bool> cases[] = {
        {"{\"__vn\":1,\"__vs\":\"x\"}", true},
        {"{\"__vn\":\"x\",\"__vs\":null}", true},
        {"{\"__vn\":1}", false},
        {"{\"__vs\":\"x\"}", false},
        {"[{\"__vn\":1,\"__vs\":\"x\"}]", false},
        {"null", false},
    };
    for (const auto& c : cases)
    {
        Tree tree(c.first);
        EXPECT_EQ(c.second, PersistentVersionedData::validVersionedDataNode(tree.root.get()))
            << c.first;
    }
    EXPECT_FALSE(PersistentVersionedData::validVersionedDataNode(nullptr));
}

// --- Arrays ---------------------------------------------------------------------------

TEST(PersistentArray, ElementsComeBackAsTheClassOfTheirKind)
{
    // element maps each JSON kind to its view class. Element views carry an empty key, since array
    // entries have no names.
    Tree tree("[true,1.5,\"s\",[1],{\"k\":1},null]");
    PersistentArray array(tree.ref());
    ASSERT_EQ(6u, array.count());
    const PersistentData::Type expected[] = {PersistentData::BoolType, PersistentData::NumberType,
                                             PersistentData::StringType, PersistentData::ArrayType,
                                             PersistentData::DictionaryType};
    // Only the first five elements are checked in the loop, because index 5 holds the null.
    for (uint32_t i = 0; i < 5; ++i)
    {
        Own<PersistentData> element(array.element(i));
        ASSERT_NE(nullptr, element) << i;
        EXPECT_EQ(expected[i], element->dataType()) << i;
        EXPECT_EQ("", element->key());
    }
    EXPECT_EQ(nullptr, array.element(5)) << "a JSON null has no view";
    EXPECT_EQ(nullptr, array.element(6));

    Own<PersistentDictionary> dict(array.getDictElement(4));
    ASSERT_NE(nullptr, dict);
    Own<PersistentNumber> k(dict->getNumberMember("k"));
    ASSERT_NE(nullptr, k);
    EXPECT_EQ(1, k->intValue());
    // Typed getters return null for an element of another kind: index 3 is an array, not a
    // dictionary, and index 0 is a bool, not a string.
    EXPECT_EQ(nullptr, array.getDictElement(3));
    EXPECT_EQ(nullptr, array.getStringElement(0));
}

// Inserting at index i moves elements from i upward by one. An index equal to the count, 4,
// appends, and 5 is past the end, so it is refused and the array is left as it was.
TEST(PersistentArray, InsertionPlacesTheValueAndMovesTheRestUp)
{
    struct Case
    {
        uint32_t index;
        bool inserted;
        const char* result;
    };
    const Case cases[] = {
        {0, true, "[\"x\",\"a\",\"b\",\"c\",\"d\"]"}, {1, true, "[\"a\",\"x\",\"b\",\"c\",\"d\"]"},
        {3, true, "[\"a\",\"b\",\"c\",\"x\",\"d\"]"}, {4, true, "[\"a\",\"b\",\"c\",\"d\",\"x\"]"},
        {5, false, "[\"a\",\"b\",\"c\",\"d\"]"},
    };
    for (const Case& c : cases)
    {
        Tree tree("[\"a\",\"b\",\"c\",\"d\"]");
        PersistentArray array(tree.ref());
        PersistentString x("x", "");
        EXPECT_EQ(c.inserted, array.insertElement(c.index, &x)) << c.index;
        EXPECT_EQ(c.result, tree.text()) << c.index;
    }
}

// Every refused attempt below leaves the tree text exactly as it was, with no partial change.
TEST(PersistentArray, ARefusedValueChangesNothing)
{
    Tree tree("{\"list\":[\"a\",\"b\"]}");
    PersistentDictionary outer(tree.ref());
    Own<PersistentArray> list(outer.getArrayMember("list"));
    ASSERT_NE(nullptr, list);

    // PersistentBool(nullptr) is a view with no node, which a container has nothing to store from.
    PersistentBool noNode(nullptr);
    EXPECT_FALSE(list->pushElement(nullptr));
    EXPECT_FALSE(list->pushElement(&noNode));
    EXPECT_FALSE(list->pushElement(list.get())) << "its own node";
    EXPECT_FALSE(list->pushElement(&outer)) << "an ancestor";
    EXPECT_FALSE(list->insertElement(0, nullptr));
    EXPECT_FALSE(list->insertElement(1, &outer));
    EXPECT_EQ("{\"list\":[\"a\",\"b\"]}", tree.text());
}

TEST(PersistentArray, InsertionKeepsAJsonNullInItsPlace)
{
    // The JSON null still counts for indexing. Index 1 is its slot, so the new value goes before
    // it and the null moves to index 2.
    Tree tree("[1,null,2]");
    PersistentArray array(tree.ref());
    PersistentNumber x(0LL, "");
    EXPECT_TRUE(array.insertElement(1, &x));
    EXPECT_EQ("[1,0,null,2]", tree.text());
}

// removeElement and popElement take the node out of the array and return a view over it. An index
// past the end gives null without removing anything.
TEST(PersistentArray, RemovalGivesADetachedValue)
{
    Tree tree("[\"a\",null,\"c\"]");
    PersistentArray array(tree.ref());

    EXPECT_EQ(nullptr, array.removeElement(3));
    Own<PersistentData> c(array.popElement());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("[\"a\",null]", tree.text());
    EXPECT_EQ(nullptr, array.popElement()) << "the null is removed, without a view";
    EXPECT_EQ("[\"a\"]", tree.text());

    // Removing index 0 from a one-element array empties it, and popElement on an empty array
    // returns null.
    Own<PersistentData> a(array.removeElement(0));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0u, array.count());
    EXPECT_EQ(nullptr, array.popElement());

    // Detached values can go into a container again.
    EXPECT_TRUE(array.pushElement(c.get()));
    // Removed values have no parent, so pushing them back is accepted, and c goes in first so it
    // comes first in the text.
    EXPECT_TRUE(array.pushElement(a.get()));
    EXPECT_EQ("[\"c\",\"a\"]", tree.text());

    // clear empties the array, and clearing an already empty one changes nothing.
    array.clear();
    EXPECT_EQ("[]", tree.text());
    array.clear();
    EXPECT_EQ(0u, array.count());
}

// getOrCreate returns the element at the index when it has the wanted kind, and otherwise inserts
// a new one there with the default. Index 1 holds 5, so a new true goes in before it instead of
// overwriting the number.
TEST(PersistentArray, GetOrCreateNeverReplacesAnElementOfAnotherKind)
{
    Tree tree("[true,5,\"s\"]");
    PersistentArray array(tree.ref());

    Own<PersistentBool> found(array.getOrCreateBoolElement(0, false));
    ASSERT_NE(nullptr, found);
    EXPECT_TRUE(found->boolValue()) << "the default is not applied to a value found";

    Own<PersistentBool> made(array.getOrCreateBoolElement(1, true));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("[true,true,5,\"s\"]", tree.text());
    EXPECT_TRUE(made->setBoolValue(false));
    EXPECT_EQ("[true,false,5,\"s\"]", tree.text()) << "the new value is in the tree";

    // Index 4 equals the count after the earlier insertion, so the double is appended.
    Own<PersistentNumber> appended(array.getOrCreateDoubleElement(4, 0.5));
    ASSERT_NE(nullptr, appended);
    EXPECT_EQ("[true,false,5,\"s\",0.5]", tree.text());

    EXPECT_EQ(nullptr, array.getOrCreateStringElement(9, "lost"))
        << "a value that cannot be placed is not handed out";
    EXPECT_EQ("[true,false,5,\"s\",0.5]", tree.text());
}

// Constructor lists add each value by its node and skip the view without a node and the null
// pointer. Four entries therefore give a two-element array, and the keys do not appear in it.
TEST(PersistentArray, NewContainersHoldTheListedValues)
{
    PersistentString a("a", "first");
    PersistentNumber one(1LL, "second");
    PersistentBool noNode(nullptr);
    orv::utils::Vector<PersistentData*> list;
    list.push_back(&a);
    list.push_back(&noNode);
    list.push_back(nullptr);
    list.push_back(&one);

    PersistentArray array(&list, "list");
    EXPECT_EQ("list", array.key());
    EXPECT_EQ("[\"a\",1]", text(array));
    EXPECT_TRUE(a.setStringValue("changed"));
    EXPECT_EQ("[\"changed\",1]", text(array)) << "the listed values stay live views";

    // A null list makes an empty container.
    EXPECT_EQ("[]", text(PersistentArray(nullptr, "empty")));

    // getOrCreateArrayElement(0) finds a number at index 0, so it inserts before it; index 2 then
    // equals the count, so the dictionary is appended. In the dictionary, each listed node sits
    // under its view's key, first and second.
    Tree tree("[0]");
    PersistentArray outer(tree.ref());
    Own<PersistentArray> made(outer.getOrCreateArrayElement(0, &list));
    Own<PersistentDictionary> dict(outer.getOrCreateDictElement(2, &list));
    ASSERT_NE(nullptr, made);
    ASSERT_NE(nullptr, dict);
    EXPECT_EQ("[[\"changed\",1],0,{\"first\":\"changed\",\"second\":1}]", tree.text());
}

// --- Dictionaries -----------------------------------------------------------------------

TEST(PersistentDictionary, MembersAreAddedOncePerName)
{
    // Both first and second are named k, so only the first listed is added. second is dropped
    // because the name is already present.
    PersistentBool first(true, "k");
    PersistentNumber second(2LL, "k");
    PersistentString other("v", "a");
    orv::utils::Vector<PersistentData*> list;
    list.push_back(&first);
    list.push_back(&second);
    list.push_back(&other);

    PersistentDictionary dict(&list, "d");
    EXPECT_EQ("{\"a\":\"v\",\"k\":true}", text(dict)) << "the first of two names wins";

    EXPECT_FALSE(dict.addMember(&second)) << "a name already present";
    EXPECT_FALSE(dict.addMember(&dict)) << "its own node";
    EXPECT_FALSE(dict.addMember(nullptr));
    PersistentString noNode(nullptr);
    EXPECT_FALSE(dict.addMember(&noNode));

    // A null list makes inner an empty object. dict sits above it, so the ancestor check refuses
    // adding dict into inner.
    Own<PersistentDictionary> inner(dict.getOrCreateDictMember("inner", nullptr));
    ASSERT_NE(nullptr, inner);
    EXPECT_FALSE(inner->addMember(&dict)) << "an ancestor";
    PersistentNumber three(3LL, "three");
    EXPECT_TRUE(inner->addMember(&three));
    EXPECT_EQ("{\"a\":\"v\",\"inner\":{\"three\":3},\"k\":true}", text(dict));
}

// A value may sit in two containers, but its node knows only one of them as its parent.
// Adding the other container into it would make a tree that holds itself: never freed, and
// written out without end.
TEST(PersistentDictionary, AValueInTwoContainersCannotCloseACycle)
{
    // shared sits in first and second, and list in shared and second. Each refused addition below
    // would put a container inside a value it already holds: first holds shared, which holds list.
    PersistentDictionary first(nullptr, "first");
    PersistentDictionary second(nullptr, "second");
    PersistentDictionary shared(nullptr, "shared");
    PersistentArray list(nullptr, "list");
    ASSERT_TRUE(first.addMember(&shared));
    ASSERT_TRUE(second.addMember(&shared));
    ASSERT_TRUE(shared.addMember(&list));
    ASSERT_TRUE(second.addMember(&list));

    EXPECT_FALSE(shared.addMember(&first));
    EXPECT_FALSE(list.pushElement(&first));
    EXPECT_FALSE(list.insertElement(0, &shared));
    // first still shows shared holding only the empty list, so none of the refused additions
    // changed anything.
    EXPECT_EQ("{\"shared\":{\"list\":[]}}", text(first));
}

TEST(PersistentDictionary, AJsonNullMemberIsAbsentAndStays)
{
    // A member holding JSON null gets no view, and removeMember leaves it in place, so the null
    // stays in the text.
    Tree tree("{\"n\":null,\"s\":\"x\"}");
    PersistentDictionary dict(tree.ref());
    EXPECT_EQ(nullptr, dict.member("n"));
    EXPECT_EQ(nullptr, dict.getStringMember("n"));
    EXPECT_EQ(nullptr, dict.removeMember("n"));
    EXPECT_EQ(nullptr, dict.removeMember("absent"));
    EXPECT_EQ("{\"n\":null,\"s\":\"x\"}", tree.text());
}

TEST(PersistentDictionary, ARemovedMemberKeepsItsKeyAndCanMove)
{
    // removeMember returns a view that keeps the member's name as its key, and addMember then
    // stores it under that key in another tree.
    Tree from("{\"s\":\"x\",\"t\":1}");
    Tree to("{}");
    PersistentDictionary source(from.ref());
    PersistentDictionary target(to.ref());

    Own<PersistentData> moved(source.removeMember("s"));
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ("s", moved->key());
    EXPECT_EQ("{\"t\":1}", from.text());
    EXPECT_TRUE(target.addMember(moved.get()));
    EXPECT_EQ("{\"s\":\"x\"}", to.text());
}

TEST(PersistentDictionary, TypedGettersMatchTheKindOnly)
{
    // Each getter returns a view only when the member has its kind; absent names and other kinds
    // give null.
    Tree tree("{\"a\":[],\"b\":false,\"d\":{},\"f\":0.25,\"i\":3,\"s\":\"t\"}");
    PersistentDictionary dict(tree.ref());

    EXPECT_NE(nullptr, Own<PersistentArray>(dict.getArrayMember("a")));
    EXPECT_NE(nullptr, Own<PersistentBool>(dict.getBoolMember("b")));
    EXPECT_NE(nullptr, Own<PersistentDictionary>(dict.getDictMember("d")));
    EXPECT_NE(nullptr, Own<PersistentNumber>(dict.getNumberMember("f")));
    EXPECT_NE(nullptr, Own<PersistentNumber>(dict.getNumberMember("i")));
    EXPECT_NE(nullptr, Own<PersistentString>(dict.getStringMember("s")));

    EXPECT_EQ(nullptr, dict.getArrayMember("d"));
    EXPECT_EQ(nullptr, dict.getDictMember("a"));
    EXPECT_EQ(nullptr, dict.getBoolMember("i"));
    EXPECT_EQ(nullptr, dict.getNumberMember("b"));
    EXPECT_EQ(nullptr, dict.getStringMember("f"));
    EXPECT_EQ(nullptr, dict.getStringMember("absent"));

    // Integers and doubles are one kind: an integer member is found by the double form.
    Own<PersistentNumber> i(dict.getOrCreateDoubleMember("i", 9.5));
    ASSERT_NE(nullptr, i);
    // The existing integer 3 is kept rather than the default 9.5.
    EXPECT_EQ(3, i->intValue());
}

TEST(PersistentDictionary, GetOrCreateAddsMissingMembersAndNeverReplaces)
{
    // Missing members are created with their defaults, and n's change to 5 shows in the tree text.
    Tree tree("{\"flag\":true}");
    PersistentDictionary dict(tree.ref());

    Own<PersistentString> s(dict.getOrCreateStringMember("name", "x"));
    Own<PersistentNumber> n(dict.getOrCreateIntMember("count", 4));
    Own<PersistentArray> a(dict.getOrCreateArrayMember("list", nullptr));
    ASSERT_NE(nullptr, s);
    ASSERT_NE(nullptr, n);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("name", s->key());
    EXPECT_TRUE(n->setIntValue(5));
    EXPECT_EQ("{\"count\":5,\"flag\":true,\"list\":[],\"name\":\"x\"}", tree.text());

    // A second call finds the existing member and leaves its value unchanged.
    Own<PersistentString> again(dict.getOrCreateStringMember("name", "other default"));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("x", again->stringValue());

    EXPECT_EQ(nullptr, dict.getOrCreateStringMember("flag", "lost"))
        << "a value that could not be added is not handed out";
    // flag is still stored as a bool holding true, so the string default was never written.
    EXPECT_EQ(nullptr, dict.getStringMember("flag"));
    Own<PersistentBool> flag(dict.getBoolMember("flag"));
    ASSERT_NE(nullptr, flag);
    EXPECT_TRUE(flag->boolValue());
}

namespace
{

// A view kind of its own, for an object holding "__x": what the host-side containers do
// with their typed values.
class MarkedView : public PersistentData
{
public:
    // A view of PointType over an object node, standing for a typed value that the overriding
    // dictionary recognises.
    explicit MarkedView(Node* node) : PersistentData(node, PointType) {}
};

class RecognisingDictionary : public PersistentDictionary
{
public:
    using PersistentDictionary::PersistentDictionary;

    // Wraps the base lookup. A dictionary member holding __x comes back as a MarkedView, and other
    // dictionary members come back as a new PersistentDictionary. In both cases the base view is
    // deleted after its node has been read.
    PersistentData* member(const std::string& key) const override
    {
        PersistentData* view = PersistentDictionary::member(key);
        if (view == nullptr || view->dataType() != DictionaryType)
            return view;
        Node* node = view->dataNode();
        delete view;
        if (!NodeRef(node->member("__x")))
            return new PersistentDictionary(node);
        return new MarkedView(node);
    }
};

} // namespace

// getDictMember, getOrCreateDictMember and removeMember all go through the overridden member. p,
// seen as PointType, is therefore not found as a dictionary, is not replaced by a new one, and
// comes back from removal as a MarkedView.
TEST(PersistentDictionary, LookupsGoThroughTheOverriddenMember)
{
    Tree tree("{\"p\":{\"__x\":1},\"plain\":{}}");
    RecognisingDictionary dict(tree.ref());

    EXPECT_EQ(nullptr, dict.getDictMember("p")) << "recognised as another kind";
    EXPECT_NE(nullptr, Own<PersistentDictionary>(dict.getDictMember("plain")));
    EXPECT_EQ(nullptr, dict.getOrCreateDictMember("p", nullptr));
    Own<PersistentData> removed(dict.removeMember("p"));
    ASSERT_NE(nullptr, removed);
    EXPECT_EQ(PersistentData::PointType, removed->dataType());
    EXPECT_EQ("{\"plain\":{}}", tree.text());
}
