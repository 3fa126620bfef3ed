// The platform text view: multi-line text in a scrolling box, editable or read-only for life.
// Its Cocoa view is a k9m33mCocoaTextView (a scroll view) around a __k9m33mCocoaTextView (the
// document view); the scroll view is the document view's delegate and turns each change into
// the value-changing callback and the end of an editing into the value-changed callback,
// noting the text of the change about to be made as the last character typed (Return and
// Enter as "\n"). While the document view is first responder a timer gives the focus up as
// soon as its window is no longer key. Selections are given in code points.
#pragma once

#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaTextView;
class __k9m33mCocoaTextView;

namespace orv
{
namespace pui
{

class Label;

class TextView : public TextWidget, public ValueChangedWidget, public ValueChangingWidget
{
public:
    TextView(const aip::Rect& frame, const std::string& text, bool editable);
    // A copy at the source's place with its text, editable flag and callbacks; no style,
    // alignment or label.
    TextView(const TextView& other);
    // Unlinks its label.
    ~TextView() override;

    Widget* clone() const override;
    // The callback, then the last character typed is forgotten.
    void valueChanging() override;
    void valueChanged() override;
    virtual bool editable() const;
    std::string text() const override;
    // Sets the document view's text (not kept in the widget).
    void setText(const std::string& text) override;
    virtual std::string lastCharTyped() const;
    // The flag kept by the widget; setting it makes the text selectable (and, when the view is
    // editable, editable) exactly when enabled, in the system's (disabled) control text colour.
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    bool hasFocus() const override;
    // The window to the front as key window and the document view its first responder.
    void focus() const override;
    virtual Label* linkedLabel() const;
    virtual void setLinkedLabel(Label* label);
    void __setLinkedLabelPointer(Label* label) { __linkedLabel = label; }
    // The document view's selection in code points; false without the focus.
    virtual bool selectionRangeUTF32(uint32_t& start, uint32_t& length) const;
    virtual void setSelectionRangeUTF32(uint32_t start, uint32_t length) const;
    void setAlignment(AlignmentType alignment) override;
    // The window's fonts in the view's variant, on the document view.
    void _setFont() override;
    void _adjustBrightness() override;

    k9m33mCocoaTextView* textView() const;
    __k9m33mCocoaTextView* documentView() const;

private:
    friend class NSTextViewEventFriend;
    void __constructMac(const aip::Rect& frame);

    Label* __linkedLabel;
    bool __editable;
    std::string __lastCharTyped;
};

// The Cocoa side writes the last character typed through this.
class NSTextViewEventFriend
{
public:
    static void setLastCharTyped(TextView* view, const std::string& text);
};

} // namespace pui
} // namespace orv
