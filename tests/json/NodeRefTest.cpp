#include "json/NodeRef.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using orv::json::Node;
using orv::json::NodeRef;

// Each case ends with the holders gone: every node must be freed then, none twice (the
// sanitizer build catches a second release).
TEST(JsonNodeRef, EveryReferenceTakenIsGivenBackOnceWhateverPathTheHolderTakes)
{
    const long before = jsontest::liveAllocations();
    {
        NodeRef adopted(Node::createStr("s", "kept"));
        // A second holder takes a reference of its own and outlives the first.
        NodeRef retained = NodeRef::retain(adopted.get());
        adopted.reset();
        EXPECT_FALSE(adopted);
        ASSERT_TRUE(retained);
        EXPECT_EQ(retained->stringValue(), "kept");

        // Moving passes the one reference on and leaves the source empty.
        NodeRef moved(std::move(retained));
        EXPECT_FALSE(retained);
        EXPECT_EQ(moved->name(), "s");
        NodeRef assigned(Node::createInt("i", 1));
        assigned = std::move(moved);
        EXPECT_EQ(assigned->name(), "s");

        // A reference handed over is the caller's to give back.
        Node* handed = assigned.handOver();
        EXPECT_FALSE(assigned);
        handed->release();

        // Holders of members live in containers of their own.
        NodeRef list(Node::create(Node::ArrayType, "list"));
        for (int i = 0; i < 3; ++i)
            list->addElement(NodeRef(Node::createInt("", i)).get());
        std::vector<NodeRef> elements;
        for (unsigned i = 0; i < 3; ++i)
            elements.emplace_back(list->element(i));
        list.reset();
        EXPECT_EQ(elements[2]->intValue(), 2);
        EXPECT_GT(jsontest::liveAllocations(), before);
    }
    EXPECT_EQ(jsontest::liveAllocations(), before);

    // Empty holders and null nodes are harmless.
    NodeRef none(nullptr);
    NodeRef alsoNone = NodeRef::retain(nullptr);
    EXPECT_EQ(none.handOver(), nullptr);
    EXPECT_FALSE(alsoNone);
}
