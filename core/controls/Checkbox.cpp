/*
 * Wraps a platform checkbox behind the Widget handle. Both constructors create and bind a
 * pui::Checkbox only while core::globals() is set; otherwise the handle stays empty. Every later
 * call finds the platform object again through __checkbox. On an empty handle, or one bound to
 * another kind of widget, getters fall back to OffState or null and setters do nothing. Every
 * state passes through platformState before it reaches the platform.
 */
#include "core/controls/Checkbox.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Checkbox.h"

namespace orv
{
namespace core
{

namespace
{

// The single route from public to platform state, so setState and both constructors normalize in
// the same way.
pui::Checkbox::StateType platformState(Checkbox::StateType state)
{
    return pui::Checkbox::normalized(state);
}

} // namespace

Checkbox::Checkbox() : Widget() {}

Checkbox::Checkbox(const Checkbox& other) : Widget(other) {}

Checkbox::Checkbox(const Point& origin, const std::string& title, WindowType type, StateType state)
    : Widget()
{
    // Without globals the handle stays empty, and each later call falls back as described above.
    if (core::globals() == nullptr)
        return;
    // Measured with the button width rule at height 20, the same rule that idealWidth below
    // applies.
    const double width = pui::Button::idealWidth(title, 20, __textSizeForWindowType(type));
    _bind(new pui::Checkbox(*__accessImpl(origin), width, title, platformState(state)));
}

Checkbox::Checkbox(const Point& origin, const std::string& title, double width, StateType state)
    : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Checkbox(*__accessImpl(origin), width, title, platformState(state)));
}

Checkbox::~Checkbox() {}

Checkbox* Checkbox::clone() const
{
    return new Checkbox(*this);
}

Checkbox* Checkbox::duplicate() const
{
    return _duplicateAs<Checkbox, pui::Checkbox>();
}

Checkbox& Checkbox::operator=(const Checkbox& other)
{
    _assign(other);
    return *this;
}

pui::Checkbox* Checkbox::__checkbox() const
{
    // Null for an empty handle or a foreign widget kind; every guard in this file tests for that.
    return dynamic_cast<pui::Checkbox*>(_impl());
}

Checkbox::StateType Checkbox::state() const
{
    pui::Checkbox* checkbox = __checkbox();
    // An empty handle reads as off rather than mixed.
    return checkbox != nullptr ? StateType(checkbox->state()) : OffState;
}

void Checkbox::setState(StateType state)
{
    if (pui::Checkbox* checkbox = __checkbox())
        checkbox->setState(platformState(state));
}

void Checkbox::setChecked(bool checked)
{
    if (pui::Checkbox* checkbox = __checkbox())
        checkbox->setChecked(checked);
}

void Checkbox::click()
{
    if (pui::Checkbox* checkbox = __checkbox())
        checkbox->click();
}

Callback* Checkbox::clickCallback() const
{
    pui::Checkbox* checkbox = __checkbox();
    // The platform keeps its own callback type; the cast gives null when the stored callback is
    // not a public Callback.
    return checkbox != nullptr ? dynamic_cast<Callback*>(checkbox->clickCallback()) : nullptr;
}

void Checkbox::setClickCallback(const Callback& callback)
{
    if (pui::Checkbox* checkbox = __checkbox())
        checkbox->setClickCallback(__pubCallbackToIntCallback(callback));
}

double Checkbox::idealWidth(const std::string& title, double height, WindowType type)
{
    return pui::Button::idealWidth(title, height, __textSizeForWindowType(type));
}

} // namespace core
} // namespace orv
