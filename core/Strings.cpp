/*
 * Public text helpers that pass each call straight to the utility string functions. The only
 * adaptation is turning split's raw array into a vector.
 */
#include "core/Strings.h"

#include "utils/Strings.h"

#include <memory>

namespace orv
{
namespace core
{
namespace strings
{

unsigned int substrCount(const std::string& text, const std::string& sub)
{
    return utils::stringSubstrCount(text, sub);
}

bool split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces)
{
    std::string* array = nullptr;
    unsigned int count = 0;
    // On failure the function returns before touching pieces.
    if (!utils::stringSplit(text, delimiter, array, count))
        return false;
    // The returned array is taken into an owner that frees it with delete[] once its count strings
    // are copied into pieces.
    const std::unique_ptr<std::string[]> owned(array);
    pieces.assign(owned.get(), owned.get() + count);
    return true;
}

std::string trim(const std::string& text)
{
    return utils::stringTrim(text);
}

std::string uppercase(const std::string& text)
{
    return utils::stringUpper(text);
}

std::string lowercase(const std::string& text)
{
    return utils::stringLower(text);
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    return utils::stringReplaceAll(text, from, to);
}

} // namespace strings
} // namespace core
} // namespace orv
