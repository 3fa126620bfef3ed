// The private record of a public typeface: the host's typeface key, null for an empty one.
// Each typeface handle owns one; typefaces are not shared, so a copy gets a record of its own.
#pragma once

#include "platform/sdk/AITypes.h"

namespace orv
{
namespace core
{

class __IntTypefaceData
{
public:
    explicit __IntTypefaceData(AITypefaceKey key) : key(key) {}
    virtual ~__IntTypefaceData();

    AITypefaceKey key;
};

} // namespace core
} // namespace orv
