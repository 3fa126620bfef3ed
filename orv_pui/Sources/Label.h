// The platform label: a static text (in the window's font, optionally bold or italic, left,
// centred or right, in the theme's text colour or a pair of its own, over an optional filled
// frame shape) or an image (PNG ids with rollover, or SVG ids). Its view is a
// k9m33mCocoaTextLabel (a non-editable text field) or a k9m33mCocoaImageLabel (an image view),
// chosen once at construction; a mouse-up on it runs its click at once.
//
// A label may stand for another control: linked to a text field or text view (which point
// back at it) a click gives that control the focus; linked to a panel it is underlined and a
// click shows the panel's widgets in a pop-up just below it (a second click hides it). It shows
// hover help after the mouse rested on it for a second, and drags and takes plain strings.
#pragma once

#include "aip/values/Color.h"
#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/DraggableWidget.h"
#include "orv_pui/Sources/DroppableWidget.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "orv_pui/Sources/TextWidget.h"

#include <memory>
#include <string>

namespace orv
{
namespace pui
{

class BorderlessPanel;
class Panel;
class TextField;
class TextView;

class Label : public TextWidget,
              public ClickWidget,
              public DraggableWidget,
              public DroppableWidget,
              public ImageWidget
{
public:
    enum FrameShape
    {
        NoFrameShape = 0,
        RectangleFrameShape = 10,
        RoundedRectangleFrameShape = 20,
        CapsuleFrameShape = 30
    };

    // A text label 18 high.
    Label(const aip::Point& origin, double width, const std::string& text);
    // Image labels.
    Label(const aip::Rect& frame, const ImageWidget::ImageIDs& ids);
    Label(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, const aip::Size& svgSize);
    // A copy at the source's place with its shape, colours, ids and callbacks; no links.
    Label(const Label& other);
    // Unlinks its partners and removes its pop-up.
    ~Label() override;

    Widget* clone() const override;
    // The click callback, then the link's action: focus for a linked text field or text view,
    // the pop-up of a linked panel.
    void click() override;
    // Registers the view for string drops while droppable.
    void setDroppable(bool droppable) override;
    void setFrame(const aip::Rect& frame) override;
    // Empty and ignored for an image label.
    std::string text() const override;
    void setText(const std::string& text) override;
    // Inert (alignment 0) while the label has image ids.
    void setBold(bool bold) override;
    void setItalic(bool italic) override;
    AlignmentType alignment() const override;
    void setAlignment(AlignmentType alignment) override;
    bool hasFocus() const override;
    // The hover-help text (no system tool tip is set).
    std::string tooltip() const override;
    void setTooltip(const std::string& tooltip) override;
    void _adjustBrightness() override;
    // Ids of a kind the label has replace them; otherwise only the set's rollover flag is
    // taken, into both sets (a text label never gains images).
    void setAllImageIDs(const ImageIDs& ids) override;
    void setAllVectorIDs(const VectorIDs& ids) override;

    // Links; at most one of the three is set, and a linked field or view points back.
    virtual TextField* linkedTextField() const;
    virtual void setLinkedTextField(TextField* field);
    virtual TextView* linkedTextView() const;
    virtual void setLinkedTextView(TextView* view);
    virtual Panel* linkedPanel() const;
    virtual void setLinkedPanel(Panel* panel);
    BorderlessPanel* popup() const { return __popup; }

    virtual FrameShape frameShape() const;
    // 10, 20 and 30 are kept; any other value becomes 0.
    virtual void setFrameShape(FrameShape shape);
    virtual void frameColors(aip::Color& light, aip::Color& dark) const;
    virtual void setFrameColors(const aip::Color& light, const aip::Color& dark);
    // False (colours untouched) until text colours were set.
    virtual bool textColors(aip::Color& light, aip::Color& dark) const;
    virtual void setTextColors(const aip::Color& light, const aip::Color& dark);

    // Whether a background highlight follows the mouse (either id set's flag).
    bool backgroundRollover() const;
    bool isImageLabel() const;
    // The image to show for the theme (normal or rollover) at the label's pixel scale, sized by
    // the scaling factor; null when none can be made.
    cocoa::Image* __themeImage(bool rollover);

private:
    void __constructCommon(const std::string& text);
    void __constructMac(const aip::Rect& frame);
    // Drops whatever link the label has (a pop-up goes with a panel link).
    void __dropLink();
    void __deletePopup();

    FrameShape __frameShape;
    aip::Color __frameColorLight;
    aip::Color __frameColorDark;
    std::unique_ptr<aip::Color> __textColorLight;
    std::unique_ptr<aip::Color> __textColorDark;
    std::string __hoverText;
    TextField* __linkedTextField;
    TextView* __linkedTextView;
    Panel* __linkedPanel;
    BorderlessPanel* __popup;
};

} // namespace pui
} // namespace orv
