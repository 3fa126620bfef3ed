// Editable text of the headless stand-in. It serves as a window's field editor (the one text
// view through which every text field of the window is edited while it has the keyboard focus)
// and as a text view of its own, the document view of a scroll view. Positions and ranges
// count UTF-16 code units, as Foundation does.
//
// Rules of a text view of its own (platform/cocoa/README.md, Text views):
// - A click makes a selectable view first responder. Typing into an editable one asks the
//   delegate whether the selection may be replaced (with the typed text; Return gives "\n"),
//   then replaces it and tells the delegate the text changed; a view that is not editable
//   takes no typing. The first change starts an editing; when the view resigns first
//   responder after one, the delegate hears that the editing ended.
// - Command-A selects all, Command-C copies the selection, Command-V pastes the first string
//   of the general pasteboard (editable views), as the application's Edit menu would.
//
// Rules of the field editor (platform/cocoa/README.md, Text fields):
// - Typed characters replace the selection and leave the caret after them; each change tells
//   the field (textDidChange).
// - Return and keypad Enter run "insertNewline:", Tab "insertTab:", Shift-Tab "insertBacktab:",
//   Escape "cancelOperation:", Backspace deletes the selection or the code unit before the
//   caret. The field being edited is asked first (its delegate may take the command).
#pragma once

#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"

#include <string>
#include <vector>

namespace cocoa
{

class Color;
class Font;
class TextField;
class TextView;

// The delegate of a text view of its own; every method does nothing (or agrees) by default.
class TextViewDelegate
{
public:
    virtual ~TextViewDelegate() {}
    virtual void textDidChange(TextView* textView);
    virtual void textDidEndEditing(TextView* textView);
    virtual bool textViewShouldChangeTextInRange(TextView* textView, NSRange range,
                                                 const std::string& replacement);
};

class TextView : public View
{
public:
    explicit TextView(NSRect frame);
    ~TextView() override;
    const char* className() const override { return "NSTextView"; }
    bool isFlipped() const override { return true; }

    bool isFieldEditor() const { return __fieldEditor; }
    void setFieldEditor(bool flag) { __fieldEditor = flag; }

    // UTF-8.
    std::string string() const;
    void setString(const std::string& text);
    // In UTF-16 code units.
    unsigned long length() const { return __text.size(); }
    NSRange selectedRange() const { return __selection; }
    // One range here; empty only for a text view that never had a selection.
    std::vector<NSRange> selectedRanges() const { return {__selection}; }
    // Clamped to the text.
    void setSelectedRange(NSRange range);
    // Replaces the selection with the text and puts the caret after it.
    void insertText(const std::string& text);
    void replaceCharactersInRange(NSRange range, const std::string& text);
    void deleteBackward();

    NSSize textContainerInset() const { return __inset; }
    void setTextContainerInset(NSSize inset) { __inset = inset; }
    // The text field being edited through this view (not retained; a slot: Slot.h), or null.
    TextField* delegate() const { return __delegate.get(); }
    [[gnu::noinline]] void setDelegate(TextField* field);
    // The field that starts editing through this view: the frameworks' own doing.
    void __setEditedField(TextField* field);

    // A text view of its own (not retained; a slot).
    TextViewDelegate* textDelegate() const { return __textDelegate.get(); }
    [[gnu::noinline]] void setTextDelegate(TextViewDelegate* delegate);
    bool isEditable() const { return __editable; }
    void setEditable(bool editable) { __editable = editable; }
    bool isSelectable() const { return __selectable; }
    void setSelectable(bool selectable) { __selectable = selectable; }
    // Retained; null: the 13-point system font, black text, no background.
    Font* font() const { return __font; }
    void setFont(Font* font);
    Color* textColor() const { return __textColor; }
    void setTextColor(Color* color);
    // Null: none (a field editor shows its field's own background).
    Color* backgroundColor() const { return __backgroundColor; }
    void setBackgroundColor(Color* color);
    TextAlignment alignment() const { return __alignment; }
    void setAlignment(TextAlignment alignment) { __alignment = alignment; }
    // Sizing, kept as given (the stand-in lays out by the frame's width).
    NSSize minSize() const { return __minSize; }
    void setMinSize(NSSize size) { __minSize = size; }
    NSSize maxSize() const { return __maxSize; }
    void setMaxSize(NSSize size) { __maxSize = size; }
    bool isVerticallyResizable() const { return __verticallyResizable; }
    void setVerticallyResizable(bool flag) { __verticallyResizable = flag; }
    bool isHorizontallyResizable() const { return __horizontallyResizable; }
    void setHorizontallyResizable(bool flag) { __horizontallyResizable = flag; }
    unsigned long autoresizingMask() const { return __autoresizingMask; }
    void setAutoresizingMask(unsigned long mask) { __autoresizingMask = mask; }
    NSSize textContainerSize() const { return __containerSize; }
    void setTextContainerSize(NSSize size) { __containerSize = size; }
    bool widthTracksTextView() const { return __widthTracks; }
    void setWidthTracksTextView(bool flag) { __widthTracks = flag; }
    void selectAll();
    // Replaces the selection with the first string of the general pasteboard, as typing
    // would; nothing when the view is not editable or the pasteboard holds no string.
    void paste();
    void copy() const;

    bool acceptsFirstResponder() const override { return __fieldEditor || __selectable; }
    bool resignFirstResponder() override;
    void mouseDown(Event* event) override;
    void keyDown(Event* event) override;
    void doCommandBySelector(const std::string& selector) override;
    // A text view of its own draws its background and its text wrapped at its width.
    void drawRect(NSRect dirtyRect) override;

    // A font or colour that goes is dropped (Census.h); the edited field and the delegate are
    // slots.
    size_t __letGoOf(const Going& going) override;

private:
    // Tells the edited field, or the delegate, in its maker's name (a delegate that is no
    // object: in the name of whoever handed it in).
    void __changed();
    // The typing of a text view of its own: asks the delegate, replaces, tells it.
    void __typeText(const std::string& text);

    std::u16string __text;
    NSRange __selection;
    bool __fieldEditor;
    NSSize __inset;
    ObjectSlot<TextField> __delegate;
    ObjectSlot<TextViewDelegate> __textDelegate;
    bool __editable;
    bool __selectable;
    bool __editing;
    Font* __font;
    Color* __textColor;
    Color* __backgroundColor;
    TextAlignment __alignment;
    NSSize __minSize;
    NSSize __maxSize;
    bool __verticallyResizable;
    bool __horizontallyResizable;
    unsigned long __autoresizingMask;
    NSSize __containerSize;
    bool __widthTracks;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

} // namespace cocoa
