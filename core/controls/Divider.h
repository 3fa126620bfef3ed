// The public handle of a divider: an etched straight line, horizontal or vertical, 2 points
// thick; windows keep it behind every other widget. It takes no input.
#pragma once

#include "core/ui/Widget.h"

#include <string>

namespace orv
{
namespace pui
{
class Box;
}

namespace core
{

class Divider : public Widget
{
public:
    enum Direction : int32_t
    {
        HorizontalDirection = 10,
        VerticalDirection = 20
    };

    Divider();
    Divider(const Divider& other);
    // Any direction other than vertical makes a horizontal line.
    Divider(const Point& origin, double length, Direction direction);
    ~Divider() override;

    Divider* clone() const override;
    Divider* duplicate() const override;
    // Always 80.
    WidgetType type() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    using Widget::operator=;
    virtual Divider& operator=(const Divider& other);
    // 20 vertical, 10 horizontal, 0 for an empty handle.
    virtual Direction direction() const;

private:
    pui::Box* __line() const;
};

} // namespace core
} // namespace orv
