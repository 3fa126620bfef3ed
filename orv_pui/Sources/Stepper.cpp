/*
 * Wraps a 12 × 22 k9m33mCocoaStepper whose presses arrive through mouse-down tracking instead of a
 * Cocoa action. _mouseDownTrigger splits the view's height in half and runs the up or down
 * callback through runInContext; _mouseUpTrigger runs nothing. The stepper owns both callbacks and
 * replaces them through replaceCallback.
 */
#include "orv_pui/Sources/Stepper.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaStepper.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

Stepper::Stepper(const aip::Point& origin)
    : Widget(StepperType, aip::Rect(origin.x, origin.y, 12, 22), std::string()),
      CustomEventsWidget(StepperType), __upClickCallback(nullptr), __downClickCallback(nullptr)
{
    // Tracking is turned on before the view and its tracking area are made.
    _doMouseDownTracking(true);
    __constructMac(aip::Rect(origin.x, origin.y, 12, 22));
}

Stepper::Stepper(const Stepper& other)
    : Widget(StepperType, other._uiFrame(), other.text()), CustomEventsWidget(StepperType),
      __upClickCallback(nullptr), __downClickCallback(nullptr)
{
    _setSizeCompensation(other._sizeCompensation());
    _doMouseDownTracking(true);
    __constructMac(other._uiFrame());
    if (other.__upClickCallback != nullptr)
        setUpClickCallback(other.__upClickCallback->clone());
    if (other.__downClickCallback != nullptr)
        setDownClickCallback(other.__downClickCallback->clone());
}

Stepper::~Stepper()
{
    if (k9m33mCocoaStepper* view = stepperView())
        view->setStepperWidget(nullptr);
    // Clears both callbacks through their setters, which frees them.
    __constructCommon();
}

Widget* Stepper::clone() const
{
    return new Stepper(*this);
}

k9m33mCocoaStepper* Stepper::stepperView() const
{
    return dynamic_cast<k9m33mCocoaStepper*>(platformWidget());
}

void Stepper::__constructCommon()
{
    setUpClickCallback(nullptr);
    setDownClickCallback(nullptr);
}

void Stepper::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaStepper* view = new k9m33mCocoaStepper(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setEnabled(true);
    view->setStepperWidget(this);
    // The mouse triggers need the tracking area; setFrame resets it for each new frame.
    _resetTrackingArea();
}

void Stepper::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    _resetTrackingArea();
}

bool Stepper::hasFocus() const
{
    k9m33mCocoaStepper* view = stepperView();
    return view != nullptr && view->hasFocus();
}

void Stepper::_adjustBrightness() {}

utils::Callback* Stepper::upClickCallback() const
{
    return __upClickCallback;
}

void Stepper::setUpClickCallback(utils::Callback* callback)
{
    replaceCallback(__upClickCallback, callback);
}

utils::Callback* Stepper::downClickCallback() const
{
    return __downClickCallback;
}

void Stepper::setDownClickCallback(utils::Callback* callback)
{
    replaceCallback(__downClickCallback, callback);
}

bool Stepper::_mouseDownTrigger()
{
    Globals* globals = liveGlobals();
    // Without live globals no callback runs, but the press still counts as handled.
    if (globals == nullptr)
        return true;
    globals->lastClickedWidget = this;
    // The height in interface units: a view frame 44 high at scale 2 gives 22; it is 22 when there
    // is no view.
    const double height =
        platformWidget() != nullptr
            ? double(utils::round(platformWidget()->frame().size.height / _scale()))
            : 22.0;
    const double y = __mouseDownPoint.y;
    // A y that is no number fails the comparison and counts as the lower half.
    runInContext(height * 0.5 >= y ? __upClickCallback : __downClickCallback);
    return true;
}

bool Stepper::_mouseUpTrigger()
{
    if (Globals* globals = liveGlobals())
        globals->lastClickedWidget = this;
    // Passes null, so nothing runs, while the release still goes through runInContext.
    runInContext(nullptr);
    return true;
}

} // namespace pui
} // namespace orv
