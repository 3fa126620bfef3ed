/*
 * Reads and writes the periphery drawing text format. readDrawing splits the text at each newline,
 * checks the header line, then walks the lines with one Line cursor each: a "layer" line starts a
 * layer, a "path" line adds a path to the last layer and itself consumes as many point lines as
 * its count announces, and "end" must be the last line. Everything is built into a local Drawing
 * and copied out only on success. writeDrawing checks each layer, path and point as it streams
 * them and hands over the text only once all of it is written.
 */
#include "PeripheryDrawing.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace periphery
{

// Doubles are compared exactly, so a point holding NaN is not equal even to itself; writeDrawing
// refuses such points and readDrawing never makes them.
bool DrawingPoint::operator==(const DrawingPoint& o) const
{
    return anchorX == o.anchorX && anchorY == o.anchorY && inX == o.inX && inY == o.inY &&
           outX == o.outX && outY == o.outY && corner == o.corner;
}

bool DrawingPath::operator==(const DrawingPath& o) const
{
    return closed == o.closed && points == o.points;
}

bool DrawingLayer::operator==(const DrawingLayer& o) const
{
    return title == o.title && visible == o.visible && locked == o.locked &&
           printed == o.printed && paths == o.paths;
}

namespace
{

const char* const kHeader = "periphery-drawing 1";

// One line cut into words: blanks separate them, a quoted title is one word.
class Line
{
public:
    // Each reader below consumes from one cursor in order, so the order of the calls must be the
    // order of the words on the line; number is the 1-based line used in error messages.
    Line(const std::string& text, size_t number) : __text(text), __number(number) {}

    size_t number() const { return __number; }

    // The next word up to a blank; false at the end of the line.
    bool word(std::string& out)
    {
        // Only the space character separates words; a tab or a carriage return stays inside a
        // word, so a line ending in "\r" fails wherever that word is checked.
        skipBlanks();
        if (__at >= __text.size())
            return false;
        const size_t start = __at;
        while (__at < __text.size() && __text[__at] != ' ')
            ++__at;
        out = __text.substr(start, __at - start);
        return true;
    }

    bool flag(bool& out)
    {
        std::string w;
        if (!word(w) || (w != "0" && w != "1"))
            return false;
        out = w == "1";
        return true;
    }

    bool number(double& out)
    {
        std::string w;
        if (!word(w) || w.empty() || w.size() > 40)
            return false;
        // Plain decimal notation only: no "inf", "nan" or hexadecimal.
        for (char c : w)
            if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
                  c == 'e' || c == 'E'))
                return false;
        // The character filter still lets through forms such as "1e" or "1-2"; strtod stops early
        // on them and the end check refuses them. ERANGE catches "1e999", and values past
        // kCoordinateLimit (16777216) are refused.
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(w.c_str(), &end);
        if (end != w.c_str() + w.size() || errno == ERANGE || !std::isfinite(value) ||
            std::fabs(value) > kCoordinateLimit)
            return false;
        out = value;
        return true;
    }

    bool count(size_t low, size_t high, size_t& out)
    {
        std::string w;
        // At most nine digits keeps the value below 10^9, so std::stoul cannot overflow or throw
        // here.
        if (!word(w) || w.empty() || w.size() > 9)
            return false;
        for (char c : w)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        const size_t value = static_cast<size_t>(std::stoul(w));
        if (value < low || value > high)
            return false;
        out = value;
        return true;
    }

    // A quoted title that ends the line.
    bool title(std::string& out)
    {
        skipBlanks();
        if (__at >= __text.size() || __text[__at] != '"')
            return false;
        std::string value;
        for (++__at; __at < __text.size(); ++__at)
        {
            char c = __text[__at];
            if (c == '"')
            {
                ++__at;
                // The length is checked after escapes are undone: a 255-byte title is accepted
                // however many backslashes it needed in the file.
                if (value.size() > kMostTitleBytes)
                    return false;
                out = value;
                return true;
            }
            if (c == '\\')
            {
                if (++__at >= __text.size() || (__text[__at] != '\\' && __text[__at] != '"'))
                    return false;
                c = __text[__at];
            }
            else if (static_cast<unsigned char>(c) < 0x20)
                return false;
            value += c;
        }
        return false;
    }

    bool atEnd()
    {
        skipBlanks();
        return __at >= __text.size();
    }

private:
    void skipBlanks()
    {
        while (__at < __text.size() && __text[__at] == ' ')
            ++__at;
    }

    std::string __text;
    size_t __number;
    size_t __at = 0;
};

std::string quoted(const std::string& title)
{
    std::string out = "\"";
    for (char c : title)
    {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string numberText(double value)
{
    char buffer[40];
    // Seventeen significant digits let every double read back to the same value through strtod;
    // 0.1, for example, is written as 0.10000000000000001.
    std::snprintf(buffer, sizeof(buffer), "%.17g", value);
    return buffer;
}

} // namespace

bool readDrawing(const std::string& text, Drawing& drawing, std::string& error)
{
    if (text.size() > kMostFileBytes)
    {
        error = "the file is larger than " + std::to_string(kMostFileBytes) + " bytes";
        return false;
    }
    std::vector<std::string> lines;
    {
        std::string current;
        for (char c : text)
        {
            if (c == '\n')
            {
                lines.push_back(current);
                current.clear();
            }
            else
                current += c;
        }
        // A last line without a newline is kept, but the empty piece after a final newline is not,
        // so a file ending in "end\n" ends cleanly; an empty line inside the text is kept and
        // later refused.
        if (!current.empty())
            lines.push_back(current);
    }
    const auto fail = [&error](size_t line, const std::string& what)
    {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    };
    // The whole first line must match, so a header with a trailing carriage return or blank is
    // refused.
    if (lines.empty() || lines[0] != kHeader)
        return fail(1, std::string("not \"") + kHeader + "\"");
    Drawing read;
    size_t i = 1;
    bool ended = false;
    while (i < lines.size())
    {
        Line line(lines[i], i + 1);
        ++i;
        std::string keyword;
        if (!line.word(keyword))
            return fail(line.number(), "an empty line");
        if (keyword == "end")
        {
            if (!line.atEnd())
                return fail(line.number(), "words after \"end\"");
            ended = true;
            break;
        }
        if (keyword == "layer")
        {
            // Checked before the line is parsed, so the 1001st layer line is refused whatever it
            // holds.
            if (read.layers.size() >= kMostLayers)
                return fail(line.number(), "more than " + std::to_string(kMostLayers) + " layers");
            DrawingLayer layer;
            if (!line.flag(layer.visible) || !line.flag(layer.locked) ||
                !line.flag(layer.printed) || !line.title(layer.title) || !line.atEnd())
                return fail(line.number(), "not a layer: three flags and a quoted title");
            read.layers.push_back(layer);
            continue;
        }
        if (keyword == "path")
        {
            if (read.layers.empty())
                return fail(line.number(), "a path before the first layer");
            if (read.layers.back().paths.size() >= kMostPaths)
                return fail(line.number(),
                            "more than " + std::to_string(kMostPaths) + " paths in a layer");
            DrawingPath path;
            size_t count = 0;
            if (!line.flag(path.closed) || !line.count(1, kMostPoints, count) || !line.atEnd())
                return fail(line.number(), "not a path: a flag and a count of points");
            // The points are read one line each; a count the file does not hold is refused.
            for (size_t k = 0; k < count; ++k)
            {
                // Each point advances the shared index i, so the outer loop resumes after the
                // path's last point; running out of lines reports the line one past the file.
                if (i >= lines.size())
                    return fail(i + 1, "the file ends inside a path");
                Line pointLine(lines[i], i + 1);
                ++i;
                std::string pointWord;
                DrawingPoint point;
                if (!pointLine.word(pointWord) || pointWord != "point" ||
                    !pointLine.number(point.anchorX) || !pointLine.number(point.anchorY) ||
                    !pointLine.number(point.inX) || !pointLine.number(point.inY) ||
                    !pointLine.number(point.outX) || !pointLine.number(point.outY) ||
                    !pointLine.flag(point.corner) || !pointLine.atEnd())
                    return fail(pointLine.number(), "not a point: six numbers and a flag");
                path.points.push_back(point);
            }
            read.layers.back().paths.push_back(path);
            continue;
        }
        return fail(line.number(), "an unknown line \"" + keyword.substr(0, 32) + "\"");
    }
    // Reached when the lines run out without "end"; the error names the line one past the last.
    if (!ended)
        return fail(lines.size() + 1, "no \"end\"");
    // i already points past the "end" line, so any line left after it is refused.
    if (i != lines.size())
        return fail(i + 1, "lines after \"end\"");
    if (read.layers.empty())
        return fail(2, "no layer");
    // Copied only here, so on any refusal the caller's drawing keeps what it held.
    drawing = read;
    return true;
}

bool writeDrawing(const Drawing& drawing, std::string& text, std::string& error)
{
    const auto writable = [](double value)
    { return std::isfinite(value) && std::fabs(value) <= kCoordinateLimit; };
    // Every check happens while streaming into out, and text is assigned only at the end, so on a
    // refusal the caller's text is left as it was.
    if (drawing.layers.empty() || drawing.layers.size() > kMostLayers)
    {
        error = "a drawing holds from 1 to " + std::to_string(kMostLayers) + " layers";
        return false;
    }
    std::ostringstream out;
    out << kHeader << "\n";
    for (const DrawingLayer& layer : drawing.layers)
    {
        if (layer.title.size() > kMostTitleBytes || layer.paths.size() > kMostPaths)
        {
            error = "the layer \"" + layer.title.substr(0, 32) + "\" is too large";
            return false;
        }
        for (char c : layer.title)
            if (static_cast<unsigned char>(c) < 0x20)
            {
                error = "a layer title holds a control character";
                return false;
            }
        // Without boolalpha the stream writes the flags as 1 and 0, the only words Line::flag
        // accepts.
        out << "layer " << layer.visible << " " << layer.locked << " " << layer.printed << " "
            << quoted(layer.title) << "\n";
        for (const DrawingPath& path : layer.paths)
        {
            if (path.points.empty() || path.points.size() > kMostPoints)
            {
                error = "a path holds from 1 to " + std::to_string(kMostPoints) + " points";
                return false;
            }
            out << "path " << path.closed << " " << path.points.size() << "\n";
            for (const DrawingPoint& p : path.points)
            {
                // NaN, infinities and values past kCoordinateLimit are refused, the same values
                // Line::number refuses when reading.
                if (!writable(p.anchorX) || !writable(p.anchorY) || !writable(p.inX) ||
                    !writable(p.inY) || !writable(p.outX) || !writable(p.outY))
                {
                    error = "a point lies beyond the drawing's limits";
                    return false;
                }
                out << "point " << numberText(p.anchorX) << " " << numberText(p.anchorY) << " "
                    << numberText(p.inX) << " " << numberText(p.inY) << " "
                    << numberText(p.outX) << " " << numberText(p.outY) << " " << p.corner
                    << "\n";
            }
        }
    }
    out << "end\n";
    text = out.str();
    return true;
}

} // namespace periphery
