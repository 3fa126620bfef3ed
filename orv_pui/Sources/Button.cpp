/*
 * Implements a push button that shows either a text title or a themed image or vector, over a
 * k9m33mCocoaButton. Each constructor widens the frame by the size compensation and builds the
 * view in __constructMac, then __constructCommon sets the style, title and click callback. The
 * choice between image and title layout is made once in __constructMac from hasAnyImageOrVector,
 * so image or vector IDs must be in place before that call. The tooltip is kept in __hoverText
 * rather than in the view. Image buttons take their picture from the host's light or dark theme,
 * sized by the UI and backing scale.
 */
#include "orv_pui/Sources/Button.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaButton.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaButtonCell.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Screen.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

namespace
{

// Widens a frame by 2 on each side: (10, 10, 80, 20) becomes (8, 10, 84, 20).
const aip::Rect __sizeCompensationRect(-2, 0, 4, 0);

aip::Rect compensated(const aip::Rect& frame)
{
    return aip::Rect(frame.origin.x + __sizeCompensationRect.origin.x,
                     frame.origin.y + __sizeCompensationRect.origin.y,
                     frame.size.width + __sizeCompensationRect.size.width,
                     frame.size.height + __sizeCompensationRect.size.height);
}

// Same widening with a fixed height of 21: origin (10, 10) and width 80 give (8, 10, 84, 21).
aip::Rect originFrame(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x + __sizeCompensationRect.origin.x,
                     origin.y + __sizeCompensationRect.origin.y,
                     width + __sizeCompensationRect.size.width, 21);
}

// The host's UI scaling factor, or 1 when there is no Illustrator instance.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

} // namespace

Button::Button(const aip::Rect& frame, const std::string& title, utils::Callback* click)
    : Widget(ButtonType, compensated(frame), title), __style(NormalStyle)
{
    uiThemeAcquireSuite();
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(compensated(frame));
    __imageIDs.flag = true;
    __vectorIDs.flag = true;
    __constructCommon(title, click);
}

Button::Button(const aip::Point& origin, double width, const std::string& title,
               utils::Callback* click)
    : Widget(ButtonType, originFrame(origin, width), title), __style(NormalStyle)
{
    uiThemeAcquireSuite();
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(originFrame(origin, width));
    __imageIDs.flag = true;
    __vectorIDs.flag = true;
    __constructCommon(title, click);
}

Button::Button(const aip::Rect& frame, const ImageWidget::ImageIDs& ids, utils::Callback* click)
    : Widget(ButtonType, compensated(frame), std::string()), ImageWidget(ids), __style(NormalStyle)
{
    uiThemeAcquireSuite();
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(compensated(frame));
    __constructCommon(std::string(), click);
}

Button::Button(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, utils::Callback* click,
               const aip::Size& svgSize)
    : Widget(ButtonType, compensated(frame), std::string()), ImageWidget(ids), __style(NormalStyle)
{
    uiThemeAcquireSuite();
    _setSizeCompensation(__sizeCompensationRect);
    // Sets the vector size before the view is built, since __constructMac already calls
    // _adjustBrightness.
    setVectorSize(svgSize);
    __constructMac(compensated(frame));
    __constructCommon(std::string(), click);
}

// Copies whichever IDs other has before __constructMac runs, preferring vector IDs when both
// exist, so the copy picks the same image or title layout. The click callback is cloned, so the
// two buttons never share one object. Style returns to NormalStyle and the tooltip is cleared,
// because neither is copied.
Button::Button(const Button& other)
    : Widget(ButtonType, other._uiFrame(), other.text()), ClickWidget(), ImageWidget(),
      __style(NormalStyle)
{
    _setSizeCompensation(other._sizeCompensation());
    setVectorSize(other.vectorSize());
    if (other.hasAnyVector())
        __vectorIDs = other.__vectorIDs;
    else if (other.hasAnyImage())
        __imageIDs = other.__imageIDs;
    __constructMac(other._uiFrame());
    __constructCommon(other.text(),
                      other.clickCallback() != nullptr ? other.clickCallback()->clone() : nullptr);
}

Button::~Button()
{
    if (k9m33mCocoaButton* view = buttonView())
        view->setButtonWidget(nullptr);
}

Widget* Button::clone() const
{
    return new Button(*this);
}

k9m33mCocoaButton* Button::buttonView() const
{
    return dynamic_cast<k9m33mCocoaButton*>(platformWidget());
}

void Button::__constructCommon(const std::string& title, utils::Callback* click)
{
    setStyle(NormalStyle);
    setText(title);
    setClickCallback(click);
    // Runs on every construction, so a copied button starts with no tooltip.
    __hoverText.clear();
}

void Button::__constructMac(const aip::Rect& frame)
{
    k9m33mCocoaButton* view = new k9m33mCocoaButton(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setButtonType(cocoa::ButtonTypeMomentaryChange);
    view->setBordered(false);
    view->setBezelStyle(10);
    view->setFocusRingType(1);
    view->setButtonWidget(this);
    // Image and vector buttons show only the image. Text buttons get a centred title in the
    // panel's plain font.
    if (hasAnyImageOrVector())
        view->setImagePosition(cocoa::ImageOnly);
    else
    {
        view->setImagePosition(cocoa::NoImage);
        view->setAlignment(cocoa::TextAlignmentCenter);
        view->setFont(panelPlainFontMac());
    }
    _resetTrackingArea();
    _adjustBrightness();
    _setupClickCallback(0.001);
}

void Button::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    // The tracking area is rebuilt so it matches the new frame.
    _resetTrackingArea();
}

std::string Button::text() const
{
    // An image or vector button has no title: text() returns an empty string and setText does
    // nothing.
    if (hasAnyImageOrVector())
        return std::string();
    k9m33mCocoaButton* view = buttonView();
    return view != nullptr ? view->title() : std::string();
}

void Button::setText(const std::string& text)
{
    if (hasAnyImageOrVector())
        return;
    Widget::setText(text);
    if (k9m33mCocoaButton* view = buttonView())
        view->setTitle(interfaceText(text));
}

bool Button::hasFocus() const
{
    k9m33mCocoaButton* view = buttonView();
    return view != nullptr && view->hasFocus();
}

std::string Button::tooltip() const
{
    return __hoverText;
}

void Button::setTooltip(const std::string& tooltip)
{
    __hoverText = tooltip;
}

Button::StyleType Button::style() const
{
    return __style;
}

void Button::setStyle(StyleType style)
{
    __style = style;
    k9m33mCocoaButton* view = buttonView();
    if (view == nullptr)
        return;
    // CancelStyle answers Command-period, DefaultStyle answers Return, and NormalStyle clears any
    // key equivalent left by an earlier style.
    if (style == CancelStyle)
    {
        view->setKeyEquivalent(".");
        view->setKeyEquivalentModifierMask(cocoa::EventModifierFlagCommand);
    }
    else if (style == DefaultStyle)
        view->setKeyEquivalent(cocoa::ReturnCharacter);
    else
        view->setKeyEquivalent(std::string());
}

double Button::__pixelScale() const
{
    double backing = 1.0;
    // Uses the window's scaling factor, else the main screen's backing scale, else 1, and
    // multiplies it by the UI scaling. For example, 2.0 × 1.5 gives 3.0.
    if (window() != nullptr)
        backing = window()->scalingFactor();
    else if (cocoa::Screen* main = cocoa::Screen::mainScreen())
        backing = main->backingScaleFactor();
    return backing * scaling();
}

cocoa::Image* Button::__themeImage(bool rollover)
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    k9m33mCocoaButton* view = buttonView();
    if (facade == nullptr || view == nullptr)
        return nullptr;
    const bool dark = facade->uiThemeDark();
    double factor = 0;
    // The cell's background colour is passed to the theme image getters together with the pixel
    // scale.
    cocoa::Color* face = static_cast<k9m33mCocoaButtonCell*>(view->cell())->puiBackgroundColor();
    const double scale = __pixelScale();
    // rollover picks the Over variant, and the host's dark flag picks between the dark and light
    // images.
    cocoa::Image* image =
        rollover ? (dark ? getDarkOverNSImage(scale, factor, face) : getLightOverNSImage(scale, factor, face))
                 : (dark ? getDarkNSImage(scale, factor, face) : getLightNSImage(scale, factor, face));
    if (image == nullptr)
        return nullptr;
    const double s = scaling();
    // Resizes the image's point size by the UI scaling: a 16 × 16 image at 1.5 becomes 24 × 24.
    image->setSize(cocoa::NSMakeSize(image->size().width * s, image->size().height * s));
    return image;
}

void Button::_adjustBrightness()
{
    // Text buttons have no theme image, so there is nothing to refresh.
    if (!hasAnyImageOrVector())
        return;
    k9m33mCocoaButton* view = buttonView();
    if (view == nullptr)
        return;
    // Always sets the normal (not rollover) image. A missing image leaves the view's current one
    // in place.
    if (cocoa::Image* image = __themeImage(false))
    {
        view->setImage(image);
        image->release();
    }
}

// Measures the title in a temporary button with a near-unbounded width. The result is divided by
// the UI scaling and 20 points of padding are added: a measured 90 at scaling 1.5 gives 60 + 20 =
// 80.
double Button::idealWidth(const std::string& text, double height, double fontSize)
{
    cocoa::Button* scratch = new cocoa::Button(cocoa::NSMakeRect(0, 0, 100, height));
    scratch->setFont(basePlainFontMac(fontSize));
    scratch->setTitle(interfaceText(text));
    const double width = scratch->cell()->cellSizeForBounds(cocoa::NSMakeRect(0, 0, 99999, height)).width;
    scratch->release();
    return width / scaling() + 20;
}

// Measures with the width held fixed and a near-unbounded height, with no padding added. A
// measured 30 at scaling 1.5 gives 20.
double Button::idealHeight(const std::string& text, double width, double fontSize)
{
    cocoa::Button* scratch = new cocoa::Button(cocoa::NSMakeRect(0, 0, width, 100));
    scratch->setFont(basePlainFontMac(fontSize));
    scratch->setTitle(interfaceText(text));
    const double height = scratch->cell()->cellSizeForBounds(cocoa::NSMakeRect(0, 0, width, 99999)).height;
    scratch->release();
    // In interface points, as the width is: the font was scaled up.
    return height / scaling();
}

} // namespace pui
} // namespace orv
