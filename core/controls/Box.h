// The public handle of a framed box with a title that groups other widgets; windows keep it
// behind every other widget. It takes no input.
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

class Box : public Widget
{
public:
    Box();
    Box(const Box& other);
    Box(const Rect& frame, const std::string& title);
    ~Box() override;

    Box* clone() const override;
    Box* duplicate() const override;
    // Always 10.
    WidgetType type() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    // True for any bound handle.
    bool enabled() const override;
    // Nothing.
    void setEnabled(bool enabled) override;
    using Widget::operator=;
    virtual Box& operator=(const Box& other);

protected:
    pui::Box* __box() const;
};

} // namespace core
} // namespace orv
