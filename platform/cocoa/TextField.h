// A text field of the headless stand-in: one line of text, edited through its window's field
// editor while it has the keyboard focus, with a delegate told of every change and of the end
// of editing.
//
// Rules (platform/cocoa/README.md, Text fields):
// - Making an editable or selectable field first responder starts editing: the window's
//   field editor takes the field's text, selects all of it and becomes the window's first
//   responder, with the field as its delegate.
// - Editing ends when the field editor resigns (focus moves elsewhere, the field leaves its
//   window, Tab or Return): the field takes the editor's text, then textDidEndEditing runs,
//   which tells the delegate (controlTextDidEndEditing) and, after Return, sends the action.
// - The delegate may take a command of the editor ("insertTab:" …) by answering true.
#pragma once

#include "platform/cocoa/Control.h"
#include "platform/cocoa/Graphics.h"

#include <string>

namespace cocoa
{

class Color;
class TextView;

// The delegate of a text field (or combo box); every method does nothing by default.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() {}
    virtual void controlTextDidChange(Object* control);
    virtual void controlTextDidEndEditing(Object* control);
    // True when the delegate performed the command itself.
    virtual bool controlTextViewDoCommandBySelector(Object* control, TextView* textView,
                                                    const std::string& selector);
    virtual void comboBoxSelectionDidChange(Object* comboBox);
};

class TextFieldCell : public Cell
{
public:
    // The text's rectangle: the bounds inset by 2 on the left and the right.
    virtual NSRect titleRectForBounds(NSRect bounds) const;
    // Background (when the field draws one) and border (when bordered or bezeled), then the
    // interior.
    void drawWithFrame(NSRect frame, View* view) override;
    // The text (the field editor's while editing) in the title rectangle.
    void drawInteriorWithFrame(NSRect frame, View* view) override;
    // The text's size wrapped at the bounds' width less 4, plus 4 in width.
    NSSize cellSizeForBounds(NSRect bounds) const override;
    // The string value with the field's font and text colour (and underline).
    AttributedString attributedStringValue() const;

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;
};

class TextField : public Control
{
public:
    explicit TextField(NSRect frame);
    ~TextField() override;

    const char* className() const override { return "NSTextField"; }

    bool isEditable() const { return __editable; }
    void setEditable(bool editable) { __editable = editable; }
    bool isSelectable() const { return __selectable; }
    void setSelectable(bool selectable) { __selectable = selectable; }
    bool isBordered() const { return __bordered; }
    void setBordered(bool bordered) { __bordered = bordered; }
    bool isBezeled() const { return __bezeled; }
    void setBezeled(bool bezeled) { __bezeled = bezeled; }
    bool drawsBackground() const { return __drawsBackground; }
    void setDrawsBackground(bool draws) { __drawsBackground = draws; }
    // Retained; null: black text, white background.
    Color* textColor() const { return __textColor; }
    void setTextColor(Color* color);
    Color* backgroundColor() const { return __backgroundColor; }
    void setBackgroundColor(Color* color);
    // A single underline over the whole text (AppKit's attributed string value).
    bool underlined() const { return __underlined; }
    void setUnderlined(bool underlined);

    // While editing, the field editor's text.
    std::string stringValue() const override;
    void setStringValue(const std::string& value) override;

    // Not retained (a slot: Slot.h). Called in the name of its maker when it is an object, else
    // of whoever handed it in.
    TextFieldDelegate* delegate() const { return __delegate.get(); }
    [[gnu::noinline]] void setDelegate(TextFieldDelegate* delegate);
    // The owner a call into the delegate runs in (ownerOfHeld).
    const void* __delegateOwner() const { return ownerOfHeld(__delegate); }

    // The field editor of the window while it edits this field, else null.
    TextView* currentEditor() const;

    bool acceptsFirstResponder() const override { return isEnabled() && (__editable || __selectable); }
    bool becomeFirstResponder() override;
    void mouseDown(Event* event) override;
    Cell* cellClass() const override;

    // The field editor's notifications.
    virtual void textDidChange(TextView* editor);
    virtual void textDidEndEditing(TextView* editor);
    // A command of the field editor; true when the delegate took it.
    virtual bool textViewDoCommandBySelector(TextView* editor, const std::string& selector);

    // The movement that ended the last editing: 0 other, 0x10 Return, 0x11 Tab, 0x12 Backtab.
    long textMovement() const { return __endedMovement; }
    void __setTextMovement(long movement) { __movement = movement; }

    // A text or background colour that goes is dropped (Census.h); the delegate is a slot.
    size_t __letGoOf(const Going& going) override;

private:
    bool __editable;
    bool __selectable;
    bool __bordered;
    bool __bezeled;
    bool __drawsBackground;
    bool __underlined;
    Color* __textColor;
    Color* __backgroundColor;
    ObjectSlot<TextFieldDelegate> __delegate;
    long __movement;
    long __endedMovement;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
