/*
 * Wraps a k9m33mCocoaSlider ranged 0 to 1, with the value kept in the view. __constructMac creates
 * the view and sets up the click wiring. It then replaces the view's target with the
 * value-changing callback, so slider actions reach valueChanging. The click callback fills both
 * the click and double-click slots.
 */
#include "orv_pui/Sources/Slider.h"

#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaSlider.h"

#include <algorithm>

namespace orv
{
namespace pui
{

namespace
{

// Always 22 high.
aip::Rect originFrame(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x, origin.y, width, 22);
}

} // namespace

Slider::Slider(const aip::Point& origin, double width, double value)
    : Widget(SliderType, originFrame(origin, width), std::string()), __value(0)
{
    __constructMac(originFrame(origin, width));
    // Clamped by setValue, which runs after the view exists so the view receives the value.
    setValue(value);
}

Slider::Slider(const Slider& other)
    : Widget(SliderType, other._uiFrame(), other.text()), ClickWidget(), ValueChangingWidget(),
      __value(0)
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    // Copies the view's value, not the __value field.
    setValue(other.value());
    if (other.valueChangingCallback() != nullptr)
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.clickCallback() != nullptr)
        setClickCallback(other.clickCallback()->clone());
}

Slider::~Slider()
{
    _unshareClickCallback();
    // The view's back pointer is cleared so the view cannot reach this freed widget.
    if (k9m33mCocoaSlider* view = sliderView())
        view->setSliderWidget(nullptr);
}

Widget* Slider::clone() const
{
    return new Slider(*this);
}

k9m33mCocoaSlider* Slider::sliderView() const
{
    return dynamic_cast<k9m33mCocoaSlider*>(platformWidget());
}

void Slider::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaSlider* view = new k9m33mCocoaSlider(_cocoaFrame(frame));
    _setView(view);
    // The creation reference is released once _setView has taken the view.
    view->release();
    view->setSliderWidget(this);
    view->setMinValue(0.0);
    view->setMaxValue(1.0);
    view->setFocusRingType(1);
    // Runs before the value-changing setup, which then sets the view's target and action itself.
    _setupClickCallback(0);
    _setupValueChangingCallback();
}

void Slider::_setupValueChangingCallback()
{
    k9m33mCocoaSlider* view = sliderView();
    if (view == nullptr)
        return;
    // An earlier target is emptied and released, so repeated setup leaves just one target on the
    // view.
    if (__valueChangingTarget != nullptr)
    {
        __valueChangingTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangingTarget);
    }
    // Replaces the click wiring: every action of the slider is a change of its value.
    __valueChangingTarget = new k9m33mCocoaCallback(
        new utils::__Callback<ValueChangingWidget>(this, &ValueChangingWidget::valueChanging));
    view->setTarget(__valueChangingTarget);
    view->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
}

bool Slider::hasFocus() const
{
    k9m33mCocoaSlider* view = sliderView();
    return view != nullptr && view->hasFocus();
}

void Slider::_adjustBrightness() {}

double Slider::value() const
{
    k9m33mCocoaSlider* view = sliderView();
    return view != nullptr ? view->doubleValue() : 0.0;
}

void Slider::setValue(double value)
{
    // Example: 1.7 gives 1, -0.2 gives 0, and 0.4 stays 0.4.
    __value = std::max(std::min(value, 1.0), 0.0);
    if (k9m33mCocoaSlider* view = sliderView())
        view->setDoubleValue(__value);
}

utils::Callback* Slider::clickCallback() const
{
    return __clickCallback;
}

void Slider::setClickCallback(utils::Callback* callback)
{
    _setSharedClickCallback(callback);
}

utils::Callback* Slider::doubleClickCallback() const
{
    return nullptr;
}

void Slider::setDoubleClickCallback(utils::Callback* callback)
{
    // Discarded unless it is the shared click callback, which must stay alive.
    if (callback != __clickCallback)
        delete callback;
}

} // namespace pui
} // namespace orv
