/*
 * Provides the lookups behind the file format registry. It splits a format's comma-joined
 * extension text into trimmed pieces, finds a format by exact name, and picks the format for a
 * path by its extension. forPath lowers both the path's extension and each stored extension with
 * ASCII tolower. It then scans formats in registry order, skips any whose options lack a requested
 * bit, and answers the first match.
 */
#include "platform/host/FileFormats.h"

#include <cctype>

namespace orv
{
namespace host
{

namespace
{

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string> FileFormatRecord::extensions() const
{
    std::vector<std::string> out;
    size_t start = 0;
    // Looping while start is at most the size lets the piece after the last comma be visited.
    // Blank pieces are dropped, so " a, ,b " yields "a" and "b", and empty text yields no
    // extensions.
    while (start <= extension.size())
    {
        size_t comma = extension.find(',', start);
        if (comma == std::string::npos)
            comma = extension.size();
        const std::string piece = trimmed(extension.substr(start, comma - start));
        if (!piece.empty())
            out.push_back(piece);
        start = comma + 1;
    }
    return out;
}

FileFormatRecord* FileFormats::byName(const std::string& name) const
{
    for (size_t i = 0; i < size(); ++i)
        if (at(i)->name == name)
            return at(i);
    return nullptr;
}

FileFormatRecord* FileFormats::forPath(const std::string& path, AIFileFormatOptions options) const
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name, so "/x.d/file" gives null. "file."
    // gives an empty wanted text, which can never match because blank pieces are never returned.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return nullptr;
    const std::string wanted = lowered(path.substr(dot + 1));
    for (size_t i = 0; i < size(); ++i)
    {
        FileFormatRecord* format = at(i);
        // Every requested option bit must be set on the format, so options of 0 accept any format.
        if ((format->options & options) != options)
            continue;
        for (const std::string& extension : format->extensions())
            if (lowered(extension) == wanted)
                return format;
    }
    return nullptr;
}

} // namespace host
} // namespace orv
