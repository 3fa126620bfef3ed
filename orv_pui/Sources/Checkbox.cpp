/*
 * Builds the checkbox on a Cocoa switch button and keeps no state of its own: title and state are
 * read from and written to the view, so without a view the getters give an empty title, no focus
 * and off. Construction makes the view first and only then sets title and state. The click
 * callback sits in both click slots, which is why the destructor unshares it before the click
 * mix-in deletes it.
 */
#include "orv_pui/Sources/Checkbox.h"

#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCheckbox.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCheckboxCell.h"

namespace orv
{
namespace pui
{

namespace
{

// Moves the view 2 left and 3 up; the zero size leaves width and height as given.
const aip::Rect __sizeCompensationRect(-2, -3, 0, 0);

// The widget frame for an origin and width, always 20 high: origin (10, 20) and width 100 give (8,
// 17, 100, 20).
aip::Rect originFrame(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x + __sizeCompensationRect.origin.x,
                     origin.y + __sizeCompensationRect.origin.y,
                     width + __sizeCompensationRect.size.width, 20);
}

} // namespace

Checkbox::Checkbox(const aip::Point& origin, double width, const std::string& title,
                   StateType state)
    : Widget(CheckboxType, originFrame(origin, width), title)
{
    _setSizeCompensation(__sizeCompensationRect);
    // The view must exist before __constructCommon: without it setText only reaches the base
    // widget and setState returns at once, so title and state would be lost.
    __constructMac(originFrame(origin, width));
    __constructCommon(title, state);
}

Checkbox::Checkbox(const aip::Point& origin, double width, const std::string& title, bool checked)
    : Checkbox(origin, width, title, checked ? OnState : OffState)
{
}

Checkbox::Checkbox(const Checkbox& other)
    : Widget(CheckboxType, other._uiFrame(), other.text()), ClickWidget()
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    __constructCommon(other.text(), other.state());
    // The copy gets its own clone, stored in both slots through setClickCallback, so the two
    // checkboxes never share a callback object.
    if (other.clickCallback() != nullptr)
        setClickCallback(other.clickCallback()->clone());
}

Checkbox::~Checkbox()
{
    // The two slots share one callback: the click mix-in deletes it once.
    _unshareClickCallback();
    // The view can outlive the widget, so its pointer back to this checkbox is cleared.
    if (k9m33mCocoaCheckbox* view = checkboxView())
        view->setCheckboxWidget(nullptr);
}

Widget* Checkbox::clone() const
{
    return new Checkbox(*this);
}

k9m33mCocoaCheckbox* Checkbox::checkboxView() const
{
    return dynamic_cast<k9m33mCocoaCheckbox*>(platformWidget());
}

void Checkbox::__constructCommon(const std::string& title, StateType state)
{
    setText(title);
    setState(state);
}

void Checkbox::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaCheckbox* view = new k9m33mCocoaCheckbox(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setCheckboxWidget(this);
    view->setButtonType(cocoa::ButtonTypeSwitch);
    view->setFocusRingType(1);
    view->setAllowsMixedState(false);
    view->setFont(panelPlainFontMac());
    _setupClickCallback(0);
}

std::string Checkbox::text() const
{
    k9m33mCocoaCheckbox* view = checkboxView();
    return view != nullptr ? view->title() : std::string();
}

void Checkbox::setText(const std::string& text)
{
    Widget::setText(text);
    if (k9m33mCocoaCheckbox* view = checkboxView())
        view->setTitle(interfaceText(text));
}

bool Checkbox::hasFocus() const
{
    k9m33mCocoaCheckbox* view = checkboxView();
    return view != nullptr && view->hasFocus();
}

Checkbox::StateType Checkbox::normalized(long state)
{
    // Any value other than -1 or 1 is off: 2 gives OffState, -1 stays mixed.
    return state == MixedState ? MixedState : state == OnState ? OnState : OffState;
}

Checkbox::StateType Checkbox::state() const
{
    k9m33mCocoaCheckbox* view = checkboxView();
    return view != nullptr ? normalized(view->state()) : OffState;
}

void Checkbox::setState(StateType state)
{
    k9m33mCocoaCheckbox* view = checkboxView();
    if (view == nullptr)
        return;
    const StateType s = normalized(state);
    // Mixed is allowed before the state is set, so the control can take it; setting on or off
    // takes the permission away again.
    view->setAllowsMixedState(s == MixedState);
    view->setState(s);
}

void Checkbox::setChecked(bool checked)
{
    setState(checked ? OnState : OffState);
}

utils::Callback* Checkbox::clickCallback() const
{
    return ClickWidget::clickCallback();
}

void Checkbox::setClickCallback(utils::Callback* callback)
{
    _setSharedClickCallback(callback);
}

utils::Callback* Checkbox::doubleClickCallback() const
{
    return nullptr;
}

void Checkbox::setDoubleClickCallback(utils::Callback* callback)
{
    // Deleting the click callback here would leave both slots dangling, so an object that already
    // is the click callback is left alone; any other is deleted, as ownership was handed over.
    if (callback != __clickCallback)
        delete callback;
}

} // namespace pui
} // namespace orv
