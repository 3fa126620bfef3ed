#include "json/Json.h"

#include "utils/Constants.h"
#include "utils/Strings.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace orv
{
namespace json
{

namespace
{

// The reader's states, kept on its state stack.
enum : int
{
    __documentState = 1,
    __objectState = 2,
    __expectingKeyState = 4,
    __keyReadState = 8,
    __inKeyState = 16,
    __arrayState = 32,
    __expectingElementState = 64,
    __afterColonState = 128,
    __nullValueState = 256,
    __boolValueState = 512,
    __numberValueState = 1024,
    __stringValueState = 2048
};

bool isValueState(int state)
{
    return state == __nullValueState || state == __boolValueState || state == __numberValueState ||
           state == __stringValueState;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumberStart(char c)
{
    return c == '-' || c == '.' || isDigit(c);
}

bool isLiteralStart(char c)
{
    return c == 't' || c == 'T' || c == 'f' || c == 'F' || c == 'n' || c == 'N';
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

const char __hexDigits[] = "0123456789ABCDEF";

// --- Writing -------------------------------------------------------------------------

void appendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(p + runStart, i - runStart);
        runStart = i + 1;
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += "\\u00";
            out += __hexDigits[c >> 4];
            out += __hexDigits[c & 0xF];
            break;
        }
    }
    out.append(p + runStart, n - runStart);
    out += '"';
}

void appendInteger(std::string& out, long long value)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The fewest significant digits that read back to the same double, laid out positionally:
// readers of older files know no exponent. Values without a finite form get the nearest
// finite one. There is always a point, so that the value reads back as a double and the
// text settles after one round trip.
void appendDouble(std::string& out, double value)
{
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = value > 0 ? DBL_MAX : -DBL_MAX;

    // The shortest form in scientific notation gives the digits and the exponent:
    // "-1.2345e-05" is the digits 12345 with the point after the first.
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific);
    const char* p = scientific;
    if (*p == '-')
        out += *p++;
    char digits[24];
    std::size_t count = 0;
    for (; *p != 'e'; ++p)
    {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, written.ptr, exponent);

    // Digits before the point.
    const long whole = static_cast<long>(exponent) + 1;
    if (whole <= 0)
    {
        out += "0.";
        out.append(static_cast<std::size_t>(-whole), '0');
        out.append(digits, count);
    }
    else if (static_cast<std::size_t>(whole) >= count)
    {
        // An integral double keeps a point, so that it reads back as a double: "-0.0",
        // "1.0", "100000000000000000000.0".
        out.append(digits, count);
        out.append(static_cast<std::size_t>(whole) - count, '0');
        out += ".0";
    }
    else
    {
        out.append(digits, static_cast<std::size_t>(whole));
        out += '.';
        out.append(digits + whole, count - static_cast<std::size_t>(whole));
    }
}

void appendTabs(std::string& out, unsigned int count)
{
    out.append(count, '\t');
}

// --- Reading numbers -----------------------------------------------------------------

// The numbers of the text are always read with "." as the decimal separator, whatever
// locale the host process has set.
double parseDoubleText(const char* first, const char* last)
{
    double value = 0.0;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc())
        return value;
    if (result.ec != std::errc::result_out_of_range)
        return 0.0;

    // Beyond the double range: the C library tells an overflow (infinity) from an
    // underflow (zero or a subnormal).
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string copy(first, last);
    return cLocale != static_cast<locale_t>(0) ? strtod_l(copy.c_str(), nullptr, cLocale)
                                               : std::strtod(copy.c_str(), nullptr);
}

} // namespace

// Friend of Node: the reader and writer reach the fields directly.
struct __JsonText
{
    // --- Writing ---------------------------------------------------------------------

    static void writeScalar(std::string& out, const Node* node)
    {
        switch (node->__type)
        {
        case Node::BoolType:
            out += node->__boolValue ? "true" : "false";
            break;
        case Node::NumberType:
            if (node->__isFloat)
                appendDouble(out, node->__doubleValue);
            else
                appendInteger(out, node->__intValue);
            break;
        case Node::StringType:
            appendEscaped(out, node->__stringValue);
            break;
        default:
            out += "null";
            break;
        }
    }

    // One open container of the writer: where its walk over the children stands.
    struct Frame
    {
        const Node* node;
        unsigned int depth;
        std::size_t index;
        std::map<std::string, Node*>::const_iterator member;
    };

    static bool isContainer(const Node* node)
    {
        return node->__type == Node::ArrayType || node->__type == Node::ObjectType;
    }

    static bool isEmptyContainer(const Node* node)
    {
        return node->__type == Node::ArrayType ? node->__elements.empty() : node->__members.empty();
    }

    static void openContainer(std::string& out, const Node* node, bool pretty, unsigned int depth)
    {
        // A nested container starts on a line of its own.
        if (pretty && depth != 0)
        {
            out += utils::platformLineEnding;
            appendTabs(out, depth);
        }
        out += node->__type == Node::ArrayType ? '[' : '{';
        if (pretty)
            out += utils::platformLineEnding;
    }

    static void closeContainer(std::string& out, const Node* node, bool pretty, unsigned int depth)
    {
        if (pretty)
        {
            out += utils::platformLineEnding;
            appendTabs(out, depth);
        }
        out += node->__type == Node::ArrayType ? ']' : '}';
    }

    // The writer keeps its own stack of open containers, so that the depth of a document
    // does not count against the thread's stack. False for a tree that nests deeper than
    // the reader accepts.
    static bool write(std::string& out, const Node* root, bool pretty, unsigned int depth)
    {
        std::vector<Frame> open;
        const Node* next = root;
        unsigned int nextDepth = depth;
        for (;;)
        {
            if (next != nullptr)
            {
                if (!isContainer(next))
                {
                    writeScalar(out, next);
                }
                else
                {
                    if (open.size() >= maxNestingDepth)
                        return false;
                    openContainer(out, next, pretty, nextDepth);
                    if (isEmptyContainer(next))
                        closeContainer(out, next, pretty, nextDepth);
                    else
                        open.push_back(Frame{next, nextDepth, 0, next->__members.begin()});
                }
                next = nullptr;
            }
            if (open.empty())
                return true;

            Frame& frame = open.back();
            const Node* container = frame.node;
            const bool isArray = container->__type == Node::ArrayType;
            const bool done = isArray ? frame.index == container->__elements.size()
                                      : frame.member == container->__members.end();
            if (done)
            {
                closeContainer(out, container, pretty, frame.depth);
                open.pop_back();
                continue;
            }

            if (frame.index != 0)
            {
                out += ',';
                if (pretty)
                    out += utils::platformLineEnding;
            }
            if (pretty)
                appendTabs(out, frame.depth + 1);
            if (isArray)
            {
                next = container->__elements[frame.index];
            }
            else
            {
                next = frame.member->second;
                ++frame.member;
                // A member is written under its current name, even when it was renamed
                // after it was filed.
                appendEscaped(out, next->__name);
                out += ':';
            }
            ++frame.index;
            nextDepth = frame.depth + 1;
        }
    }

    // --- Reading ---------------------------------------------------------------------

    // Finds the end of a string whose content starts at `start`: the first double quote
    // that is not escaped by a backslash, or the end of the text. Decodes the content
    // into `out`.
    static std::size_t readString(const char* p, std::size_t n, std::size_t start, std::string& out)
    {
        std::size_t end = start;
        bool escaped = false;
        while (end < n)
        {
            const char c = p[end];
            if (c == '"')
                break;
            if (c == '\\')
            {
                escaped = true;
                ++end;
            }
            ++end;
        }
        if (end > n)
            end = n;
        if (escaped)
            decodeEscapes(p + start, p + end, out);
        else
            out.assign(p + start, end - start);
        return end;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The code unit of a "\uXXXX" at p, or -1 when the text there is not one.
    static long readUnicodeEscape(const char* p, const char* end)
    {
        if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
            return -1;
        long unit = 0;
        for (int i = 2; i < 6; ++i)
        {
            const int digit = hexValue(p[i]);
            if (digit < 0)
                return -1;
            unit = unit * 16 + digit;
        }
        return unit;
    }

    static void appendUtf8(std::string& out, unsigned long cp)
    {
        if (cp < 0x80)
        {
            out += static_cast<char>(cp);
        }
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Decodes the escapes of the standard; an escape it does not know, and a "\u" that
    // does not make a character (bad digits, a lone surrogate), stays as written.
    static void decodeEscapes(const char* p, const char* end, std::string& out)
    {
        out.clear();
        out.reserve(static_cast<std::size_t>(end - p));
        while (p < end)
        {
            if (*p != '\\' || p + 1 == end)
            {
                out += *p++;
                continue;
            }
            const char e = p[1];
            char decoded = 0;
            switch (e)
            {
            case '"':
            case '\\':
            case '/':
                decoded = e;
                break;
            case 'b':
                decoded = '\b';
                break;
            case 'f':
                decoded = '\f';
                break;
            case 'n':
                decoded = '\n';
                break;
            case 'r':
                decoded = '\r';
                break;
            case 't':
                decoded = '\t';
                break;
            case 'u':
            {
                const long unit = readUnicodeEscape(p, end);
                if (unit < 0xD800 || unit > 0xDFFF)
                {
                    if (unit < 0)
                        break;
                    appendUtf8(out, static_cast<unsigned long>(unit));
                    p += 6;
                    continue;
                }
                if (unit <= 0xDBFF)
                {
                    const long low = readUnicodeEscape(p + 6, end);
                    if (low >= 0xDC00 && low <= 0xDFFF)
                    {
                        appendUtf8(out, 0x10000 +
                                            ((static_cast<unsigned long>(unit) - 0xD800) << 10) +
                                            (static_cast<unsigned long>(low) - 0xDC00));
                        p += 12;
                        continue;
                    }
                }
                break;
            }
            default:
                break;
            }
            if (decoded != 0)
            {
                out += decoded;
            }
            else
            {
                out += '\\';
                out += e;
            }
            p += 2;
        }
    }

    // The extent of a number that starts at index i: the first character, the run of
    // digits and "." after it, and an exponent when one with digits follows.
    static std::size_t scanNumber(const char* p, std::size_t n, std::size_t i, bool& isFloat)
    {
        isFloat = p[i] == '.';
        std::size_t end = i + 1;
        while (end < n && (isDigit(p[end]) || p[end] == '.'))
        {
            if (p[end] == '.')
                isFloat = true;
            ++end;
        }
        if (end < n && (p[end] == 'e' || p[end] == 'E'))
        {
            std::size_t k = end + 1;
            if (k < n && (p[k] == '+' || p[k] == '-'))
                ++k;
            if (k < n && isDigit(p[k]))
            {
                while (k < n && isDigit(p[k]))
                    ++k;
                end = k;
                isFloat = true;
            }
        }
        return end;
    }

    // A number node holding the text's value. A lone "-" or "." reads as 0; digits
    // beyond the 64-bit integer range read as a double, so that no value is cut.
    static Node* makeNumber(const char* first, const char* last, bool isFloat)
    {
        Node* node = new Node(Node::NumberType, std::string());
        if (!isFloat)
        {
            long long value = 0;
            auto result = std::from_chars(first, last, value);
            if (result.ec != std::errc::result_out_of_range)
            {
                node->__intValue = value;
                return node;
            }
        }
        node->setDoubleValue(parseDoubleText(first, last));
        return node;
    }

    // The literal that starts at index i in any case, or 0 when the letters there spell
    // none: its length, with its kind and value.
    static std::size_t matchLiteral(const char* p, std::size_t n, std::size_t i, Node::Type& type,
                                    bool& value)
    {
        static const char* const words[] = {"true", "false", "null"};
        const char first = lowerAscii(p[i]);
        const char* word = first == 't' ? words[0] : first == 'f' ? words[1] : words[2];
        std::size_t length = std::char_traits<char>::length(word);
        if (n - i < length)
            return 0;
        for (std::size_t k = 1; k < length; ++k)
        {
            if (lowerAscii(p[i + k]) != word[k])
                return 0;
        }
        type = first == 'n' ? Node::NullType : Node::BoolType;
        value = first == 't';
        return length;
    }

    static Node* makeLiteral(Node::Type type, bool value)
    {
        Node* node = new Node(type, std::string());
        node->__boolValue = type == Node::BoolType && value;
        return node;
    }

    static Node* makeString(std::string&& value)
    {
        Node* node = new Node(Node::StringType, std::string());
        node->__stringValue = std::move(value);
        return node;
    }
};

namespace
{

// Top-level scalars accept only white space after them.
bool onlySpaceFrom(const std::string& text, std::size_t from)
{
    return from >= text.size() || utils::stringTrim(text.substr(from)).empty();
}

// A single pass over a document: stacks of states, of the containers being read and of
// the member names read so far. Whatever it still holds when it is destroyed (a failed
// or an interrupted read) is released, so no partial tree is left behind.
class DocumentReader
{
public:
    explicit DocumentReader(const std::string& text) : __p(text.data()), __n(text.size()) {}

    DocumentReader(const DocumentReader&) = delete;
    DocumentReader& operator=(const DocumentReader&) = delete;

    ~DocumentReader()
    {
        for (Node* node : __nodes)
            node->release();
        if (__rootClosed)
            __root->release();
    }

    // Reads the document whose first bracket is at `start`.
    Node* read(std::size_t start)
    {
        __states.push_back(__documentState);
        std::size_t pos = start;
        while (pos < __n)
        {
            if (!step(pos))
                return nullptr;
        }
        if (top() != __documentState)
            return nullptr;
        Node* root = __root;
        __root = nullptr;
        __rootClosed = false;
        return root;
    }

private:
    int top() const { return __states.back(); }

    void push(int state) { __states.push_back(state); }

    void pop() { __states.pop_back(); }

    void popIf(int state)
    {
        if (top() == state)
            pop();
    }

    void popValueState()
    {
        if (isValueState(top()))
            pop();
    }

    // After the root has closed, only skipped characters and "," may follow.
    static bool isActionCharacter(char c)
    {
        return c == '"' || isNumberStart(c) || isLiteralStart(c) || c == ':' || c == '{' ||
               c == '[' || c == '}' || c == ']';
    }

    // Handles the character at pos and moves pos to the next one to look at.
    bool step(std::size_t& pos)
    {
        const char c = __p[pos];
        if (__rootClosed && isActionCharacter(c))
            return false;

        switch (c)
        {
        case '"':
            readQuoted(pos);
            return true;
        case ':':
            if (top() != __keyReadState)
                return false;
            push(__afterColonState);
            break;
        case ',':
            popValueState();
            popIf(__afterColonState);
            popIf(__keyReadState);
            dropName();
            break;
        case '{':
            return openContainer(Node::ObjectType, __objectState, __expectingKeyState, '}', pos);
        case '[':
            return openContainer(Node::ArrayType, __arrayState, __expectingElementState, ']', pos);
        case '}':
            popValueState();
            popIf(__afterColonState);
            popIf(__keyReadState);
            popIf(__expectingKeyState);
            if (top() != __objectState)
                return false;
            pop();
            closeContainer();
            break;
        case ']':
            popValueState();
            popIf(__expectingElementState);
            if (top() != __arrayState)
                return false;
            pop();
            closeContainer();
            break;
        default:
            if (isNumberStart(c))
            {
                readNumber(pos);
                return true;
            }
            if (isLiteralStart(c))
                return readLiteral(pos);
            break;
        }
        ++pos;
        return true;
    }

    // A quote either closes the key or string value the previous quote opened, or opens
    // one: a member name when an object awaits one, else a value.
    void readQuoted(std::size_t& pos)
    {
        if (top() == __inKeyState || top() == __stringValueState)
        {
            pop();
            ++pos;
            return;
        }
        if (top() == __expectingKeyState)
            push(__keyReadState);
        if (top() == __keyReadState)
            push(__inKeyState);
        if (top() == __expectingElementState || top() == __afterColonState)
            push(__stringValueState);

        std::string content;
        // The closing quote is looked at by the next step, which pops the state.
        pos = __JsonText::readString(__p, __n, pos + 1, content);
        if (top() == __inKeyState)
            __names.push_back(Name{std::move(content), __nodes.size()});
        else
            attachScalar(__JsonText::makeString(std::move(content)));
    }

    void readNumber(std::size_t& pos)
    {
        push(__numberValueState);
        bool isFloat = false;
        const std::size_t end = __JsonText::scanNumber(__p, __n, pos, isFloat);
        attachScalar(__JsonText::makeNumber(__p + pos, __p + end, isFloat));
        pos = end;
    }

    bool readLiteral(std::size_t& pos)
    {
        Node::Type type = Node::NullType;
        bool value = false;
        const std::size_t length = __JsonText::matchLiteral(__p, __n, pos, type, value);
        if (length == 0)
            return false;
        push(type == Node::NullType ? __nullValueState : __boolValueState);
        attachScalar(__JsonText::makeLiteral(type, value));
        pos += length;
        return true;
    }

    // A value takes the most recent name read in the object that holds it. Names belong to
    // the object they were read in: a value inside an array, or in an object that has read
    // no name of its own yet, never takes the name of an enclosing member.
    bool takesName() const
    {
        return !__names.empty() && __names.back().container == __nodes.size();
    }

    // Forgets the current member's name, at the comma after its value.
    void dropName()
    {
        if (takesName())
            __names.pop_back();
    }

    void attachScalar(Node* node)
    {
        if (takesName())
            node->setName(__names.back().text);
        addToOpenContainer(node);
    }

    // The open container takes the node and holds its only reference; a member whose
    // name is taken already is dropped (the first one read wins).
    void addToOpenContainer(Node* node)
    {
        Node* container = __nodes.back();
        if (container->nodeType() == Node::ObjectType)
            container->addMember(node);
        else
            container->addElement(node);
        node->release();
    }

    // False when the document would nest deeper than the limit.
    bool openContainer(Node::Type type, int state, int awaiting, char closing, std::size_t& pos)
    {
        if (__nodes.size() >= maxNestingDepth)
            return false;
        Node* node = Node::create(type, std::string());
        if (takesName())
            node->setName(__names.back().text);
        __nodes.push_back(node);
        if (__root == nullptr)
            __root = node;
        push(state);
        if (pos + 1 >= __n || __p[pos + 1] != closing)
            push(awaiting);
        ++pos;
        return true;
    }

    void closeContainer()
    {
        while (!__names.empty() && __names.back().container == __nodes.size())
            __names.pop_back();
        Node* node = __nodes.back();
        __nodes.pop_back();
        if (__nodes.empty())
            __rootClosed = true;
        else
            addToOpenContainer(node);
    }

    // A member name, with the object it was read in (its position on the node stack,
    // counted from 1).
    struct Name
    {
        std::string text;
        std::size_t container;
    };

    const char* __p;
    std::size_t __n;
    std::vector<int> __states;
    std::vector<Node*> __nodes;
    std::vector<Name> __names;
    Node* __root = nullptr;
    bool __rootClosed = false;
};

Node* parseTopString(const std::string& text, std::size_t i)
{
    std::string content;
    const std::size_t end = __JsonText::readString(text.data(), text.size(), i + 1, content);
    if (end < text.size() && !onlySpaceFrom(text, end + 1))
        return nullptr;
    return __JsonText::makeString(std::move(content));
}

Node* parseTopNumber(const std::string& text, std::size_t i)
{
    bool isFloat = false;
    const std::size_t end = __JsonText::scanNumber(text.data(), text.size(), i, isFloat);
    if (!onlySpaceFrom(text, end))
        return nullptr;
    return __JsonText::makeNumber(text.data() + i, text.data() + end, isFloat);
}

Node* parseTopLiteral(const std::string& text, std::size_t i)
{
    Node::Type type = Node::NullType;
    bool value = false;
    const std::size_t length = __JsonText::matchLiteral(text.data(), text.size(), i, type, value);
    if (length == 0 || !onlySpaceFrom(text, i + length))
        return nullptr;
    return __JsonText::makeLiteral(type, value);
}

} // namespace

std::string serialize(Node* node, bool pretty, unsigned int depth)
{
    std::string out;
    if (node != nullptr && !__JsonText::write(out, node, pretty, depth))
        out.clear();
    return out;
}

Node* parse(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    if (i == text.size())
        return nullptr;

    const char c = text[i];
    if (c == '"')
        return parseTopString(text, i);
    if (isNumberStart(c))
        return parseTopNumber(text, i);
    if (isLiteralStart(c))
        return parseTopLiteral(text, i);
    if (c == '[' || c == '{')
        return DocumentReader(text).read(i);
    return nullptr;
}

} // namespace json
} // namespace orv
