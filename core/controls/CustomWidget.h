// The public handle of a custom widget: an owner-drawn control. Its client paints it from a
// draw callback with a few primitives (in interface points from the widget's top left) and
// hears the mouse through callbacks (down, drag and up of either button, move, over, out),
// reading the places and modifier keys while a callback runs. It drags and takes plain
// strings and can pop a linked panel up beside a point.
#pragma once

#include "core/Core.h"
#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{
class GraphicsContext;
}

namespace orv
{
namespace pui
{
class CustomWidget;
}

namespace core
{

class Callback;
class Color;
class Font;
class Panel;

class CustomWidget : public Widget
{
public:
    CustomWidget();
    CustomWidget(const CustomWidget& other);
    explicit CustomWidget(const Rect& frame);
    ~CustomWidget() override;

    CustomWidget* clone() const override;
    CustomWidget* duplicate() const override;
    using Widget::operator=;
    virtual CustomWidget& operator=(const CustomWidget& other);
    // Asks for a drawing pass at the next display.
    virtual void redraw();
    // The modifier keys of the last mouse event.
    virtual ModifierKey getClickDragModifiers() const;
    // Where the mouse went down and where it is now; false on an empty handle.
    virtual bool getClickDragLocations(Point& down, Point& current) const;
    virtual bool isMouseOver() const;
    virtual Callback* mouseOverCallback() const;
    virtual void setMouseOverCallback(const Callback& callback);
    virtual Callback* mouseMoveCallback() const;
    virtual void setMouseMoveCallback(const Callback& callback);
    virtual Callback* mouseOutCallback() const;
    virtual void setMouseOutCallback(const Callback& callback);
    virtual bool focusesOnClick() const;
    virtual void setFocusesOnClick(bool focuses);
    virtual Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(const Callback& callback);
    virtual Callback* mouseDragCallback() const;
    virtual void setMouseDragCallback(const Callback& callback);
    virtual Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(const Callback& callback);
    virtual bool draggable() const;
    virtual void setDraggable(bool draggable);
    virtual std::string dragData() const;
    virtual void setDragData(const std::string& data);
    virtual bool droppable() const;
    virtual void setDroppable(bool droppable);
    virtual Callback* potentialDropCallback() const;
    virtual void setPotentialDropCallback(const Callback& callback);
    // Inside the potential-drop callback, the hover point; else (0, 0).
    virtual Point potentialDropPoint() const;
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    // Inside the drop callback, the string and its place; else "" and (0, 0).
    virtual std::string droppedData() const;
    virtual Point droppedPoint() const;
    virtual std::unique_ptr<Panel> linkedPanel() const;
    virtual void setLinkedPanel(const Panel& panel);
    virtual void removeLinkedPanel();
    // Toggles the linked panel's pop-up beside the point of the widget.
    virtual void showLinkedPanel(const Point& point);
    // While the draw callback runs, the graphics context; else null.
    virtual cocoa::GraphicsContext* platformDC() const;
    virtual Callback* drawCallback() const;
    virtual void setDrawCallback(const Callback& callback);
    virtual bool clearsOnRedraw() const;
    virtual void setClearsOnRedraw(bool clears);
    // The primitives, for the draw callback.
    virtual void setDrawColor(const Color& color);
    virtual void drawLine(const Point& from, const Point& to);
    virtual void drawRect(const Rect& rect, bool fill);
    virtual void drawRoundedRect(const Rect& rect, double radius, bool fill);
    virtual void drawEllipse(const Rect& rect, bool fill);
    virtual void drawPolygon(const std::vector<Point>& points, bool fill);
    // A PNG of the bundle made for the scale (1 or 2), its top left at the point.
    virtual void drawImage(const Point& point, int16_t id, double scale);
    // One line of text in the font at |size| (points), its top left at the point.
    virtual void drawText(const Point& point, const std::string& text, const Font& font, double size);

private:
    pui::CustomWidget* __widget() const;
};

} // namespace core
} // namespace orv
