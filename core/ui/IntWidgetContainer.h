// The reference-counted record that all handles on one widget share; the framework's widget
// registry finds it again by the platform widget's ID.
#pragma once

namespace orv
{
namespace core
{

class __IntWidgetData;

class __IntWidgetContainer
{
public:
    __IntWidgetContainer();
    // Deletes the data (and with it an owned platform widget).
    virtual ~__IntWidgetContainer();

    int count;
    __IntWidgetData* data;

private:
    __IntWidgetContainer(const __IntWidgetContainer&) = delete;
    __IntWidgetContainer& operator=(const __IntWidgetContainer&) = delete;
};

} // namespace core
} // namespace orv
