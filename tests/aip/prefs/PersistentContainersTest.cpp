/*
 * Checks how the host-side dictionaries and arrays recognise the kind of each stored JSON value
 * and hand back typed views. Each test parses a small tree and wraps its root in a
 * PersistentDictionary or PersistentArray. It then compares the dataType() of the view returned
 * for a member or element with the expected code, and compares the serialized tree text to show
 * whether anything was written. The Kind table holds one typed get-or-create per value kind, so
 * the dictionary and array tests run the same checks over every kind. Returned views are held in
 * Own, which deletes them at the end of their scope.
 */
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentParts.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace orv::aip;
using orv::json::Node;
using orv::json::NodeRef;
using orv::plat::PersistentData;
using persist_test::Own;
using persist_test::Parts;
using persist_test::parts;
using persist_test::text;
using persist_test::Tree;

namespace
{

// The persistent code of the member's view; 0 when there is none.
int codeOf(const PersistentDictionary& dict, const std::string& key)
{
    // Own takes over the returned view and deletes it when the function returns. A null view,
    // whether for an absent key or a JSON null, gives 0.
    Own<PersistentData> view(dict.member(key));
    return view != nullptr ? view->dataType() : 0;
}

} // namespace

// --- Recognition ---------------------------------------------------------------------------

// Objects are recognised by member names alone, in a fixed order; the first layout that
// matches decides.
TEST(PersistentRecognition, ObjectsAreRecognisedByTheirMemberNamesInOrder)
{
    // Each case pairs the JSON text of one member with the type code its view must report.
    struct Case
    {
        const char* member;
        int code;
    };
    // The pairs of rows show precedence by names alone. Artboard point names win over point names,
    // and colour names win over matrix names. Matrix wins over point, and point over size. A
    // rectangle with __w and __h stays a rectangle. Font names win over rectangle and matrix
    // names, but colour names win over font. Values are never checked: "__size":3 still makes a
    // rectangle. A lone __x or an empty object is a plain dictionary, other JSON kinds map to
    // their own codes, and a JSON null gives no view (0).
    const Case cases[] = {
        {R"({"__abx":1,"__aby":2})", PersistentData::ArtboardPointType},
        {R"({"__abx":1,"__aby":2,"__x":3,"__y":4})", PersistentData::ArtboardPointType},
        {R"({"__aborigin":{},"__absize":{}})", PersistentData::ArtboardRectType},
        {R"({"__r":1,"__g":1,"__b":1,"__o":1})", PersistentData::ColorType},
        {R"({"__r":1,"__g":1,"__b":1,"__o":1,"__a":1,"__c":1,"__d":1,"__tx":1,"__ty":1})",
         PersistentData::ColorType},
        {R"({"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})", PersistentData::MatrixType},
        {R"({"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0,"__x":1,"__y":1})",
         PersistentData::MatrixType},
        {R"({"__x":1,"__y":2})", PersistentData::PointType},
        {R"({"__x":1,"__y":2,"__w":3,"__h":4})", PersistentData::PointType},
        {R"({"__origin":{"__x":1,"__y":2},"__size":3})", PersistentData::RectType},
        {R"({"__origin":1,"__size":2,"__w":3,"__h":4})", PersistentData::RectType},
        {R"({"__w":1,"__h":2})", PersistentData::SizeType},
        {R"({"__x":1})", PersistentData::DictionaryType},
        {R"({})", PersistentData::DictionaryType},
        {R"({"__face":"Body","__size":12})", PersistentData::FontType},
        {R"({"__face":"Body","__size":12,"__origin":{}})", PersistentData::FontType},
        {R"({"__r":1,"__g":1,"__b":1,"__o":1,"__face":"Body","__size":12})",
         PersistentData::ColorType},
        {R"({"__face":"Body","__size":12,"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})",
         PersistentData::FontType},
        {R"([])", PersistentData::ArrayType},
        {"true", PersistentData::BoolType},
        {"2.5", PersistentData::NumberType},
        {R"("text")", PersistentData::StringType},
        {"null", 0},
    };
    // Each case is checked twice, as the member "m" of a dictionary and as element 0 of an array,
    // because both containers must agree on the kind.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.member);
        // Wrapping the case text as {"m":...} turns it into a member. For example, the size case
        // becomes {"m":{"__w":1,"__h":2}}.
        Tree tree(std::string(R"({"m":)") + c.member + "}");
        ASSERT_TRUE(tree.root);
        const std::string before = tree.text();
        PersistentDictionary dict(tree.ref());
        EXPECT_EQ(c.code, codeOf(dict, "m"));
        EXPECT_EQ(before, tree.text()) << "recognition adds nothing to a matching object";

        // ref() hands the array its own reference to the root, so the array can still read the
        // nodes after the temporary Tree goes away at the end of this statement.
        PersistentArray array(Tree("[" + std::string(c.member) + "]").ref());
        Own<PersistentData> element(array.element(0));
        EXPECT_EQ(c.code, element != nullptr ? element->dataType() : 0) << "arrays recognise alike";
    }
    // A key that is not in the dictionary at all also gives 0, the same as a JSON null.
    EXPECT_EQ(0, codeOf(PersistentDictionary(Tree("{}").ref()), "absent"));
}

// Walks arrays and dictionaries nested two and three levels deep. Each container handed back must
// be the host-side type with the typed getters, not only the platform base type.
TEST(PersistentRecognition, ContainersComeBackHostSideAtEveryDepth)
{
    Tree tree(R"({"list":[{"inner":{"at":{"__x":1,"__y":2}}}, [{"__w":3,"__h":4}]]})");
    PersistentDictionary root(tree.ref());

    // The plain getter inherited from the platform layer sees the host-side views too.
    Own<orv::plat::PersistentArray> plain(root.getArrayMember("list"));
    // The dynamic_cast succeeds only if the platform-level getter built the host-side
    // PersistentArray subclass.
    EXPECT_NE(nullptr, dynamic_cast<PersistentArray*>(plain.get()));

    // The aip-prefixed getters return the host-side type directly. Here list is [{"inner":{...}},
    // [size]].
    Own<PersistentArray> list(root.aipGetArrayMember("list"));
    ASSERT_NE(nullptr, list);
    Own<PersistentDictionary> first(list->aipGetDictElement(0));
    ASSERT_NE(nullptr, first);
    Own<PersistentDictionary> inner(first->getDictMember("inner"));
    ASSERT_NE(nullptr, inner);
    Own<PersistentPoint> at(inner->getPointMember("at"));
    ASSERT_NE(nullptr, at);
    EXPECT_EQ((Parts{1, 2}), parts(at->point()));

    // Element 1 is the nested array. Its element 0, {"__w":3,"__h":4}, is recognised as a size and
    // reads back as {3,4}.
    Own<PersistentArray> nested(list->getArrayElement(1));
    ASSERT_NE(nullptr, nested);
    Own<PersistentSize> size(nested->getSizeElement(0));
    ASSERT_NE(nullptr, size);
    EXPECT_EQ((Parts{3, 4}), parts(size->size()));
}

// Recognition runs at every lookup, so a dictionary that gains the names of a layout is
// seen as that kind from then on.
TEST(PersistentRecognition, ADictionaryThatGainsALayoutChangesKind)
{
    // {"__x":1} has only one of the two point names, so d starts as a plain dictionary.
    Tree tree(R"({"d":{"__x":1}})");
    PersistentDictionary root(tree.ref());
    Own<PersistentDictionary> d(root.getDictMember("d"));
    ASSERT_NE(nullptr, d);
    // Adding __y gives d both point names. The returned view is deleted at once, because only the
    // write to the tree matters here.
    delete d->getOrCreateIntMember("__y", 5);
    // Asking for the same member again no longer gives a dictionary: the lookup recognises it anew
    // and now finds a point, which reads back as (1,5).
    EXPECT_EQ(nullptr, Own<PersistentDictionary>(root.getDictMember("d")));
    Own<PersistentPoint> point(root.getPointMember("d"));
    ASSERT_NE(nullptr, point);
    EXPECT_EQ((Parts{1, 5}), parts(point->point()));
}

// A rectangle's members are looked up by their own layouts only. A tree can nest objects
// that hold the names of a rectangle ever deeper (deeper than any file the reader accepts);
// seeing one must not descend into all of them.
TEST(PersistentRecognition, DeeplyNestedRectangleShapesAreSeenOneLevelAtATime)
{
    using orv::json::Node;
    // Runs once with the plain rectangle names and once with the artboard rectangle names.
    for (const bool artboard : {false, true})
    {
        // Each level: {"__size":{},"__origin":<next>}, or {"__aborigin":{},"__absize":<next>}.
        const std::string empty = artboard ? "__aborigin" : "__size";
        const std::string next = artboard ? "__absize" : "__origin";
        // The innermost value is an integer stored under the name of the slot it fills, so the
        // chain ends in a non-object.
        NodeRef inner(Node::createInt(next, 0));
        // Builds 100000 levels from the inside out. Each new object holds an empty object under
        // one rectangle name and the previous level under the other, so every level matches a
        // rectangle layout.
        for (int level = 0; level < 100000; ++level)
        {
            // The outermost level gets an empty name because it becomes the root. Every other
            // level is named for the slot it fills in its parent.
            NodeRef object(Node::create(Node::ObjectType, level + 1 == 100000 ? "" : next));
            object->addMember(NodeRef(Node::create(Node::ObjectType, empty)).get());
            object->addMember(inner.get());
            // The new level becomes the value the next pass wraps.
            inner = std::move(object);
        }
        Tree tree(std::move(inner));

        // Only the root's own layout should decide the kind it reports, whatever lies below it.
        Own<PersistentData> view(orv::aip::__newTypedPersistentData(tree.ref()));
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(artboard ? PersistentData::ArtboardRectType : PersistentData::RectType,
                  view->dataType());
    }
}

// --- Typed getters -------------------------------------------------------------------------

TEST(PersistentDictionaryTyped, GettersGiveNullForAnotherKindAndLeaveItAlone)
{
    // p holds both point and size names, so it is a point, because point is tried before size. s
    // is a string and z is a JSON null.
    const char* stored = R"({"p":{"__h":4,"__w":3,"__x":1,"__y":2},"s":"text","z":null})";
    Tree tree(stored);
    PersistentDictionary dict(tree.ref());
    // Asking for a size, or for a plain dictionary, at p gives null because p is recognised as a
    // point.
    EXPECT_EQ(nullptr, Own<PersistentSize>(dict.getSizeMember("p")));
    EXPECT_EQ(nullptr, Own<PersistentDictionary>(dict.getDictMember("p")));
    EXPECT_EQ(nullptr, Own<PersistentRect>(dict.getRectMember("s")));
    EXPECT_EQ(nullptr, Own<PersistentColor>(dict.getColorMember("z")));
    EXPECT_EQ(nullptr, Own<PersistentMatrix>(dict.getMatrixMember("absent")));
    EXPECT_NE(nullptr, Own<PersistentPoint>(dict.getPointMember("p")));
    // None of the refusing getters may add defaults to the tree.
    EXPECT_EQ(stored, tree.text());
}

// --- Get-or-create -------------------------------------------------------------------------

namespace
{

// One typed get-or-create of each kind, run on a dictionary and on an array.
struct Kind
{
    const char* name;
    // The type code that a view made by this kind must report.
    int code;
    // Calls the dictionary's get-or-create for this kind with a fixed default value.
    std::function<PersistentData*(PersistentDictionary&, const std::string&)> inDict;
    // The same get-or-create for an array element at the given index.
    std::function<PersistentData*(PersistentArray&, uint32_t)> inArray;
    const char* stored; // the new value's text
};

std::vector<Kind> kinds()
{
    // The stored texts show members sorted by name (__h before __w, __b before __g) and defaults
    // written as doubles (1 becomes 1.0). The dictionary and array kinds pass a null list, which
    // makes an empty container.
    return {
        {"point", PersistentData::PointType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreatePointMember(k, Point(1, 2)); },
         [](PersistentArray& a, uint32_t i) { return a.getOrCreatePointElement(i, Point(1, 2)); },
         R"({"__x":1.0,"__y":2.0})"},
        {"size", PersistentData::SizeType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateSizeMember(k, Size(3, 4)); },
         [](PersistentArray& a, uint32_t i) { return a.getOrCreateSizeElement(i, Size(3, 4)); },
         R"({"__h":4.0,"__w":3.0})"},
        {"artboard point", PersistentData::ArtboardPointType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateArtboardPointMember(k, ArtboardPoint(5, 6)); },
         [](PersistentArray& a, uint32_t i)
         { return a.getOrCreateArtboardPointElement(i, ArtboardPoint(5, 6)); },
         R"({"__abx":5.0,"__aby":6.0})"},
        {"rect", PersistentData::RectType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateRectMember(k, Rect(1, 2, 3, 4)); },
         [](PersistentArray& a, uint32_t i)
         { return a.getOrCreateRectElement(i, Rect(1, 2, 3, 4)); },
         R"({"__origin":{"__x":1.0,"__y":2.0},"__size":{"__h":4.0,"__w":3.0}})"},
        {"artboard rect", PersistentData::ArtboardRectType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateArtboardRectMember(k, ArtboardRect::XYWidthHeight(1, 2, 3, 4)); },
         [](PersistentArray& a, uint32_t i)
         { return a.getOrCreateArtboardRectElement(i, ArtboardRect::XYWidthHeight(1, 2, 3, 4)); },
         R"({"__aborigin":{"__abx":1.0,"__aby":2.0},"__absize":{"__h":4.0,"__w":3.0}})"},
        {"matrix", PersistentData::MatrixType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateMatrixMember(k, TransformMatrix(1, 0, 0, 1, 7, 8)); },
         [](PersistentArray& a, uint32_t i)
         { return a.getOrCreateMatrixElement(i, TransformMatrix(1, 0, 0, 1, 7, 8)); },
         R"({"__a":1.0,"__b":0.0,"__c":0.0,"__d":1.0,"__tx":7.0,"__ty":8.0})"},
        {"colour", PersistentData::ColorType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateColorMember(k, Color(1, 0.5, 0, 1)); },
         [](PersistentArray& a, uint32_t i)
         { return a.getOrCreateColorElement(i, Color(1, 0.5, 0, 1)); },
         R"({"__b":0.0,"__g":0.5,"__o":1.0,"__r":1.0})"},
        {"dictionary", PersistentData::DictionaryType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.getOrCreateDictMember(k, nullptr); },
         [](PersistentArray& a, uint32_t i) { return a.aipGetOrCreateDictElement(i, nullptr); },
         "{}"},
        {"array", PersistentData::ArrayType,
         [](PersistentDictionary& d, const std::string& k)
         { return d.aipGetOrCreateArrayMember(k, nullptr); },
         [](PersistentArray& a, uint32_t i) { return a.getOrCreateArrayElement(i, nullptr); },
         "[]"},
    };
}

} // namespace

// For each kind, creates member v in an empty dictionary and then asks again, to show that the
// second call finds the value rather than replacing it.
TEST(PersistentDictionaryTyped, GetOrCreateAddsAMissingMemberAndFindsAPresentOne)
{
    for (const Kind& kind : kinds())
    {
        SCOPED_TRACE(kind.name);
        Tree tree("{}");
        PersistentDictionary dict(tree.ref());
        Own<PersistentData> made(kind.inDict(dict, "v"));
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(kind.code, made->dataType());
        // A view made as a member carries that member's name as its key.
        EXPECT_EQ("v", made->key());
        EXPECT_EQ(std::string(R"({"v":)") + kind.stored + "}", tree.text());

        // A second call finds the stored value: the same node, the default left unused.
        Own<PersistentData> found(kind.inDict(dict, "v"));
        ASSERT_NE(nullptr, found);
        // dataNode() gives a new reference, which each NodeRef releases. Comparing the raw
        // pointers shows that both views share one node.
        EXPECT_EQ(NodeRef(made->dataNode()).get(), NodeRef(found->dataNode()).get());
        EXPECT_EQ(std::string(R"({"v":)") + kind.stored + "}", tree.text());
    }

    // A point that is already stored is found and read as stored, (9,9). The default (1,1) is
    // neither used nor written.
    Tree tree(R"({"p":{"__x":9,"__y":9}})");
    PersistentDictionary dict(tree.ref());
    Own<PersistentPoint> found(dict.getOrCreatePointMember("p", Point(1, 1)));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ((Parts{9, 9}), parts(found->point()));
}

// A name held by a value of another kind is never replaced; the caller gets nothing rather
// than a value whose writes would never be saved.
TEST(PersistentDictionaryTyped, GetOrCreateRefusesANameHeldByAnotherKind)
{
    // n is a string and q is a font object. Every kind must refuse n, and every kind except the
    // dictionary is checked against q.
    for (const Kind& kind : kinds())
    {
        SCOPED_TRACE(kind.name);
        const char* stored = R"({"n":"text","q":{"__face":"Body","__size":12}})";
        Tree tree(stored);
        ASSERT_TRUE(tree.root);
        PersistentDictionary dict(tree.ref());
        EXPECT_EQ(nullptr, Own<PersistentData>(kind.inDict(dict, "n")));
        // The dictionary kind is not checked against the font object q.
        if (kind.code != PersistentData::DictionaryType)
        {
            EXPECT_EQ(nullptr, Own<PersistentData>(kind.inDict(dict, "q")));
        }
        // A refusal writes nothing, so the text stays the same for every kind.
        EXPECT_EQ(stored, tree.text());
    }

    // An object in a typed layout is not a dictionary, whatever the caller meant.
    Tree tree(R"({"p":{"__x":1,"__y":2}})");
    PersistentDictionary dict(tree.ref());
    // p has both point names, so a dictionary is refused even though the stored value is a JSON
    // object.
    EXPECT_EQ(nullptr, Own<PersistentDictionary>(dict.getOrCreateDictMember("p", nullptr)));
    EXPECT_EQ(R"({"p":{"__x":1,"__y":2}})", tree.text());
}

// Fills a new dictionary and a new array from one list of caller-owned views, which includes two
// numbers that share the key "count".
TEST(PersistentDictionaryTyped, ContainersAreMadeFromTheirListsAsHostSideViews)
{
    Point origin(1, 2);
    PersistentPoint point(origin, "at");
    orv::plat::PersistentNumber count(3LL, "count");
    orv::plat::PersistentNumber again(4LL, "count");
    orv::utils::Vector<PersistentData*> values;
    values.push_back(&point);
    values.push_back(&count);
    values.push_back(&again);

    Tree tree("{}");
    PersistentDictionary dict(tree.ref());
    Own<PersistentDictionary> sub(dict.getOrCreateDictMember("sub", &values));
    ASSERT_NE(nullptr, sub);
    // In the array every listed value becomes an element in list order with its key dropped, so
    // both 3 and 4 appear. In the dictionary only the first "count" (3) is kept.
    Own<PersistentArray> list(dict.aipGetOrCreateArrayMember("list", &values));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(
        R"({"list":[{"__x":1.0,"__y":2.0},3,4],"sub":{"at":{"__x":1.0,"__y":2.0},"count":3}})",
        tree.text())
        << "the first of two values with one name is kept";

    // The listed values stay the caller's and still write to the nodes now in the tree.
    EXPECT_TRUE(point.setPoint(Point(7, 8)));
    // Reading "at" back through sub shows the (7,8) just written through the caller's own view.
    Own<PersistentPoint> at(sub->getPointMember("at"));
    ASSERT_NE(nullptr, at);
    EXPECT_EQ((Parts{7, 8}), parts(at->point()));
}

// Moves p between trees. removeMember hands back a typed view of the detached node, and addMember
// puts it into the target.
TEST(PersistentDictionaryTyped, RemovedMembersAreTypedAndCanMove)
{
    Tree from(R"({"p":{"__x":1,"__y":2},"z":null})");
    Tree to("{}");
    PersistentDictionary source(from.ref());
    PersistentDictionary target(to.ref());

    Own<PersistentData> removed(source.removeMember("p"));
    ASSERT_NE(nullptr, removed);
    EXPECT_EQ(PersistentData::PointType, removed->dataType());
    EXPECT_EQ("p", removed->key());
    // addMember takes the name from the view's key, so p keeps its name in the target.
    EXPECT_TRUE(target.addMember(removed.get()));
    EXPECT_EQ(R"({"z":null})", from.text());
    EXPECT_EQ(R"({"p":{"__x":1,"__y":2}})", to.text());

    EXPECT_EQ(nullptr, Own<PersistentData>(source.removeMember("z")));
    EXPECT_EQ(R"({"z":null})", from.text()) << "a JSON null is reported absent and stays";
}

// --- Arrays --------------------------------------------------------------------------------

// At an index holding another kind, the new value goes in there and the rest move on; at
// count() it is appended; beyond count() nothing changes and the answer is null.
TEST(PersistentArrayTyped, GetOrCreateInsertsAppendsOrRefuses)
{
    // Each kind is tried on ["a",true] four times: at index 1 to insert before true, at 1 again to
    // find it, at 3 (count) to append, and at 9, past the end.
    for (const Kind& kind : kinds())
    {
        SCOPED_TRACE(kind.name);
        Tree tree(R"(["a",true])");
        PersistentArray array(tree.ref());

        Own<PersistentData> inserted(kind.inArray(array, 1));
        ASSERT_NE(nullptr, inserted);
        EXPECT_EQ(kind.code, inserted->dataType());
        // Array elements have no name, so the view's key is the empty string.
        EXPECT_EQ("", inserted->key());
        EXPECT_EQ(std::string(R"(["a",)") + kind.stored + ",true]", tree.text());

        Own<PersistentData> found(kind.inArray(array, 1));
        ASSERT_NE(nullptr, found);
        // After the insert the array holds "a", the new value and true, which makes 3 elements.
        EXPECT_EQ(3u, array.count()) << "a value of the kind at the index is found, not added";

        // Index 3 equals count(), so the value is appended and the count becomes 4.
        Own<PersistentData> appended(kind.inArray(array, 3));
        ASSERT_NE(nullptr, appended);
        EXPECT_EQ(4u, array.count());

        const std::string before = tree.text();
        // Index 9 is beyond count() (4), so the call is refused and nothing is written.
        EXPECT_EQ(nullptr, Own<PersistentData>(kind.inArray(array, 9)));
        EXPECT_EQ(before, tree.text());
    }
}

// popElement takes the last element and removeElement takes a given index. Each hands back a typed
// view of the removed node, or null.
TEST(PersistentArrayTyped, TakenElementsAreTyped)
{
    Tree tree(R"([{"__w":1,"__h":2},{"__x":3,"__y":4},null])");
    PersistentArray array(tree.ref());

    // The last element is a JSON null. It is still removed, so the count drops from 3 to 2, but it
    // yields no view.
    Own<PersistentData> last(array.popElement());
    EXPECT_EQ(nullptr, last) << "a JSON null is removed and gives no view";
    EXPECT_EQ(2u, array.count());

    Own<PersistentData> point(array.popElement());
    ASSERT_NE(nullptr, point);
    EXPECT_EQ(PersistentData::PointType, point->dataType());
    // After the two pops only the size is left, at index 0.
    Own<PersistentData> size(array.removeElement(0));
    ASSERT_NE(nullptr, size);
    EXPECT_EQ(PersistentData::SizeType, size->dataType());
    // The array is empty now, so index 0 gives null.
    EXPECT_EQ(nullptr, Own<PersistentData>(array.removeElement(0)));
    EXPECT_EQ("[]", tree.text());

    // A detached view still reads and writes its own node.
    auto* typed = dynamic_cast<PersistentSize*>(size.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_TRUE(typed->setSize(Size(5, 6)));
    // text() serializes the view's own node, which is no longer in any tree.
    EXPECT_EQ(R"({"__h":6.0,"__w":5.0})", text(size.get()));
}
