// A group of widgets that a window adds or removes in one call. Nothing in the framework makes
// one; a plug-in implements widgets() with its group's widgets in order.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Widget;

class WidgetGroup
{
public:
    virtual ~WidgetGroup() {}
    virtual std::vector<std::shared_ptr<Widget>> widgets() const = 0;
};

} // namespace core
} // namespace orv
