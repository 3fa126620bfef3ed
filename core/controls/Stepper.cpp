/*
 * Wraps a platform stepper behind the Widget handle. The origin constructor binds a new
 * pui::Stepper only when the framework globals exist, and the two callback pairs reach it through
 * __stepper. An unbound handle returns null callbacks, and its setters do nothing.
 */
#include "core/controls/Stepper.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Stepper.h"

namespace orv
{
namespace core
{

Stepper::Stepper() : Widget() {}

Stepper::Stepper(const Stepper& other) : Widget(other) {}

Stepper::Stepper(const Point& origin) : Widget()
{
    // Without globals the handle stays unbound, and every later call falls back to its default.
    if (core::globals() != nullptr)
        _bind(new pui::Stepper(*__accessImpl(origin)));
}

Stepper::~Stepper() {}

Stepper* Stepper::clone() const
{
    return new Stepper(*this);
}

Stepper* Stepper::duplicate() const
{
    return _duplicateAs<Stepper, pui::Stepper>();
}

Stepper& Stepper::operator=(const Stepper& other)
{
    _assign(other);
    return *this;
}

pui::Stepper* Stepper::__stepper() const
{
    // Null when the handle is unbound, or when its implementation is not a platform stepper.
    return dynamic_cast<pui::Stepper*>(_impl());
}

Callback* Stepper::upClickCallback() const
{
    pui::Stepper* stepper = __stepper();
    // The platform stores its own callback type; the cast yields null when the stored object is
    // not a public Callback.
    return stepper != nullptr ? dynamic_cast<Callback*>(stepper->upClickCallback()) : nullptr;
}

void Stepper::setUpClickCallback(const Callback& callback)
{
    if (pui::Stepper* stepper = __stepper())
        stepper->setUpClickCallback(__pubCallbackToIntCallback(callback));
}

Callback* Stepper::downClickCallback() const
{
    pui::Stepper* stepper = __stepper();
    return stepper != nullptr ? dynamic_cast<Callback*>(stepper->downClickCallback()) : nullptr;
}

void Stepper::setDownClickCallback(const Callback& callback)
{
    if (pui::Stepper* stepper = __stepper())
        stepper->setDownClickCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
