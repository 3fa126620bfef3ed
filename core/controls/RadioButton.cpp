/*
 * Wraps a platform radio button behind the widget handle and keeps the button's link to its group.
 * Constructors bind a pui::RadioButton only when globals exist; accessors recover it by a dynamic
 * cast and do nothing or return defaults when that fails. The group link is a heap
 * RadioButtonGroup handle stored in the shared widget record's extra slot together with a deleter,
 * so the record itself can free it. RadioButtonGroup's add and remove install and drop that link
 * through __setGroupLink.
 */
#include "core/controls/RadioButton.h"

#include "core/bridge/Converters.h"
#include "core/bridge/ImageIDConverters.h"
#include "core/controls/RadioButtonGroup.h"
#include "core/controls/SVGWithRolloverIDs.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/RadioButton.h"

namespace orv
{
namespace core
{

namespace
{

// Leaves range handling to pui::RadioButton::normalized; both titled constructors and setState go
// through here, so they map states the same way.
pui::RadioButton::StateType platformState(RadioButton::StateType state)
{
    return pui::RadioButton::normalized(state);
}

// Deleter stored beside the link in the widget data; casting back to RadioButtonGroup runs the
// handle's destructor, which releases its share of the group.
void freeGroupLink(void* link)
{
    delete static_cast<RadioButtonGroup*>(link);
}

} // namespace

RadioButton::RadioButton() : Widget() {}

RadioButton::RadioButton(const RadioButton& other) : Widget(other) {}

RadioButton::RadioButton(const Point& origin, const std::string& title, WindowType type,
                         StateType state)
    : Widget()
{
    if (core::globals() == nullptr)
        return;
    // Measures the title for a button 22 high at the window type's text size; with no globals the
    // handle stays unbound.
    const double width = pui::Button::idealWidth(title, 22, __textSizeForWindowType(type));
    _bind(new pui::RadioButton(*__accessImpl(origin), width, title, platformState(state)));
}

RadioButton::RadioButton(const Point& origin, const std::string& title, double width,
                         StateType state)
    : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::RadioButton(*__accessImpl(origin), width, title, platformState(state)));
}

// Borders and the chosen flag go straight to the platform; the images' flag starts false.
RadioButton::RadioButton(const Rect& frame, const ImageWithRolloverIDs& ids, bool hasBorders,
                         bool chosen)
    : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::RadioButton(*__accessImpl(frame), __pubImageIDsToIntImageIDs(ids, false),
                                   hasBorders, chosen));
}

RadioButton::RadioButton(const Rect& frame, const SVGWithRolloverIDs& ids, bool hasBorders,
                         bool chosen, const Size& svgSize)
    : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::RadioButton(*__accessImpl(frame), __pubSVGIDsToIntVectorIDs(ids, false),
                                   hasBorders, chosen, aip::Size(*__accessImpl(svgSize))));
}

RadioButton::~RadioButton() {}

RadioButton* RadioButton::clone() const
{
    return new RadioButton(*this);
}

RadioButton* RadioButton::duplicate() const
{
    return _duplicateAs<RadioButton, pui::RadioButton>();
}

RadioButton& RadioButton::operator=(const RadioButton& other)
{
    _assign(other);
    return *this;
}

pui::RadioButton* RadioButton::__radioButton() const
{
    return dynamic_cast<pui::RadioButton*>(_impl());
}

RadioButtonGroup* RadioButton::__groupLink() const
{
    // No record, or a record without data, means no link.
    if (__data == nullptr || __data->data == nullptr)
        return nullptr;
    // The untyped extra slot is cast back to the handle __setGroupLink stored there.
    return static_cast<RadioButtonGroup*>(__data->data->extra);
}

void RadioButton::__setGroupLink(RadioButtonGroup* group) const
{
    // Takes ownership of group in every case: with no record to hold it, the handle is deleted at
    // once.
    if (__data == nullptr || __data->data == nullptr)
    {
        delete group;
        return;
    }
    __IntWidgetData* data = __data->data;
    RadioButtonGroup* previous = static_cast<RadioButtonGroup*>(data->extra);
    data->extra = group;
    // The deleter is set on every call so that the record can free whatever link it holds when it
    // goes.
    data->freeExtra = freeGroupLink;
    // Storing the same pointer again must not delete it. Any other previous link is deleted, which
    // releases that group's share and can free the group's record when it was the last handle;
    // remove relies on this.
    if (previous != group)
        delete previous;
}

std::string RadioButton::text() const
{
    pui::RadioButton* button = __radioButton();
    return button != nullptr ? button->text() : std::string();
}

void RadioButton::setText(const std::string& text)
{
    if (pui::RadioButton* button = __radioButton())
        button->setText(text);
}

RadioButton::StateType RadioButton::state() const
{
    pui::RadioButton* button = __radioButton();
    // OffState when unbound; otherwise the platform state is cast to the public enum unchanged.
    return button != nullptr ? StateType(button->state()) : OffState;
}

void RadioButton::setState(StateType state)
{
    if (pui::RadioButton* button = __radioButton())
        button->setState(platformState(state));
}

void RadioButton::setChosen(bool chosen)
{
    // Passed to the platform's setChosen, which decides how the state changes.
    if (pui::RadioButton* button = __radioButton())
        button->setChosen(chosen);
}

bool RadioButton::hasBorders() const
{
    pui::RadioButton* button = __radioButton();
    return button != nullptr && button->hasBorders();
}

RadioButtonGroup* RadioButton::group() const
{
    // Null for an unbound handle, even when a link is stored.
    return __radioButton() != nullptr ? __groupLink() : nullptr;
}

void RadioButton::click()
{
    // Works through the platform click; nothing is toggled here.
    if (pui::RadioButton* button = __radioButton())
        button->click();
}

Callback* RadioButton::clickCallback() const
{
    pui::RadioButton* button = __radioButton();
    return button != nullptr ? dynamic_cast<Callback*>(button->clickCallback()) : nullptr;
}

void RadioButton::setClickCallback(const Callback& callback)
{
    if (pui::RadioButton* button = __radioButton())
        button->setClickCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<ImageWithRolloverIDs> RadioButton::imageIDs() const
{
    pui::RadioButton* button = __radioButton();
    return std::unique_ptr<ImageWithRolloverIDs>(new ImageWithRolloverIDs(
        button != nullptr ? __intImageIDsToPubImageIDs(button->allImageIDs())
                          : ImageWithRolloverIDs()));
}

void RadioButton::setImageIDs(const ImageWithRolloverIDs& ids)
{
    // Carries over the button's current image flag instead of the false used at construction.
    if (pui::RadioButton* button = __radioButton())
        button->setAllImageIDs(__pubImageIDsToIntImageIDs(ids, button->allImageIDs().flag));
}

std::unique_ptr<SVGWithRolloverIDs> RadioButton::svgIDs() const
{
    pui::RadioButton* button = __radioButton();
    return std::unique_ptr<SVGWithRolloverIDs>(
        new SVGWithRolloverIDs(button != nullptr ? __intVectorIDsToPubSVGIDs(button->allVectorIDs())
                                                 : SVGWithRolloverIDs()));
}

void RadioButton::setSVGIDs(const SVGWithRolloverIDs& ids)
{
    if (pui::RadioButton* button = __radioButton())
        button->setAllVectorIDs(__pubSVGIDsToIntVectorIDs(ids, button->allVectorIDs().flag));
}

bool RadioButton::backgroundRollover() const
{
    pui::RadioButton* button = __radioButton();
    return button != nullptr && __backgroundRollover(*button);
}

void RadioButton::setBackgroundRollover(bool rollover)
{
    // Held as pui::ImageWidget because __setBackgroundRollover works on the image-widget base.
    if (pui::ImageWidget* button = __radioButton())
        __setBackgroundRollover(*button, rollover);
}

double RadioButton::idealWidth(const std::string& text, double height, WindowType type)
{
    // The same measurement the titled constructor makes at height 22.
    return pui::Button::idealWidth(text, height, __textSizeForWindowType(type));
}

} // namespace core
} // namespace orv
