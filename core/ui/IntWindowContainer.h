// The reference-counted record that all handles on one window share, under its window ID (a
// random UUID text) in the framework's window registry.
#pragma once

#include <string>

namespace orv
{
namespace core
{

class __IntWindowData;

class __IntWindowContainer
{
public:
    // A new window ID, count 0, no data.
    __IntWindowContainer();
    virtual ~__IntWindowContainer();

    std::string winID() const { return windowID; }

    std::string windowID;
    int count;
    __IntWindowData* data;

private:
    __IntWindowContainer(const __IntWindowContainer&) = delete;
    __IntWindowContainer& operator=(const __IntWindowContainer&) = delete;
};

} // namespace core
} // namespace orv
