#include "json/Json.h"
#include "json/Node.h"
#include "json/NodeRef.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

using orv::json::Node;
using orv::json::NodeRef;
using orv::json::parse;
using orv::json::serialize;

namespace
{

// Reads the text and writes it back, or "<null>" when it is not accepted.
std::string rewrite(const std::string& text, bool pretty)
{
    NodeRef node(parse(text));
    return node.get() == nullptr ? "<null>" : serialize(node.get(), pretty, 0);
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(JsonText, DialectCases)
{
    struct Case
    {
        const char* text;
        bool pretty;
        const char* expected;
    } cases[] = {
        // Pretty layout: nested containers start on their own line, empty ones hold an
        // empty line, no line ending at the end.
        {R"({"c":[1,2],"a":{"b":1}})", true,
         "{\n\t\"a\":\n\t{\n\t\t\"b\":1\n\t},\n\t\"c\":\n\t[\n\t\t1,\n\t\t2\n\t]\n}"},
        {"{}", true, "{\n\n}"},
        {"[[]]", true, "[\n\t\n\t[\n\n\t]\n]"},
        {R"({"e":{}})", true, "{\n\t\"e\":\n\t{\n\n\t}\n}"},
        {R"([{"a":1}])", true, "[\n\t\n\t{\n\t\t\"a\":1\n\t}\n]"},
        {"5", true, "5"},
        // Members come out in name order; the first of two members of one name wins.
        {R"({"b":1,"a":2,"B":3})", false, R"({"B":3,"a":2,"b":1})"},
        {R"({"a":1,"a":2})", false, R"({"a":1})"},
        {R"({"a":{"x":1},"a":{"y":2}})", false, R"({"a":{"x":1}})"},
        {R"({"b":1,"a":2,"a":3,"c":4})", false, R"({"a":2,"b":1,"c":4})"},
        // A value after another without a comma takes the same name, and is dropped with it.
        {R"({"a":"x" "y"})", false, R"({"a":"x"})"},
        {R"({"a":1,"a":[2] "z"})", false, R"({"a":1})"},
        {R"({"a name longer than a short string":"v" "w","b":1})", false,
         R"({"a name longer than a short string":"v","b":1})"},
        // Forgiving reader: unknown characters are skipped, trailing commas dropped.
        {"  {}  ", false, "{}"},
        {"{ }", false, "{}"},
        {"[,]", false, "[]"},
        {"[1,]", false, "[1]"},
        {R"({"a":1,})", false, R"({"a":1})"},
        {"[@1 ;]", false, "[1]"},
        {R"({"a": x 1})", false, R"({"a":1})"},
        {R"(["a" "b"])", false, R"(["a","b"])"},
        {"{1}", false, R"({"":1})"},
        {R"({"x":[{"a":1}],"y":2})", false, R"({"x":[{"a":1}],"y":2})"},
        {"{},", false, "{}"},
        {"{} x", false, "{}"},
        {"[1 2]", false, "<null>"},
        {"[1:2]", false, "<null>"},
        {R"({"a":nope})", false, "<null>"},
        {"{}{}", false, "<null>"},
        {"{}1", false, "<null>"},
        {R"({}"x")", false, "<null>"},
        {"{}]", false, "<null>"},
        // A number or literal waits for a comma: a closing bracket takes one, a string
        // may not follow, and a comma settles one; a container may stand anywhere.
        {"[1 2,]", false, "[1,2]"},
        {"[1 {} ]", false, "[1,{}]"},
        {"[1 {} 2]", false, "<null>"},
        {R"(["a" 1 "b"])", false, "<null>"},
        {R"({"a":1 "b":2})", false, "<null>"},
        {R"({"a":1 2,})", false, R"({"a":1})"},
        {R"([{"a":1 2}])", false, "<null>"},
        // Names: a value takes the latest name of its object that no comma dropped; ":"
        // only right after a name.
        {R"({"a" 1})", false, R"({"a":1})"},
        {R"({"a" "b":1, 2})", false, R"({"a":2,"b":1})"},
        {R"({"a" {"b":1} 2})", false, R"({"a":{"b":1}})"},
        {R"({"a":})", false, "{}"},
        {R"({"a"::1})", false, "<null>"},
        {R"({"a":1:2})", false, "<null>"},
        {R"({"a":1]})", false, "<null>"},
        {R"({"a":1} :)", false, "<null>"},
        // Literals in any case, in documents and at the top.
        {R"({"t":tRuE,"f":FALSE,"n":Null})", false, R"({"f":false,"n":null,"t":true})"},
        {"TRUE", false, "true"},
        {"False", false, "false"},
        {"nUlL", false, "null"},
        {"tru", false, "<null>"},
        {"nul x", false, "<null>"},
        // Top-level scalars take only white space after them.
        {"5 x", false, "<null>"},
        {"5  \n", false, "5"},
        {" \t\r\n-12", false, "-12"},
        {"\"abc", false, "\"abc\""},
        {"\"abc\" \n", false, "\"abc\""},
        {"\"abc\" x", false, "<null>"},
        {"[\"abc", false, "<null>"},
        {"", false, "<null>"},
        {" \n ", false, "<null>"},
        {"x", false, "<null>"},
        {":", false, "<null>"},
        // Numbers: integers exact, "." makes a double, exponents are read.
        {"[9007199254740993,9007199254740993.0]", false, "[9007199254740993,9007199254740992.0]"},
        {"-", false, "0"},
        {"[007,-0,-]", false, "[7,0,0]"},
        {".", false, "0.0"},
        {"1.2.3", false, "1.2"},
        {"1e5", false, "100000.0"},
        {"[2.5E-3,-1E+2,1e-400]", false, "[0.0025,-100.0,0.0]"},
        {"1e", false, "<null>"},
        {"[1e]", false, "[1]"},
        {"18446744073709551616", false, "18446744073709552000.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewrite(c.text, c.pretty), c.expected) << "text: " << c.text;
}

TEST(JsonText, ReadNodesKeepKindsAndNames)
{
    NodeRef root(parse(R"({"i":1,"f":1.5,"s":"x","t":true,"n":null,"a":[1,2],"o":{}})"));
    ASSERT_NE(root.get(), nullptr);
    EXPECT_EQ(root->name(), "");
    struct Expected
    {
        const char* name;
        Node::Type type;
    } expected[] = {{"i", Node::NumberType}, {"f", Node::NumberType}, {"s", Node::StringType},
                    {"t", Node::BoolType},   {"n", Node::NullType},   {"a", Node::ArrayType},
                    {"o", Node::ObjectType}};
    for (const Expected& e : expected)
    {
        NodeRef member(root->member(e.name));
        ASSERT_NE(member.get(), nullptr) << e.name;
        EXPECT_EQ(member->nodeType(), e.type) << e.name;
        EXPECT_EQ(member->name(), e.name);
    }
    NodeRef array(root->member("a"));
    NodeRef second(array->element(1));
    EXPECT_EQ(second->name(), "");
    EXPECT_EQ(second->intValue(), 2);
    EXPECT_EQ(NodeRef(root->member("f"))->doubleValue(), 1.5);
}

TEST(JsonText, StringsAndNamesRoundTrip)
{
    std::string allControls;
    for (int c = 0; c < 0x20; ++c)
        allControls += static_cast<char>(c);
    const std::vector<std::string> texts = {
        "say \"hi\"",
        "C:\\new\\table",
        "ends in a backslash\\",
        "backslash before a quote \\\"",
        allControls,
        "line\nbreak\ttab\rreturn",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xC3\xA9 \xF0\x9F\x98\x80",
        "",
    };

    for (bool pretty : {false, true})
    {
        NodeRef object(Node::create(Node::ObjectType, ""));
        NodeRef array(Node::create(Node::ArrayType, "list"));
        ASSERT_TRUE(object->addMember(array.get()));
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            NodeRef value(Node::createStr("", texts[i]));
            ASSERT_TRUE(array->addElement(value.get()));
            NodeRef named(Node::createInt("name " + texts[i], static_cast<long long>(i)));
            ASSERT_TRUE(object->addMember(named.get()));
        }

        const std::string text = serialize(object.get(), pretty, 0);
        // Standard JSON: no raw control character inside a string.
        if (!pretty)
        {
            for (char c : text)
                ASSERT_GE(static_cast<unsigned char>(c), 0x20) << text;
        }

        NodeRef back(parse(text));
        ASSERT_NE(back.get(), nullptr) << text;
        NodeRef list(back->member("list"));
        ASSERT_NE(list.get(), nullptr);
        ASSERT_EQ(list->elementsCount(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            EXPECT_EQ(NodeRef(list->element(static_cast<unsigned>(i)))->stringValue(), texts[i]);
            NodeRef named(back->member("name " + texts[i]));
            ASSERT_NE(named.get(), nullptr) << texts[i];
            EXPECT_EQ(named->intValue(), static_cast<long long>(i));
        }
    }
}

TEST(JsonText, EscapesOfOtherWritersAreDecoded)
{
    struct Case
    {
        const char* text;
        std::string value;
    } cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\u65E5")", "\xC3\xA9\xE6\x97\xA5"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\u0000")", std::string("\0", 1)},
        // What makes no character stays as written.
        {R"("\q")", "\\q"},
        {R"("\ud800x")", "\\ud800x"},
        {R"("\udc00")", "\\udc00"},
        {R"("\u12G4")", "\\u12G4"},
        {R"("\u12")", "\\u12"},
        {"\"ab\\", "ab\\"},
    };
    for (const Case& c : cases)
    {
        NodeRef node(parse(c.text));
        ASSERT_NE(node.get(), nullptr) << c.text;
        EXPECT_EQ(node->stringValue(), c.value) << c.text;
    }

    NodeRef object(parse(R"({"a\"b\u0041":"\n"})"));
    ASSERT_NE(object.get(), nullptr);
    NodeRef member(object->member("a\"bA"));
    ASSERT_NE(member.get(), nullptr);
    EXPECT_EQ(member->stringValue(), "\n");
}

TEST(JsonText, IntegersAreWrittenExactly)
{
    for (long long value : {0LL, -1LL, 9007199254740993LL, 999999999999999999LL,
                            -999999999999999999LL, std::numeric_limits<long long>::max(),
                            std::numeric_limits<long long>::min()})
    {
        NodeRef node(Node::createInt("", value));
        const std::string text = serialize(node.get(), false, 0);
        EXPECT_EQ(text, std::to_string(value));
        NodeRef back(parse("[" + text + "]"));
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(NodeRef(back->element(0))->intValue(), value) << text;
    }
}

TEST(JsonText, DoublesAreShortestPositionalAndRoundTrip)
{
    struct Case
    {
        double value;
        const char* text; // null: only the round trip is checked
    } cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        // An integral double keeps its point, so that it reads back as a double.
        {5.0, "5.0"},
        {1.0, "1.0"},
        {-0.0, "-0.0"},
        {1e-20, "0.00000000000000000001"},
        {1e20, "100000000000000000000.0"},
        {1e300, nullptr},
        {-1e300, nullptr},
        {DBL_MAX, nullptr},
        {DBL_MIN, nullptr},
        {std::numeric_limits<double>::denorm_min(), nullptr},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456.789, "123456.789"},
        {9223372036854775808.0, "9223372036854776000.0"},
    };
    for (const Case& c : cases)
    {
        NodeRef node(Node::createFloat("", c.value));
        const std::string text = serialize(node.get(), false, 0);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        if (c.text != nullptr)
        {
            EXPECT_EQ(text, c.text);
        }
        const std::string member = "{\"v\":" + text + "}";
        NodeRef back(parse(member));
        ASSERT_NE(back.get(), nullptr) << text;
        const double read = NodeRef(back->member("v"))->doubleValue();
        EXPECT_TRUE(sameBits(read, c.value)) << text << " read as " << read;
        // Read back as a double, the value writes the same text again.
        EXPECT_EQ(serialize(back.get(), false, 0), member);
    }
    // 1e300 is a 1 and three hundred zeros, not the double's exact decimal expansion.
    NodeRef big(Node::createFloat("", 1e300));
    EXPECT_EQ(serialize(big.get(), false, 0), "1" + std::string(300, '0') + ".0");
}

// The significant digits of a number's text: no sign, point, exponent, or zeros at either end.
std::string significantDigits(const char* first, const char* last)
{
    std::string digits;
    for (const char* p = first; p != last && *p != 'e'; ++p)
    {
        if (*p >= '0' && *p <= '9' && !(digits.empty() && *p == '0'))
            digits += *p;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// Short decimals, the near doubles on both sides of them and products of the kind a document
// holds, across the magnitudes where the writer takes a shorter way: each text reads back to
// the same double and has the digits of the shortest conversion of the standard library.
TEST(JsonText, DoublesNearShortDecimalsAreShortestToo)
{
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    const auto next = [&state]
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    const double scales[] = {1.0, 10.0, 1e3, 1e6, 1e9, 1e12};
    for (int i = 0; i < 30000; ++i)
    {
        const double scale = scales[next() % 6];
        double value = static_cast<double>(next() % 2000000000) / scale;
        if (i % 3 == 1)
            value = std::nextafter(value, (i & 4) != 0 ? 1e300 : -1e300);
        else if (i % 3 == 2)
            value = static_cast<double>(next() % 1000000) / 1e6 * 800.0;
        if ((i & 8) != 0)
            value = -value;

        NodeRef node(Node::createFloat("", value));
        const std::string text = serialize(node.get(), false, 0);
        ASSERT_TRUE(sameBits(std::strtod(text.c_str(), nullptr), value)) << text;
        char shortest[40];
        const auto written = std::to_chars(shortest, shortest + sizeof shortest, value,
                                           std::chars_format::scientific);
        ASSERT_EQ(significantDigits(text.data(), text.data() + text.size()),
                  significantDigits(shortest, written.ptr))
            << text << " for " << std::string(shortest, written.ptr);
    }
}

// Decimals of up to eighteen digits, the point anywhere, read as the C library reads them: to
// the bit, short or long, with or without a sign.
TEST(JsonText, DecimalsReadAsTheCLibraryReadsThem)
{
    std::uint64_t state = 0xD1B54A32D192ED03ULL;
    const auto next = [&state]
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    for (int i = 0; i < 30000; ++i)
    {
        std::string digits = std::to_string(next() % 1000000000000000000ULL);
        digits.resize(1 + next() % digits.size());
        const std::size_t point = 1 + next() % digits.size();
        std::string text = digits.substr(0, point) + "." + digits.substr(point);
        if (point == digits.size())
            text += std::to_string(next() % 10);
        if ((i & 1) != 0)
            text = "-" + text;

        NodeRef node(parse("[" + text + "]"));
        ASSERT_NE(node.get(), nullptr) << text;
        const double read = NodeRef(node->element(0))->doubleValue();
        ASSERT_TRUE(sameBits(read, std::strtod(text.c_str(), nullptr))) << text;
    }
    EXPECT_TRUE(sameBits(NodeRef(parse("-0.0"))->doubleValue(), -0.0));
}

TEST(JsonText, ValuesWithoutAFiniteFormAreWrittenReadably)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double value;
        double readBack;
    } cases[] = {{std::numeric_limits<double>::quiet_NaN(), 0.0}, {inf, DBL_MAX}, {-inf, -DBL_MAX}};
    for (const Case& c : cases)
    {
        NodeRef node(Node::createFloat("", c.value));
        NodeRef back(parse(serialize(node.get(), false, 0)));
        ASSERT_NE(back.get(), nullptr) << c.value;
        EXPECT_EQ(back->doubleValue(), c.readBack);
    }
    // Texts beyond the double range read as the nearest finite value.
    EXPECT_EQ(NodeRef(parse("1e400"))->doubleValue(), DBL_MAX);
    EXPECT_EQ(NodeRef(parse("-1e400"))->doubleValue(), -DBL_MAX);
}

TEST(JsonText, MalformedInputGivesNullAndLeaksNothing)
{
    const char* texts[] = {
        R"({"a":[1,2)",
        R"({"a":{"b":"c")",
        R"({"a":{"b":"c)",
        R"([[[]])",
        R"({"a":1}})",
        "[1]]",
        R"({"a":1} true)",
        R"({"a"::1})",
        R"({"a":[1,{"b":2}],"c":"unterminated)",
        "[tr]",
        "{]",
        "[}",
        R"({"a":[{"b":[1,2,{"c":nul}]}]})",
        R"({"keep":{"x":1},"a":[1,2],)",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
    };
    for (const char* text : texts)
    {
        const long before = jsontest::liveAllocations();
        Node* node = parse(text);
        const long after = jsontest::liveAllocations();
        EXPECT_EQ(node, nullptr) << text;
        EXPECT_EQ(after, before) << text;
        if (node != nullptr)
            node->release();
    }
}

TEST(JsonText, NullNodeWritesNothing)
{
    EXPECT_EQ(serialize(nullptr, true, 0), "");
}

namespace
{

// Whether any node held by an array, at any depth, carries a name.
bool namedArrayElement(const Node* node)
{
    if (const std::vector<Node*>* elements = node->elements())
    {
        for (const Node* element : *elements)
        {
            if (!element->name().empty() || namedArrayElement(element))
                return true;
        }
    }
    if (const Node::Members* members = node->members())
    {
        for (const auto& member : *members)
        {
            if (namedArrayElement(member.second))
                return true;
        }
    }
    return false;
}

std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

// A name read in one object is never taken by a value of another container.
TEST(JsonText, ValuesTakeOnlyNamesOfTheirOwnObject)
{
    struct Case
    {
        const char* text;
        const char* compact;
    } cases[] = {
        // An element after a number without a comma once took the enclosing member's name.
        {R"({"c":[0 []]})", R"({"c":[0,[]]})"},
        {R"({"c":[0 {}]})", R"({"c":[0,{}]})"},
        // After the comma, an unnamed value once took the name of the enclosing member …
        {R"({"o":{"a":1, 2}})", R"({"o":{"":2,"a":1}})"},
        // … or one left over from an object already closed.
        {R"([{"a":1}, {1}])", R"([{"a":1},{"":1}])"},
        {R"({"a":{"b":1},"c":2})", R"({"a":{"b":1},"c":2})"},
        {R"({"x":[{"a":1}],"y":{"z":[true]}})", R"({"x":[{"a":1}],"y":{"z":[true]}})"},
    };
    for (const Case& c : cases)
    {
        NodeRef root(parse(c.text));
        ASSERT_NE(root.get(), nullptr) << c.text;
        EXPECT_EQ(serialize(root.get(), false, 0), c.compact) << c.text;
        EXPECT_FALSE(namedArrayElement(root.get())) << c.text;
    }
}

TEST(JsonText, NestingIsBoundedInBothDirections)
{
    const long before = jsontest::liveAllocations();
    {
        NodeRef deepest(parse(nested(orv::json::maxNestingDepth)));
        ASSERT_NE(deepest.get(), nullptr);
        EXPECT_EQ(serialize(deepest.get(), false, 0), nested(orv::json::maxNestingDepth));
        // The pretty form of the deepest document stays small: it grows with the square of
        // the depth, to some 25 KB here.
        EXPECT_LT(serialize(deepest.get(), true, 0).size(), 32768u);
    }
    for (const std::string& text : {nested(orv::json::maxNestingDepth + 1), nested(200000),
                                    "{\"a\":" + nested(orv::json::maxNestingDepth) + "}"})
        EXPECT_EQ(parse(text), nullptr) << text.size();
    EXPECT_EQ(jsontest::liveAllocations(), before);

    // A tree built deeper than the reader accepts writes nothing, and is freed without
    // exhausting the stack.
    Node* root = Node::create(Node::ArrayType, "");
    for (int level = 1; level < 200000; ++level)
    {
        Node* parent = Node::create(Node::ArrayType, "");
        parent->addElement(root);
        root->release();
        root = parent;
    }
    EXPECT_EQ(serialize(root, false, 0), "");
    EXPECT_EQ(serialize(root, true, 0), "");
    root->release();
    EXPECT_EQ(jsontest::liveAllocations(), before);
}
