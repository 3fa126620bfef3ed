// The font view without a host: no default font to hand out, so the face stays null until a
// font is set, and a new object stores the empty name.
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentParts.h"

#include <gtest/gtest.h>

using namespace orv::aip;
using persist_test::Tree;

TEST(PersistentFontWithoutHost, TheFaceStaysNullAndTheNameEmpty)
{
    Tree empty("{}");
    {
        PersistentFont view(empty.ref());
        EXPECT_EQ(nullptr, view.face());
        EXPECT_EQ(12.0, view.size());
        EXPECT_FALSE(view.setFace(nullptr));
        EXPECT_TRUE(view.setSize(3));
    }
    EXPECT_EQ(R"({"__face":"","__size":3.0})", empty.text());

    Tree named(R"({"__face":"Body","__size":10})");
    {
        PersistentFont view(named.ref());
        EXPECT_EQ(nullptr, view.face()) << "no host to find the name";
        EXPECT_FALSE(view.setFaceFromString("Body"));
    }
    EXPECT_EQ(R"({"__face":"Body","__size":10})", named.text());

    PersistentFont made(nullptr, 9, "k");
    EXPECT_EQ(nullptr, made.face());
    EXPECT_EQ(9.0, made.size());
    EXPECT_TRUE(PersistentFont::validFontNode(named.root.get()));
    EXPECT_FALSE(PersistentFont::validFontNode(nullptr));
}
