/*
 * Wraps a platform colour well behind the Widget handle. The constructor binds a well only when
 * globals exist and the colour has a platform form, and it turns on dragging and dropping.
 * currentColor converts the platform colour back and reads black when the handle is empty.
 * setCurrentColor filters colours before they reach the platform: gradients are reduced to their
 * start colour, and some kinds are dropped. The callback accessors convert between public and
 * platform callback types.
 */
#include "core/controls/ColorWell.h"

#include "core/bridge/Converters.h"
#include "core/paint/Gradient.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/ColorWell.h"

namespace orv
{
namespace core
{

ColorWell::ColorWell() : Widget() {}

ColorWell::ColorWell(const ColorWell& other) : Widget(other) {}

ColorWell::ColorWell(const Rect& frame, const ArtColor& color) : Widget()
{
    // The colour is converted first, so a colour with no platform form leaves the handle empty
    // just as missing globals do.
    const aip::ArtColor* impl = __accessImpl(color);
    if (core::globals() == nullptr || impl == nullptr)
        return;
    pui::ColorWell* colorWell = new pui::ColorWell(*__accessImpl(frame), *impl);
    // Both flags are set before binding, so every well built here accepts drags and drops from the
    // start.
    colorWell->setDraggable(true);
    colorWell->setDroppable(true);
    _bind(colorWell);
}

ColorWell::~ColorWell() {}

ColorWell* ColorWell::clone() const
{
    return new ColorWell(*this);
}

ColorWell* ColorWell::duplicate() const
{
    return _duplicateAs<ColorWell, pui::ColorWell>();
}

ColorWell& ColorWell::operator=(const ColorWell& other)
{
    _assign(other);
    return *this;
}

pui::ColorWell* ColorWell::__colorWell() const
{
    return dynamic_cast<pui::ColorWell*>(_impl());
}

ArtColor ColorWell::currentColor() const
{
    pui::ColorWell* colorWell = __colorWell();
    // An empty handle yields black, not a default-constructed colour.
    return colorWell != nullptr ? __accessCtor(colorWell->currentColor()) : ArtColor::black();
}

void ColorWell::setCurrentColor(const ArtColor& color)
{
    pui::ColorWell* colorWell = __colorWell();
    if (colorWell == nullptr)
        return;
    // Only the kind decides the path: gradients go one way, everything else the other.
    const ArtColor::Type type = color.colorType();
    if (type == ArtColor::TypeGradient)
    {
        // The gradient is sampled at position 0.0. An absent or empty gradient, a failed lookup,
        // or a start colour with no platform form all leave the well unchanged.
        const ArtColor::GradientStyle style = color.gradient();
        ArtColor start;
        if (style.gradient == nullptr || style.gradient->isEmpty() ||
            !style.gradient->colorAtPosition(0.0, start) || __accessImpl(start) == nullptr)
            return;
        colorWell->setCurrentColor(*__accessImpl(start));
        return;
    }
    // Patterns, and kinds of colour no well shows, leave it as it is.
    if (type == 0 || type == ArtColor::TypePattern || __accessImpl(color) == nullptr)
        return;
    colorWell->setCurrentColor(*__accessImpl(color));
}

void ColorWell::valueChanged()
{
    // Goes through the platform's own processing, which is where the value-changed callback is
    // run.
    if (pui::ColorWell* colorWell = __colorWell())
        colorWell->valueChanged();
}

Callback* ColorWell::valueChangedCallback() const
{
    pui::ColorWell* colorWell = __colorWell();
    // Null when the handle is empty or the stored callback is not a public Callback.
    return colorWell != nullptr ? dynamic_cast<Callback*>(colorWell->valueChangedCallback())
                                : nullptr;
}

void ColorWell::setValueChangedCallback(const Callback& callback)
{
    if (pui::ColorWell* colorWell = __colorWell())
        colorWell->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
