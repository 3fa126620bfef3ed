// The platform label: a static text (in the window's font, optionally bold or italic, left,
// centred or right, in the theme's text colour or a pair of its own, over an optional filled
// frame shape) or an image (PNG ids with rollover, or SVG ids). Its view is a
// k9m33mCocoaTextLabel (a non-editable text field) or a k9m33mCocoaImageLabel (an image view),
// chosen once at construction; a mouse-up on it runs its click at once.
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
    ~Label() override;

    Widget* clone() const override;
    // The click callback (the label's links come with the controls of their own).
    void click() override;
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
    void _adjustBrightness() override;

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

    FrameShape __frameShape;
    aip::Color __frameColorLight;
    aip::Color __frameColorDark;
    std::unique_ptr<aip::Color> __textColorLight;
    std::unique_ptr<aip::Color> __textColorDark;
    std::string __hoverText;
};

} // namespace pui
} // namespace orv
