// The public handle of a one-line editable text field: its text, alignment and style, the
// selection in UTF-8 bytes or in characters, the last character typed, and the value-changing
// (each edit) and value-changed (end of editing, Return) callbacks; text may be dropped on it,
// and a label may stand for it (a click on the label focuses the field).
#pragma once

#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace pui
{
class TextField;
}

namespace core
{

class Callback;
class Label;

class TextField : public Widget
{
public:
    enum Alignment : int32_t
    {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30
    };

    TextField();
    TextField(const TextField& other);
    // A field 20 high.
    TextField(const Point& origin, const std::string& text, double width);
    ~TextField() override;

    TextField* clone() const override;
    TextField* duplicate() const override;
    using Widget::operator=;
    virtual TextField& operator=(const TextField& other);
    virtual Alignment alignment() const;
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // The linked label (a new handle the caller owns), or null.
    virtual std::unique_ptr<Label> label() const;
    // Links the label (which drops any other link of either); nothing for a handle without a
    // label.
    virtual void setLabel(const Label& label);
    virtual void removeLabel();
    // The selection in bytes of the UTF-8 text; false (outputs untouched) when the field is
    // not being edited. Setting selects every character the bytes touch; a start beyond the
    // text changes nothing, an end beyond it leaves a caret at the start.
    virtual bool selectionRange(uint32_t& start, uint32_t& length) const;
    virtual void setSelectionRange(uint32_t start, uint32_t length);
    // The same in characters (code points).
    virtual bool selectionRangeUTF32(uint32_t& start, uint32_t& length) const;
    virtual void setSelectionRangeUTF32(uint32_t start, uint32_t length);
    virtual std::string lastCharTyped() const;
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(const Callback& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual bool droppable() const;
    virtual void setDroppable(bool droppable);
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    virtual std::string droppedData() const;
    virtual Point droppedPoint() const;

private:
    pui::TextField* __field() const;
};

} // namespace core
} // namespace orv
