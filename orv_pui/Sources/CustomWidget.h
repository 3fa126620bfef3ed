// The platform custom widget: an owner-drawn control. Its client paints it in a draw callback
// with a few primitives (lines, rectangles, rounded rectangles, ellipses, polygons, PNG images
// of the bundle and text), in interface points from the top left, each coordinate scaled to
// the view and rounded; and it hears the mouse: down, drag and up (either button), move,
// enter and leave, each through a callback guarded against re-entry and run with the host's
// context pushed. It drags and takes plain strings and can pop a linked panel up beside a
// point. Its view is a flipped k9m33mCocoaCustomControl; no Cocoa target is involved.
#pragma once

#include "aip/values/Color.h"
#include "orv_pui/Sources/CustomEventsWidget.h"
#include "orv_pui/Sources/DraggableWidget.h"
#include "orv_pui/Sources/DroppableWidget.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Callback.h"

#include <cstdint>
#include <string>

class k9m33mCocoaCustomControl;

namespace cocoa
{
class GraphicsContext;
}

namespace orv
{
namespace aip
{
class Font;
}

namespace pui
{

class BorderlessPanel;
class Panel;

class CustomWidget : public Widget,
                     public DraggableWidget,
                     public DroppableWidget,
                     public CustomEventsWidget
{
public:
    explicit CustomWidget(const aip::Rect& frame);
    // A copy at the source's place with clones of its seven callbacks and its drop callback;
    // everything else as new.
    CustomWidget(const CustomWidget& other);
    // Lets go of its callbacks and of its pop-up (while the pop-up is still listed).
    ~CustomWidget() override;

    Widget* clone() const override;
    void setFrame(const aip::Rect& frame) override;
    bool hasFocus() const override;
    // Nothing: the next drawing pass reads the theme.
    void _adjustBrightness() override;
    // Registers the view for string drops while droppable.
    void setDroppable(bool droppable) override;

    // Asks for a drawing pass at the next display (never inside the call).
    virtual void redraw();
    virtual utils::Callback* mouseOverCallback() const;
    virtual void setMouseOverCallback(utils::Callback* callback);
    virtual utils::Callback* mouseMoveCallback() const;
    virtual void setMouseMoveCallback(utils::Callback* callback);
    virtual utils::Callback* mouseOutCallback() const;
    virtual void setMouseOutCallback(utils::Callback* callback);
    virtual utils::Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(utils::Callback* callback);
    virtual utils::Callback* mouseDragCallback() const;
    virtual void setMouseDragCallback(utils::Callback* callback);
    virtual utils::Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(utils::Callback* callback);
    // The graphics context while the draw callback runs, else null.
    virtual cocoa::GraphicsContext* platformDC() const;
    virtual utils::Callback* drawCallback() const;
    virtual void setDrawCallback(utils::Callback* callback);
    virtual bool clearsOnRedraw() const;
    virtual void setClearsOnRedraw(bool clears);
    virtual bool focusesOnClick() const;
    virtual void setFocusesOnClick(bool focuses);

    // Drawing primitives, to be called from the draw callback.
    virtual void setDrawColor(const aip::Color& color);
    virtual void drawLine(const aip::Point& from, const aip::Point& to);
    // Filled, or a frame one unit wide inside the rectangle.
    virtual void drawRect(const aip::Rect& rect, bool fill);
    // The radius is at most half the shorter side; filled if asked, then stroked.
    virtual void drawRoundedRect(const aip::Rect& rect, double radius, bool fill);
    virtual void drawEllipse(const aip::Rect& rect, bool fill);
    virtual void drawPolygon(const aip::Point* points, size_t count, bool fill);
    // The PNG of the id made for the scale (1 or 2, within 0.01), its top left at the point.
    virtual void drawImage(const aip::Point& point, int16_t id, double scale);
    // One line in the platform face of the font's full name at |size|, in the draw colour,
    // its top left at the point; nothing for an empty text or a face the platform lacks.
    virtual void drawText(const aip::Point& point, const std::string& text, const aip::Font& font,
                          double size);

    virtual Panel* linkedPanel() const;
    // Another panel (or none) empties and deletes the pop-up.
    virtual void setLinkedPanel(Panel* panel);
    // Toggles the pop-up of the linked panel beside the point of the widget.
    virtual void showLinkedPanel(const aip::Point& point);
    BorderlessPanel* popup() const { return __popup; }

    bool _mouseDownTrigger() override;
    bool _mouseUpTrigger() override;
    virtual bool _mouseOverTrigger();
    bool _mouseMoveTrigger() override;
    virtual bool _mouseOutTrigger();
    bool _mouseDragTrigger() override;
    // The drawing pass: the background (when clearing), black, then the draw callback.
    bool _drawControl() override;

    k9m33mCocoaCustomControl* customView() const;

private:
    void __constructMac(const aip::Rect& frame);
    // One trigger: nothing while it runs or without a callback; else the widget becomes the
    // last of its kind and the callback runs with the host's context pushed.
    bool __trigger(bool& running, utils::Callback* callback, CustomWidget*& last);
    void __drawTextInFace(const aip::Point& point, const std::string& text, const std::string& face, double size);

    bool __clearsOnRedraw;
    bool __focusesOnClick;
    bool __overRunning;
    bool __moveRunning;
    bool __outRunning;
    bool __downRunning;
    bool __dragRunning;
    bool __upRunning;
    bool __drawRunning;
    Panel* __linkedPanel;
    BorderlessPanel* __popup;
    utils::Callback* __mouseOverCallback;
    utils::Callback* __mouseMoveCallback;
    utils::Callback* __mouseOutCallback;
    utils::Callback* __mouseDownCallback;
    utils::Callback* __mouseDragCallback;
    utils::Callback* __mouseUpCallback;
    utils::Callback* __drawCallback;
    aip::Color __drawColor;
};

} // namespace pui
} // namespace orv
