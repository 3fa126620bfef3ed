#include "common/shell/SupportedVersions.h"

#include "core/plugin/Illustrator.h"

#include <vector>

namespace orv
{
namespace common
{

std::string supportedVersionsText(int16_t minVersion, int16_t maxVersion)
{
    std::vector<std::string> names;
    // The counter is an int, so a maximum of 32767 ends the loop instead of wrapping a 16-bit
    // counter back to a negative value. A minimum above the maximum runs no pass.
    for (int major = minVersion; major <= maxVersion; ++major)
    {
        const std::string name = core::Illustrator::__releaseName(major);
        if (!name.empty())
            names.push_back(name);
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (i > 0)
            text += ", ";
        // For three names A, B and C the text grows from "A" to "A, B" to "A, B, and C". A single
        // name gets no separator.
        if (i + 1 == names.size() && names.size() >= 2)
            text += "and ";
        text += names[i];
    }
    return text;
}

} // namespace common
} // namespace orv
