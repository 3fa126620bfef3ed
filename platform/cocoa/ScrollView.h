// A scroll view of the headless stand-in (NSScrollView) with its clip view and vertical
// scroller: the document view sits in the clip view, which shows the part of it at the scroll
// position; an outline view as document brings its header, placed above the clip view.
//
// Rules (platform/cocoa/README.md, Scroll views):
// - Border 1 point (line, bezel or groove; none takes no room), scroller 15 points wide at the
//   right when shown, header 17 points high at the top; the clip view takes the rest. A
//   scroller that hides itself (the default) shows only while the document is taller than the
//   clip view.
// - The scroller's value runs from 0 (top) to 1 (bottom) and follows the scroll position;
//   setting it scrolls the document there. A document no taller than the clip view stands at
//   the top, value 0.
#pragma once

#include "platform/cocoa/Control.h"

namespace cocoa
{

class ScrollView;

class Scroller : public Control
{
public:
    static constexpr double width = 15;

    explicit Scroller(NSRect frame);
    const char* className() const override { return "NSScroller"; }

    double doubleValue() const { return __value; }
    // Clamped to 0 … 1; inside a scroll view the document scrolls there.
    void setDoubleValue(double value);
    double knobProportion() const { return __proportion; }
    void setKnobProportion(double proportion);
    void drawRect(NSRect dirtyRect) override;

    void __setValue(double value) { __value = value; }

    // A scroll view that goes is no longer named (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    friend class ScrollView;
    // Set by the scroll view that holds the scroller.
    void __setScrollView(ScrollView* view) { __scrollView = view; }

    double __value;
    double __proportion;
    // The scroll view that holds the scroller, named: a link the scroll view sets.
    ScrollView* __scrollView;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class ClipView : public View
{
public:
    ~ClipView() override;
    explicit ClipView(NSRect frame);
    const char* className() const override { return "NSClipView"; }
    bool isFlipped() const override { return true; }

    // Its one subview; null also while that is of closed code (never called again).
    View* documentView() const;
    // The top-left point of the document shown, clamped to the document.
    NSPoint scrollOffset() const { return __offset; }
    void scrollToPoint(NSPoint point);
    // Places the document at the offset again (after it or the clip view changed size).
    void __clampAndPlace();

    // A document that goes leaves as its subview (View::__letGoOf); the scroll view then lays
    // itself out without it (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    // Holds nothing of anyone's besides its subviews (View): the document is the first.
    NSPoint __offset;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class ScrollView : public View
{
public:
    // initWithFrame: a new scroll view (owned by the caller) with an empty clip view and a
    // vertical scroller.
    explicit ScrollView(NSRect frame);
    ~ScrollView() override;
    const char* className() const override { return "NSScrollView"; }

    // 0 none, 1 line, 2 bezel, 3 groove.
    long borderType() const { return __borderType; }
    void setBorderType(long type);
    bool hasVerticalScroller() const { return __hasVertical; }
    void setHasVerticalScroller(bool flag);
    // Whether the vertical scroller hides (and leaves its room to the clip view) while the
    // document fits: on by default, as AppKit's scrollers show only while there is something
    // to scroll.
    bool autohidesScrollers() const { return __autohides; }
    void setAutohidesScrollers(bool flag);
    // Whether the vertical scroller is shown now.
    bool showsVerticalScroller() const { return __showsVertical; }
    bool hasHorizontalScroller() const { return __hasHorizontal; }
    void setHasHorizontalScroller(bool flag) { __hasHorizontal = flag; }

    View* documentView() const { return __clipView->documentView(); }
    // Retained by the clip view; replaces the old document. A view handed in while a refusal
    // picks the caller is refused (nothing changes).
    [[gnu::noinline]] void setDocumentView(View* view);
    ClipView* contentView() const { return __clipView; }
    Scroller* verticalScroller() const { return __scroller; }
    // The part of the document shown, in the document's coordinates.
    NSRect documentVisibleRect() const;
    // Scrolls so that the document's point is at the top left (documentView scrollPoint:).
    void scrollDocumentToPoint(NSPoint point);
    // The scroller follows the clip view's position.
    void reflectScrolledClipView();
    void tile();

    void setFrame(NSRect frame) override;
    void drawRect(NSRect dirtyRect) override;

    // A clip view or scroller that goes gives way to a new one of the scroll view's own, made
    // in its maker's name; a header or the scroller shown that goes leaves as a subview
    // (View::__letGoOf) (Census.h).
    size_t __letGoOf(const Going& going) override;

    // The scroll view whose clip view holds the view as its document, or null (also for one of
    // closed code).
    static ScrollView* enclosingScrollView(const View* view);

private:
    // Whether the document is taller than the clip view would be without the scroller.
    bool __documentOverflows() const;
    void __layOut();

    long __borderType;
    bool __hasVertical;
    bool __autohides;
    bool __showsVertical;
    bool __tiling;
    bool __hasHorizontal;
    // The scroll view's own, made with it; the clip view always a subview, the scroller while
    // shown, and an outline view's header, are its subviews too (View).
    ClipView* __clipView;
    Scroller* __scroller;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
