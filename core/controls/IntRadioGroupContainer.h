// The reference-counted record that all handles on one radio button group share, under a
// random UUID in the framework's radio-group registry. The group links of its members are
// handles too, so a group lives while it has members even when its own handles are gone.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntRadioGroupData;

class __IntRadioGroupContainer
{
public:
    // A new ID, count 0, no data.
    __IntRadioGroupContainer();
    // Deletes the data.
    virtual ~__IntRadioGroupContainer();

    std::string id;
    int32_t count;
    __IntRadioGroupData* data;

private:
    __IntRadioGroupContainer(const __IntRadioGroupContainer&) = delete;
    __IntRadioGroupContainer& operator=(const __IntRadioGroupContainer&) = delete;
};

} // namespace core
} // namespace orv
