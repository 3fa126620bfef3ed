/*
 * Checks the single-value host-side views (point, size, artboard point, rectangle, artboard
 * rectangle, matrix and colour) over small parsed JSON objects. A view is built either over a tree
 * node, where it fills in any missing members with defaults, or from a value and a key, where it
 * makes its own object. text() and Tree::text() serialize the nodes, so each test compares the
 * stored layout directly. Later tests cover reading back from text, setters that keep unrelated
 * members, caching, members stored as the wrong JSON kind, and the static shape tests.
 */
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentParts.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace orv::aip;
using orv::json::Node;
using persist_test::Own;
using persist_test::Parts;
using persist_test::parts;
using persist_test::text;
using persist_test::Tree;

// --- Member set-up ---------------------------------------------------------------------

// A view over an empty object adds every member of its kind with its default and reads
// the default value.
TEST(PersistentValues, AViewOverAnEmptyObjectAddsTheDefaultMembers)
{
    // Each case gives a kind's label, a factory that wraps a node in that view, the type the view
    // must report, and the text the empty object must become.
    struct Case
    {
        const char* kind;
        std::function<orv::plat::PersistentData*(Node*)> make;
        orv::plat::PersistentData::Type type;
        const char* stored;
    };
    // Every default is zero except two: the matrix starts as the identity (a and d are 1), and the
    // colour's opacity __o starts at 1.
    const Case cases[] = {
        {"point", [](Node* n) { return new PersistentPoint(n); }, PersistentPoint::PointType,
         R"({"__x":0.0,"__y":0.0})"},
        {"size", [](Node* n) { return new PersistentSize(n); }, PersistentSize::SizeType,
         R"({"__h":0.0,"__w":0.0})"},
        {"artboard point", [](Node* n) { return new PersistentArtboardPoint(n); },
         PersistentArtboardPoint::ArtboardPointType, R"({"__abx":0.0,"__aby":0.0})"},
        {"rect", [](Node* n) { return new PersistentRect(n); }, PersistentRect::RectType,
         R"({"__origin":{"__x":0.0,"__y":0.0},"__size":{"__h":0.0,"__w":0.0}})"},
        {"artboard rect", [](Node* n) { return new PersistentArtboardRect(n); },
         PersistentArtboardRect::ArtboardRectType,
         R"({"__aborigin":{"__abx":0.0,"__aby":0.0},"__absize":{"__h":0.0,"__w":0.0}})"},
        {"matrix", [](Node* n) { return new PersistentMatrix(n); }, PersistentMatrix::MatrixType,
         R"({"__a":1.0,"__b":0.0,"__c":0.0,"__d":1.0,"__tx":0.0,"__ty":0.0})"},
        {"colour", [](Node* n) { return new PersistentColor(n); }, PersistentColor::ColorType,
         R"({"__b":0.0,"__g":0.0,"__o":1.0,"__r":0.0})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        Tree tree("{}");
        // The view takes over the reference from ref(). Constructing the view is enough to fill
        // the empty object.
        Own<orv::plat::PersistentData> view(c.make(tree.ref()));
        EXPECT_EQ(c.type, view->dataType());
        EXPECT_EQ(c.stored, tree.text());
    }

    // Reads the defaults back: the identity matrix, and an opaque colour with zero components.
    Tree tree("{}");
    EXPECT_EQ((Parts{1, 0, 0, 1, 0, 0}), parts(PersistentMatrix(tree.ref()).matrix()));
    Tree colour("{}");
    EXPECT_EQ((Parts{0, 0, 0, 1}), parts(PersistentColor(colour.ref()).color()));
}

TEST(PersistentValues, AViewOverACompleteObjectChangesNothing)
{
    // The object already holds every rectangle member, plus an unrelated note.
    const char* stored =
        R"({"__origin":{"__x":1,"__y":2},"__size":{"__h":4,"__w":3},"note":"kept"})";
    Tree tree(stored);
    {
        // The view is scoped so that it is destroyed before the text is compared.
        PersistentRect view(tree.ref());
        EXPECT_EQ((Parts{1, 2, 3, 4}), parts(view.rect()));
    }
    EXPECT_EQ(stored, tree.text()) << "making and destroying a view leaves the object as it was";
}

// --- Values written and read back --------------------------------------------------------

TEST(PersistentValues, NewValuesAreStoredInTheirLayoutAndReadBackFromText)
{
    // This view is made from a value and a key rather than a node, so it builds its own object and
    // text() shows that layout.
    PersistentRect rect(Rect(1.5, -2, 30, 40), "frame");
    EXPECT_EQ("frame", rect.key());
    EXPECT_EQ(R"({"__origin":{"__x":1.5,"__y":-2.0},"__size":{"__h":40.0,"__w":30.0}})",
              text(&rect));

    // The negative artboard origin (-7, 8) is stored exactly as given.
    PersistentArtboardRect abRect(ArtboardRect(ArtboardPoint(-7, 8), Size(9, 10)), "bounds");
    EXPECT_EQ(R"({"__aborigin":{"__abx":-7.0,"__aby":8.0},"__absize":{"__h":10.0,"__w":9.0}})",
              text(&abRect))
        << "artwork coordinates are stored as they are";

    PersistentMatrix matrix(TransformMatrix(2, 0.5, -0.5, 3, 10, -20), "m");
    // The out-of-range components (r 2.5, b -1) are kept so the read-back can show they survive.
    PersistentColor colour(Color(2.5, 0.25, -1, 0.5), "c");

    // Reading the text back gives views with the same values.
    Tree rectText(text(&rect));
    EXPECT_EQ((Parts{1.5, -2, 30, 40}), parts(PersistentRect(rectText.ref()).rect()));
    Tree abText(text(&abRect));
    EXPECT_EQ((Parts{-7, 8, 9, 10}), parts(PersistentArtboardRect(abText.ref()).artboardRect()));
    Tree matrixText(text(&matrix));
    EXPECT_EQ((Parts{2, 0.5, -0.5, 3, 10, -20}),
              parts(PersistentMatrix(matrixText.ref()).matrix()));
    Tree colourText(text(&colour));
    EXPECT_EQ((Parts{2.5, 0.25, -1, 0.5}), parts(PersistentColor(colourText.ref()).color()))
        << "components are not clamped";
}

TEST(PersistentValues, IntegersAndDoublesReadAlike)
{
    // __w is the integer 3 and __h is the double 2.25, and both read back as doubles.
    Tree tree(R"({"__w":3,"__h":2.25})");
    PersistentSize view(tree.ref());
    EXPECT_EQ((Parts{3.0, 2.25}), parts(view.size()));
}

TEST(PersistentValues, SettersKeepOtherMembers)
{
    // extra and __w are not point members. The setter rewrites only __x and __y and keeps the
    // rest.
    Tree tree(R"({"__x":1,"__y":2,"extra":[true],"__w":5})");
    PersistentPoint view(tree.ref());
    EXPECT_TRUE(view.setPoint(Point(7, 8)));
    // Keys come out sorted, and the rewritten coordinates come out as doubles (7.0).
    EXPECT_EQ(R"({"__w":5,"__x":7.0,"__y":8.0,"extra":[true]})", tree.text());
}

// Geometric views read the members at every call; the colour answers from its cache, which
// only its own writes refresh.
TEST(PersistentValues, GeometrySeesOtherViewsWritesAndTheColourKeepsItsCache)
{
    // Two point views share one node, so a write through first is read by second at once.
    Tree point("{}");
    PersistentPoint first(point.ref());
    PersistentPoint second(point.ref());
    EXPECT_TRUE(first.setPoint(Point(3, 4)));
    EXPECT_EQ((Parts{3, 4}), parts(second.point()));

    Tree colour("{}");
    // reader is built before the write, so its cache keeps the default r of 0. A view made after
    // the write reads 1.
    PersistentColor reader(colour.ref());
    PersistentColor writer(colour.ref());
    EXPECT_TRUE(writer.setColor(Color(1, 0, 0, 1)));
    EXPECT_EQ(1.0, writer.color().r);
    EXPECT_EQ(0.0, reader.color().r) << "the cache is not refreshed by another view";
    EXPECT_EQ(1.0, PersistentColor(colour.ref()).color().r);
}

// --- Members stored in another kind --------------------------------------------------------

// A member of another JSON kind is never replaced: it reads as the default, and a setter
// writes the other members but answers false, since that part of the value was not stored.
TEST(PersistentValues, AMemberOfAnotherKindReadsTheDefaultAndRefusesWrites)
{
    // __x is a string, so it reads as 0 and is not overwritten. __y is written as 6.0, and the
    // setter answers false.
    Tree point(R"({"__x":"text","__y":2})");
    PersistentPoint pointView(point.ref());
    EXPECT_EQ((Parts{0, 2}), parts(pointView.point()));
    EXPECT_FALSE(pointView.setPoint(Point(5, 6)));
    EXPECT_EQ(R"({"__x":"text","__y":6.0})", point.text());

    // A rectangle whose size is a number still has the rectangle's shape; it reads the zero
    // size and cannot store one.
    Tree rect(R"({"__origin":{"__x":1,"__y":2},"__size":3})");
    PersistentRect rectView(rect.ref());
    // The origin reads as (1,2) and the numeric size reads as 0 by 0. On a set, the origin becomes
    // (5,6) while __size stays 3.
    EXPECT_EQ((Parts{1, 2, 0, 0}), parts(rectView.rect()));
    EXPECT_FALSE(rectView.setRect(Rect(5, 6, 7, 8)));
    EXPECT_EQ(R"({"__origin":{"__x":5.0,"__y":6.0},"__size":3})", rect.text());

    // An origin stored as an artboard point is not a point: the rectangle does not take it.
    Tree shifted(R"({"__origin":{"__abx":1,"__aby":2},"__size":{"__w":3,"__h":4}})");
    // __origin holds artboard names, so the rectangle reads a zero origin but the stored size
    // (3,4). A set writes only the size (7,8).
    PersistentRect shiftedView(shifted.ref());
    EXPECT_EQ((Parts{0, 0, 3, 4}), parts(shiftedView.rect()));
    EXPECT_FALSE(shiftedView.setRect(Rect(5, 6, 7, 8)));
    EXPECT_EQ(R"({"__origin":{"__abx":1,"__aby":2},"__size":{"__h":8.0,"__w":7.0}})",
              shifted.text());

    // __a is null and __d is an array, so both read as their identity defaults and are left alone.
    // The set writes tx and ty as 5 while a and d stay 1.
    Tree matrix(R"({"__a":null,"__d":[1]})");
    PersistentMatrix matrixView(matrix.ref());
    EXPECT_EQ((Parts{1, 0, 0, 1, 0, 0}), parts(matrixView.matrix()));
    EXPECT_FALSE(matrixView.setMatrix(TransformMatrix(2, 0, 0, 2, 5, 5)));
    EXPECT_EQ((Parts{1, 0, 0, 1, 5, 5}), parts(matrixView.matrix()));

    // __o is a string, so opacity cannot be stored and reads back as the default 1, not the 0.5
    // asked for.
    Tree colour(R"({"__o":"opaque"})");
    PersistentColor colourView(colour.ref());
    EXPECT_FALSE(colourView.setColor(Color(1, 1, 1, 0.5)));
    EXPECT_EQ(1.0, colourView.color().a) << "the cache shows what is stored, not what was asked";
}

// --- Shape tests ---------------------------------------------------------------------------

TEST(PersistentValues, ShapeTestsLookOnlyAtMemberNames)
{
    // Each case runs one static shape test on parsed JSON and gives the answer it must return.
    struct Case
    {
        const char* json;
        bool (*test)(Node*);
        bool expected;
    };
    // Only the names decide. __x "a" with __y null is still a point, and extra members are
    // allowed. A missing name, an array or a null fails. Artboard names do not count as point
    // names, and mixing __origin with __absize does not make an artboard rectangle.
    const Case cases[] = {
        {R"({"__x":"a","__y":null})", PersistentPoint::validPointNode, true},
        {R"({"__x":1,"__y":2,"__w":3,"more":4})", PersistentPoint::validPointNode, true},
        {R"({"__x":1})", PersistentPoint::validPointNode, false},
        {R"([{"__x":1,"__y":2}])", PersistentPoint::validPointNode, false},
        {"null", PersistentPoint::validPointNode, false},
        {R"({"__w":1,"__h":1})", PersistentSize::validSizeNode, true},
        {R"({"__w":1})", PersistentSize::validSizeNode, false},
        {R"({"__abx":1,"__aby":1})", PersistentArtboardPoint::validArtboardPointNode, true},
        {R"({"__x":1,"__y":1})", PersistentArtboardPoint::validArtboardPointNode, false},
        {R"({"__origin":1,"__size":1})", PersistentRect::validRectNode, true},
        {R"({"__face":"F","__size":12})", PersistentRect::validRectNode, false},
        {R"({"__aborigin":1,"__absize":1})", PersistentArtboardRect::validArtboardRectNode, true},
        {R"({"__origin":1,"__absize":1})", PersistentArtboardRect::validArtboardRectNode, false},
        {R"({"__a":1,"__b":1,"__c":1,"__d":1,"__tx":1,"__ty":1})",
         PersistentMatrix::validMatrixNode, true},
        {R"({"__a":1,"__b":1,"__c":1,"__d":1,"__tx":1})", PersistentMatrix::validMatrixNode, false},
        {R"({"__r":1,"__g":1,"__b":1,"__o":1})", PersistentColor::validColorNode, true},
        {R"({"__r":1,"__g":1,"__b":1})", PersistentColor::validColorNode, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        Tree tree(c.json);
        ASSERT_TRUE(tree.root);
        EXPECT_EQ(c.expected, c.test(tree.root.get()));
        // Compares with a freshly parsed copy to show that the shape test wrote nothing.
        EXPECT_EQ(Tree(c.json).text(), tree.text()) << "a shape test changes nothing";
    }
    // A null node is not a point.
    EXPECT_FALSE(PersistentPoint::validPointNode(nullptr));
}
