/*
 * Splits the map text on newlines and reads each line on its own. The key is the text before the
 * first occurrence of the extension, which must be followed by a space or tab. The file name runs
 * from the next non-blank character through the next occurrence of the extension.
 */
#include "aip/plugin/ResourceMap.h"

#include "utils/Strings.h"

#include <cstddef>

namespace orv
{
namespace aip
{

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

void parseLine(const std::string& line, const std::string& extension,
               utils::Map<std::string, std::string>& map)
{
    if (utils::stringTrim(line).empty())
        return;

    // The search ignores case; what is kept keeps the case of the file.
    const std::string lower = utils::stringLower(line);
    // Only the line is lowered, so the extension must be passed in lower case to match anything.
    const size_t first = lower.find(extension);
    if (first == std::string::npos)
        return;
    const size_t afterFirst = first + extension.size();
    if (afterFirst >= line.size() || !isBlank(line[afterFirst]))
        return;

    const std::string key = line.substr(0, first);
    if (utils::stringTrim(key).empty())
        return;

    size_t start = afterFirst;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (line.size() - start < 4)
        return;
    const size_t second = lower.find(extension, start);
    if (second == std::string::npos)
        return;

    // Text after the second extension, such as a trailing carriage return, is left out:
    // "1001.png<tab>eye.png" followed by a carriage return gives key "1001" and file "eye.png".
    const std::string file = line.substr(start, second + extension.size() - start);
    if (utils::stringTrim(file).empty() || utils::stringLower(file) == extension)
        return;

    map.insert(key, file); // an existing key keeps its file
}

} // namespace

void __parseResourceMap(const std::string& text, const std::string& extension,
                        utils::Map<std::string, std::string>& map)
{
    size_t begin = 0;
    while (begin < text.size())
    {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        parseLine(text.substr(begin, end - begin), extension, map);
        begin = end + 1;
    }
}

} // namespace aip
} // namespace orv
