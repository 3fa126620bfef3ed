/*
 * Builds the framework's scrolling text view. The scroll view's constructor creates the inner text
 * view, sizes it to track the scroll view's width and grow without bound in height, and makes
 * itself that text view's delegate. The inner view starts a repeating focus check whenever it
 * becomes first responder and stops it when it resigns or is destroyed. Both changes ask the
 * scroll view to redraw, so its border colour follows the focus. The delegate callbacks reach the
 * platform text view only while the framework's globals are alive and a widget is attached.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/TextView.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/Window.h"

namespace
{

// The largest single-precision float: "as large as it takes".
const double unbounded = 3.4028234663852886e38;

} // namespace

__k9m33mCocoaTextView::__k9m33mCocoaTextView(cocoa::NSRect frame)
    : cocoa::TextView(frame), __focusTimer(nullptr)
{
}

__k9m33mCocoaTextView::~__k9m33mCocoaTextView()
{
    // The timer's block captures the raw this pointer, so the timer is invalidated before it is
    // released here.
    if (__focusTimer != nullptr)
        __focusTimer->invalidate();
    cocoa::releaseAndClear(__focusTimer);
}

bool __k9m33mCocoaTextView::acceptsFirstMouse(cocoa::Event*)
{
    return true;
}

bool __k9m33mCocoaTextView::becomeFirstResponder()
{
    // Any timer left from an earlier focus is stopped first, so each view runs at most one check.
    if (__focusTimer != nullptr)
        __focusTimer->invalidate();
    cocoa::releaseAndClear(__focusTimer);
    __k9m33mCocoaTextView* self = this;
    // Repeats every 0.05 seconds, in the default run loop mode only.
    __focusTimer = cocoa::retained(cocoa::Timer::timerWithTimeInterval(
        0.05, true, [self](cocoa::Timer*) { self->__focusCheck(); }));
    cocoa::RunLoop::currentRunLoop()->addTimer(__focusTimer, cocoa::DefaultRunLoopMode);
    // The superview is the scroll view, whose drawRect picks the border colour from the focus.
    if (superview() != nullptr)
        superview()->setNeedsDisplay(true);
    return cocoa::TextView::becomeFirstResponder();
}

bool __k9m33mCocoaTextView::resignFirstResponder()
{
    if (__focusTimer != nullptr)
        __focusTimer->invalidate();
    cocoa::releaseAndClear(__focusTimer);
    if (superview() != nullptr)
        superview()->setNeedsDisplay(true);
    return cocoa::TextView::resignFirstResponder();
}

void __k9m33mCocoaTextView::__focusCheck()
{
    cocoa::Window* w = window();
    // Only a view whose window exists and is no longer key gives up the first responder; this ends
    // the editing.
    if (w != nullptr && !w->isKeyWindow())
        w->makeFirstResponder(nullptr);
}

k9m33mCocoaTextView::k9m33mCocoaTextView(cocoa::NSRect frame)
    : cocoa::ScrollView(frame), __textView(nullptr), __document(nullptr)
{
    setBorderType(1);
    setHasVerticalScroller(true);
    setHasHorizontalScroller(false);
    const double width = frame.size.width;
    const double height = frame.size.height;
    // The document is 15 points narrower than the scroll view and its text container starts 12
    // points narrower. With a 200-point frame the view is 185 wide and the container 188, with a
    // -2 horizontal inset.
    __document = new __k9m33mCocoaTextView(cocoa::NSMakeRect(0, 0, width - 15, height));
    // The minimum height equals the frame's, so a short text still fills the visible area; the
    // maximum height is unbounded for vertical growth.
    __document->setMinSize(cocoa::NSMakeSize(0, height));
    __document->setMaxSize(cocoa::NSMakeSize(width - 15, unbounded));
    __document->setVerticallyResizable(true);
    __document->setHorizontallyResizable(false);
    __document->setAutoresizingMask(2);
    __document->setTextContainerInset(cocoa::NSMakeSize(-2, 0));
    __document->setTextContainerSize(cocoa::NSMakeSize(width - 12, unbounded));
    __document->setWidthTracksTextView(true);
    setDocumentView(__document);
    // The scroll view itself is the delegate, so the delegate methods below run on it.
    __document->setTextDelegate(this);
    // The scroll view keeps its document.
    __document->release();
}

bool k9m33mCocoaTextView::hasFocus() const
{
    cocoa::Window* w = window();
    // Compares against the inner text view, because that view, not the scroll view, is first
    // responder while editing.
    return w != nullptr && w->firstResponder() == __document && __document != nullptr;
}

void k9m33mCocoaTextView::textDidChange(cocoa::TextView*)
{
    if (orv::pui::liveGlobals() != nullptr && __textView != nullptr)
        __textView->valueChanging();
}

void k9m33mCocoaTextView::textDidEndEditing(cocoa::TextView*)
{
    if (orv::pui::liveGlobals() != nullptr && __textView != nullptr)
        __textView->valueChanged();
}

bool k9m33mCocoaTextView::textViewShouldChangeTextInRange(cocoa::TextView*, cocoa::NSRange,
                                                          const std::string& replacement)
{
    // Only non-empty replacements are recorded, so a deletion leaves the last character typed as
    // it was. A carriage return or \x03 is recorded as a newline.
    if (!replacement.empty() && __textView != nullptr)
        orv::pui::NSTextViewEventFriend::setLastCharTyped(
            __textView,
            replacement == "\r" || replacement == "\x03" ? std::string("\n") : replacement);
    return true;
}

void k9m33mCocoaTextView::drawRect(cocoa::NSRect dirtyRect)
{
    cocoa::ScrollView::drawRect(dirtyRect);
    orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
    if (orv::pui::liveGlobals() == nullptr || facade == nullptr)
        return;
    cocoa::GraphicsContext::saveGraphicsState();
    orv::aip::Color border;
    // The highlight needs both the focus and an enabled widget.
    if (hasFocus() && __textView != nullptr && __textView->enabled())
        border = facade->uiThemeColor(orv::aip::Illustrator::ThemeWindowType_Panel,
                                      orv::aip::Illustrator::ThemeComponentType_Highlight);
    else
    {
        border = facade->uiThemeColor(orv::aip::Illustrator::ThemeWindowType_Panel,
                                      orv::aip::Illustrator::ThemeComponentType_Background);
        border.darken(facade->uiThemeDark() ? 0.25 : 0.1);
    }
    // The border is drawn in the scroll view's own coordinates around its whole frame size, after
    // the base has drawn, so it lies over the content and the scroller.
    const cocoa::NSRect whole = cocoa::NSMakeRect(0, 0, frame().size.width, frame().size.height);
    cocoa::NSRectClip(whole);
    border.toNSColor()->set();
    cocoa::NSFrameRect(whole);
    cocoa::GraphicsContext::restoreGraphicsState();
}
