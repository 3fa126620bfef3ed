// The platform text field: one line of editable text in a k9m33mCocoaTextField, with a field
// delegate that turns each change into the value-changing callback and the end of editing into
// the value-changed callback. While a field is being edited a key monitor notes the last key
// typed (Return and Enter as "\n") with its modifier keys and, when the field belongs to a tab
// order, moves the focus on Tab and Backtab. Selections are given in code points (UTF-32).
#pragma once

#include "orv_pui/Sources/DroppableWidget.h"
#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaTextField;

namespace orv
{
namespace pui
{

class Label;

class TextField : public TextWidget,
                  public DroppableWidget,
                  public ValueChangedWidget,
                  public ValueChangingWidget
{
public:
    // A field 20 high.
    TextField(const aip::Point& origin, double width, const std::string& text);
    // A copy at the source's place with its text and callbacks; no style, alignment, label or
    // droppability.
    TextField(const TextField& other);
    // Unlinks its label.
    ~TextField() override;

    Widget* clone() const override;
    // Registers the view for string drops while droppable.
    void setDroppable(bool droppable) override;
    // The callback, then the last key typed and its modifiers are forgotten.
    void valueChanging() override;
    void valueChanged() override;
    std::string text() const override;
    void setText(const std::string& text) override;
    virtual std::string lastCharTyped() const;
    // Shift 1, option 2, control 4, command 8.
    virtual uint32_t lastModifierKeys() const;
    void setEnabled(bool enabled) override;
    bool hasFocus() const override;
    // Makes the field the window's keyboard focus without firing a value callback.
    void focus() const override;
    // Removes the key monitor, then gives the focus to the superview.
    void blur() const override;
    virtual Label* linkedLabel() const;
    // With a label: the label links this field (and unlinks earlier partners of either). With
    // null: the label's link and the field's pointer are cleared.
    virtual void setLinkedLabel(Label* label);
    // The field's side of a link; the label keeps both sides.
    void __setLinkedLabelPointer(Label* label) { __linkedLabel = label; }
    // The field editor's selection in code points; false when the field is not being edited.
    virtual bool selectionRangeUTF32(uint32_t& start, uint32_t& length) const;
    // Focuses the field, then selects the code points from start on.
    virtual void setSelectionRangeUTF32(uint32_t start, uint32_t length) const;
    void _adjustBrightness() override;
    void _setupValueChangingCallback() override;
    void _setupValueChangedCallback() override;

    k9m33mCocoaTextField* textFieldView() const;

private:
    friend class NSTextFieldEventFriend;
    void __constructMac(const aip::Rect& frame);

    Label* __linkedLabel;
    std::string __lastCharTyped;
    uint32_t __lastModifierKeys;
};

// The Cocoa side writes a field's last key typed through this.
class NSTextFieldEventFriend
{
public:
    static void setLastCharTyped(TextField* field, const std::string& text);
    static void setLastModifierKeys(TextField* field, uint32_t keys);
};

} // namespace pui
} // namespace orv
