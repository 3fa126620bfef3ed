// What the host reports of one of its suites: the name and two version numbers (the version
// a plug-in acquires it by, then the host's internal revision of it). Illustrator::allSuites
// lists them.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class SuiteInfo
{
public:
    SuiteInfo();
    SuiteInfo(const SuiteInfo& other);
    SuiteInfo(const std::string& name, int32_t version1, int32_t version2);
    virtual ~SuiteInfo();

    SuiteInfo& operator=(const SuiteInfo& other);
    // Same name byte for byte and the same two numbers.
    bool operator==(const SuiteInfo& other) const;
    bool operator!=(const SuiteInfo& other) const;

    std::string name;
    int32_t version1;
    int32_t version2;
};

} // namespace core
} // namespace orv
