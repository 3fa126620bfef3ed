#include "json/Json.h"

#include "utils/Constants.h"
#include "utils/Strings.h"

#include <cfloat>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <new>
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

// The text of a node's name or string (Node::__Text): a std::string whose longer buffers come
// from block pools.
using Text = std::basic_string<char, std::char_traits<char>, utils::SizedPoolAllocator<char>>;

// --- Writing -------------------------------------------------------------------------

// The writer's text, appended through a cursor into a buffer of its own that grows by doubling:
// a token costs its copy and one check of room, not the bookkeeping of an append. The buffer
// grows with realloc, which moves a large one by remapping its pages rather than copying them,
// and nothing is filled before it is written.
class Output
{
public:
    Output() = default;
    ~Output() { std::free(__buffer); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more characters at the cursor; commit says how many were written.
    char* room(std::size_t n)
    {
        if (__capacity - __used < n)
            __grow(n);
        return __buffer + __used;
    }
    void commit(std::size_t n) { __used += n; }

    void put(char c)
    {
        *room(1) = c;
        ++__used;
    }
    void write(const char* p, std::size_t n)
    {
        std::memcpy(room(n), p, n);
        __used += n;
    }
    void write(const char* text) { write(text, std::char_traits<char>::length(text)); }
    void write(const std::string& text) { write(text.data(), text.size()); }
    void fill(std::size_t n, char c)
    {
        std::memset(room(n), c, n);
        __used += n;
    }

    std::string text() const { return std::string(__buffer, __used); }

private:
    void __grow(std::size_t n)
    {
        const std::size_t capacity = std::max(__capacity * 2, __used + n + 4096);
        char* buffer = static_cast<char*>(std::realloc(__buffer, capacity));
        if (buffer == nullptr)
            throw std::bad_alloc();
        __buffer = buffer;
        __capacity = capacity;
    }

    char* __buffer = nullptr;
    std::size_t __capacity = 0;
    std::size_t __used = 0;
};

// The index of the first character from i on that a string must escape (a control
// character, a quote or a backslash), or n. Eight characters are looked at in one step.
std::size_t plainRunEnd(const char* p, std::size_t i, std::size_t n)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    while (i + 8 <= n)
    {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        const std::uint64_t quote = v ^ (ones * '"');
        const std::uint64_t backslash = v ^ (ones * '\\');
        // A byte below 0x20, or a zero byte of the two comparisons, sets its high bit here.
        const std::uint64_t found = ((v - ones * 0x20) & ~v) | ((quote - ones) & ~quote) |
                                    ((backslash - ones) & ~backslash);
        if ((found & highs) != 0)
            break;
        i += 8;
    }
    while (i < n)
    {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c == '"' || c == '\\')
            break;
        ++i;
    }
    return i;
}

template <class String> void appendEscaped(Output& out, const String& text)
{
    const char* p = text.data();
    const std::size_t n = text.size();
    out.put('"');
    // A slice at a time, with room for its worst case (every character a six-character
    // escape) taken up front, so that its runs and escapes are stored without a check each
    // and a long text does not ask for six times its size.
    constexpr std::size_t slice = 4096;
    for (std::size_t i = 0; i < n;)
    {
        const std::size_t sliceEnd = std::min(n, i + slice);
        char* const start = out.room((sliceEnd - i) * 6);
        char* at = start;
        while (i < sliceEnd)
        {
            const std::size_t runEnd = plainRunEnd(p, i, sliceEnd);
            std::memcpy(at, p + i, runEnd - i);
            at += runEnd - i;
            if (runEnd == sliceEnd)
            {
                i = runEnd;
                break;
            }
            const unsigned char c = static_cast<unsigned char>(p[runEnd]);
            i = runEnd + 1;
            *at++ = '\\';
            switch (c)
            {
            case '"':
            case '\\':
                *at++ = static_cast<char>(c);
                break;
            case '\n':
                *at++ = 'n';
                break;
            case '\t':
                *at++ = 't';
                break;
            case '\r':
                *at++ = 'r';
                break;
            case '\b':
                *at++ = 'b';
                break;
            case '\f':
                *at++ = 'f';
                break;
            default:
            {
                const char escape[5] = {'u', '0', '0', __hexDigits[c >> 4], __hexDigits[c & 0xF]};
                std::memcpy(at, escape, 5);
                at += 5;
                break;
            }
            }
        }
        out.commit(static_cast<std::size_t>(at - start));
    }
    out.put('"');
}

void appendInteger(Output& out, long long value)
{
    char* at = out.room(24);
    out.commit(static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - at));
}

// Most doubles of a document are short decimals (0.5, 12.25, 98.7648): when the value is
// below a million and some multiple of 10^-9 reads back as it, that decimal is the shortest
// text that does (a double so small has an ulp below 10^-9, so no other decimal with nine or
// fewer places rounds to it), and it is written without the general conversion. False when
// the value is not such a decimal; nothing is written then.
bool appendShortDecimal(Output& out, double value)
{
    constexpr double scale = 1e9;
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e6))
        return false;
    const double scaled = magnitude * scale;
    const auto units = static_cast<std::uint64_t>(scaled);
    // The division rounds correctly, as a reader's conversion of the decimal does.
    if (static_cast<double>(units) != scaled || static_cast<double>(units) / scale != magnitude)
        return false;

    std::uint64_t whole = units / 1000000000u;
    std::uint32_t fraction = static_cast<std::uint32_t>(units % 1000000000u);
    char* at = out.room(1 + 7 + 1 + 9);
    char* p = at;
    if (std::signbit(value))
        *p++ = '-';
    p = std::to_chars(p, p + 7, whole).ptr;
    *p++ = '.';
    if (fraction == 0)
    {
        *p++ = '0';
    }
    else
    {
        char places[9];
        for (int i = 8; i >= 0; --i)
        {
            places[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int count = 9;
        while (places[count - 1] == '0')
            --count;
        std::memcpy(p, places, static_cast<std::size_t>(count));
        p += count;
    }
    out.commit(static_cast<std::size_t>(p - at));
    return true;
}

// The fewest significant digits that read back to the same double, laid out positionally:
// readers of older files know no exponent. Values without a finite form get the nearest
// finite one. There is always a point, so that the value reads back as a double and the
// text settles after one round trip.
void appendDouble(Output& out, double value)
{
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = value > 0 ? DBL_MAX : -DBL_MAX;
    if (appendShortDecimal(out, value))
        return;

    // The shortest form in scientific notation gives the digits and the exponent:
    // "-1.2345e-05" is the digits 12345 with the point after the first.
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific);
    const char* p = scientific;
    if (*p == '-')
        out.put(*p++);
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
        out.write("0.", 2);
        out.fill(static_cast<std::size_t>(-whole), '0');
        out.write(digits, count);
    }
    else if (static_cast<std::size_t>(whole) >= count)
    {
        // An integral double keeps a point, so that it reads back as a double: "-0.0",
        // "1.0", "100000000000000000000.0".
        out.write(digits, count);
        out.fill(static_cast<std::size_t>(whole) - count, '0');
        out.write(".0", 2);
    }
    else
    {
        out.write(digits, static_cast<std::size_t>(whole));
        out.put('.');
        out.write(digits + whole, count - static_cast<std::size_t>(whole));
    }
}

void appendTabs(Output& out, unsigned int count)
{
    out.fill(count, '\t');
}

// Tabs to copy a line's indentation from, enough for any depth the reader accepts. Kept out of
// the heap, so that writing allocates nothing that outlives it.
struct IndentTabs
{
    static constexpr std::size_t count = maxNestingDepth + 2;
    char text[count];
    constexpr IndentTabs() : text()
    {
        for (char& c : text)
            c = '\t';
    }
};
constexpr IndentTabs indentTabs;

// A line break and the indentation of the next line, copied rather than filled.
void appendLineBreak(Output& out, unsigned int tabs)
{
    out.write(utils::platformLineEnding);
    if (tabs <= IndentTabs::count)
        out.write(indentTabs.text, tabs);
    else
        appendTabs(out, tabs);
}

// --- Reading numbers -----------------------------------------------------------------

// A plain decimal of at most fifteen digits ("-12.375"), the form of almost every number a
// document holds, read as its digits divided by a power of ten: both are exact doubles, so the
// one rounding of the division gives the correctly rounded value, as the general conversion
// would. False for any other text.
bool parseShortDecimal(const char* first, const char* last, double& value)
{
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = first != last && *first == '-';
    const char* p = negative ? first + 1 : first;
    std::uint64_t digits = 0;
    int count = 0;
    int places = -1;
    for (; p != last; ++p)
    {
        if (*p == '.' && places < 0 && count > 0)
        {
            places = 0;
            continue;
        }
        if (!isDigit(*p) || count == 15)
            return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        ++count;
        if (places >= 0)
            ++places;
    }
    if (places <= 0)
        return false;
    const double magnitude = static_cast<double>(digits) / powersOfTen[places];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The numbers of the text are always read with "." as the decimal separator, whatever
// locale the host process has set.
double parseDoubleText(const char* first, const char* last)
{
    double value = 0.0;
    if (parseShortDecimal(first, last, value))
        return value;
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

    static void writeScalar(Output& out, const Node* node)
    {
        switch (node->__type)
        {
        case Node::BoolType:
            out.write(node->__boolValue ? "true" : "false");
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
            out.write("null", 4);
            break;
        }
    }

    // One open container of the writer: where its walk over the children stands.
    struct Frame
    {
        const Node* node;
        unsigned int depth;
        std::size_t index;
        Node::Members::const_iterator member;
    };

    static bool isContainer(const Node* node)
    {
        return node->__type == Node::ArrayType || node->__type == Node::ObjectType;
    }

    static bool isEmptyContainer(const Node* node)
    {
        return node->__type == Node::ArrayType ? node->__elements.empty() : node->__members.empty();
    }

    static void openContainer(Output& out, const Node* node, bool pretty, unsigned int depth)
    {
        // A nested container starts on a line of its own. Each child begins with the line
        // break before it.
        if (pretty && depth != 0)
            appendLineBreak(out, depth);
        out.put(node->__type == Node::ArrayType ? '[' : '{');
    }

    static void closeContainer(Output& out, const Node* node, bool pretty, unsigned int depth)
    {
        if (pretty)
            appendLineBreak(out, depth);
        out.put(node->__type == Node::ArrayType ? ']' : '}');
    }

    // The writer keeps its own stack of open containers, so that the depth of a document
    // does not count against the thread's stack. False for a tree that nests deeper than
    // the reader accepts.
    static bool write(Output& out, const Node* root, bool pretty, unsigned int depth)
    {
        std::vector<Frame> open;
        open.reserve(16);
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
                    {
                        // An empty container keeps a blank line between its brackets.
                        if (pretty)
                            out.write(utils::platformLineEnding);
                        closeContainer(out, next, pretty, nextDepth);
                    }
                    else
                        open.push_back(Frame{next, nextDepth, 0,
                                             next->__type == Node::ObjectType
                                                 ? next->__members.begin()
                                                 : Node::Members::const_iterator()});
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
                out.put(',');
            if (pretty)
                appendLineBreak(out, frame.depth + 1);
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
                out.put(':');
            }
            ++frame.index;
            nextDepth = frame.depth + 1;
        }
    }

    // --- Reading ---------------------------------------------------------------------

    // Finds the end of a string whose content starts at `start`: the first double quote
    // that is not escaped by a backslash, or the end of the text. Decodes the content
    // into `out`. A run without a backslash, the common case, is found and copied whole.
    static std::size_t readString(const char* p, std::size_t n, std::size_t start, Text& out)
    {
        const char* first = p + start;
        const char* last = p + n;
        const char* quote = static_cast<const char*>(std::memchr(first, '"', last - first));
        const char* end = quote != nullptr ? quote : last;
        const char* backslash = static_cast<const char*>(std::memchr(first, '\\', end - first));
        if (backslash == nullptr)
        {
            out.assign(first, end);
            return static_cast<std::size_t>(end - p);
        }
        // From the first backslash on, each one hides the character after it.
        const char* q = backslash;
        while (q < last)
        {
            const char c = *q;
            if (c == '"')
                break;
            q += c == '\\' ? 2 : 1;
        }
        if (q > last)
            q = last;
        decodeEscapes(first, q, out);
        return static_cast<std::size_t>(q - p);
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

    static void appendUtf8(Text& out, unsigned long cp)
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
    static void decodeEscapes(const char* p, const char* end, Text& out)
    {
        out.clear();
        out.reserve(static_cast<std::size_t>(end - p));
        while (p < end)
        {
            if (*p != '\\')
            {
                const char* next = static_cast<const char*>(std::memchr(p, '\\', end - p));
                const char* runEnd = next != nullptr ? next : end;
                out.append(p, runEnd);
                p = runEnd;
                continue;
            }
            if (p + 1 == end)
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

    static Node* makeString(Text&& value)
    {
        Node* node = new Node(Node::StringType, std::string());
        node->__stringValue = std::move(value);
        return node;
    }

    static Text& name(Node* node) { return node->__name; }
    static void setParent(Node* node, Node* parent) { node->__parent = parent; }

    // The array takes the elements with the references the reader held.
    static void takeElements(Node* array, Node* const* first, Node* const* last)
    {
        array->__elements.assign(first, last);
    }
    static const Text& name(const Node* node) { return node->__name; }

    // The object takes the member with its only reference; false, and the reference left
    // with the caller, when a member of that name is there already (the first one read wins).
    // The reader's tree has no cycles, so the checks of addMember are left out.
    static bool adoptMember(Node* object, Node* node)
    {
        // Members mostly come in name order (the writer's): the end is where each then goes,
        // and the map looks no further when it is right.
        Node::Members& members = object->__members;
        if (members.emplace_hint(members.end(), Node::__std(node->__name), node)->second != node)
            return false;
        node->__parent = object;
        return true;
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
        for (Node* node : __elements)
            node->release();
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
            // White space, most of a pretty document, is passed over as a run.
            if (isSpace(__p[pos]))
            {
                pos = skipSpace(pos + 1);
                continue;
            }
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

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    std::size_t skipSpace(std::size_t pos) const
    {
        while (pos < __n && isSpace(__p[pos]))
            ++pos;
        return pos;
    }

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

        Text content;
        // The closing quote is looked at by the next step, which pops the state.
        pos = __JsonText::readString(__p, __n, pos + 1, content);
        if (top() == __inKeyState)
            __names.push_back(Name{std::move(content), __nodes.size(), nullptr});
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

    // A scalar takes its name by move; a second value under the same name (the reader
    // forgives a missing comma) copies it from the member that took it.
    void attachScalar(Node* node)
    {
        if (!takesName())
        {
            addToOpenContainer(node);
            return;
        }
        Name& name = __names.back();
        if (name.holder != nullptr)
        {
            __JsonText::name(node) = __JsonText::name(name.holder);
            addToOpenContainer(node);
            return;
        }
        __JsonText::name(node) = std::move(name.text);
        if (tryAddToOpenContainer(node))
        {
            name.holder = node;
            return;
        }
        name.text = std::move(__JsonText::name(node));
        node->release();
    }

    // An array's elements wait on one shared stack until the array closes, which then takes
    // them with a single allocation of the right size.
    // The open container takes the node with its only reference; a member whose name is
    // taken already is dropped, and false answered.
    bool addToOpenContainer(Node* node)
    {
        if (tryAddToOpenContainer(node))
            return true;
        node->release();
        return false;
    }

    // As addToOpenContainer, but a refused member stays the caller's.
    bool tryAddToOpenContainer(Node* node)
    {
        Node* container = __nodes.back();
        if (container->nodeType() == Node::ArrayType)
        {
            __JsonText::setParent(node, container);
            __elements.push_back(node);
            return true;
        }
        return __JsonText::adoptMember(container, node);
    }

    // False when the document would nest deeper than the limit.
    bool openContainer(Node::Type type, int state, int awaiting, char closing, std::size_t& pos)
    {
        if (__nodes.size() >= maxNestingDepth)
            return false;
        Node* node = Node::create(type, std::string());
        if (takesName())
        {
            const Name& name = __names.back();
            __JsonText::name(node) = name.holder != nullptr ? __JsonText::name(name.holder) : name.text;
        }
        __nodes.push_back(node);
        __elementStarts.push_back(__elements.size());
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
        const std::size_t first = __elementStarts.back();
        __elementStarts.pop_back();
        if (__elements.size() > first)
        {
            __JsonText::takeElements(node, __elements.data() + first,
                                     __elements.data() + __elements.size());
            __elements.resize(first);
        }
        if (__nodes.empty())
            __rootClosed = true;
        else
            addToOpenContainer(node);
    }

    // A member name, with the object it was read in (its position on the node stack,
    // counted from 1).
    struct Name
    {
        Text text;
        std::size_t container;
        // The member that took the text by move, or null while the text is here.
        const Node* holder = nullptr;
    };

    const char* __p;
    std::size_t __n;
    std::vector<int> __states;
    std::vector<Node*> __nodes;
    // The elements read of the open arrays, and where each open container's begin.
    std::vector<Node*> __elements;
    std::vector<std::size_t> __elementStarts;
    std::vector<Name> __names;
    Node* __root = nullptr;
    bool __rootClosed = false;
};

Node* parseTopString(const std::string& text, std::size_t i)
{
    Text content;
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
    std::string text;
    if (node == nullptr)
        return text;
    Output out;
    if (__JsonText::write(out, node, pretty, depth))
        text = out.text();
    return text;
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
