#include "platform/cocoa/Control.h"

namespace cocoa
{

Cell::Cell() : __control(nullptr) {}

Cell::~Cell() = default;

bool Cell::isEnabled() const
{
    return __control == nullptr || __control->isEnabled();
}

Font* Cell::font() const
{
    return __control != nullptr ? __control->font() : nullptr;
}

std::string Cell::title() const
{
    return __control != nullptr ? __control->stringValue() : std::string();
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
      __target(this), __action(nullptr), __tag(0), __focusRingType(0), __cell(nullptr)
{
}

Control::~Control()
{
    releaseAndClear(__font);
    if (__cell != nullptr)
    {
        __cell->setControlView(nullptr);
        __cell->release();
    }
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
    __target.set(target, Provenance::here(__builtin_return_address(0)));
}

bool Control::sendAction(Selector action, Object* target)
{
    if (action == nullptr || target == nullptr)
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
    if (__cell == nullptr)
    {
        __cell = cellClass();
        __cell->setControlView(this);
    }
    return __cell;
}

void Control::setCell(Cell* cell)
{
    if (cell == __cell)
        return;
    if (cell != nullptr)
    {
        cell->retain();
        cell->setControlView(this);
    }
    if (__cell != nullptr)
    {
        __cell->setControlView(nullptr);
        __cell->release();
    }
    __cell = cell;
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
