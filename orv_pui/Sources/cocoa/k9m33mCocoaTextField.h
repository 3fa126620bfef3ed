// The Cocoa view of the framework's text field. When it starts editing it sets the field
// editor's insets for the window kind and scaling factor and installs the key monitor of text
// fields (one for all fields, noting the last key typed and moving the focus along the field's
// tab order on Tab and Backtab); the end of editing removes the monitor unless Return ended it.
// Command-A selects all and Command-V pastes the first text of the general pasteboard. Taking
// the view out of its window fires no value callback. A droppable field takes dropped strings.
#pragma once

#include "platform/cocoa/TextField.h"

namespace orv
{
namespace pui
{
class TextField;
}
} // namespace orv

class k9m33mCocoaTextField : public cocoa::TextField
{
public:
    explicit k9m33mCocoaTextField(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaTextField"; }

    orv::pui::TextField* __field() const { return __fieldWidget; }
    // Sets the back-pointer of the view and of its cell (not owned).
    void setTextFieldWidget(orv::pui::TextField* field);
    cocoa::Cell* cellClass() const override;

    void removeFromSuperview() override;
    bool becomeFirstResponder() override;
    void textDidEndEditing(cocoa::TextView* editor) override;
    // The window's first responder is the field editor and it edits this view.
    bool hasFocus() const;
    bool performKeyEquivalent(cocoa::Event* event) override;
    bool __selectAllKeyEquivalent(cocoa::Event* event);
    bool __pasteKeyEquivalent(cocoa::Event* event);
    // Removes the key monitor of text fields, if one is installed.
    void __removeKeypressMonitor();

    // A droppable field takes a string from anywhere but itself.
    unsigned long draggingEntered(cocoa::DraggingInfo* info) override;
    bool prepareForDragOperation(cocoa::DraggingInfo* info) override;
    bool performDragOperation(cocoa::DraggingInfo* info) override;

private:
    orv::pui::TextField* __fieldWidget;
};
