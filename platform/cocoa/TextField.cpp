/*
 * Draws and edits text fields. The cell draws the field's background, border and text, reading
 * colours, alignment and editability from its control view when that view is a TextField. Editing
 * runs through the window's shared field editor: becomeFirstResponder loads the field's text into
 * it and adds it as a subview. The editor then forwards each change, each command and the end of
 * editing back to the field. The field passes each of these to its delegate inside an OwnerScope
 * of the delegate's owner.
 */
#include "platform/cocoa/TextField.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"

namespace cocoa
{

namespace
{
Font* fontOrSystem(Font* font)
{
    // Cells and fields with no font of their own measure and draw with the 13-point system font.
    return font != nullptr ? font : Font::systemFontOfSize(13);
}
} // namespace

void TextFieldDelegate::controlTextDidChange(Object*) {}

void TextFieldDelegate::controlTextDidEndEditing(Object*) {}

bool TextFieldDelegate::controlTextViewDoCommandBySelector(Object*, TextView*, const std::string&)
{
    return false;
}

void TextFieldDelegate::comboBoxSelectionDidChange(Object*) {}

void TextFieldCell::__layout(Layout& layout) const
{
    Cell::__layout(layout);
    ORV_LAYOUT(layout, TextFieldCell);
}

NSRect TextFieldCell::titleRectForBounds(NSRect bounds) const
{
    return NSInsetRect(bounds, 2, 0);
}

void TextFieldCell::drawWithFrame(NSRect frame, View* view)
{
    // A cell used outside a TextField draws neither background nor border, only its interior.
    const TextField* field = dynamic_cast<const TextField*>(controlView());
    if (field != nullptr && field->drawsBackground())
    {
        if (field->backgroundColor() != nullptr)
            field->backgroundColor()->set();
        else
            Color::whiteColor()->set();
        NSRectFill(frame);
    }
    if (field != nullptr && (field->isBordered() || field->isBezeled()))
    {
        Color::colorWithDeviceWhite(0.55, 1)->set();
        NSFrameRect(frame);
    }
    drawInteriorWithFrame(frame, view);
}

AttributedString TextFieldCell::attributedStringValue() const
{
    AttributedString out;
    out.string = title();
    out.font = Cell::font();
    out.hasColor = true;
    const TextField* field = dynamic_cast<const TextField*>(controlView());
    out.color = field != nullptr && field->textColor() != nullptr ? field->textColor()->rgba()
                                                                   : RGBA{0, 0, 0, 1};
    out.underline = field != nullptr && field->underlined();
    return out;
}

void TextFieldCell::drawInteriorWithFrame(NSRect frame, View*)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr)
        return;
    const AttributedString text = attributedStringValue();
    const TextField* field = dynamic_cast<const TextField*>(controlView());
    const NSRect box = titleRectForBounds(frame);
    Font* font = fontOrSystem(text.font);
    // Labels wrap over the lines their height holds, and the last of them ends in "…" when the
    // text goes on (AppKit's tail truncation, the cells' default); fields that are edited keep
    // to one line.
    const bool wraps = field == nullptr || !field->isEditable();
    std::string shown = text.string;
    if (wraps)
    {
        shown.clear();
        // Each line the font fits into the box is joined to the next with a newline, so text past
        // the box's last line is not drawn.
        for (const std::string& line : font->visibleLines(text.string, box.size))
            shown += (shown.empty() ? "" : "\n") + line;
    }
    // Alignment becomes the context's placement code: centre is 2, right is 1, and every other
    // alignment, or no field at all, is 0.
    context->drawText(shown, box, font, text.color,
                      field != nullptr && field->alignment() == TextAlignmentCenter  ? 2
                      : field != nullptr && field->alignment() == TextAlignmentRight ? 1
                                                                                     : 0,
                      false);
}

NSSize TextFieldCell::cellSizeForBounds(NSRect bounds) const
{
    Font* font = fontOrSystem(Cell::font());
    // Wrapping at the width less 4 matches the 2-point inset on each side in titleRectForBounds.
    // For bounds 100 wide, the text wraps at 96 and the answer adds the 4 back.
    const NSSize text = font->sizeOfText(title(), bounds.size.width - 4);
    return NSMakeSize(text.width + 4, text.height);
}

void TextField::__holdings(Holdings& holdings) const
{
    Control::__holdings(holdings);
    holdings.retains(__textColor, "TextField::__textColor");
    holdings.retains(__backgroundColor, "TextField::__backgroundColor");
    holdings.slot(__delegate, "TextField::__delegate");
}

void TextField::__layout(Layout& layout) const
{
    Control::__layout(layout);
    ORV_LAYOUT(layout, TextField, __editable, __selectable, __bordered, __bezeled,
               __drawsBackground, __underlined, __textColor, __backgroundColor, __delegate,
               __movement, __endedMovement);
}

TextField::TextField(NSRect frame)
    : Control(frame), __editable(true), __selectable(true), __bordered(false), __bezeled(true),
      __drawsBackground(true), __underlined(false), __textColor(nullptr),
      __backgroundColor(nullptr), __delegate(this, "a text field's delegate"), __movement(0),
      __endedMovement(0)
{
}

TextField::~TextField()
{
    // A field that goes while it is edited takes its editor's text with it, untold.
    if (TextView* editor = currentEditor())
    {
        // Clearing the editor's delegate first keeps the editor from calling back into this field
        // once it is gone.
        editor->setDelegate(nullptr);
        if (window() != nullptr)
            window()->__abandonFieldEditor();
    }
    releaseAndClear(__textColor);
    releaseAndClear(__backgroundColor);
}

size_t TextField::__letGoOf(const Going& going)
{
    size_t let = Control::__letGoOf(going);
    // Colours are the frameworks' class: released, a closed one is kept.
    const size_t drawn =
        releaseIfGoing(going, __textColor) + releaseIfGoing(going, __backgroundColor);
    if (drawn != 0)
        setNeedsDisplay(true);
    return let + drawn;
}

void TextField::setTextColor(Color* color)
{
    // The new colour is retained before the old one is released, so passing the colour already set
    // does not free it in between.
    retained(color);
    releaseAndClear(__textColor);
    __textColor = color;
    setNeedsDisplay(true);
}

void TextField::setBackgroundColor(Color* color)
{
    retained(color);
    releaseAndClear(__backgroundColor);
    __backgroundColor = color;
    setNeedsDisplay(true);
}

void TextField::setUnderlined(bool underlined)
{
    __underlined = underlined;
    setNeedsDisplay(true);
}

TextView* TextField::currentEditor() const
{
    if (window() == nullptr)
        return nullptr;
    // Asks for the existing field editor without making one, and answers it only while it is
    // editing this field.
    TextView* editor = window()->fieldEditor(false, nullptr);
    return editor != nullptr && editor->delegate() == this ? editor : nullptr;
}

std::string TextField::stringValue() const
{
    if (TextView* editor = currentEditor())
        return editor->string();
    return Control::stringValue();
}

void TextField::setStringValue(const std::string& value)
{
    // Both the cell's value and, while editing, the editor's text are set, so a later end of
    // editing does not bring back the old text.
    Control::setStringValue(value);
    if (TextView* editor = currentEditor())
        editor->setString(value);
}

bool TextField::becomeFirstResponder()
{
    if (!acceptsFirstResponder() || window() == nullptr)
        return false;
    TextView* editor = window()->fieldEditor(true, this);
    if (editor == nullptr)
        return false;
    // An editor still editing another field resigns first, so that field takes its text and tells
    // its delegate before the editor moves here.
    if (editor->delegate() != nullptr && editor->delegate() != this)
        editor->resignFirstResponder();
    // The editor is inset 2 points on each side, like the cell's title rectangle, so the edited
    // text sits where the drawn text was.
    editor->setFrame(NSInsetRect(bounds(), 2, 0));
    __addSubview(editor);
    editor->__setEditedField(this);
    // Control::stringValue is read rather than this class's override: the editor already edits
    // this field, so the override would answer the editor's stale text.
    editor->setString(Control::stringValue());
    editor->setSelectedRange(NSMakeRange(0, editor->length()));
    // A movement left over from earlier editing must not count for this one.
    __movement = 0;
    window()->__makeFirstResponder(editor);
    return true;
}

void TextField::mouseDown(Event*)
{
    // A press while editing leaves the editor as it is, so a second click does not reload the text
    // and select all of it again.
    if (window() != nullptr && acceptsFirstResponder() && currentEditor() == nullptr)
        window()->__makeFirstResponder(this);
}

Cell* TextField::cellClass() const
{
    return new TextFieldCell;
}

void TextField::setDelegate(TextFieldDelegate* delegate)
{
    __delegate.set(delegate, Provenance::here(__builtin_return_address(0)));
}

void TextField::textDidChange(TextView*)
{
    if (TextFieldDelegate* delegate = __delegate.get())
    {
        OwnerScope maker(ownerOfHeld(__delegate));
        delegate->controlTextDidChange(this);
    }
}

void TextField::textDidEndEditing(TextView* editor)
{
    // The movement belongs to this end of editing only.
    const long movement = __movement;
    __movement = 0;
    __endedMovement = movement;
    // The base setter is used because this field's own setStringValue would write the text back
    // into the editor.
    if (editor != nullptr)
        Control::setStringValue(editor->string());
    if (TextFieldDelegate* delegate = __delegate.get())
    {
        OwnerScope maker(ownerOfHeld(__delegate));
        delegate->controlTextDidEndEditing(this);
    }
    // Return sends the field's action only after the delegate has heard of the end of editing.
    if (movement == 0x10)
        performClick(this);
}

bool TextField::textViewDoCommandBySelector(TextView* editor, const std::string& selector)
{
    TextFieldDelegate* delegate = __delegate.get();
    if (delegate == nullptr)
        return false;
    OwnerScope maker(ownerOfHeld(__delegate));
    return delegate->controlTextViewDoCommandBySelector(this, editor, selector);
}

} // namespace cocoa
