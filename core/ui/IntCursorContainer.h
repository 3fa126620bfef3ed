// The reference-counted record that all handles on one cursor share, under a random UUID in
// the framework's cursor registry.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntCursorData;

class __IntCursorContainer
{
public:
    // A new ID, count 0, no data.
    __IntCursorContainer();
    // Deletes the data and with it the platform cursor.
    virtual ~__IntCursorContainer();

    std::string id;
    int32_t count;
    __IntCursorData* data;

private:
    __IntCursorContainer(const __IntCursorContainer&) = delete;
    __IntCursorContainer& operator=(const __IntCursorContainer&) = delete;
};

} // namespace core
} // namespace orv
