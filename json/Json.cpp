#include "json/Json.h"

#include "json/NodeRef.h"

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
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

namespace orv
{
namespace json
{

namespace
{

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

// The writer's text, appended through a cursor straight into the string that is returned: a
// token costs its copy and one check of room, not the bookkeeping of an append, and the finished
// text is handed over without a copy. The string's length serves as the capacity; it grows by
// doubling from a first size that holds most documents of the system in one step, and is cut
// to the written length at the end (which keeps its buffer).
class Output
{
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more characters at the cursor; commit says how many were written.
    char* room(std::size_t n)
    {
        if (__text.size() - __used < n)
            __grow(n);
        return &__text[0] + __used;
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

    // The text written so far, taken out of the writer.
    std::string take()
    {
        __text.resize(__used);
        __used = 0;
        return std::move(__text);
    }

private:
    static constexpr std::size_t firstSize = 64 * 1024;

    void __grow(std::size_t n)
    {
        __text.resize(std::max({__text.size() * 2, __used + n, firstSize}));
    }

    std::string __text;
    std::size_t __used = 0;
};

// The characters a string must escape: control characters, the quote and the backslash.
struct EscapedCharacters
{
    bool table[256];
    constexpr EscapedCharacters() : table()
    {
        for (int c = 0; c < 0x20; ++c)
            table[c] = true;
        table[static_cast<unsigned char>('"')] = true;
        table[static_cast<unsigned char>('\\')] = true;
    }
    bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr EscapedCharacters mustEscape;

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
    while (i < n && !mustEscape(p[i]))
        ++i;
    return i;
}

// The first double quote or backslash in [p, last), or last. Eight characters are looked
// at in one step.
const char* quoteOrBackslash(const char* p, const char* last)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    while (last - p >= 8)
    {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        const std::uint64_t quote = v ^ (ones * '"');
        const std::uint64_t backslash = v ^ (ones * '\\');
        // A zero byte of either comparison sets its high bit here; a borrow can only mark
        // the bytes after it, so on a little-endian machine the lowest mark is the one.
        const std::uint64_t found =
            (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)) & highs;
        if (found != 0)
        {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return p + __builtin_ctzll(found) / 8;
#else
            break;
#endif
        }
        p += 8;
    }
    while (p < last && *p != '"' && *p != '\\')
        ++p;
    return p;
}

template <class String> void appendEscaped(Output& out, const String& text)
{
    const char* p = text.data();
    const std::size_t n = text.size();
    // A slice at a time, with room for its worst case (every character a six-character
    // escape) and the quotes taken up front, so that its runs and escapes are stored without
    // a check each and a long text does not ask for six times its size. Most texts are one
    // slice: one check of room for the whole token.
    constexpr std::size_t slice = 4096;
    std::size_t i = 0;
    do
    {
        const std::size_t sliceEnd = std::min(n, i + slice);
        char* const start = out.room((sliceEnd - i) * 6 + 2);
        char* at = start;
        if (i == 0)
            *at++ = '"';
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
        if (i == n)
            *at++ = '"';
        out.commit(static_cast<std::size_t>(at - start));
    } while (i < n);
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

// A line break and the indentation of the next line, after a comma when one is asked for,
// copied rather than filled, through one check of room.
void appendLineBreak(Output& out, unsigned int tabs, bool comma = false)
{
    if (tabs > IndentTabs::count)
    {
        if (comma)
            out.put(',');
        out.write(utils::platformLineEnding);
        appendTabs(out, tabs);
        return;
    }
    const std::size_t lineEnd = utils::platformLineEnding.size();
    char* const start = out.room(1 + lineEnd + tabs);
    char* at = start;
    if (comma)
        *at++ = ',';
    std::memcpy(at, utils::platformLineEnding.data(), lineEnd);
    std::memcpy(at + lineEnd, indentTabs.text, tabs);
    out.commit(static_cast<std::size_t>(at - start) + lineEnd + tabs);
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

            if (pretty)
                appendLineBreak(out, frame.depth + 1, frame.index != 0);
            else if (frame.index != 0)
                out.put(',');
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
    // that is not escaped by a backslash, or the end of the text. `escaped` tells whether
    // the content holds a backslash, and so needs decoding.
    static std::size_t scanString(const char* p, std::size_t n, std::size_t start, bool& escaped)
    {
        const char* last = p + n;
        const char* q = quoteOrBackslash(p + start, last);
        escaped = q != last && *q == '\\';
        // From the first backslash on, each one hides the character after it.
        while (q < last)
        {
            const char c = *q;
            if (c == '"')
                break;
            q += c == '\\' ? 2 : 1;
        }
        if (q > last)
            q = last;
        return static_cast<std::size_t>(q - p);
    }

    // The content of a string found by scanString: a run without a backslash, the common
    // case, is copied whole.
    static void readString(const char* first, const char* last, bool escaped, Text& out)
    {
        if (escaped)
            decodeEscapes(first, last, out);
        else
            out.assign(first, last);
    }

    // Both steps at once; returns the end as scanString does.
    static std::size_t readString(const char* p, std::size_t n, std::size_t start, Text& out)
    {
        bool escaped = false;
        const std::size_t end = scanString(p, n, start, escaped);
        readString(p + start, p + end, escaped, out);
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
    static Node* makeNumber(const char* first, const char* last, bool isFloat,
                            std::string_view name = {})
    {
        Node* node = makeNode(Node::NumberType, name);
        if (!isFloat && readShortInteger(first, last, node->__intValue))
            return node;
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
        const double value = parseDoubleText(first, last);
        // Only a value beyond the double range needs setDoubleValue's cleaning.
        if (std::isfinite(value))
        {
            node->__doubleValue = value;
            node->__isFloat = true;
        }
        else
        {
            node->setDoubleValue(value);
        }
        return node;
    }

    // An integer text ("-" and digits, as scanNumber finds it) of at most 18 digits, which no
    // long long overflows, read in one pass; a lone "-" reads as 0. False for a longer text.
    static bool readShortInteger(const char* first, const char* last, long long& value)
    {
        const bool negative = first != last && *first == '-';
        const char* p = negative ? first + 1 : first;
        if (last - p > 18)
            return false;
        long long magnitude = 0;
        for (; p != last; ++p)
            magnitude = magnitude * 10 + (*p - '0');
        value = negative ? -magnitude : magnitude;
        return true;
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

    // A node of the kind with the name, an empty value and one reference.
    static Node* makeNode(Node::Type type, std::string_view name = {})
    {
        return new Node(type, name.data(), name.size());
    }

    static Node* makeLiteral(Node::Type type, bool value, std::string_view name = {})
    {
        Node* node = makeNode(type, name);
        node->__boolValue = type == Node::BoolType && value;
        return node;
    }

    static Node* makeString(Text&& value)
    {
        Node* node = makeNode(Node::StringType);
        node->__stringValue = std::move(value);
        return node;
    }

    // A string node of the content found by scanString, decoded in place.
    static Node* makeString(const char* first, const char* last, bool escaped,
                            std::string_view name)
    {
        Node* node = makeNode(Node::StringType, name);
        readString(first, last, escaped, node->__stringValue);
        return node;
    }

    static void setParent(Node* node, Node* parent) { node->__parent = parent; }

    // The array takes the elements with the references the reader held.
    static void takeElements(Node* array, Node* const* first, Node* const* last)
    {
        array->__elements.assign(first, last);
    }

    // The object takes the member with its only reference; false, and the reference left
    // with the caller, when a member of that name is there already (the first one read wins).
    // The reader's tree has no cycles, so the checks of addMember are left out.
    static bool adoptMember(Node* object, Node* node)
    {
        // Members mostly come in name order (the writer's): the end is where each then goes,
        // and the map looks no further when it is right.
        Node::Members& members = object->__members;
        const auto inserted =
            members.emplace_hint(members.end(), std::piecewise_construct,
                                 std::forward_as_tuple(node->__name.data(), node->__name.size()),
                                 std::forward_as_tuple(node));
        if (inserted->second != node)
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

// The characters that mean something inside a document; every other one, white space
// included, is passed over.
struct ActionCharacters
{
    bool table[256];
    constexpr ActionCharacters() : table()
    {
        for (const char c : {'"', ':', ',', '{', '[', '}', ']', '-', '.', 't', 'T', 'f', 'F', 'n', 'N'})
            table[static_cast<unsigned char>(c)] = true;
        for (char c = '0'; c <= '9'; ++c)
            table[static_cast<unsigned char>(c)] = true;
    }
    bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr ActionCharacters isActionCharacter;

// Reads a document by descent: one call per container, which reads up to its closing
// bracket and keeps where it stands in a few local facts.
//
// The dialect is forgiving, and every rule of it holds here:
// - Characters that mean nothing are skipped anywhere, commas may be missing or repeated,
//   and containers may stand wherever a value could.
// - A number or literal read since the last comma is "pending". A string may only start
//   when nothing is pending; a closing bracket accepts at most one pending value, and a
//   comma settles one ("[1 2]" is refused, "[1 2,]" is two elements).
// - In an object a string is a member name until a ":" follows a name; then strings are
//   the member's values until the next comma. ":" must follow a name directly.
// - A value takes the most recent name read in its object and not yet dropped by a
//   comma (each comma drops one), else the empty name; the first value filed under a
//   name wins, and later ones are dropped.
// - After the root has closed, only skipped characters and "," may follow.
// Whatever the reader still holds when it is destroyed (a failed read) is released, so no
// partial tree is left behind.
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
    }

    // Reads the document whose first bracket is at `start`.
    Node* read(std::size_t start)
    {
        __pos = start;
        NodeRef root(readContainer(1, {}));
        if (!root)
            return nullptr;
        for (std::size_t i = __pos; i < __n; ++i)
        {
            if (__p[i] != ',' && isActionCharacter(__p[i]))
                return nullptr;
        }
        return root.handOver();
    }

private:
    // Moves to the next character that means something; false at the end of the text,
    // which no open container may reach.
    bool skipToAction()
    {
        while (__pos < __n && !isActionCharacter(__p[__pos]))
            ++__pos;
        return __pos < __n;
    }

    // The container whose bracket is at the position, read to its closing bracket: a new
    // node of the name whose one reference belongs to the caller, or null when the text is
    // refused. The root is at depth 1.
    Node* readContainer(std::size_t depth, std::string_view name)
    {
        if (depth > maxNestingDepth)
            return nullptr;
        const bool isObject = __p[__pos] == '{';
        ++__pos;
        NodeRef container(
            __JsonText::makeNode(isObject ? Node::ObjectType : Node::ArrayType, name));
        const bool read = isObject ? readMembers(container.get(), depth)
                                   : readElements(container.get(), depth);
        return read ? container.handOver() : nullptr;
    }

    // The string whose opening quote is at the position: where its content lies and whether
    // it holds escapes. False when the text ends inside it.
    bool scanString(const char*& first, const char*& last, bool& escaped)
    {
        const std::size_t end = __JsonText::scanString(__p, __n, __pos + 1, escaped);
        first = __p + __pos + 1;
        last = __p + end;
        __pos = end + 1;
        return end < __n;
    }

    // The string node of the name whose opening quote is at the position, or null when the
    // text ends inside it.
    Node* readString(std::string_view name)
    {
        const char* first = nullptr;
        const char* last = nullptr;
        bool escaped = false;
        if (!scanString(first, last, escaped))
            return nullptr;
        return __JsonText::makeString(first, last, escaped, name);
    }

    // The number or literal of the name at the position (the only other characters that
    // start something); null for letters that spell no literal.
    Node* readScalar(std::string_view name)
    {
        const char c = __p[__pos];
        if (isNumberStart(c))
        {
            bool isFloat = false;
            const std::size_t end = __JsonText::scanNumber(__p, __n, __pos, isFloat);
            Node* node = __JsonText::makeNumber(__p + __pos, __p + end, isFloat, name);
            __pos = end;
            return node;
        }
        Node::Type type = Node::NullType;
        bool value = false;
        const std::size_t length = __JsonText::matchLiteral(__p, __n, __pos, type, value);
        if (length == 0)
            return nullptr;
        __pos += length;
        return __JsonText::makeLiteral(type, value, name);
    }

    // An array's elements wait on one shared stack until the array closes, which then takes
    // them with a single allocation of the right size.
    bool readElements(Node* array, std::size_t depth)
    {
        const std::size_t first = __elements.size();
        unsigned int pending = 0;
        for (;;)
        {
            if (!skipToAction())
                return false;
            Node* element = nullptr;
            switch (__p[__pos])
            {
            case '"':
                if (pending != 0)
                    return false;
                element = readString({});
                break;
            case ',':
                if (pending != 0)
                    --pending;
                ++__pos;
                continue;
            case ']':
                if (pending > 1)
                    return false;
                ++__pos;
                __JsonText::takeElements(array, __elements.data() + first,
                                         __elements.data() + __elements.size());
                __elements.resize(first);
                return true;
            case ':':
            case '}':
                return false;
            case '{':
            case '[':
                element = readContainer(depth + 1, {});
                break;
            default:
                element = readScalar({});
                if (element != nullptr)
                    ++pending;
                break;
            }
            if (element == nullptr)
                return false;
            __JsonText::setParent(element, array);
            __elements.push_back(element);
        }
    }

    // Where an object's reading stands between its members.
    enum class MemberPhase
    {
        awaitingName,
        nameRead,
        afterColon
    };

    bool readMembers(Node* object, std::size_t depth)
    {
        const std::size_t firstName = __names.size();
        MemberPhase phase = MemberPhase::awaitingName;
        unsigned int pending = 0;
        for (;;)
        {
            if (!skipToAction())
                return false;
            Node* member = nullptr;
            switch (__p[__pos])
            {
            case '"':
                if (pending != 0)
                    return false;
                if (phase == MemberPhase::afterColon)
                {
                    member = readString(currentName(firstName));
                    break;
                }
                if (!readName())
                    return false;
                phase = MemberPhase::nameRead;
                continue;
            case ':':
                if (phase != MemberPhase::nameRead || pending != 0)
                    return false;
                phase = MemberPhase::afterColon;
                ++__pos;
                continue;
            case ',':
                if (pending > 1)
                {
                    --pending;
                }
                else
                {
                    pending = 0;
                    phase = MemberPhase::awaitingName;
                }
                if (__names.size() > firstName)
                    __names.pop_back();
                ++__pos;
                continue;
            case '}':
                if (pending > 1)
                    return false;
                ++__pos;
                __names.resize(firstName);
                return true;
            case ']':
                return false;
            case '{':
            case '[':
                member = readContainer(depth + 1, currentName(firstName));
                break;
            default:
                member = readScalar(currentName(firstName));
                if (member != nullptr)
                    ++pending;
                break;
            }
            if (member == nullptr)
                return false;
            // The first member read under a name wins.
            if (!__JsonText::adoptMember(object, member))
                member->release();
        }
    }

    // A member name read in an open object: a slice of the text, or its decoded form when
    // it holds escapes.
    struct Name
    {
        const char* first;
        std::size_t size;
        Text decoded;
        bool isDecoded;

        std::string_view view() const
        {
            return isDecoded ? std::string_view(decoded.data(), decoded.size())
                             : std::string_view(first, size);
        }
    };

    bool readName()
    {
        const char* first = nullptr;
        const char* last = nullptr;
        bool escaped = false;
        if (!scanString(first, last, escaped))
            return false;
        Name& name = __names.emplace_back();
        name.first = first;
        name.size = static_cast<std::size_t>(last - first);
        name.isDecoded = escaped;
        if (escaped)
            __JsonText::readString(first, last, true, name.decoded);
        return true;
    }

    // The name a value read now in the object takes: the latest one read there that no
    // comma dropped, or the empty name.
    std::string_view currentName(std::size_t firstName) const
    {
        return __names.size() > firstName ? __names.back().view() : std::string_view();
    }

    const char* __p;
    std::size_t __n;
    std::size_t __pos = 0;
    // The elements read of the open arrays, each array's after those of the arrays around it.
    std::vector<Node*> __elements;
    // The names read in the open objects, each object's after those of the objects around it.
    std::vector<Name> __names;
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
        text = out.take();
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
