/*
 * Reads engine text through a caller's read function into a UTF-16 buffer sized for one terminator
 * more, turns it into UTF-8 and rewrites its line breaks. The two converters between UTF-8 and
 * UTF-16 both go through ai::UnicodeString.
 */
#include "aip/text/TextResults.h"

#include "aip/plugin/Runtime.h"
#include "utils/Strings.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace orv
{
namespace aip
{

std::string __textContents(int64_t size,
                           const std::function<int32_t(ATE::ASUnicode*, int32_t)>& read,
                           const std::string& lineEnding)
{
    if (size <= 0)
        return std::string();
    // The cap of the int32 maximum minus 1 leaves room in the buffer for the terminator unit. For
    // example, a size of 10 reads 10 units into a buffer of 11.
    const int32_t units =
        static_cast<int32_t>(std::min<int64_t>(size, std::numeric_limits<int32_t>::max() - 1));
    std::vector<ATE::ASUnicode> buffer(static_cast<size_t>(units) + 1, 0);
    const int32_t written = std::max(0, std::min(read(buffer.data(), units), units));
    buffer[static_cast<size_t>(written)] = 0;
    const std::string text = __textString(buffer.data());
    // "\r\n" is reduced to "\r" first so that the pair gives one line ending, not two: "a\r\nb"
    // becomes "a\rb", then "a", the line ending, "b".
    return utils::stringReplaceAll(utils::stringReplaceAll(text, "\r\n", "\r"), "\r", lineEnding);
}

std::basic_string<ATE::ASUnicode> __textUnits(const std::string& text)
{
    return stdStringToUString(text).as_ASUnicode();
}

std::string __textString(const ATE::ASUnicode* units)
{
    return uStringToStdString(ai::UnicodeString(units, ai::UnicodeString::npos));
}

} // namespace aip
} // namespace orv
