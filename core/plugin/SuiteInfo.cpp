/*
 * Gives a host suite's name and two version numbers plain value behaviour: the default is an empty
 * name with both numbers 0, copying and assignment carry all three fields, and equality needs all
 * three to match.
 */
#include "core/plugin/SuiteInfo.h"

namespace orv
{
namespace core
{

SuiteInfo::SuiteInfo() : name(), version1(0), version2(0) {}

SuiteInfo::SuiteInfo(const SuiteInfo& other)
    : name(other.name), version1(other.version1), version2(other.version2)
{
}

SuiteInfo::SuiteInfo(const std::string& name_, int32_t version1_, int32_t version2_)
    : name(name_), version1(version1_), version2(version2_)
{
}

SuiteInfo::~SuiteInfo() {}

SuiteInfo& SuiteInfo::operator=(const SuiteInfo& other)
{
    name = other.name;
    version1 = other.version1;
    version2 = other.version2;
    return *this;
}

bool SuiteInfo::operator==(const SuiteInfo& other) const
{
    // The numbers are compared first, so the string comparison runs only when both already match.
    return version1 == other.version1 && version2 == other.version2 && name == other.name;
}

bool SuiteInfo::operator!=(const SuiteInfo& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
