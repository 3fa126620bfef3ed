/*
 * Implements the combo box: item strings, a selected index and a queued choice for the next
 * opening of the list, over a text field. Its cell draws the field narrowed by buttonWidth and
 * then a grey button with an arrow in the strip left over. A press in that strip counts an opening
 * and may pick the queued item; other presses and typing go through the text field.
 */
#include "platform/cocoa/ComboBox.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"

namespace cocoa
{

void ComboBoxCell::__layout(Layout& layout) const
{
    TextFieldCell::__layout(layout);
    ORV_LAYOUT(layout, ComboBoxCell);
}

void ComboBoxCell::drawWithFrame(NSRect frame, View* view)
{
    // The field loses the button strip: a frame 100 wide draws text from 0 to 80 and the button
    // from 80 to 100.
    const NSRect field = NSMakeRect(frame.origin.x, frame.origin.y,
                                    frame.size.width - ComboBox::buttonWidth, frame.size.height);
    TextFieldCell::drawWithFrame(field, view);
    const NSRect button =
        NSMakeRect(NSMaxX(field), frame.origin.y, ComboBox::buttonWidth, frame.size.height);
    Color::colorWithDeviceWhite(0.9, 1)->set();
    NSRectFill(button);
    Color::colorWithDeviceWhite(0.55, 1)->set();
    NSFrameRect(button);
    const double cx = NSMidX(button);
    const double cy = NSMidY(button);
    // A caret 8 points wide and 4 tall, centred on the button.
    BezierPath arrow;
    arrow.moveToPoint(NSMakePoint(cx - 4, cy - 2));
    arrow.lineToPoint(NSMakePoint(cx, cy + 2));
    arrow.lineToPoint(NSMakePoint(cx + 4, cy - 2));
    Color::colorWithDeviceWhite(0.3, 1)->setStroke();
    arrow.stroke();
}

void ComboBox::__layout(Layout& layout) const
{
    TextField::__layout(layout);
    ORV_LAYOUT(layout, ComboBox, __items, __selected, __pendingChoice, __openings);
}

ComboBox::ComboBox(NSRect frame)
    : TextField(frame), __selected(-1), __pendingChoice(-1), __openings(0)
{
}

void ComboBox::addItemWithObjectValue(const std::string& value)
{
    __items.push_back(value);
}

void ComboBox::removeAllItems()
{
    __items.clear();
    // Only the selection goes; the field keeps its text.
    __selected = -1;
}

std::string ComboBox::itemObjectValueAtIndex(long index) const
{
    return index >= 0 && index < long(__items.size()) ? __items[size_t(index)] : std::string();
}

void ComboBox::selectItemAtIndex(long index)
{
    // Out of range deselects but leaves the field's text as it was.
    if (index < 0 || index >= long(__items.size()))
    {
        __selected = -1;
        return;
    }
    __selected = index;
    setStringValue(__items[size_t(index)]);
    setNeedsDisplay(true);
}

std::string ComboBox::objectValueOfSelectedItem() const
{
    return itemObjectValueAtIndex(__selected);
}

void ComboBox::mouseDown(Event* event)
{
    if (!isEnabled())
        return;
    // With no event the press counts as at x 0, which lands in the text part whenever the box is
    // wider than the button.
    const NSPoint point =
        event != nullptr ? convertPointFromBase(event->locationInWindow()) : NSMakePoint(0, 0);
    if (point.x < bounds().size.width - buttonWidth)
    {
        TextField::mouseDown(event);
        return;
    }
    ++__openings;
    // Every opening uses up the queued choice, even one that picks nothing, so a choice applies to
    // one opening only.
    const long choice = __pendingChoice;
    __pendingChoice = -1;
    if (choice < 0 || choice >= long(__items.size()))
        return;
    // Held across the delegate call, which may release the box.
    retain();
    selectItemAtIndex(choice);
    if (TextFieldDelegate* told = delegate())
    {
        OwnerScope maker(__delegateOwner());
        told->comboBoxSelectionDidChange(this);
    }
    release();
}

void ComboBox::textDidChange(TextView* editor)
{
    // Cleared before the text field passes the change on, so listeners already see -1.
    __selected = -1;
    TextField::textDidChange(editor);
}

Cell* ComboBox::cellClass() const
{
    return new ComboBoxCell;
}

} // namespace cocoa
