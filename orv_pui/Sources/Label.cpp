/*
 * Implements the label widget. Each constructor fills the members, then __constructMac picks a
 * text view or an image view from the image ids, and __constructCommon sets the hover text and the
 * text. The three link pointers and the pop-up tie a label to a text field, text view or panel;
 * linked fields and views hold a pointer back, which the setters and the destructor keep in step.
 * A click runs the callback first and then the link's action, and _adjustBrightness refreshes the
 * view's theme colour or image.
 */
#include "orv_pui/Sources/Label.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/TextView.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaImageLabel.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextLabel.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Screen.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

namespace
{

// The host's UI scaling factor, or 1.0 when no facade instance exists, so images then keep their
// natural size.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

// An empty id set, so hasAnyImageOrVector is false and __constructMac builds a text view.
ImageWidget::ImageIDs noImages()
{
    return ImageWidget::ImageIDs();
}

} // namespace

Label::Label(const aip::Point& origin, double width, const std::string& text)
    : Widget(LabelType, aip::Rect(origin.x, origin.y, width, 18), text),
      TextWidget(LabelType, aip::Rect(origin.x, origin.y, width, 18), text, false),
      ImageWidget(noImages()), __frameShape(NoFrameShape), __frameColorLight(0, 0, 0, 1),
      __frameColorDark(0, 0, 0, 1), __linkedTextField(nullptr), __linkedTextView(nullptr),
      __linkedPanel(nullptr), __popup(nullptr)
{
    // Runs before __constructMac, which ends by applying theme colours through _adjustBrightness.
    uiThemeAcquireSuite();
    __constructMac(aip::Rect(origin.x, origin.y, width, 18));
    __constructCommon(text);
}

Label::Label(const aip::Rect& frame, const ImageWidget::ImageIDs& ids)
    : Widget(LabelType, frame, std::string()), TextWidget(LabelType, frame, std::string(), false),
      ImageWidget(ids), __frameShape(NoFrameShape), __frameColorLight(0, 0, 0, 1),
      __frameColorDark(0, 0, 0, 1), __linkedTextField(nullptr), __linkedTextView(nullptr),
      __linkedPanel(nullptr), __popup(nullptr)
{
    uiThemeAcquireSuite();
    // The ids are already stored by ImageWidget, so __constructMac builds an image view and the
    // text stays empty.
    __constructMac(frame);
    __constructCommon(std::string());
}

Label::Label(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, const aip::Size& svgSize)
    : Widget(LabelType, frame, std::string()), TextWidget(LabelType, frame, std::string(), false),
      ImageWidget(ids), __frameShape(NoFrameShape), __frameColorLight(0, 0, 0, 1),
      __frameColorDark(0, 0, 0, 1), __linkedTextField(nullptr), __linkedTextView(nullptr),
      __linkedPanel(nullptr), __popup(nullptr)
{
    uiThemeAcquireSuite();
    // Set before the view is built, because __constructMac already renders the first theme image.
    setVectorSize(svgSize);
    __constructMac(frame);
    __constructCommon(std::string());
}

// Links and pop-up start null, so a copy shares no partners. Callbacks are cloned, so each label
// owns its own.
Label::Label(const Label& other)
    : Widget(LabelType, other._uiFrame(), other.text()),
      TextWidget(LabelType, other._uiFrame(), other.text(), false), ClickWidget(), DraggableWidget(),
      DroppableWidget(), ImageWidget(), __frameShape(other.__frameShape),
      __frameColorLight(other.__frameColorLight), __frameColorDark(other.__frameColorDark),
      __linkedTextField(nullptr), __linkedTextView(nullptr), __linkedPanel(nullptr), __popup(nullptr)
{
    // setTextColors always sets both colours together, so checking the light one covers both.
    if (other.__textColorLight)
    {
        __textColorLight.reset(new aip::Color(*other.__textColorLight));
        __textColorDark.reset(new aip::Color(*other.__textColorDark));
    }
    _setSizeCompensation(other._sizeCompensation());
    setVectorSize(other.vectorSize());
    // Ids are copied before __constructMac so the copy gets the same view kind. Vector ids win
    // when the source has both.
    if (other.hasAnyVector())
        __vectorIDs = other.__vectorIDs;
    else if (other.hasAnyImage())
        __imageIDs = other.__imageIDs;
    __constructMac(other._uiFrame());
    __constructCommon(other.text());
    if (other.clickCallback() != nullptr)
        setClickCallback(other.clickCallback()->clone());
    if (other.doubleClickCallback() != nullptr)
        setDoubleClickCallback(other.doubleClickCallback()->clone());
    if (other.dropCallback() != nullptr)
        setDropCallback(other.dropCallback()->clone());
}

Label::~Label()
{
    // Clears the partners' back-pointers so no field or view is left pointing at a deleted label.
    if (__linkedTextField != nullptr)
        __linkedTextField->__setLinkedLabelPointer(nullptr);
    if (__linkedTextView != nullptr)
        __linkedTextView->__setLinkedLabelPointer(nullptr);
    __linkedTextField = nullptr;
    __linkedTextView = nullptr;
    // The pop-up may have gone with the others at pre-shut-down: only a listed one is freed.
    if (__popup != nullptr)
        if (Globals* globals = liveGlobals())
            if (globals->borderlessPanels.contains(__popup))
            {
                __popup->hide();
                delete __popup;
            }
    __popup = nullptr;
    __linkedPanel = nullptr;
    // Detaches the view from the label, so events reaching the view later no longer call into it.
    if (auto* text = dynamic_cast<k9m33mCocoaTextLabel*>(platformWidget()))
        text->setLabelWidget(nullptr);
    if (auto* image = dynamic_cast<k9m33mCocoaImageLabel*>(platformWidget()))
        image->setLabelWidget(nullptr);
}

Widget* Label::clone() const
{
    return new Label(*this);
}

// Decided by the view kind fixed at construction. setAllImageIDs never turns a text label into an
// image label, so this stays true for the label's life.
bool Label::isImageLabel() const
{
    return dynamic_cast<k9m33mCocoaImageLabel*>(platformWidget()) != nullptr;
}

void Label::__constructCommon(const std::string& text)
{
    __hoverText.clear();
    setText(text);
}

// The new view's creation reference is released once _setView has the view, so the label does not
// hold an extra reference.
void Label::__constructMac(const aip::Rect& frame)
{
    const cocoa::NSRect cocoaFrame = _cocoaFrame(frame);
    if (hasAnyImageOrVector())
    {
        auto* view = new k9m33mCocoaImageLabel(cocoaFrame);
        view->setImageScaling(cocoa::ImageScaleNone);
        view->setLabelWidget(this);
        _setView(view);
        view->release();
    }
    else
    {
        auto* view = new k9m33mCocoaTextLabel(cocoaFrame);
        view->setSelectable(false);
        view->setEditable(false);
        view->setBordered(false);
        view->setBezeled(false);
        view->setDrawsBackground(false);
        view->setAlignment(cocoa::TextAlignmentLeft);
        view->setFont(panelPlainFontMac());
        view->setLabelWidget(this);
        _setView(view);
        view->release();
    }
    // Needs the view to exist, as the tracking area drives hover help. setFrame resets it again
    // after each move or resize.
    _resetTrackingArea();
    TextWidget::_constructMac();
    _adjustBrightness();
    _setupClickCallback(0);
}

void Label::click()
{
    // The click callback may destroy this label. The weak token expires then, and the method
    // returns without touching members.
    std::weak_ptr<int> alive = lifeToken();
    ClickWidget::click();
    // The callback may have closed what holds the label.
    if (alive.expired() || !enabled() || liveGlobals() == nullptr)
        return;
    // At most one link is set, so the checks' order only picks which single action runs.
    if (__linkedTextField != nullptr)
    {
        __linkedTextField->focus();
        return;
    }
    if (__linkedTextView != nullptr)
    {
        __linkedTextView->focus();
        return;
    }
    if (__linkedPanel != nullptr)
        BorderlessPanel::__openForControl(__popup, this, __linkedPanel, true, aip::Point(0, 0));
}

// String-drop registration follows the flag, so a non-droppable label refuses drags of text.
void Label::setDroppable(bool droppable)
{
    DroppableWidget::setDroppable(droppable);
    drag::registerForStrings(platformWidget(), droppable);
}

std::string Label::tooltip() const
{
    return __hoverText;
}

void Label::setTooltip(const std::string& tooltip)
{
    __hoverText = tooltip;
}

// Example: a text label given ids with flag true keeps no image, but backgroundRollover becomes
// true.
void Label::setAllImageIDs(const ImageIDs& ids)
{
    if (!hasAnyImage())
    {
        // Only the rollover flag is taken, into both sets.
        __imageIDs.flag = ids.flag;
        __vectorIDs.flag = ids.flag;
        return;
    }
    ImageWidget::setAllImageIDs(ids);
}

void Label::setAllVectorIDs(const VectorIDs& ids)
{
    if (!hasAnyVector())
    {
        __imageIDs.flag = ids.flag;
        __vectorIDs.flag = ids.flag;
        return;
    }
    ImageWidget::setAllVectorIDs(ids);
}

TextField* Label::linkedTextField() const
{
    return __linkedTextField;
}

TextView* Label::linkedTextView() const
{
    return __linkedTextView;
}

Panel* Label::linkedPanel() const
{
    return __linkedPanel;
}

// The pop-up is emptied of the panel's widgets before deletion, and the pointer is nulled, so a
// second call or the destructor does nothing.
void Label::__deletePopup()
{
    if (__popup == nullptr)
        return;
    __popup->populateFromPanel(nullptr);
    delete __popup;
    __popup = nullptr;
}

// Dropping a panel link redraws the label to remove the underline. Field and view links clear
// their back-pointers first.
void Label::__dropLink()
{
    if (__linkedPanel != nullptr)
    {
        __linkedPanel = nullptr;
        __deletePopup();
        update();
    }
    if (__linkedTextField != nullptr)
        __linkedTextField->__setLinkedLabelPointer(nullptr);
    __linkedTextField = nullptr;
    if (__linkedTextView != nullptr)
        __linkedTextView->__setLinkedLabelPointer(nullptr);
    __linkedTextView = nullptr;
}

// Example: label A is linked to field F and B.setLinkedTextField(F) runs. A unlinks itself, B
// drops its own link, and F then points to B. Passing null only drops B's link.
void Label::setLinkedTextField(TextField* field)
{
    if (field != nullptr)
    {
        if (Label* other = field->linkedLabel())
            if (other != this)
                other->setLinkedTextField(nullptr);
        field->__setLinkedLabelPointer(nullptr);
    }
    __dropLink();
    __linkedTextField = field;
    if (field != nullptr)
        field->__setLinkedLabelPointer(this);
}

void Label::setLinkedTextView(TextView* view)
{
    if (view != nullptr)
    {
        if (Label* other = view->linkedLabel())
            if (other != this)
                other->setLinkedTextView(nullptr);
        view->__setLinkedLabelPointer(nullptr);
    }
    __dropLink();
    __linkedTextView = view;
    if (view != nullptr)
        view->__setLinkedLabelPointer(this);
}

// Clears field and view links without __dropLink. An existing pop-up survives when the same panel
// is set again, so relinking the same panel keeps it. update redraws the underline.
void Label::setLinkedPanel(Panel* panel)
{
    if (__linkedTextView != nullptr)
        __linkedTextView->__setLinkedLabelPointer(nullptr);
    __linkedTextView = nullptr;
    if (__linkedTextField != nullptr)
        __linkedTextField->__setLinkedLabelPointer(nullptr);
    __linkedTextField = nullptr;
    if (__popup != nullptr && panel != __linkedPanel)
        __deletePopup();
    __linkedPanel = panel;
    update();
}

void Label::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    _resetTrackingArea();
}

// Read from the view, not from the widget's stored text, so an image label reports an empty
// string.
std::string Label::text() const
{
    auto* view = dynamic_cast<k9m33mCocoaTextLabel*>(platformWidget());
    return view != nullptr ? view->stringValue() : std::string();
}

// Widget keeps the text as given, while the view shows it after interfaceText converts it.
void Label::setText(const std::string& text)
{
    if (isImageLabel())
        return;
    Widget::setText(text);
    if (auto* view = dynamic_cast<k9m33mCocoaTextLabel*>(platformWidget()))
        view->setStringValue(interfaceText(text));
}

void Label::setBold(bool bold)
{
    if (!hasAnyImageOrVector())
        TextWidget::setBold(bold);
}

void Label::setItalic(bool italic)
{
    if (!hasAnyImageOrVector())
        TextWidget::setItalic(italic);
}

TextWidget::AlignmentType Label::alignment() const
{
    return hasAnyImageOrVector() ? AlignmentType(0) : TextWidget::alignment();
}

// Any value other than centre or right becomes left.
void Label::setAlignment(AlignmentType alignment)
{
    if (!hasAnyImageOrVector())
        TextWidget::setAlignment(alignment == CenterAlignment || alignment == RightAlignment
                                     ? alignment
                                     : LeftAlignment);
}

bool Label::hasFocus() const
{
    if (auto* text = dynamic_cast<k9m33mCocoaTextLabel*>(platformWidget()))
        return text->hasFocus();
    if (auto* image = dynamic_cast<k9m33mCocoaImageLabel*>(platformWidget()))
        return image->hasFocus();
    return false;
}

bool Label::backgroundRollover() const
{
    return __imageIDs.flag || __vectorIDs.flag;
}

Label::FrameShape Label::frameShape() const
{
    return __frameShape;
}

// Each change redraws, so the frame shape shows at once.
void Label::setFrameShape(FrameShape shape)
{
    __frameShape = shape == RectangleFrameShape || shape == RoundedRectangleFrameShape ||
                           shape == CapsuleFrameShape
                       ? shape
                       : NoFrameShape;
    update();
}

void Label::frameColors(aip::Color& light, aip::Color& dark) const
{
    light = __frameColorLight;
    dark = __frameColorDark;
}

void Label::setFrameColors(const aip::Color& light, const aip::Color& dark)
{
    __frameColorLight = light;
    __frameColorDark = dark;
    update();
}

// Both pointers are set together, so a set light colour means a set dark colour.
bool Label::textColors(aip::Color& light, aip::Color& dark) const
{
    if (!__textColorLight)
        return false;
    light = *__textColorLight;
    dark = *__textColorDark;
    return true;
}

void Label::setTextColors(const aip::Color& light, const aip::Color& dark)
{
    __textColorLight.reset(new aip::Color(light));
    __textColorDark.reset(new aip::Color(dark));
    update();
}

// The pixel scale is the window's backing factor, else the main screen's, else 1, times the UI
// scaling. Example: backing 2 and scaling 1.5 ask for scale 3, and a 16×16 image is then sized to
// 24×24. The caller releases the returned image.
cocoa::Image* Label::__themeImage(bool rollover)
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return nullptr;
    double backing = 1.0;
    if (window() != nullptr)
        backing = window()->scalingFactor();
    else if (cocoa::Screen* main = cocoa::Screen::mainScreen())
        backing = main->backingScaleFactor();
    const double s = scaling();
    const double scale = backing * s;
    double factor = 0;
    const bool dark = facade->uiThemeDark();
    cocoa::Image* image =
        rollover ? (dark ? getDarkOverNSImage(scale, factor, nullptr) : getLightOverNSImage(scale, factor, nullptr))
                 : (dark ? getDarkNSImage(scale, factor, nullptr) : getLightNSImage(scale, factor, nullptr));
    if (image == nullptr)
        return nullptr;
    image->setSize(cocoa::NSMakeSize(image->size().width * s, image->size().height * s));
    return image;
}

// An image label gets a fresh theme image. A text label gets the theme's panel text colour,
// replaced by fixed greys while disabled (0.75 in the dark theme, 0.25 in the light one).
void Label::_adjustBrightness()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return;
    if (auto* view = dynamic_cast<k9m33mCocoaImageLabel*>(platformWidget()))
    {
        if (cocoa::Image* image = __themeImage(false))
        {
            view->setImage(image);
            image->release();
        }
        return;
    }
    if (auto* view = dynamic_cast<k9m33mCocoaTextLabel*>(platformWidget()))
    {
        aip::Color color = facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                                                aip::Illustrator::ThemeComponentType_Text);
        if (!enabled())
            color = facade->uiThemeDark() ? aip::Color(0.75, 0.75, 0.75, 1) : aip::Color(0.25, 0.25, 0.25, 1);
        view->setTextColor(color.toNSColor());
        view->setNeedsDisplay(true);
    }
}

} // namespace pui
} // namespace orv
