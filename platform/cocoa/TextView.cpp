/*
 * Holds a text view's text as UTF-16 code units, so selections and ranges count as they do in
 * Cocoa, and converts to and from UTF-8 at each string boundary. One class serves two roles. As an
 * ordinary text view, it draws its text, asks its text delegate before typed changes and reports
 * the end of editing on resign. As a window's field editor, it draws nothing and edits the
 * TextField held in __delegate, handing it each change, command and end of editing. Every edit
 * goes through replaceCharactersInRange, which clamps the range, puts the caret after the new text
 * and calls __changed.
 */
#include "platform/cocoa/TextView.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/Window.h"

#include <algorithm>

namespace cocoa
{

// Decodes UTF-8 by its lead byte into sequences of 1 to 4 bytes; a stray or truncated lead byte
// becomes U+FFFD and consumes one byte. For "é" (C3 A9): (0x03 << 6) | 0x29 = 0xE9.
std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6 && i + 1 < text.size())
        {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            n = 2;
        }
        else if ((c >> 4) == 0xE && i + 2 < text.size())
        {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            n = 3;
        }
        else if ((c >> 3) == 0x1E && i + 3 < text.size())
        {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            n = 4;
        }
        // A code point above 0xFFFF becomes a surrogate pair. U+1F600 less 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        }
        else
            out.push_back(char16_t(cp));
        i += n;
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t cp = text[i];
        // A high surrogate followed by a low one joins back into one code point; any lone
        // surrogate is written as U+FFFD.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
        {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        // Encodes in 1 to 4 bytes by range, so 0xE9 becomes C3 A9.
        if (cp < 0x80)
            out += char(cp);
        else if (cp < 0x800)
        {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
        else
        {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

void TextViewDelegate::textDidChange(TextView*) {}

void TextViewDelegate::textDidEndEditing(TextView*) {}

// By default every change is allowed.
bool TextViewDelegate::textViewShouldChangeTextInRange(TextView*, NSRange, const std::string&)
{
    return true;
}

void TextView::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    // There are two slots: __delegate is the text field a field editor edits, and __textDelegate
    // is the ordinary delegate. Neither is retained, unlike the font and colours.
    holdings.slot(__delegate, "TextView::__delegate");
    holdings.slot(__textDelegate, "TextView::__textDelegate");
    holdings.retains(__font, "TextView::__font");
    holdings.retains(__textColor, "TextView::__textColor");
    holdings.retains(__backgroundColor, "TextView::__backgroundColor");
}

void TextView::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, TextView, __text, __selection, __fieldEditor, __inset, __delegate,
               __textDelegate, __editable, __selectable, __editing, __font, __textColor,
               __backgroundColor, __alignment, __minSize, __maxSize, __verticallyResizable,
               __horizontallyResizable, __autoresizingMask, __containerSize, __widthTracks);
}

TextView::TextView(NSRect frame)
    : View(frame), __selection{0, 0}, __fieldEditor(false), __inset{0, 0},
      __delegate(this, "the field a field editor edits"),
      __textDelegate(this, "a text view's delegate"), __editable(true), __selectable(true),
      __editing(false), __font(nullptr), __textColor(nullptr), __backgroundColor(nullptr),
      __alignment(TextAlignmentNatural), __minSize{0, 0}, __maxSize{0, 0},
      __verticallyResizable(true), __horizontallyResizable(false),
      __autoresizingMask(0), __containerSize{0, 0}, __widthTracks(true)
{
}

TextView::~TextView()
{
    releaseAndClear(__font);
    releaseAndClear(__textColor);
    releaseAndClear(__backgroundColor);
}

size_t TextView::__letGoOf(const Going& going)
{
    size_t let = View::__letGoOf(going);
    // Fonts and colours are the frameworks' classes: released, a closed one is kept.
    const size_t drawn = releaseIfGoing(going, __font) + releaseIfGoing(going, __textColor) +
                         releaseIfGoing(going, __backgroundColor);
    if (drawn != 0)
        setNeedsDisplay(true);
    return let + drawn;
}

void TextView::setFont(Font* font)
{
    retained(font);
    releaseAndClear(__font);
    __font = font;
    setNeedsDisplay(true);
}

void TextView::setTextColor(Color* color)
{
    retained(color);
    releaseAndClear(__textColor);
    __textColor = color;
    setNeedsDisplay(true);
}

void TextView::setBackgroundColor(Color* color)
{
    retained(color);
    releaseAndClear(__backgroundColor);
    __backgroundColor = color;
    setNeedsDisplay(true);
}

void TextView::selectAll()
{
    setSelectedRange(NSMakeRange(0, __text.size()));
}

void TextView::setDelegate(TextField* field)
{
    __delegate.set(field, Provenance::here(__builtin_return_address(0)));
}

void TextView::__setEditedField(TextField* field)
{
    // The edited field is set with an empty Provenance, unlike setDelegate, which records where it
    // was called from.
    __delegate.set(field, Provenance{});
}

void TextView::setTextDelegate(TextViewDelegate* delegate)
{
    __textDelegate.set(delegate, Provenance::here(__builtin_return_address(0)));
}

void TextView::__typeText(const std::string& text)
{
    // This is the path for text the user types. A non-editable view ignores it and the text
    // delegate may veto it; __editing records that a change was made, so resigning reports the end
    // of editing.
    if (!__editable)
        return;
    if (TextViewDelegate* delegate = __textDelegate.get())
    {
        OwnerScope maker(ownerOfHeld(__textDelegate));
        if (!delegate->textViewShouldChangeTextInRange(this, __selection, text))
            return;
    }
    __editing = true;
    insertText(text);
}

void TextView::paste()
{
    Pasteboard* pasteboard = Pasteboard::generalPasteboard();
    const std::vector<String*> strings =
        pasteboard != nullptr ? pasteboard->readStrings() : std::vector<String*>();
    if (strings.empty() || strings.front()->UTF8String() == nullptr)
        return;
    // A field editor inserts without the editable check or the text delegate's veto. Only the
    // first string on the pasteboard is used.
    if (__fieldEditor)
        insertText(strings.front()->UTF8String());
    else
        __typeText(strings.front()->UTF8String());
}

void TextView::copy() const
{
    Pasteboard* pasteboard = Pasteboard::generalPasteboard();
    // Nothing is copied for an empty selection. The selected UTF-16 units are converted back to
    // UTF-8 and replace the pasteboard's contents.
    if (pasteboard == nullptr || __selection.length == 0)
        return;
    const std::string text = utf16ToUtf8(__text.substr(__selection.location, __selection.length));
    pasteboard->clearContents();
    pasteboard->writeObjects({String::stringWithUTF8String(text.c_str())});
}

void TextView::mouseDown(Event* event)
{
    // A field editor's press belongs to the field it edits (a combo box's button, say).
    if (__fieldEditor)
    {
        View::mouseDown(event);
        return;
    }
    if (__selectable && window() != nullptr && window()->firstResponder() != this)
        window()->makeFirstResponder(this);
}

void TextView::drawRect(NSRect)
{
    // A field editor draws nothing of its own.
    if (__fieldEditor)
        return;
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr)
        return;
    if (__backgroundColor != nullptr)
    {
        __backgroundColor->set();
        NSRectFill(bounds());
    }
    Font* font = __font != nullptr ? __font : Font::systemFontOfSize(13);
    RGBA ink;
    if (__textColor != nullptr)
        ink = RGBA{__textColor->redComponent(), __textColor->greenComponent(),
                   __textColor->blueComponent(), __textColor->alphaComponent()};
    const int placement = __alignment == TextAlignmentCenter  ? 2
                          : __alignment == TextAlignmentRight ? 1
                                                              : 0;
    // The text is drawn inside the bounds less the inset on every side.
    const NSRect area =
        NSMakeRect(__inset.width, __inset.height, bounds().size.width - 2 * __inset.width,
                   bounds().size.height - 2 * __inset.height);
    context->drawText(string(), area, font, ink, placement, true);
}

std::string TextView::string() const
{
    return utf16ToUtf8(__text);
}

void TextView::setString(const std::string& text)
{
    __text = utf8ToUtf16(text);
    // Setting the text puts the caret at its end with nothing selected, and it notifies no one.
    __selection = NSMakeRange(__text.size(), 0);
    setNeedsDisplay(true);
}

void TextView::setSelectedRange(NSRange range)
{
    // Both ends are clamped to the text in UTF-16 units. For a text 5 long, {3, 10} becomes {3, 2}
    // and {9, 1} becomes {5, 0}.
    const unsigned long length = __text.size();
    const unsigned long location = std::min(range.location, length);
    __selection = NSMakeRange(location, std::min(range.length, length - location));
    setNeedsDisplay(true);
}

void TextView::replaceCharactersInRange(NSRange range, const std::string& text)
{
    const unsigned long length = __text.size();
    const unsigned long location = std::min(range.location, length);
    const unsigned long count = std::min(range.length, length - location);
    const std::u16string inserted = utf8ToUtf16(text);
    __text.replace(location, count, inserted);
    // The caret lands after the inserted text, with nothing selected.
    __selection = NSMakeRange(location + inserted.size(), 0);
    __changed();
}

void TextView::insertText(const std::string& text)
{
    replaceCharactersInRange(__selection, text);
}

void TextView::deleteBackward()
{
    // A selection is deleted whole; otherwise the one unit before the caret goes, and at the start
    // of the text nothing is deleted.
    if (__selection.length > 0)
        replaceCharactersInRange(__selection, std::string());
    else if (__selection.location > 0)
    {
        unsigned long start = __selection.location - 1;
        // A surrogate pair goes as one character.
        if (start > 0 && __text[start] >= 0xDC00 && __text[start] < 0xE000 &&
            __text[start - 1] >= 0xD800 && __text[start - 1] < 0xDC00)
            --start;
        replaceCharactersInRange(NSMakeRange(start, __selection.location - start), std::string());
    }
}

void TextView::__changed()
{
    setNeedsDisplay(true);
    // The edited field is told first. The text delegate is told only by an ordinary text view,
    // never by a field editor.
    if (TextField* field = __delegate.get())
    {
        OwnerScope maker(field->madeBy());
        field->textDidChange(this);
    }
    else if (TextViewDelegate* delegate = __fieldEditor ? nullptr : __textDelegate.get())
    {
        OwnerScope maker(ownerOfHeld(__textDelegate));
        delegate->textDidChange(this);
    }
}

bool TextView::resignFirstResponder()
{
    // An ordinary view reports the end of editing only when __editing was set by typing or
    // deleting since it last reported.
    if (!__fieldEditor && __editing)
    {
        __editing = false;
        if (TextViewDelegate* delegate = __textDelegate.get())
        {
            OwnerScope maker(ownerOfHeld(__textDelegate));
            delegate->textDidEndEditing(this);
        }
    }
    if (__fieldEditor && __delegate.get() != nullptr)
    {
        TextField* field = __delegate.get();
        {
            OwnerScope maker(field->madeBy());
            // The field takes the text and tells its delegate while this editor is still its
            // editor, before the slot is cleared and the editor leaves the field's view.
            field->textDidEndEditing(this);
        }
        // After this, the field's currentEditor answers null, so its stringValue reads its own
        // value again.
        __delegate.clear();
        removeFromSuperview();
        OwnerScope maker(field->madeBy());
        field->setNeedsDisplay(true);
    }
    // Resigning is never refused.
    return true;
}

void TextView::keyDown(Event* event)
{
    const std::string& characters = event->characters();
    const bool command = (event->modifierFlags() & EventModifierFlagCommand) != 0;
    // What the application's Edit menu does for a text view of its own.
    if (command && !__fieldEditor)
    {
        // Only Command-A, C and V are acted on; any other Command key is swallowed here.
        const std::string key = event->charactersIgnoringModifiers();
        if (key == "a")
            selectAll();
        else if (key == "c")
            copy();
        else if (key == "v")
            paste();
        return;
    }
    // Keys with a command meaning become selectors, so a field's delegate can take them. Other
    // characters are inserted only when neither Command nor Control is held.
    if (characters == ReturnCharacter || characters == EnterCharacter)
        doCommandBySelector("insertNewline:");
    else if (characters == TabCharacter)
        doCommandBySelector("insertTab:");
    else if (characters == BackTabCharacter)
        doCommandBySelector("insertBacktab:");
    else if (characters == EscapeCharacter)
        doCommandBySelector("cancelOperation:");
    else if (characters == BackspaceCharacter)
        doCommandBySelector("deleteBackward:");
    else if ((event->modifierFlags() & (EventModifierFlagCommand | EventModifierFlagControl)) ==
                 0 &&
             !characters.empty())
    {
        if (__fieldEditor)
            insertText(characters);
        else
            __typeText(characters);
    }
}

void TextView::doCommandBySelector(const std::string& selector)
{
    TextField* field = __delegate.get();
    // The edited field, and through it its delegate, gets the first chance at every command.
    if (field != nullptr)
    {
        OwnerScope maker(field->madeBy());
        if (field->textViewDoCommandBySelector(this, selector))
            return;
    }
    if (selector == "deleteBackward:")
    {
        // A field editor always deletes. An ordinary view deletes only when it is editable and its
        // text delegate, if it has one, agrees.
        bool mayDelete = __fieldEditor || __editable;
        if (!__fieldEditor && __editable)
            if (TextViewDelegate* delegate = __textDelegate.get())
            {
                OwnerScope maker(ownerOfHeld(__textDelegate));
                mayDelete =
                    delegate->textViewShouldChangeTextInRange(this, __selection, std::string());
            }
        if (__fieldEditor)
            deleteBackward();
        else if (mayDelete)
        {
            __editing = true;
            deleteBackward();
        }
    }
    else if (selector == "insertNewline:" && __fieldEditor && field != nullptr)
    {
        // The field takes the text and ends its editing; then it is edited again, all selected.
        field->__setTextMovement(0x10);
        {
            OwnerScope maker(field->madeBy());
            field->textDidEndEditing(this);
        }
        // The field's text is reloaded, all of it selected, only when the end of editing left this
        // editor on the same field, that is, when the action did not move the focus.
        if (__delegate.get() == field)
        {
            OwnerScope maker(field->madeBy());
            __text = utf8ToUtf16(field->stringValue());
            __selection = NSMakeRange(0, __text.size());
        }
    }
    else if ((selector == "insertTab:" || selector == "insertBacktab:") && __fieldEditor &&
             field != nullptr && window() != nullptr)
    {
        // Tab is recorded as 0x11 and Backtab as 0x12, before the window moves to the next or
        // previous key view.
        field->__setTextMovement(selector == "insertTab:" ? 0x11 : 0x12);
        if (selector == "insertTab:")
            window()->selectNextKeyView(field);
        else
            window()->selectPreviousKeyView(field);
    }
    else if (selector == "insertTab:" && !__fieldEditor)
        __typeText("\t");
    else if (selector == "insertNewline:" && !__fieldEditor)
        __typeText("\n");
    else if (nextResponder() != nullptr && !__fieldEditor)
        View::doCommandBySelector(selector);
}

} // namespace cocoa
