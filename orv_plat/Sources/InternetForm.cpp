/*
 * Turns the JSON object behind a persistent dictionary into a form body, one percent-encoded name,
 * "=" and the percent-encoded text of the value for each member with a node, with "&" between
 * pairs. valueText picks the text by the node's kind, and __percentEncode escapes bytes, not
 * characters.
 */
#include "orv_plat/Sources/InternetForm.h"

#include "orv_plat/Sources/PersistentDictionary.h"
#include "json/Json.h"
#include "json/NodeRef.h"

namespace orv
{
namespace plat
{

namespace
{

// The test is on single bytes, so every byte of a multi-byte UTF-8 character (0x80 and above)
// fails it and is escaped.
bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Integers exactly (all 64 bits) and doubles in the fewest digits that read back to the same
// value, without an exponent: the JSON writer's number form.
std::string numberText(json::Node* node)
{
    return json::serialize(node, false, 0);
}

// A JSON null falls out of the switch to the empty text, so its member is still written, as
// "name=".
std::string valueText(json::Node* node)
{
    switch (node->nodeType())
    {
    case json::Node::BoolType:
        return node->boolValue() ? "1" : "0";
    case json::Node::NumberType:
        return numberText(node);
    case json::Node::StringType:
        return node->stringValue();
    case json::Node::ArrayType:
    case json::Node::ObjectType:
        return json::serialize(node, false, 0);
    case json::Node::NullType:
        break;
    }
    return std::string();
}

} // namespace

std::string __percentEncode(const std::string& text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Each byte stays as it is or becomes three characters, high nibble first: a space (0x20)
    // gives "%20", and the UTF-8 bytes 0xC3 0xA9 give "%C3%A9".
    for (unsigned char c : text)
    {
        if (unreserved(c))
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            encoded += '%';
            encoded += hexDigits[c >> 4];
            encoded += hexDigits[c & 0xF];
        }
    }
    return encoded;
}

std::string __internetFormBody(const PersistentDictionary* form)
{
    if (form == nullptr)
        return std::string();
    const json::NodeRef node(form->dataNode());
    if (!node)
        return std::string();
    std::string body;
    if (const auto* members = node->members())
    {
        for (const auto& member : *members)
        {
            // A member with no node at all is left out entirely, unlike a JSON null node, which
            // gives "name=".
            if (member.second == nullptr)
                continue;
            // The separator goes only between pairs: {"a": true, "b": "x y"} gives "a=1&b=x%20y".
            if (!body.empty())
                body += '&';
            body += __percentEncode(member.first);
            body += '=';
            body += __percentEncode(valueText(member.second));
        }
    }
    return body;
}

} // namespace plat
} // namespace orv
