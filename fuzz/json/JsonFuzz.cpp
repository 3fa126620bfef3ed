// The JSON reader on any text, and the writer on whatever it reads: nothing may crash or
// leak, and a document read back from its own text must be the same tree (kinds, names,
// values, order), so that a file written and read again settles after one round trip.
#include "fuzz/FuzzSupport.h"

#include "json/Json.h"
#include "json/Node.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using orv::json::Node;

namespace
{

bool sameTree(const Node* a, const Node* b)
{
    if (a->nodeType() != b->nodeType() || a->name() != b->name())
        return false;
    switch (a->nodeType())
    {
    case Node::BoolType:
        return a->boolValue() == b->boolValue();
    case Node::NumberType:
    {
        const double x = a->doubleValue();
        const double y = b->doubleValue();
        return a->intValue() == b->intValue() && std::memcmp(&x, &y, sizeof x) == 0;
    }
    case Node::StringType:
        return a->stringValue() == b->stringValue();
    case Node::ArrayType:
    {
        if (a->elementsCount() != b->elementsCount())
            return false;
        for (std::size_t i = 0; i < a->elementsCount(); ++i)
        {
            if (!sameTree((*a->elements())[i], (*b->elements())[i]))
                return false;
        }
        return true;
    }
    case Node::ObjectType:
    {
        if (a->membersCount() != b->membersCount())
            return false;
        auto other = b->members()->begin();
        for (const auto& member : *a->members())
        {
            if (member.first != other->first || !sameTree(member.second, other->second))
                return false;
            ++other;
        }
        return true;
    }
    default:
        return true;
    }
}

// The text read back must give the same tree and, written again, the same text.
void checkRoundTrip(Node* root, bool pretty)
{
    const std::string text = orv::json::serialize(root, pretty, 0);
    ORV_FUZZ_CHECK(!text.empty());
    Node* back = orv::json::parse(text);
    ORV_FUZZ_CHECK(back != nullptr);
    ORV_FUZZ_CHECK(sameTree(root, back));
    ORV_FUZZ_CHECK(orv::json::serialize(back, pretty, 0) == text);
    back->release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Node* root = orv::json::parse(text);
    if (root == nullptr)
        return 0;
    ORV_FUZZ_CHECK(root->name().empty());
    checkRoundTrip(root, false);
    checkRoundTrip(root, true);
    root->release();
    return 0;
}
