// The platform push button: a titled or image button (PNG ids with rollover, or SVG ids) that
// runs its click callback a millisecond after a click, through the event bridge. Its style
// gives it a key equivalent: cancel (1) Command-"." (and Escape in dialogs), default (2)
// Return, normal (3) none. Its Cocoa view is a k9m33mCocoaButton, 2 points left of and 4
// points wider than its frame (the size compensation).
#pragma once

#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "orv_pui/Sources/Widget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaButton;

namespace orv
{
namespace pui
{

class Button : public Widget, public ClickWidget, public ImageWidget
{
public:
    enum StyleType : int32_t
    {
        CancelStyle = 1,
        DefaultStyle = 2,
        NormalStyle = 3
    };

    // A text button; the callback (may be null) is owned by the button.
    Button(const aip::Rect& frame, const std::string& title, utils::Callback* click);
    // A text button 21 high.
    Button(const aip::Point& origin, double width, const std::string& title, utils::Callback* click);
    Button(const aip::Rect& frame, const ImageWidget::ImageIDs& ids, utils::Callback* click);
    Button(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, utils::Callback* click,
           const aip::Size& svgSize);
    // A copy at the source's place: title, images, compensation and a clone of the click
    // callback; style normal, no double-click callback, no hover text.
    Button(const Button& other);
    ~Button() override;

    Widget* clone() const override;
    void setFrame(const aip::Rect& frame) override;
    // Empty for an image button.
    std::string text() const override;
    // Ignored by an image button.
    void setText(const std::string& text) override;
    bool hasFocus() const override;
    // The hover text (no system tool tip is set).
    std::string tooltip() const override;
    void setTooltip(const std::string& tooltip) override;
    void _adjustBrightness() override;

    virtual StyleType style() const;
    virtual void setStyle(StyleType style);

    // The width a text button needs: the cell width of a throw-away button with the title in
    // the plain font of the size, divided by the scaling factor, plus 20.
    static double idealWidth(const std::string& text, double height, double fontSize);
    // The cell's height, divided by the scaling factor.
    static double idealHeight(const std::string& text, double width, double fontSize);

    k9m33mCocoaButton* buttonView() const;
    // The pixel scale of images: the window's (else the main screen's) backing scale times the
    // interface scaling factor.
    double __pixelScale() const;
    // The normal image for the theme at the pixel scale over the face colour, sized by the
    // scaling factor; null when none can be made.
    cocoa::Image* __themeImage(bool rollover);

private:
    void __constructCommon(const std::string& title, utils::Callback* click);
    void __constructMac(const aip::Rect& frame);

    StyleType __style;
    std::string __hoverText;
};

} // namespace pui
} // namespace orv
