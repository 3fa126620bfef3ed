// The platform colour well: a swatch of one colour of artwork. A click opens the host's colour
// picker on it and keeps the colour the user accepts (near-neutral colours as grey, named
// colours as plain ones); the swatch drags its colour out as colour text and takes colour
// text dropped on it. Each accepted change runs the value-changed callback. Its Cocoa view is
// a k9m33mCocoaColorWell, which owns nothing of the widget.
#pragma once

#include "aip/paint/ArtColor.h"
#include "orv_pui/Sources/DraggableWidget.h"
#include "orv_pui/Sources/DroppableWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/Widget.h"

class k9m33mCocoaCallback;
class k9m33mCocoaColorWell;

namespace orv
{
namespace pui
{

class ColorWell : public Widget,
                  public DraggableWidget,
                  public DroppableWidget,
                  public ValueChangedWidget
{
public:
    ColorWell(const aip::Rect& frame, const aip::ArtColor& color);
    // A copy at the other's place with its colour and clones of its value-changed and drop
    // callbacks; neither draggable nor droppable until told so.
    ColorWell(const ColorWell& other);
    ~ColorWell() override;

    Widget* clone() const override;
    // Also renews the tracking area over the new bounds.
    void setFrame(const aip::Rect& frame) override;
    bool hasFocus() const override;

    // Also registers the view for string drops, or takes every registration away.
    void setDroppable(bool droppable) override;
    // Colour text dropped on the well: an accepted text becomes the colour and runs the
    // value-changed processing; a refused one changes nothing. Ignored while disabled. The
    // point and the drop callback play no part.
    void drop(const std::string& data, const aip::Point& point) override;
    virtual aip::ArtColor currentColor() const;
    // Stores the colour as it comes and redraws; no callback.
    virtual void setCurrentColor(const aip::ArtColor& color);
    virtual void _constructMac(const aip::Rect& frame);

    k9m33mCocoaColorWell* colorWellView() const;

    // Whether a colour well has the host's colour picker open (false without the plug-in
    // object or its interface state).
    static bool colorPickerShowing();

private:
    // The click: the host's picker on the colour, then the accepted colour kept.
    void __showPickerCallback();

    aip::ArtColor __currentColor;
    // Retained; the view's target while the widget lives.
    k9m33mCocoaCallback* __pickerTarget;
};

} // namespace pui
} // namespace orv
