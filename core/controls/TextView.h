// The public handle of a text view: multi-line text in a scrolling box, editable or read-only
// for life; its alignment and style, the selection in UTF-8 bytes or in characters, the last
// text typed, and the value-changing (each change) and value-changed (end of an editing)
// callbacks. A label may stand for it (a click on the label focuses it).
#pragma once

#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace pui
{
class TextView;
}

namespace core
{

class Callback;
class Label;

class TextView : public Widget
{
public:
    enum Alignment : int32_t
    {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30
    };

    TextView();
    TextView(const TextView& other);
    TextView(const Rect& frame, const std::string& text, bool editable);
    ~TextView() override;

    TextView* clone() const override;
    TextView* duplicate() const override;
    using Widget::operator=;
    virtual TextView& operator=(const TextView& other);
    virtual bool editable() const;
    virtual Alignment alignment() const;
    // 20 centre, 30 right, anything else left.
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // The linked label (a new handle the caller owns), or null.
    virtual std::unique_ptr<Label> label() const;
    virtual void setLabel(const Label& label);
    virtual void removeLabel();
    // The selection in bytes of the UTF-8 text, as for text fields.
    virtual bool selectionRange(uint32_t& start, uint32_t& length) const;
    virtual void setSelectionRange(uint32_t start, uint32_t length);
    virtual bool selectionRangeUTF32(uint32_t& start, uint32_t& length) const;
    virtual void setSelectionRangeUTF32(uint32_t start, uint32_t length);
    // The text of the change that led to the running callback ("\n" for Return).
    virtual std::string lastCharTyped() const;
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(const Callback& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

private:
    pui::TextView* __view() const;
};

} // namespace core
} // namespace orv
