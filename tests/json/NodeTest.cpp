/*
 * Tests of the JSON node's counted references and tree rules, driven through Node's create
 * functions, addMember/addElement, release and NodeRef holders. Several cases take
 * jsontest::liveAllocations before a scope and compare after it, so every block a tree took, from
 * the global allocator or this thread's block pools, must be back. The cases cover member order,
 * which adds are refused, parent links of shared, removed and renamed nodes, value conversions
 * between kinds, pre-order search, and a tree a million levels deep.
 */
#include "json/Node.h"
#include "json/Json.h"
#include "json/NodeRef.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using orv::json::Node;
using orv::json::NodeRef;

namespace
{

// Called on objects only: members() answers null for any other kind (see
// ElementIndicesOutOfRange).
std::vector<std::string> memberNames(Node* object)
{
    std::vector<std::string> names;
    for (const auto& entry : *object->members())
        names.push_back(entry.first);
    return names;
}

// Whether the child's parent link points at the container.
bool isParentOf(Node* container, Node* child)
{
    // parent() answers a reference of the caller's own, so it is given back at once; only the
    // address is compared after that.
    Node* parent = child->parent();
    if (parent != nullptr)
        parent->release();
    return parent == container;
}

} // namespace

TEST(JsonNode, MembersAreOrderedByUnsignedBytes)
{
    NodeRef object(Node::create(Node::ObjectType, ""));
    // Unsigned bytes put "\xC3\xA9" (first byte 0xC3) after "z" (0x7A), and "B" (0x42) before "a"
    // (0x61); with signed chars it would come first.
    for (const char* name : {"b", "a", "B", "\xC3\xA9", "z", "ab"})
    {
        NodeRef member(Node::createInt(name, 1));
        // The object takes its own reference, so the loop's holder can drop its reference at the
        // end of each pass.
        ASSERT_TRUE(object->addMember(member.get()));
    }
    EXPECT_EQ(memberNames(object.get()),
              (std::vector<std::string>{"B", "a", "ab", "b", "z", "\xC3\xA9"}));
}

TEST(JsonNode, ReleasingTheRootFreesTheTreeButNotWhatOthersHold)
{
    const long before = jsontest::liveAllocations();
    Node* root = Node::create(Node::ObjectType, "");
    Node* list = Node::create(Node::ArrayType, "list");
    Node* kept = Node::createStr("kept", "still here");
    // Each create gave one reference to this test; adding gives the container another, so the
    // releases below leave the containers as sole holders.
    ASSERT_TRUE(root->addMember(list));
    ASSERT_TRUE(root->addMember(kept));
    for (int i = 0; i < 3; ++i)
    {
        Node* element = Node::createInt("", i);
        ASSERT_TRUE(list->addElement(element));
        element->release();
    }
    list->release();
    EXPECT_GT(jsontest::liveAllocations(), before);

    // member() hands out a reference of its own.
    Node* again = root->member("kept");
    ASSERT_EQ(again, kept);
    again->release();

    // Frees root, list and the three elements; kept survives on the test's own reference.
    root->release();
    // The caller's reference keeps the member alive, now as a root of its own.
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->stringValue(), "still here");
    kept->release();
    EXPECT_EQ(jsontest::liveAllocations(), before);
}

TEST(JsonNode, AddingRefusesNullSelfWrongKindAncestorAndTakenName)
{
    NodeRef root(Node::create(Node::ArrayType, "root"));
    NodeRef middle(Node::create(Node::ArrayType, "middle"));
    NodeRef leaf(Node::create(Node::ArrayType, "leaf"));
    NodeRef object(Node::create(Node::ObjectType, "object"));
    ASSERT_TRUE(root->addElement(middle.get()));
    ASSERT_TRUE(middle->addElement(leaf.get()));
    ASSERT_TRUE(leaf->addElement(object.get()));

    EXPECT_FALSE(root->addElement(nullptr));
    EXPECT_FALSE(root->addElement(root.get()));
    // Adding an ancestor would make a cycle of references that no release frees.
    EXPECT_FALSE(leaf->addElement(middle.get())); // parent
    EXPECT_FALSE(leaf->addElement(root.get()));   // further up
    EXPECT_FALSE(object->addMember(root.get()));
    EXPECT_FALSE(object->addMember(object.get()));
    EXPECT_FALSE(object->addMember(nullptr));
    // Objects take only members and arrays only elements, whatever the node's name.
    EXPECT_FALSE(object->addElement(NodeRef(Node::createInt("x", 1)).get()));
    EXPECT_FALSE(root->addMember(NodeRef(Node::createInt("x", 1)).get()));
    EXPECT_EQ(root->elementsCount(), 1u);
    EXPECT_EQ(leaf->elementsCount(), 1u);

    // The first member of a name stays; the caller still owns the refused one.
    NodeRef first(Node::createInt("n", 1));
    NodeRef second(Node::createInt("n", 2));
    ASSERT_TRUE(object->addMember(first.get()));
    // Only the duplicate name is refused; the caller's holder still frees it.
    EXPECT_FALSE(object->addMember(second.get()));
    EXPECT_EQ(NodeRef(object->member("n"))->intValue(), 1);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->intValue(), 2);
}

TEST(JsonNode, TheSameNodeTwiceInOneArrayHoldsTwoReferences)
{
    const long before = jsontest::liveAllocations();
    {
        NodeRef array(Node::create(Node::ArrayType, ""));
        Node* twice = Node::createStr("", "x");
        // Each add takes a reference: after the caller's release the array holds the node twice.
        ASSERT_TRUE(array->addElement(twice));
        ASSERT_TRUE(array->addElement(twice));
        twice->release();
        ASSERT_EQ(array->elementsCount(), 2u);

        // Removing one entry leaves the node held, and still linked to the array.
        ASSERT_TRUE(array->removeElement(0));
        EXPECT_TRUE(isParentOf(array.get(), twice));
        EXPECT_EQ(NodeRef(array->element(0))->stringValue(), "x");
        ASSERT_TRUE(array->removeElement(0));
        EXPECT_EQ(array->elementsCount(), 0u);
    }
    EXPECT_EQ(jsontest::liveAllocations(), before);
}

TEST(JsonNode, DestroyingOneOfTwoHoldersKeepsTheLinkToTheOther)
{
    // A node shared by two arrays is linked to the one that took it last. When the other
    // array goes, the link must stay: without it the ancestor test would let the shared
    // node take its own holder and build a cycle that is never freed.
    NodeRef keeper(Node::create(Node::ArrayType, ""));
    Node* first = Node::create(Node::ArrayType, "");
    NodeRef shared(Node::create(Node::ArrayType, ""));
    // shared is now linked to keeper, the array that took it last; first's release must not clear
    // that link.
    ASSERT_TRUE(first->addElement(shared.get()));
    ASSERT_TRUE(keeper->addElement(shared.get()));
    first->release();

    EXPECT_TRUE(isParentOf(keeper.get(), shared.get()));
    EXPECT_FALSE(shared->addElement(keeper.get()));
}

TEST(JsonNode, RenamedMemberStaysFiledUnderItsOldName)
{
    NodeRef object(Node::create(Node::ObjectType, ""));
    NodeRef a(Node::createInt("a", 1));
    NodeRef b(Node::createInt("b", 2));
    ASSERT_TRUE(object->addMember(a.get()));
    ASSERT_TRUE(object->addMember(b.get()));
    // setName does not refile the member: lookups still go by the name it had when added.
    a->setName("z");

    EXPECT_EQ(NodeRef(object->member("a")).get(), a.get());
    EXPECT_EQ(NodeRef(object->member("z")).get(), nullptr);
    // removeMember looks the node up by its current name "z", finds nothing there, and refuses.
    EXPECT_FALSE(object->removeMember(a.get()));
    EXPECT_EQ(memberNames(object.get()), (std::vector<std::string>{"a", "b"}));
    // The writer prints the current name in the old place.
    EXPECT_EQ(orv::json::serialize(object.get(), false, 0), "{\"z\":1,\"b\":2}");

    // removeMember only removes the very node filed under the name.
    NodeRef stranger(Node::createInt("b", 2));
    // A node of the same name and value is not the one filed, so nothing is removed.
    EXPECT_FALSE(object->removeMember(stranger.get()));
    EXPECT_TRUE(object->removeMember(b.get()));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(object->membersCount(), 1u);
}

TEST(JsonNode, ValueAccessorsByKind)
{
    NodeRef half(Node::createFloat("", 2.5));
    NodeRef minusHalf(Node::createFloat("", -2.5));
    NodeRef big(Node::createFloat("", 1234567.0));
    NodeRef yes(Node::createBool("", true));
    NodeRef no(Node::createBool("", false));
    NodeRef text(Node::createStr("", "12"));
    NodeRef array(Node::create(Node::ArrayType, ""));
    NodeRef null(Node::create(Node::NullType, ""));

    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    EXPECT_EQ(half->intValue(), 3);
    EXPECT_EQ(minusHalf->intValue(), -3);
    EXPECT_EQ(half->stringValue(), "2.5");
    // Six significant digits: 1234567 prints as 1.23457e+06.
    EXPECT_EQ(big->stringValue(), "1.23457e+06");
    // boolValue does not convert numbers: a nonzero double is still false.
    EXPECT_FALSE(half->boolValue());
    EXPECT_EQ(yes->doubleValue(), 1.0);
    EXPECT_EQ(yes->intValue(), 1);
    EXPECT_EQ(no->stringValue(), "false");
    // Text is not parsed: "12" counts as 0.
    EXPECT_EQ(text->intValue(), 0);
    EXPECT_EQ(text->doubleValue(), 0.0);
    EXPECT_EQ(array->stringValue(), "");
    EXPECT_EQ(null->stringValue(), "");

    // Setters act on their own kind only.
    EXPECT_FALSE(text->setDoubleValue(1.0));
    EXPECT_FALSE(text->setIntValue(1));
    EXPECT_FALSE(text->setBoolValue(true));
    EXPECT_FALSE(half->setStringValue("x"));
    EXPECT_FALSE(null->setBoolValue(true));
    EXPECT_EQ(text->stringValue(), "12");
    EXPECT_TRUE(text->setStringValue("new"));
    EXPECT_EQ(text->stringValue(), "new");
    EXPECT_TRUE(no->setBoolValue(true));
    EXPECT_TRUE(no->boolValue());

    // An integer set on a number that held a double is kept exactly, beyond 2^53.
    EXPECT_TRUE(half->setIntValue(9007199254740993LL));
    EXPECT_EQ(half->intValue(), 9007199254740993LL);
    EXPECT_EQ(half->stringValue(), "9007199254740993");
    EXPECT_TRUE(half->setIntValue(7));
    EXPECT_EQ(half->doubleValue(), 7.0);
}

TEST(JsonNode, SetDoubleValueCleansWhatCreateFloatKeeps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double given;
        double stored;
    } cases[] = {{nan, 0.0}, {inf, DBL_MAX}, {-inf, -DBL_MAX}, {-0.5, -0.5}};
    for (const Case& c : cases)
    {
        NodeRef number(Node::createInt("", 1));
        ASSERT_TRUE(number->setDoubleValue(c.given));
        EXPECT_EQ(number->doubleValue(), c.stored) << c.given;
    }

    // createFloat stores NaN as given; intValue then answers 0, and minus infinity gives the
    // smallest long long.
    NodeRef raw(Node::createFloat("", nan));
    EXPECT_TRUE(std::isnan(raw->doubleValue()));
    EXPECT_EQ(raw->intValue(), 0);
    NodeRef huge(Node::createFloat("", -inf));
    EXPECT_EQ(huge->intValue(), std::numeric_limits<long long>::min());
}

TEST(JsonNode, ElementIndicesOutOfRange)
{
    NodeRef array(Node::create(Node::ArrayType, ""));
    NodeRef only(Node::createInt("", 4));
    ASSERT_TRUE(array->addElement(only.get()));

    // Out-of-range indices and accessors of the wrong kind answer null or false instead of
    // failing.
    EXPECT_EQ(array->element(1), nullptr);
    EXPECT_FALSE(array->removeElement(1));
    EXPECT_EQ(only->element(0), nullptr);
    EXPECT_EQ(only->elements(), nullptr);
    EXPECT_EQ(only->members(), nullptr);
    EXPECT_EQ(only->member("x"), nullptr);

    EXPECT_TRUE(array->removeElement(0));
    EXPECT_EQ(array->elementsCount(), 0u);
    EXPECT_EQ(only->parent(), nullptr);
}

TEST(JsonNode, FindSearchesDepthFirstInPreOrder)
{
    NodeRef root(orv::json::parse(
        R"({"a":{"deep":{"x":"under a"}},"b":{"x":"under b"},"x":"top","root":0})"));
    ASSERT_NE(root.get(), nullptr);
    // The root is tested before its members, so find("root") answers the root itself and not the
    // member "root".
    root->setName("root");

    NodeRef self(root->find("root"));
    EXPECT_EQ(self.get(), root.get());
    // Members are searched in byte order "a", "b", "root", "x", each subtree in full first, so the
    // x under a.deep wins over the top-level "x".
    NodeRef x(root->find("x"));
    ASSERT_NE(x.get(), nullptr);
    EXPECT_EQ(x->stringValue(), "under a");
    NodeRef parent(x->parent());
    EXPECT_EQ(parent->name(), "deep");
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(JsonNode, VeryDeepTreesAreFreedWithoutExhaustingTheStack)
{
    const long before = jsontest::liveAllocations();
    // Built from the inside out, so that each add is a root taking a new child.
    Node* root = Node::create(Node::ArrayType, "");
    // Each pass leaves outer as the only holder of the old root, so the finished tree has 1000001
    // nodes, each held once.
    for (int i = 0; i < 1000000; ++i)
    {
        Node* outer = Node::create(Node::ArrayType, "");
        ASSERT_TRUE(outer->addElement(root));
        root->release();
        root = outer;
    }
    // A search through the whole depth finds nothing and returns without exhausting the stack.
    EXPECT_EQ(root->find("missing"), nullptr);
    // Dropping the one reference on the outermost array must free all 1000001 nodes without deep
    // recursion.
    root->release();
    EXPECT_EQ(jsontest::liveAllocations(), before);
}
