/*
 * Wraps a platform box built in its line form as a divider. The constructor binds one only when
 * globals exist. duplicate copies only a box that really is a line. type, enabled and direction
 * report fixed values for a bound handle and fallbacks for an empty one. Text is passed to the box
 * as it is.
 */
#include "core/controls/Divider.h"

#include "core/plugin/Globals.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Box.h"

namespace orv
{
namespace core
{

Divider::Divider() : Widget() {}

Divider::Divider(const Divider& other) : Widget(other) {}

Divider::Divider(const Point& origin, double length, Direction direction) : Widget()
{
    // The last argument is true for every direction except VerticalDirection, so 10, or any
    // unknown value, gives a horizontal line.
    if (core::globals() != nullptr)
        _bind(new pui::Box(*__accessImpl(origin), length, direction != VerticalDirection));
}

Divider::~Divider() {}

Divider* Divider::clone() const
{
    return new Divider(*this);
}

Divider* Divider::duplicate() const
{
    pui::Box* line = __line();
    // Returns null for an empty handle and for a box that is not in line form.
    if (line == nullptr || !line->isLine())
        return nullptr;
    return _duplicateAs<Divider, pui::Box>();
}

Divider& Divider::operator=(const Divider& other)
{
    _assign(other);
    return *this;
}

pui::Box* Divider::__line() const
{
    return dynamic_cast<pui::Box*>(_impl());
}

WidgetType Divider::type() const
{
    // An empty handle reports UnknownWidgetType instead.
    return isEmpty() ? UnknownWidgetType : DividerWidgetType;
}

std::string Divider::text() const
{
    pui::Box* line = __line();
    return line != nullptr ? line->text() : std::string();
}

void Divider::setText(const std::string& text)
{
    if (pui::Box* line = __line())
        line->setText(text);
}

bool Divider::enabled() const
{
    // True exactly when a box is bound; setEnabled ignores its argument, so a bound divider always
    // reads as enabled.
    return __line() != nullptr;
}

void Divider::setEnabled(bool) {}

Divider::Direction Divider::direction() const
{
    pui::Box* line = __line();
    // An empty handle returns 0, which is not a member of Direction.
    if (line == nullptr)
        return Direction(0);
    return line->vertical() ? VerticalDirection : HorizontalDirection;
}

} // namespace core
} // namespace orv
