// The reference-counted record that all handles on one tab order share, under a random UUID
// in the framework's tab-order registry.
#pragma once

#include <string>

namespace orv
{
namespace core
{

class __IntTabOrderData;

class __IntTabOrderContainer
{
public:
    // A new ID, count 0, no data.
    __IntTabOrderContainer();
    // Deletes the data.
    virtual ~__IntTabOrderContainer();

    std::string id;
    int32_t count;
    __IntTabOrderData* data;

private:
    __IntTabOrderContainer(const __IntTabOrderContainer&) = delete;
    __IntTabOrderContainer& operator=(const __IntTabOrderContainer&) = delete;
};

} // namespace core
} // namespace orv
