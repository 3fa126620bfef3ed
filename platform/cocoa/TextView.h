// Editable text of the headless stand-in. Here it serves as a window's field editor: the one
// text view through which every text field of the window is edited while it has the keyboard
// focus. Positions and ranges count UTF-16 code units, as Foundation does.
//
// Rules (platform/cocoa/README.md, Text fields):
// - Typed characters replace the selection and leave the caret after them; each change tells
//   the field (textDidChange).
// - Return and keypad Enter run "insertNewline:", Tab "insertTab:", Shift-Tab "insertBacktab:",
//   Escape "cancelOperation:", Backspace deletes the selection or the code unit before the
//   caret. The field being edited is asked first (its delegate may take the command).
#pragma once

#include "platform/cocoa/View.h"

#include <string>
#include <vector>

namespace cocoa
{

class Color;
class TextField;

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
    // Retained; null: none set (the field's own background shows).
    Color* backgroundColor() const { return __backgroundColor; }
    void setBackgroundColor(Color* color);

    // The text field being edited through this view (not retained), or null.
    TextField* delegate() const { return __delegate; }
    void setDelegate(TextField* field) { __delegate = field; }

    bool acceptsFirstResponder() const override { return true; }
    bool resignFirstResponder() override;
    void keyDown(Event* event) override;
    void doCommandBySelector(const std::string& selector) override;

private:
    void __changed();

    std::u16string __text;
    NSRange __selection;
    bool __fieldEditor;
    NSSize __inset;
    TextField* __delegate;
    Color* __backgroundColor = nullptr;
};

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

} // namespace cocoa
