// The public handle of a colour well: a swatch of one colour of artwork. A click opens the
// host's colour picker on the colour; the swatch can be dragged onto other colour wells and
// takes colours dropped on it. The value-changed callback runs after each change the user
// makes (a colour picked or dropped), never after setCurrentColor.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/ui/Widget.h"

namespace orv
{
namespace pui
{
class ColorWell;
}

namespace core
{

class Callback;
class Rect;

class ColorWell : public Widget
{
public:
    ColorWell();
    ColorWell(const ColorWell& other);
    // Draggable and droppable from the start; the colour is kept whatever its kind.
    ColorWell(const Rect& frame, const ArtColor& color);
    ~ColorWell() override;

    ColorWell* clone() const override;
    ColorWell* duplicate() const override;
    using Widget::operator=;
    virtual ColorWell& operator=(const ColorWell& other);
    // Black on an empty handle.
    virtual ArtColor currentColor() const;
    // Patterns and colours of no known kind are ignored; a gradient gives the colour at its
    // start (nothing when it has none); any other colour is kept as it is.
    virtual void setCurrentColor(const ArtColor& color);
    // Runs the value-changed processing as if the user had changed the colour.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

private:
    pui::ColorWell* __colorWell() const;
};

} // namespace core
} // namespace orv
