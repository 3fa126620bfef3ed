/*
 * Implements cells and controls. A cell reads its enabled state, font and title through an
 * unretained slot naming its control; a control keeps its cell in a retaining slot, makes it on
 * first use with cellClass() and draws through it. Target and action are recorded with the
 * provenance of their caller, and sendAction calls the action on the target in the target's
 * maker's name. The census hooks report these holdings and drop an action whose code goes or a
 * font that goes.
 */
#include "platform/cocoa/Control.h"

#include "platform/cocoa/Census.h"

namespace cocoa
{

const void* ownerOfHeld(const Slot& slot)
{
    return slot.ownerOfHeld();
}

void Cell::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__control, "Cell::__control");
}

void Cell::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Cell, __control);
}

Cell::Cell() : __control(this, "a cell's control") {}

Cell::~Cell() = default;

void Cell::setControlView(Control* control)
{
    // Records the caller's return address as where the control was handed in; __setControl records
    // none.
    __control.set(control, Provenance::here(__builtin_return_address(0)));
}

void Cell::__setControl(Control* control)
{
    __control.set(control, Provenance());
}

// A cell with no control answers enabled.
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
    if (control == nullptr)
        return std::string();
    // stringValue can be a subclass's override, so it runs in the control's maker's name.
    OwnerScope maker(control->madeBy());
    return control->stringValue();
}

void Cell::drawWithFrame(NSRect frame, View* view)
{
    drawInteriorWithFrame(frame, view);
}

void Cell::drawInteriorWithFrame(NSRect, View*) {}

NSSize Cell::cellSizeForBounds(NSRect bounds) const
{
    // The base cell takes the whole bounds; subclasses measure their content.
    return bounds.size;
}

void Control::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    holdings.retains(__font, "Control::__font");
    holdings.slot(__target, "Control::__target");
    // The action is listed as code that runs, together with where it was handed in.
    holdings.runs(selectorCode(__action), __actionHandedIn, "Control::__action");
    holdings.slot(__cell, "Control::__cell");
}

void Control::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, Control, __enabled, __font, __alignment, __stringValue, __target, __action,
               __actionHandedIn, __tag, __focusRingType, __cell);
}

Control::Control(NSRect frame)
    : View(frame), __enabled(true), __font(nullptr), __alignment(TextAlignmentNatural),
      __target(this, "a control's target"), __action(nullptr), __tag(0), __focusRingType(0),
      __cell(this, "a control's cell")
{
}

Control::~Control()
{
    // The cell is told to forget this control so its slot names no destroyed control.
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
    // An equal font returns early, so the release below never drops the font being set.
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
    // The slot also records the action's code, so target and action are named together.
    __target.set(target, Provenance::here(__builtin_return_address(0)), selectorCode(__action));
}

void Control::setAction(Selector action)
{
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    // A refused action leaves the old action and its provenance in place; setting null is never
    // refused.
    if (action != nullptr && HandInRefusal::refuses(handedIn))
        return;
    __action = action;
    __actionHandedIn = action != nullptr ? handedIn : Provenance{};
    // A target already set is named again with the new action's code and this caller's provenance.
    if (Object* target = __target.get())
        __target.set(target, handedIn, selectorCode(action));
}

bool Control::sendAction(Selector action, Object* target)
{
    // A target of closed code is never called.
    if (action == nullptr || target == nullptr || Census::isClosed(target))
        return false;
    // Runs the member function on the target with the control as its argument.
    OwnerScope maker(target->madeBy());
    (target->*action)(this);
    return true;
}

void Control::performClick(Object*)
{
    // A disabled control sends nothing; sendAction also sends nothing when the action or target is
    // missing.
    if (isEnabled())
        sendAction(__action, __target.get());
}

Cell* Control::cell()
{
    if (__cell.get() == nullptr)
    {
        // The control's own cell, made by its class (a subclass's code) in its maker's name.
        Cell* made;
        {
            // Scoped so only the cellClass() call runs in the maker's name.
            OwnerScope maker(madeBy());
            made = cellClass();
        }
        made->__setControl(this);
        __cell.set(made, Provenance());
        // The slot keeps the cell, so the reference from new is dropped here.
        made->release();
    }
    return __cell.get();
}

void Control::setCell(Cell* cell)
{
    Cell* before = __cell.get();
    if (cell == before)
        return;
    // Held so the old cell survives the slot replacing it until it is told to forget this control.
    retained(before);
    // When the slot refuses the new cell, the extra reference goes and the old cell stays in
    // place.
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
    Cell* drawing = cell();
    OwnerScope maker(drawing->madeBy());
    drawing->drawWithFrame(bounds(), this);
}

size_t Control::__letGoOf(const Going& going)
{
    size_t let = View::__letGoOf(going);
    // The action goes when the census says its code goes; a remaining target is set again without
    // action code, keeping its own provenance.
    if (__action != nullptr &&
        going.other(Holding::code(selectorCode(__action), __actionHandedIn)))
    {
        // As setting no action: a target that stays is named without the action's code.
        __action = nullptr;
        __actionHandedIn = Provenance{};
        if (Object* target = __target.get())
            __target.set(target, __target.content().handedIn);
        ++let;
    }
    // The font is the frameworks' class: released, a closed one is kept.
    if (releaseIfGoing(going, __font))
    {
        // With the font gone the default font is drawn, so the control needs redrawing.
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

} // namespace cocoa
