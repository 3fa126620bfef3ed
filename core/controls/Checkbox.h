// The public handle of a checkbox: a title and a state (on, off or mixed) that every click
// toggles (a mixed box turns on), running the click callback afterwards with the new state in
// place.
#pragma once

#include "core/ui/Widget.h"
#include "core/ui/Window.h"

#include <string>

namespace orv
{
namespace pui
{
class Checkbox;
}

namespace core
{

class Callback;

class Checkbox : public Widget
{
public:
    enum StateType : int32_t
    {
        MixedState = -1,
        OffState = 0,
        OnState = 1
    };

    Checkbox();
    Checkbox(const Checkbox& other);
    // A checkbox 20 high, as wide as the title needs at the window type's text size.
    Checkbox(const Point& origin, const std::string& title, WindowType type, StateType state);
    Checkbox(const Point& origin, const std::string& title, double width, StateType state);
    ~Checkbox() override;

    Checkbox* clone() const override;
    Checkbox* duplicate() const override;
    using Widget::operator=;
    virtual Checkbox& operator=(const Checkbox& other);
    // -1, 1, or 0 for anything else.
    virtual StateType state() const;
    // -1 and 1 as they are, anything else off.
    virtual void setState(StateType state);
    virtual void setChecked(bool checked);
    // Runs the click callback now (unless the checkbox is disabled); the state stays.
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);

    static double idealWidth(const std::string& title, double height, WindowType type);

private:
    pui::Checkbox* __checkbox() const;
};

} // namespace core
} // namespace orv
