// The data of a tab order: the platform order (owned) and the public widget handles in the
// same order (clones sharing the widgets' records).
#pragma once

#include <list>
#include <memory>

namespace orv
{
namespace pui
{
class TabOrder;
}

namespace core
{

class Widget;

class __IntTabOrderData
{
public:
    __IntTabOrderData();
    // Releases the widget handles, then deletes the platform order.
    virtual ~__IntTabOrderData();

    pui::TabOrder* order;
    std::list<std::shared_ptr<Widget>> widgets;

private:
    __IntTabOrderData(const __IntTabOrderData&) = delete;
    __IntTabOrderData& operator=(const __IntTabOrderData&) = delete;
};

} // namespace core
} // namespace orv
