// The framework's public text helpers over UTF-8 byte strings: counting, splitting,
// trimming, case change and replacement.
#pragma once

#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace strings
{

// Occurrences of sub in text, overlapping ones included; an empty sub counts 0.
unsigned int substrCount(const std::string& text, const std::string& sub);

// Without any occurrence of the delimiter: false, pieces untouched. Otherwise pieces holds
// the texts between the occurrences, from the left ("a,b,,c" gives a, b, "" and c).
bool split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);

// A copy without leading and trailing space, tab, vertical tab, CR, LF and form feed.
std::string trim(const std::string& text);

// Copies with the ASCII letters changed; multi-byte UTF-8 characters are kept.
std::string uppercase(const std::string& text);
std::string lowercase(const std::string& text);

// Every occurrence of from replaced, left to right, without searching the inserted text.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);

} // namespace strings
} // namespace core
} // namespace orv
