/*
 * Holds the public handle of a titled group box. The platform box is created only when the plug-in
 * globals exist, and text calls forward to it. When the handle is unbound, or is bound to
 * something other than a platform box, each call does nothing or returns an empty default. Enabled
 * state is not stored: a bound box always reads as enabled, and setting it is ignored.
 */
#include "core/controls/Box.h"

#include "core/plugin/Globals.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/Box.h"

namespace orv
{
namespace core
{

Box::Box() : Widget() {}

Box::Box(const Box& other) : Widget(other) {}

Box::Box(const Rect& frame, const std::string& title) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Box(*__accessImpl(frame), title));
}

Box::~Box() {}

Box* Box::clone() const
{
    return new Box(*this);
}

// Returns null for an unbound handle or for a box drawn as a line, so those are never duplicated.
Box* Box::duplicate() const
{
    pui::Box* box = __box();
    if (box == nullptr || box->isLine())
        return nullptr;
    return _duplicateAs<Box, pui::Box>();
}

Box& Box::operator=(const Box& other)
{
    _assign(other);
    return *this;
}

// Null when the handle is unbound or is bound to another kind of widget.
pui::Box* Box::__box() const
{
    return dynamic_cast<pui::Box*>(_impl());
}

WidgetType Box::type() const
{
    // An empty handle reports UnknownWidgetType rather than the box type.
    return isEmpty() ? UnknownWidgetType : BoxWidgetType;
}

std::string Box::text() const
{
    pui::Box* box = __box();
    return box != nullptr ? box->text() : std::string();
}

void Box::setText(const std::string& text)
{
    if (pui::Box* box = __box())
        box->setText(text);
}

bool Box::enabled() const
{
    // Reports whether a platform box is bound, not a stored flag.
    return __box() != nullptr;
}

void Box::setEnabled(bool) {}

} // namespace core
} // namespace orv
