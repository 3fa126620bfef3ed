// The Cocoa views of the framework's text view: a scroll view with a line border and a
// vertical scroller (k9m33mCocoaTextView) around the text view that holds the text
// (__k9m33mCocoaTextView). The scroll view is the text view's delegate: each change runs the
// platform view's value changing, the end of an editing its value changed, and the text of a
// change about to be made becomes the last character typed. It draws a one-point border in
// the theme's highlight colour while the text view has the focus.
//
// While the text view is first responder a 0.05-second timer (default mode) takes the focus
// away as soon as its window is no longer key, which ends the editing.
#pragma once

#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TextView.h"

namespace cocoa
{
class Timer;
}

namespace orv
{
namespace pui
{
class TextView;
}
} // namespace orv

class __k9m33mCocoaTextView : public cocoa::TextView
{
public:
    explicit __k9m33mCocoaTextView(cocoa::NSRect frame);
    ~__k9m33mCocoaTextView() override;
    const char* className() const override { return "__k9m33mCocoaTextView"; }

    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(cocoa::Event* event) override;
    // Starts the focus check, then NSTextView's answer.
    bool becomeFirstResponder() override;
    // Stops it, then NSTextView's answer.
    bool resignFirstResponder() override;
    void __focusCheck();
    cocoa::Timer* focusTimer() const { return __focusTimer; }

private:
    cocoa::Timer* __focusTimer;
};

class k9m33mCocoaTextView : public cocoa::ScrollView, public cocoa::TextViewDelegate
{
public:
    explicit k9m33mCocoaTextView(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaTextView"; }

    orv::pui::TextView* __tv() const { return __textView; }
    void setTextViewWidget(orv::pui::TextView* view) { __textView = view; }
    __k9m33mCocoaTextView* document() const { return __document; }
    // The window's first responder is the text view.
    bool hasFocus() const;

    void textDidChange(cocoa::TextView* textView) override;
    void textDidEndEditing(cocoa::TextView* textView) override;
    bool textViewShouldChangeTextInRange(cocoa::TextView* textView, cocoa::NSRange range,
                                         const std::string& replacement) override;
    void drawRect(cocoa::NSRect dirtyRect) override;

private:
    orv::pui::TextView* __textView;
    __k9m33mCocoaTextView* __document;
};
