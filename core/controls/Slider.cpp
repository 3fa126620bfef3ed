/*
 * Wraps a platform slider behind the Widget handle. The positional constructor binds a new
 * pui::Slider only when the framework globals exist, and every accessor reaches it through
 * __slider. An unbound handle answers defaults (value 0, no callback), and its setters do nothing.
 */
#include "core/controls/Slider.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Slider.h"

namespace orv
{
namespace core
{

Slider::Slider() : Widget() {}

Slider::Slider(const Slider& other) : Widget(other) {}

Slider::Slider(const Point& origin, double value, double width) : Widget()
{
    // Without globals the handle stays unbound. Note that pui::Slider takes the width before the
    // value, the reverse of this constructor's order.
    if (core::globals() != nullptr)
        _bind(new pui::Slider(*__accessImpl(origin), width, value));
}

Slider::~Slider() {}

Slider* Slider::clone() const
{
    return new Slider(*this);
}

Slider* Slider::duplicate() const
{
    return _duplicateAs<Slider, pui::Slider>();
}

Slider& Slider::operator=(const Slider& other)
{
    _assign(other);
    return *this;
}

pui::Slider* Slider::__slider() const
{
    // Null when the handle is unbound, or when its implementation is not a platform slider.
    return dynamic_cast<pui::Slider*>(_impl());
}

double Slider::value() const
{
    pui::Slider* slider = __slider();
    return slider != nullptr ? slider->value() : 0.0;
}

void Slider::setValue(double value)
{
    if (pui::Slider* slider = __slider())
        slider->setValue(value);
}

void Slider::valueChanging()
{
    if (pui::Slider* slider = __slider())
        slider->valueChanging();
}

Callback* Slider::valueChangingCallback() const
{
    pui::Slider* slider = __slider();
    // The platform stores its own callback type; the cast yields null when the stored object is
    // not a public Callback.
    return slider != nullptr ? dynamic_cast<Callback*>(slider->valueChangingCallback()) : nullptr;
}

void Slider::setValueChangingCallback(const Callback& callback)
{
    if (pui::Slider* slider = __slider())
        slider->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
