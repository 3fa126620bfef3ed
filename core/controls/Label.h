// The public handle of a label: a static text (in the window's font, bold or italic, aligned,
// in the theme's text colour or a pair of its own, over an optional filled frame shape) or an
// image (PNG ids with rollover, or SVG ids). A label can stand for a text field or text view
// (a click focuses it) or open a panel's widgets in a pop-up (it reads as a link then); it
// shows hover help, runs click callbacks, and drags and takes plain strings.
#pragma once

#include "core/ui/Widget.h"
#include "core/ui/Window.h"

#include <memory>
#include <string>

namespace orv
{
namespace pui
{
class Label;
}

namespace core
{

class Callback;
class Color;
class ImageWithRolloverIDs;
class Panel;
class SVGWithRolloverIDs;
class TextField;
class TextView;

class Label : public Widget
{
public:
    enum Alignment : int32_t
    {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30
    };
    enum FrameShape : int32_t
    {
        NoFrameShape = 0,
        RectangleFrameShape = 10,
        // Corner radius a quarter of the shape's height.
        RoundedRectangleFrameShape = 20,
        // Corner radius half the shape's height.
        CapsuleFrameShape = 30
    };

    Label();
    Label(const Label& other);
    // A text label 18 high, as wide as the text needs at the window type's text size.
    Label(const Point& origin, const std::string& text, WindowType type);
    Label(const Point& origin, const std::string& text, double width);
    // Image labels; background rollover off. An SVG size of 0 × 0 draws at the frame's size.
    Label(const Rect& frame, const ImageWithRolloverIDs& ids);
    Label(const Rect& frame, const SVGWithRolloverIDs& ids, const Size& svgSize);
    ~Label() override;

    Label* clone() const override;
    Label* duplicate() const override;
    // Empty and ignored for an image label.
    std::string text() const override;
    void setText(const std::string& text) override;
    using Widget::operator=;
    virtual Label& operator=(const Label& other);
    // 0 for an image label.
    virtual Alignment alignment() const;
    // 20 centre, 30 right, anything else left.
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    virtual FrameShape frameShape() const;
    // 10, 20 and 30 are kept, anything else becomes 0.
    virtual void setFrameShape(FrameShape shape);
    virtual void frameColors(Color& light, Color& dark) const;
    virtual void setFrameColors(const Color& light, const Color& dark);
    // False (colours untouched) until text colours were set.
    virtual bool textColors(Color& light, Color& dark) const;
    virtual void setTextColors(const Color& light, const Color& dark);
    // Links: a new handle the caller owns (or null); set links drop any other link.
    virtual std::unique_ptr<TextField> textField() const;
    virtual void setTextField(TextField& field);
    virtual void removeTextField();
    virtual std::unique_ptr<TextView> textView() const;
    virtual void setTextView(TextView& view);
    virtual void removeTextView();
    virtual std::unique_ptr<Panel> linkedPanel() const;
    virtual void setLinkedPanel(const Panel& panel);
    virtual void removeLinkedPanel();
    // As a click by the user: the click callback, then the link's action.
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    virtual std::unique_ptr<ImageWithRolloverIDs> imageIDs() const;
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual std::unique_ptr<SVGWithRolloverIDs> svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);
    virtual bool draggable() const;
    virtual void setDraggable(bool draggable);
    // What a drag carries; empty: the label's text.
    virtual std::string dragData() const;
    virtual void setDragData(const std::string& data);
    virtual bool droppable() const;
    virtual void setDroppable(bool droppable);
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    // The dropped string and its place (interface points in the label), inside the drop
    // callback; empty and (0, 0) at any other time.
    virtual std::string droppedData() const;
    virtual Point droppedPoint() const;

    static double idealWidth(const std::string& text, double height, WindowType type);
    static double idealHeight(const std::string& text, double width, WindowType type);

private:
    pui::Label* __label() const;
};

} // namespace core
} // namespace orv
