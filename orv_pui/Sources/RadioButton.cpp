/*
 * Builds a radio button on a k9m33mCocoaRadioButton, either titled or showing a theme image, and
 * keeps its group consistent. Each constructor sets the frame compensation and creates and wires
 * the Cocoa view in __constructMac. __constructCommon then applies the title and state and
 * installs __processClick as the shared click processing. A click runs __processClick, which keeps
 * a chosen button chosen, calls __fixGroupState so the other members agree, and then runs the
 * user's callback. The state lives in the view; the __state field holds the last state set
 * directly, and a click compares against it.
 */
#include "orv_pui/Sources/RadioButton.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/RadioButtonGroup.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButton.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaRadioButtonCell.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Screen.h"

namespace orv
{
namespace pui
{

namespace
{

// Moves the view's origin by (-3, -4) and leaves the size unchanged; each constructor also passes
// it to _setSizeCompensation.
const aip::Rect __sizeCompensationRect(-3, -4, 0, 0);

// Example: frame (10, 20, 100, 30) becomes (7, 16, 100, 30).
aip::Rect compensated(const aip::Rect& frame)
{
    return aip::Rect(frame.origin.x + __sizeCompensationRect.origin.x,
                     frame.origin.y + __sizeCompensationRect.origin.y,
                     frame.size.width + __sizeCompensationRect.size.width,
                     frame.size.height + __sizeCompensationRect.size.height);
}

// A titled button's frame is always 22 high: origin (10, 20) with width 100 gives (7, 16, 100,
// 22).
aip::Rect originFrame(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x + __sizeCompensationRect.origin.x,
                     origin.y + __sizeCompensationRect.origin.y,
                     width + __sizeCompensationRect.size.width, 22);
}

// The interface scaling factor, or 1.0 when there is no Illustrator instance.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

// Returns the ids with flag cleared, so an image button is built with it off whatever the caller
// passed.
ImageWidget::ImageIDs withoutRollover(ImageWidget::ImageIDs ids)
{
    ids.flag = false;
    return ids;
}

ImageWidget::VectorIDs withoutRollover(ImageWidget::VectorIDs ids)
{
    ids.flag = false;
    return ids;
}

} // namespace

// The state field starts off; __constructCommon then applies the requested state through setState.
RadioButton::RadioButton(const aip::Point& origin, double width, const std::string& title,
                         StateType state)
    : Widget(RadioButtonType, originFrame(origin, width), title), __group(nullptr),
      __hasBorders(false), __state(OffState), __userClickCallback(nullptr)
{
    _setSizeCompensation(__sizeCompensationRect);
    // __constructMac gets the same compensated frame that Widget was given.
    __constructMac(originFrame(origin, width));
    __constructCommon(title, state);
}

RadioButton::RadioButton(const aip::Point& origin, double width, const std::string& title,
                         bool chosen)
    : RadioButton(origin, width, title, chosen ? OnState : OffState)
{
}

// Image buttons have no title; ImageWidget receives the ids before __constructMac runs, so the
// view is set up with the theme image.
RadioButton::RadioButton(const aip::Rect& frame, const ImageWidget::ImageIDs& ids, bool hasBorders,
                         bool chosen)
    : Widget(RadioButtonType, compensated(frame), std::string()), ImageWidget(withoutRollover(ids)),
      __group(nullptr), __hasBorders(hasBorders), __state(OffState), __userClickCallback(nullptr)
{
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(compensated(frame));
    __constructCommon(std::string(), chosen ? OnState : OffState);
}

RadioButton::RadioButton(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, bool hasBorders,
                         bool chosen, const aip::Size& svgSize)
    : Widget(RadioButtonType, compensated(frame), std::string()), ImageWidget(withoutRollover(ids)),
      __group(nullptr), __hasBorders(hasBorders), __state(OffState), __userClickCallback(nullptr)
{
    _setSizeCompensation(__sizeCompensationRect);
    // The vector size is set before __constructMac, which renders the image at that size.
    setVectorSize(svgSize);
    __constructMac(compensated(frame));
    __constructCommon(std::string(), chosen ? OnState : OffState);
}

// The copy's state comes from the source's view, so a mixed source gives a mixed copy.
RadioButton::RadioButton(const RadioButton& other)
    : Widget(RadioButtonType, other._uiFrame(), other.text()), ClickWidget(), ImageWidget(),
      __group(nullptr), __hasBorders(other.__hasBorders), __state(OffState),
      __userClickCallback(nullptr)
{
    _setSizeCompensation(other._sizeCompensation());
    setVectorSize(other.vectorSize());
    // Only one kind of ids is copied, vectors winning; they must be in place before __constructMac
    // checks hasAnyImageOrVector.
    if (other.hasAnyVector())
        __vectorIDs = other.__vectorIDs;
    else if (other.hasAnyImage())
        __imageIDs = other.__imageIDs;
    __constructMac(other._uiFrame());
    __constructCommon(other.text(), other.state());
    // The user's callback is cloned, so source and copy never share it; __constructCommon has
    // already made new click processing for this button.
    if (other.__userClickCallback != nullptr)
        setClickCallback(other.__userClickCallback->clone());
}

RadioButton::~RadioButton()
{
    // The two click slots share the processing: the click mix-in deletes it once.
    _unshareClickCallback();
    // The user's callback is owned here and deleted apart from the shared processing.
    delete __userClickCallback;
    __userClickCallback = nullptr;
    // Leaving the group also clears this button as the group's default, so the group's repair
    // cannot reach it after it is freed.
    if (__group != nullptr)
        __group->remove(this);
    // The view's back pointer is cleared so the view no longer reaches this widget once it is
    // destroyed.
    if (k9m33mCocoaRadioButton* view = radioButtonView())
        view->setRadioButtonWidget(nullptr);
}

Widget* RadioButton::clone() const
{
    return new RadioButton(*this);
}

k9m33mCocoaRadioButton* RadioButton::radioButtonView() const
{
    return dynamic_cast<k9m33mCocoaRadioButton*>(platformWidget());
}

void RadioButton::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaRadioButton* view = new k9m33mCocoaRadioButton(_cocoaFrame(frame));
    _setView(view);
    // The creation reference is released once _setView has taken the view.
    view->release();
    view->setRadioButtonWidget(this);
    // A switch-type button toggles its state on each click; __processClick relies on that toggle
    // having happened.
    view->setButtonType(cocoa::ButtonTypeSwitch);
    view->setFocusRingType(1);
    if (hasAnyImageOrVector())
    {
        // Pixel scale for the first image: the main screen's backing scale times the interface
        // scaling, e.g. 2 × 1.5 = 3; the backing stays 1.0 without a main screen.
        double backing = 1.0;
        if (cocoa::Screen* main = cocoa::Screen::mainScreen())
            backing = main->backingScaleFactor();
        if (cocoa::Image* image = __themeImage(false, backing * scaling(), nullptr))
        {
            view->setImage(image);
            image->release();
            view->setBordered(true);
            view->setBezelStyle(6);
            static_cast<k9m33mCocoaRadioButtonCell*>(view->cell())->setShowsStateBy(6);
        }
        // The tracking area is reset for every image button, whether or not an image was made.
        _resetTrackingArea();
    }
    _adjustBrightness();
    _setupClickCallback(0);
}

void RadioButton::__constructCommon(const std::string& title, StateType state)
{
    __state = OffState;
    setText(title);
    // setState also repairs the group, but a new button has no group yet, so only the view and the
    // field change.
    setState(state);
    // The processing owns both click slots; the user's callback is kept apart.
    _setSharedClickCallback(new utils::__Callback<RadioButton>(this, &RadioButton::__processClick));
}

void RadioButton::setFrame(const aip::Rect& frame)
{
    // Image buttons need a new tracking area for the new frame; titled ones do not.
    Widget::setFrame(frame);
    if (platformWidget() != nullptr && hasAnyImageOrVector())
        _resetTrackingArea();
}

std::string RadioButton::text() const
{
    if (hasAnyImageOrVector())
        return std::string();
    k9m33mCocoaRadioButton* view = radioButtonView();
    return view != nullptr ? view->title() : std::string();
}

void RadioButton::setText(const std::string& text)
{
    if (hasAnyImageOrVector())
        return;
    Widget::setText(text);
    if (k9m33mCocoaRadioButton* view = radioButtonView())
        view->setTitle(interfaceText(text));
}

bool RadioButton::hasFocus() const
{
    k9m33mCocoaRadioButton* view = radioButtonView();
    return view != nullptr && view->hasFocus();
}

std::string RadioButton::tooltip() const
{
    return __tooltip;
}

void RadioButton::setTooltip(const std::string& tooltip)
{
    __tooltip = tooltip;
}

// Example: 1 gives On, -1 gives Mixed, and 2 or -5 give Off.
RadioButton::StateType RadioButton::normalized(long state)
{
    return state == MixedState ? MixedState : state == OnState ? OnState : OffState;
}

RadioButton::StateType RadioButton::state() const
{
    k9m33mCocoaRadioButton* view = radioButtonView();
    // Without a view the state is Off.
    return view != nullptr ? normalized(view->state()) : OffState;
}

void RadioButton::__setStateDirectly(StateType state)
{
    __state = normalized(state);
    if (k9m33mCocoaRadioButton* view = radioButtonView())
    {
        // The view allows mixed only while the state is mixed, so clicks otherwise cycle between
        // on and off.
        view->setAllowsMixedState(__state == MixedState);
        view->setState(__state);
    }
}

void RadioButton::setState(StateType state)
{
    __setStateDirectly(state);
    // The group repair reads this button's state back from the view, so the direct set must come
    // first.
    __fixGroupState();
}

void RadioButton::setChosen(bool chosen)
{
    setState(chosen ? OnState : OffState);
}

// Driven by this button's state s: on turns every member off, mixed turns members that are on to
// mixed, and off only counts members. Members are set directly, so none of them repairs the group
// in turn.
void RadioButton::__fixGroupState()
{
    if (__group == nullptr)
        return;
    const StateType s = state();
    int chosen = 0;
    int mixed = 0;
    RadioButton* lastMixed = nullptr;
    // A copy: a repair below may change the group's list.
    const utils::List<RadioButton*> members = *__group->buttons();
    for (RadioButton* member : members)
    {
        if (member == nullptr)
            continue;
        // This button is in the list too and is turned off here; the direct set at the end
        // restores it.
        if (s == OnState)
            member->__setStateDirectly(OffState);
        else if (s == MixedState)
        {
            if (member->state() == OnState)
                member->__setStateDirectly(MixedState);
        }
        else if (member->state() == MixedState)
        {
            ++mixed;
            lastMixed = member;
        }
        else if (member->state() == OnState)
            ++chosen;
    }
    RadioButton* fallback = __group->defaultButton();
    // Repairs only when this button went off and the group has a default. Example: A is the
    // default, B is switched off and nothing else is on or mixed, so A becomes on. If C alone is
    // mixed instead, C becomes on through setState, which repairs the group again.
    if (fallback != nullptr && s == OffState)
    {
        if (chosen == 0 && mixed == 0)
            fallback->__setStateDirectly(OnState);
        else if (mixed == 1 && lastMixed != nullptr)
            lastMixed->setState(OnState);
    }
    // Restores this button's own state, which the loop may have changed.
    __setStateDirectly(s);
}

// Cocoa has toggled the switch before this runs, while __state still holds the state from before
// the click. Example: an off button that is clicked reads on, so the repair turns the others off.
// A chosen button that is clicked reads off, and setState(OnState) chooses it again before the
// repair.
void RadioButton::__processClick()
{
    if (__state == OnState)
        setState(OnState);
    __fixGroupState();
    if (__userClickCallback != nullptr)
        __userClickCallback->execute();
}

utils::Callback* RadioButton::clickCallback() const
{
    return __userClickCallback;
}

void RadioButton::setClickCallback(utils::Callback* callback)
{
    // Swaps in the new user callback through replaceCallback; the shared processing is untouched.
    replaceCallback(__userClickCallback, callback);
}

utils::Callback* RadioButton::doubleClickCallback() const
{
    // Null even though the double-click slot holds the shared processing.
    return nullptr;
}

void RadioButton::setDoubleClickCallback(utils::Callback* callback)
{
    // A double-click callback is discarded unless it is one this button already holds, which must
    // stay alive.
    if (callback != __clickCallback && callback != __userClickCallback)
        delete callback;
}

RadioButtonGroup* RadioButton::group() const
{
    return __group;
}

bool RadioButton::hasBorders() const
{
    return __hasBorders;
}

double RadioButton::__pixelScale() const
{
    // Example: a window scaling factor of 2 and interface scaling of 1.5 give 3; the main screen's
    // backing is used only outside a window, and 1.0 if there is neither.
    double backing = 1.0;
    if (window() != nullptr)
        backing = window()->scalingFactor();
    else if (cocoa::Screen* main = cocoa::Screen::mainScreen())
        backing = main->backingScaleFactor();
    return backing * scaling();
}

cocoa::Image* RadioButton::__themeImage(bool rollover, double pixelScale, cocoa::Color* tint)
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return nullptr;
    const bool dark = facade->uiThemeDark();
    // Passed to the image getters and not read afterwards.
    double factor = 0;
    // The rollover flag and the theme pick one of four getters: dark or light, with or without
    // rollover.
    cocoa::Image* image = rollover ? (dark ? getDarkOverNSImage(pixelScale, factor, tint)
                                           : getLightOverNSImage(pixelScale, factor, tint))
                                   : (dark ? getDarkNSImage(pixelScale, factor, tint)
                                           : getLightNSImage(pixelScale, factor, tint));
    if (image == nullptr)
        return nullptr;
    const double s = scaling();
    // The image's point size is multiplied by the interface scaling: 16 × 16 at 1.5 becomes 24 ×
    // 24.
    image->setSize(cocoa::NSMakeSize(image->size().width * s, image->size().height * s));
    return image;
}

void RadioButton::_adjustBrightness()
{
    // Titled buttons have nothing to redraw for a theme change.
    if (!hasAnyImageOrVector())
        return;
    k9m33mCocoaRadioButton* view = radioButtonView();
    if (view == nullptr)
        return;
    // Unlike construction, the pixel scale here prefers the window's scaling factor over the main
    // screen.
    if (cocoa::Image* image = __themeImage(false, __pixelScale(), nullptr))
    {
        view->setImage(image);
        image->release();
    }
}

} // namespace pui
} // namespace orv
