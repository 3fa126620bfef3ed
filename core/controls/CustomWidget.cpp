/*
 * Wraps a platform owner-drawn widget behind the Widget handle. Every method looks up the platform
 * object through __widget and does nothing, or returns false, null, "" or (0, 0), when it is
 * missing. Public values such as points, rects, colours, fonts and panels are converted to
 * platform form with __accessImpl, and platform results are converted back with __accessCtor. The
 * mouse, drop and draw callbacks are set and read in pairs generated by one macro. The drag, drop
 * and drawing queries read whatever the platform holds at the time of the call.
 */
#include "core/controls/CustomWidget.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/text/Font.h"
#include "core/ui/Panel.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/CustomWidget.h"

namespace orv
{
namespace core
{

CustomWidget::CustomWidget() : Widget() {}

CustomWidget::CustomWidget(const CustomWidget& other) : Widget(other) {}

CustomWidget::CustomWidget(const Rect& frame) : Widget()
{
    // Without globals the handle stays empty, so every call below falls back.
    if (core::globals() != nullptr)
        _bind(new pui::CustomWidget(*__accessImpl(frame)));
}

CustomWidget::~CustomWidget() {}

CustomWidget* CustomWidget::clone() const
{
    return new CustomWidget(*this);
}

CustomWidget* CustomWidget::duplicate() const
{
    return _duplicateAs<CustomWidget, pui::CustomWidget>();
}

CustomWidget& CustomWidget::operator=(const CustomWidget& other)
{
    _assign(other);
    return *this;
}

pui::CustomWidget* CustomWidget::__widget() const
{
    // Null for an empty handle or one bound to another widget kind; every method here checks for
    // that.
    return dynamic_cast<pui::CustomWidget*>(_impl());
}

void CustomWidget::redraw()
{
    if (pui::CustomWidget* widget = __widget())
        widget->redraw();
}

ModifierKey CustomWidget::getClickDragModifiers() const
{
    pui::CustomWidget* widget = __widget();
    // The platform's modifier value is cast straight to the public ModifierKey; an empty handle
    // reports NoModifierKeys.
    return widget != nullptr ? ModifierKey(widget->getClickDragModifiers()) : NoModifierKeys;
}

bool CustomWidget::getClickDragLocations(Point& down, Point& current) const
{
    pui::CustomWidget* widget = __widget();
    if (widget == nullptr)
        return false;
    // getDragInfo also fills a frame, which is discarded here. On a false return, down and current
    // keep the caller's values.
    aip::Point from, to;
    aip::Rect frame;
    widget->getDragInfo(from, to, frame);
    down = __accessCtor(from);
    current = __accessCtor(to);
    return true;
}

bool CustomWidget::isMouseOver() const
{
    pui::CustomWidget* widget = __widget();
    // False both for an empty handle and when the mouse is outside.
    return widget != nullptr && widget->mouseIsOver();
}

// Defines one getter and one setter per callback. The getter casts the stored callback back,
// giving null if it is not a public Callback, and the setter converts the public callback to the
// platform type.
#define ORV_CUSTOM_CALLBACK(getter, setter)                                                        \
    Callback* CustomWidget::getter() const                                                         \
    {                                                                                              \
        pui::CustomWidget* widget = __widget();                                                    \
        return widget != nullptr ? dynamic_cast<Callback*>(widget->getter()) : nullptr;            \
    }                                                                                              \
    void CustomWidget::setter(const Callback& callback)                                            \
    {                                                                                              \
        if (pui::CustomWidget* widget = __widget())                                                \
            widget->setter(__pubCallbackToIntCallback(callback));                                  \
    }

// Nine callback pairs: the mouse events, the two drop events and drawing.
ORV_CUSTOM_CALLBACK(mouseOverCallback, setMouseOverCallback)
ORV_CUSTOM_CALLBACK(mouseMoveCallback, setMouseMoveCallback)
ORV_CUSTOM_CALLBACK(mouseOutCallback, setMouseOutCallback)
ORV_CUSTOM_CALLBACK(mouseDownCallback, setMouseDownCallback)
ORV_CUSTOM_CALLBACK(mouseDragCallback, setMouseDragCallback)
ORV_CUSTOM_CALLBACK(mouseUpCallback, setMouseUpCallback)
ORV_CUSTOM_CALLBACK(potentialDropCallback, setPotentialDropCallback)
ORV_CUSTOM_CALLBACK(dropCallback, setDropCallback)
ORV_CUSTOM_CALLBACK(drawCallback, setDrawCallback)

#undef ORV_CUSTOM_CALLBACK

bool CustomWidget::focusesOnClick() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr && widget->focusesOnClick();
}

void CustomWidget::setFocusesOnClick(bool focuses)
{
    if (pui::CustomWidget* widget = __widget())
        widget->setFocusesOnClick(focuses);
}

bool CustomWidget::draggable() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr && widget->draggable();
}

void CustomWidget::setDraggable(bool draggable)
{
    if (pui::CustomWidget* widget = __widget())
        widget->setDraggable(draggable);
}

std::string CustomWidget::dragData() const
{
    pui::CustomWidget* widget = __widget();
    // An empty handle gives an empty string, the same as the value outside a drag.
    return widget != nullptr ? widget->dragData() : std::string();
}

void CustomWidget::setDragData(const std::string& data)
{
    if (pui::CustomWidget* widget = __widget())
        widget->setDragData(data);
}

bool CustomWidget::droppable() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr && widget->droppable();
}

void CustomWidget::setDroppable(bool droppable)
{
    if (pui::CustomWidget* widget = __widget())
        widget->setDroppable(droppable);
}

Point CustomWidget::potentialDropPoint() const
{
    pui::CustomWidget* widget = __widget();
    // An empty handle gives a default Point, the same value the header gives for outside the
    // callback.
    return widget != nullptr ? __accessCtor(widget->potentialDropPoint()) : Point();
}

std::string CustomWidget::droppedData() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr ? widget->droppedData() : std::string();
}

Point CustomWidget::droppedPoint() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr ? __accessCtor(widget->droppedPoint()) : Point();
}

std::unique_ptr<Panel> CustomWidget::linkedPanel() const
{
    pui::CustomWidget* widget = __widget();
    // Null both when the handle is empty and when no panel is linked. Otherwise a new public Panel
    // wraps the platform panel, and the caller owns it through the unique_ptr.
    if (widget == nullptr || widget->linkedPanel() == nullptr)
        return nullptr;
    return std::unique_ptr<Panel>(__accessCtor(widget->linkedPanel()));
}

void CustomWidget::setLinkedPanel(const Panel& panel)
{
    pui::CustomWidget* widget = __widget();
    // A panel with no platform object is ignored, and any earlier link stays in place.
    pui::Panel* platform = __accessImpl(panel);
    if (widget != nullptr && platform != nullptr)
        widget->setLinkedPanel(platform);
}

void CustomWidget::removeLinkedPanel()
{
    // Unlinking is done by linking null.
    if (pui::CustomWidget* widget = __widget())
        widget->setLinkedPanel(nullptr);
}

void CustomWidget::showLinkedPanel(const Point& point)
{
    // The point is converted to platform form before it is passed on.
    if (pui::CustomWidget* widget = __widget())
        widget->showLinkedPanel(*__accessImpl(point));
}

cocoa::GraphicsContext* CustomWidget::platformDC() const
{
    pui::CustomWidget* widget = __widget();
    // Null on an empty handle.
    return widget != nullptr ? widget->platformDC() : nullptr;
}

bool CustomWidget::clearsOnRedraw() const
{
    pui::CustomWidget* widget = __widget();
    return widget != nullptr && widget->clearsOnRedraw();
}

void CustomWidget::setClearsOnRedraw(bool clears)
{
    if (pui::CustomWidget* widget = __widget())
        widget->setClearsOnRedraw(clears);
}

void CustomWidget::setDrawColor(const Color& color)
{
    // The colour applies to the primitives drawn after it.
    if (pui::CustomWidget* widget = __widget())
        widget->setDrawColor(*__accessImpl(color));
}

void CustomWidget::drawLine(const Point& from, const Point& to)
{
    // Both end points are converted to platform points before drawing.
    if (pui::CustomWidget* widget = __widget())
        widget->drawLine(aip::Point(*__accessImpl(from)), *__accessImpl(to));
}

void CustomWidget::drawRect(const Rect& rect, bool fill)
{
    if (pui::CustomWidget* widget = __widget())
        widget->drawRect(*__accessImpl(rect), fill);
}

void CustomWidget::drawRoundedRect(const Rect& rect, double radius, bool fill)
{
    if (pui::CustomWidget* widget = __widget())
        widget->drawRoundedRect(*__accessImpl(rect), radius, fill);
}

void CustomWidget::drawEllipse(const Rect& rect, bool fill)
{
    if (pui::CustomWidget* widget = __widget())
        widget->drawEllipse(*__accessImpl(rect), fill);
}

void CustomWidget::drawPolygon(const std::vector<Point>& points, bool fill)
{
    pui::CustomWidget* widget = __widget();
    // An empty list draws nothing, so the platform is never asked to draw a polygon with no
    // points.
    if (widget == nullptr || points.empty())
        return;
    // The points are converted in order, so three input points give an array of three, passed as
    // data() with a count of 3.
    std::vector<aip::Point> hostPoints;
    for (const Point& point : points)
        hostPoints.push_back(*__accessImpl(point));
    widget->drawPolygon(hostPoints.data(), hostPoints.size(), fill);
}

void CustomWidget::drawImage(const Point& point, int16_t id, double scale)
{
    if (pui::CustomWidget* widget = __widget())
        widget->drawImage(*__accessImpl(point), id, scale);
}

void CustomWidget::drawText(const Point& point, const std::string& text, const Font& font, double size)
{
    pui::CustomWidget* widget = __widget();
    // A font with no platform form draws nothing.
    aip::Font* face = __accessImpl(font);
    if (widget != nullptr && face != nullptr)
        widget->drawText(*__accessImpl(point), text, *face, size);
}

} // namespace core
} // namespace orv
