#include "platform/cocoa/Control.h"

#include "platform/cocoa/ClosedCode.h"

namespace cocoa
{

Cell::Cell() : __control(this, "a cell's control") {}

Cell::~Cell() = default;

void Cell::setControlView(Control* control)
{
    __control.set(control, Provenance::here(__builtin_return_address(0)));
}

void Cell::__setControl(Control* control)
{
    __control.set(control, Provenance());
}

bool Cell::isEnabled() const
{
    Control* control = __control.get();
    return control == nullptr || control->isEnabled();
}

Font* Cell::font() const
{
    Control* control = __control.get();
    return control != nullptr ? control->font() : nullptr;
}

std::string Cell::title() const
{
    Control* control = __control.get();
    return control != nullptr ? control->stringValue() : std::string();
}

void Cell::drawWithFrame(NSRect frame, View* view)
{
    drawInteriorWithFrame(frame, view);
}

void Cell::drawInteriorWithFrame(NSRect, View*) {}

NSSize Cell::cellSizeForBounds(NSRect bounds) const
{
    return bounds.size;
}

Control::Control(NSRect frame)
    : View(frame), __enabled(true), __font(nullptr), __alignment(TextAlignmentNatural),
      __target(this, "a control's target"), __action(nullptr), __tag(0), __focusRingType(0),
      __cell(this, "a control's cell")
{
}

Control::~Control()
{
    releaseAndClear(__font);
    if (Cell* cell = __cell.get())
        cell->__setControl(nullptr);
}

void Control::setEnabled(bool enabled)
{
    if (enabled == __enabled)
        return;
    __enabled = enabled;
    setNeedsDisplay(true);
}

void Control::setFont(Font* font)
{
    if (font == __font)
        return;
    retained(font);
    releaseAndClear(__font);
    __font = font;
    setNeedsDisplay(true);
}

void Control::setAlignment(TextAlignment alignment)
{
    __alignment = alignment;
    setNeedsDisplay(true);
}

void Control::setStringValue(const std::string& value)
{
    __stringValue = value;
    setNeedsDisplay(true);
}

void Control::setTarget(Object* target)
{
    __target.set(target, Provenance::here(__builtin_return_address(0)), selectorCode(__action));
}

void Control::setAction(Selector action)
{
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    if (action != nullptr && HandInRefusal::refuses(handedIn))
        return;
    __action = action;
    if (Object* target = __target.get())
        __target.set(target, handedIn, selectorCode(action));
}

bool Control::sendAction(Selector action, Object* target)
{
    // An action set with no target is in no slot until a target comes: closed code's is never
    // sent.
    if (action == nullptr || target == nullptr || ClosedCode::holds(selectorCode(action)))
        return false;
    OwnerScope maker(target->madeBy());
    (target->*action)(this);
    return true;
}

void Control::performClick(Object*)
{
    if (isEnabled())
        sendAction(__action, __target.get());
}

Cell* Control::cell()
{
    if (__cell.get() == nullptr)
    {
        Cell* made = cellClass();
        made->__setControl(this);
        __cell.set(made, Provenance());
        made->release();
    }
    return __cell.get();
}

void Control::setCell(Cell* cell)
{
    Cell* before = __cell.get();
    if (cell == before)
        return;
    retained(before);
    if (!__cell.set(cell, Provenance::here(__builtin_return_address(0))))
    {
        releaseAndClear(before);
        return;
    }
    if (cell != nullptr)
        cell->__setControl(this);
    if (before != nullptr)
    {
        before->__setControl(nullptr);
        before->release();
    }
}

Cell* Control::cellClass() const
{
    return new Cell;
}

void Control::drawRect(NSRect)
{
    cell()->drawWithFrame(bounds(), this);
}

} // namespace cocoa
