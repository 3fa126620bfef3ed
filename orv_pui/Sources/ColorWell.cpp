/*
 * Builds the colour well on a k9m33mCocoaColorWell whose action target runs __showPickerCallback;
 * the colour itself lives in the widget, and the view is only told to redraw. A click converts the
 * colour to a record, marks the globals as showing the picker, asks the host's paint style suite
 * to show it, restores the mark, and keeps an accepted colour as a plain kind before running
 * valueChanged. Dropped text goes through readColorText to the same two steps. The destructor
 * takes the target and the back pointer from the view.
 */
#include "orv_pui/Sources/ColorWell.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/ColorText.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaColorWell.h"
#include "platform/sdk/AIPaintStyle.h"
#include "utils/Callback.h"

#include <cmath>

namespace orv
{
namespace pui
{

namespace
{

// Components this close count as equal: a picked colour within it is a grey (0.11 of 255).
const double neutralRGB = 0.11 / 255.0;
// Lab a and b this close to 0, or both this close to -1, count as neutral.
const double neutralLab = 0.0001;

bool isNearNeutral(const aip::ArtColor& color)
{
    double a, b, c;
    switch (color.colorType())
    {
    case aip::ArtColor::RGBTypeCode:
    case aip::ArtColor::CMYKTypeCode:
    case aip::ArtColor::NamedRGBTypeCode:
    case aip::ArtColor::NamedCMYKTypeCode:
        color.toAIThreeColor(a, b, c);
        // Only neighbours are compared, so the first and third can differ by up to twice the
        // tolerance: (0.5, 0.5003, 0.5006) is still grey.
        return std::fabs(a - b) < neutralRGB && std::fabs(b - c) < neutralRGB;
    case aip::ArtColor::LabTypeCode:
    case aip::ArtColor::NamedLabTypeCode:
        color.toAILabColor(a, b, c);
        return (std::fabs(b) < neutralLab && std::fabs(c) < neutralLab) ||
               (std::fabs(b + 1) < neutralLab && std::fabs(c + 1) < neutralLab);
    default:
        return false;
    }
}

// The plain colour the well keeps for a picked one; false for kinds it does not keep.
bool keptColor(const aip::ArtColor& picked, aip::ArtColor& kept)
{
    switch (picked.colorType())
    {
    case aip::ArtColor::GrayTypeCode:
        kept = picked.asGray();
        return true;
    case aip::ArtColor::RGBTypeCode:
    case aip::ArtColor::NamedRGBTypeCode:
        kept = picked.asRGB();
        return true;
    case aip::ArtColor::CMYKTypeCode:
    case aip::ArtColor::NamedCMYKTypeCode:
        kept = picked.asCMYK();
        return true;
    case aip::ArtColor::LabTypeCode:
    case aip::ArtColor::NamedLabTypeCode:
        kept = picked.asLab();
        return true;
    // HSB and every kind not listed above are not kept.
    default:
        return false;
    }
}

} // namespace

ColorWell::ColorWell(const aip::Rect& frame, const aip::ArtColor& color)
    : Widget(ColorWellType, frame, std::string()), __currentColor(color), __pickerTarget(nullptr)
{
    _constructMac(frame);
}

ColorWell::ColorWell(const ColorWell& other)
    : Widget(ColorWellType, other._uiFrame(), other.text()), DraggableWidget(), DroppableWidget(),
      ValueChangedWidget(), __currentColor(other.currentColor()), __pickerTarget(nullptr)
{
    _setSizeCompensation(other._sizeCompensation());
    _constructMac(other._uiFrame());
    if (other.valueChangedCallback() != nullptr)
        setValueChangedCallback(other.valueChangedCallback()->clone());
    if (other.dropCallback() != nullptr)
        setDropCallback(other.dropCallback()->clone());
}

ColorWell::~ColorWell()
{
    if (__pickerTarget != nullptr)
    {
        // A deferred action may still be queued for the target; with no callback it runs nothing.
        __pickerTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__pickerTarget);
    }
    if (k9m33mCocoaColorWell* view = colorWellView())
    {
        // The view's target is the one just released, and its back pointer would reach a destroyed
        // widget; both are cleared.
        view->setTarget(nullptr);
        view->setColorWellWidget(nullptr);
    }
}

Widget* ColorWell::clone() const
{
    return new ColorWell(*this);
}

k9m33mCocoaColorWell* ColorWell::colorWellView() const
{
    return dynamic_cast<k9m33mCocoaColorWell*>(platformWidget());
}

void ColorWell::_constructMac(const aip::Rect& frame)
{
    k9m33mCocoaColorWell* view = new k9m33mCocoaColorWell(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setColorWellWidget(this);
    view->setTitle(std::string());
    view->setFocusRingType(1);
    _setupValueChangedCallback();
    __pickerTarget = new k9m33mCocoaCallback(
        new utils::__Callback<ColorWell>(this, &ColorWell::__showPickerCallback));
    view->setTarget(__pickerTarget);
    view->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
    _resetTrackingArea();
}

void ColorWell::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    _resetTrackingArea();
}

bool ColorWell::hasFocus() const
{
    k9m33mCocoaColorWell* view = colorWellView();
    return view != nullptr && view->hasFocus();
}

void ColorWell::setDroppable(bool droppable)
{
    DroppableWidget::setDroppable(droppable);
    drag::registerForStrings(platformWidget(), droppable);
}

void ColorWell::drop(const std::string& data, const aip::Point&)
{
    // Same order as a click: a running drop is refused, then the widget is recorded as the last
    // drop target before the enabled check.
    if (__dropRunning)
        return;
    __lastDropWidget = this;
    if (!enabled())
        return;
    aip::ArtColor color = aip::ArtColor::none();
    // A refused text leaves the colour as it was and returns, so no change is reported.
    if (!readColorText(data, color))
        return;
    setCurrentColor(color);
    // The colour is stored before valueChanged, so the callback reads the new one.
    valueChanged();
}

aip::ArtColor ColorWell::currentColor() const
{
    return __currentColor;
}

void ColorWell::setCurrentColor(const aip::ArtColor& color)
{
    __currentColor = color;
    if (k9m33mCocoaColorWell* view = colorWellView())
        view->setNeedsDisplay(true);
}

bool ColorWell::colorPickerShowing()
{
    // The plug-in object is checked before the globals are asked for.
    Globals* globals = BasePlugin::puiInstance() != nullptr ? liveGlobals() : nullptr;
    return globals != nullptr && globals->colorPickerShowing;
}

void ColorWell::__showPickerCallback()
{
    Globals* globals = BasePlugin::puiInstance() != nullptr ? liveGlobals() : nullptr;
    if (globals == nullptr)
        return;
    // The suite is acquired on the first click that needs it; if that fails the click does
    // nothing.
    if (__orvplugin_sAIPaintStyle == nullptr)
        aip::Suite::Acquire(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion,
                            __orvplugin_sAIPaintStyle);
    if (__orvplugin_sAIPaintStyle == nullptr)
        return;
    // Grey, Lab and HSB open the picker on their RGB equivalent.
    const int32_t type = __currentColor.colorType();
    // Lab (50, 0, 0), for example, opens the picker on its RGB form, not as Lab.
    AIColor record = (type == aip::ArtColor::GrayTypeCode || type == aip::ArtColor::LabTypeCode ||
                      type == aip::ArtColor::HSBTypeCode)
                         ? __currentColor.asRGB().toAIColor()
                         : __currentColor.toAIColor();
    // The token is checked after the picker returns, so a widget destroyed while the picker was
    // open is not touched.
    const std::weak_ptr<int> alive = lifeToken();
    // The previous mark is restored rather than cleared, so a mark set by an outer picker stays.
    const bool wasShowing = globals->colorPickerShowing;
    globals->colorPickerShowing = true;
    const bool accepted = __orvplugin_sAIPaintStyle->DisplayColorPicker(&record);
    // The globals are fetched again, as they may be gone once the picker returns.
    if (Globals* after = liveGlobals())
        after->colorPickerShowing = wasShowing;
    if (!accepted || alive.expired())
        return;
    aip::ArtColor picked(record);
    // A near-grey pick such as RGB (0.5, 0.5, 0.5) is kept as grey.
    if (isNearNeutral(picked))
        picked = picked.asGray();
    // A kind the well does not keep (no paint, a pattern …) leaves the colour as it was and,
    // as nothing changed, reports no change either.
    aip::ArtColor kept = aip::ArtColor::none();
    if (!keptColor(picked, kept))
        return;
    setCurrentColor(kept);
    valueChanged();
}

} // namespace pui
} // namespace orv
