// The public handle of a stepper: a small 12 × 22 control whose upper half runs the up-click
// callback and lower half the down-click callback when pressed; the owner of the callbacks
// changes whatever number the stepper stands beside.
#pragma once

#include "core/ui/Widget.h"

namespace orv
{
namespace pui
{
class Stepper;
}

namespace core
{

class Callback;

class Stepper : public Widget
{
public:
    Stepper();
    Stepper(const Stepper& other);
    explicit Stepper(const Point& origin);
    ~Stepper() override;

    Stepper* clone() const override;
    Stepper* duplicate() const override;
    using Widget::operator=;
    virtual Stepper& operator=(const Stepper& other);
    virtual Callback* upClickCallback() const;
    virtual void setUpClickCallback(const Callback& callback);
    virtual Callback* downClickCallback() const;
    virtual void setDownClickCallback(const Callback& callback);

private:
    pui::Stepper* __stepper() const;
};

} // namespace core
} // namespace orv
