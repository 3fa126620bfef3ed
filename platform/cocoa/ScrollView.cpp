/*
 * Lays out a scroll view from the parts it owns: a clip view whose first subview is the document,
 * a vertical scroller, and an outline document's header. tile() decides whether the scroller
 * shows, and __layOut() sizes the parts. reflectScrolledClipView() then clamps the clip view's
 * offset and gives the scroller its value and knob proportion. Most setters end in tile(). The
 * scroller names its scroll view, so that setting its value scrolls the document. The __letGoOf
 * overrides forget or replace parts that the census takes away, then tile again.
 */
#include "platform/cocoa/ScrollView.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/TableHeaderView.h"

#include <algorithm>

namespace cocoa
{

void Scroller::__holdings(Holdings& holdings) const
{
    Control::__holdings(holdings);
    holdings.names(__scrollView, "Scroller::__scrollView");
}

void Scroller::__layout(Layout& layout) const
{
    Control::__layout(layout);
    ORV_LAYOUT(layout, Scroller, __value, __proportion, __scrollView);
}

Scroller::Scroller(NSRect frame)
    : Control(frame), __value(0), __proportion(1), __scrollView(nullptr)
{
}

void Scroller::setDoubleValue(double value)
{
    // Out-of-range values are clamped: 1.4 becomes 1 and -0.2 becomes 0.
    __value = std::min(1.0, std::max(0.0, value));
    if (__scrollView == nullptr)
    {
        setNeedsDisplay(true);
        return;
    }
    const View* document = __scrollView->documentView();
    // Travel is how far the document can move: a 500-point document in a 200-point clip view gives
    // 300, so value 0.5 scrolls to y 150. A shorter document gives negative travel, which becomes
    // 0 below.
    const double travel = document != nullptr ? document->frame().size.height -
                                                    __scrollView->contentView()->frame().size.height
                                              : 0;
    // scrollDocumentToPoint reflects the clamped offset back into this scroller, so __value is
    // rewritten from the clip view's position.
    __scrollView->scrollDocumentToPoint(NSMakePoint(0, std::max(0.0, travel) * __value));
}

size_t Scroller::__letGoOf(const Going& going)
{
    size_t let = Control::__letGoOf(going);
    if (going.goes(__scrollView))
    {
        // The scroll view holds the scroller and is not told: it goes.
        __scrollView = nullptr;
        // Counts the dropped link on top of what Control let go of.
        ++let;
    }
    return let;
}

void Scroller::setKnobProportion(double proportion)
{
    __proportion = std::min(1.0, std::max(0.0, proportion));
    setNeedsDisplay(true);
}

void Scroller::drawRect(NSRect)
{
    const NSRect b = bounds();
    Color::colorWithDeviceWhite(0.96, 1)->set();
    NSRectFill(b);
    // A knob that fills the track means the document fits, so only the background is drawn.
    if (__proportion >= 1)
        return;
    // The knob, in unflipped coordinates: value 0 puts it at the top.
    const double knob = std::max(12.0, b.size.height * __proportion);
    const double top = (b.size.height - knob) * (1 - __value);
    Color::colorWithDeviceWhite(0.70, 1)->set();
    BezierPath::roundedRect(NSMakeRect(3, top, b.size.width - 6, knob), 3, 3).fill();
}

void ClipView::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, ClipView, __offset);
}

ClipView::ClipView(NSRect frame) : View(frame), __offset(NSMakePoint(0, 0)) {}

View* ClipView::documentView() const
{
    View* document = subviews().empty() ? nullptr : subviews().front();
    return Census::isClosed(document) ? nullptr : document;
}

size_t ClipView::__letGoOf(const Going& going)
{
    // The first subview is read before and after the base class lets go, so the offset is
    // re-placed only when the document itself changed.
    const View* document = subviews().empty() ? nullptr : subviews().front();
    size_t let = View::__letGoOf(going);
    const View* now = subviews().empty() ? nullptr : subviews().front();
    if (now != document)
    {
        // As a scroll view whose document is taken away: the offset and the scroller follow.
        __clampAndPlace();
        if (superview() != nullptr && !Census::isClosed(superview()))
            if (ScrollView* scroll = dynamic_cast<ScrollView*>(superview()))
                scroll->tile();
    }
    return let;
}

void ClipView::scrollToPoint(NSPoint point)
{
    __offset = point;
    __clampAndPlace();
}

void ClipView::__clampAndPlace()
{
    View* document = documentView();
    if (document == nullptr)
    {
        __offset = NSMakePoint(0, 0);
        return;
    }
    // Example: a 500-point document in a 200-point clip gives maxY 300, so an offset y of 350
    // becomes 300 and -10 becomes 0.
    const double maxY = std::max(0.0, document->frame().size.height - frame().size.height);
    const double maxX = std::max(0.0, document->frame().size.width - frame().size.width);
    __offset.y = std::min(maxY, std::max(0.0, __offset.y));
    __offset.x = std::min(maxX, std::max(0.0, __offset.x));
    {
        OwnerScope maker(document->madeBy());
        // The clip view is flipped, so a negative origin moves the document up and left by the
        // offset.
        document->setFrameOrigin(NSMakePoint(-__offset.x, -__offset.y));
    }
    setNeedsDisplay(true);
}

void ScrollView::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    // Both parts are counted as retained by this view, unlike the scroller's back-link, which only
    // names it.
    holdings.retains(__clipView, "ScrollView::__clipView");
    holdings.retains(__scroller, "ScrollView::__scroller");
}

void ScrollView::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, ScrollView, __borderType, __hasVertical, __autohides, __showsVertical,
               __tiling, __hasHorizontal, __clipView, __scroller);
}

ScrollView::ScrollView(NSRect frame)
    : View(frame), __borderType(0), __hasVertical(false), __autohides(true),
      __showsVertical(false), __tiling(false), __hasHorizontal(false),
      __clipView(new ClipView(NSMakeRect(0, 0, frame.size.width, frame.size.height))),
      __scroller(new Scroller(NSMakeRect(0, 0, Scroller::width, frame.size.height)))
{
    // Only the clip view is added here. __layOut adds the scroller when it shows, and with no
    // document the tile below leaves it hidden.
    __addSubview(__clipView);
    __scroller->__setScrollView(this);
    tile();
}

ScrollView::~ScrollView()
{
    // The back-link is cleared before the release, so a scroller kept elsewhere no longer points
    // at this view.
    __scroller->__setScrollView(nullptr);
    releaseAndClear(__scroller);
    releaseAndClear(__clipView);
}

void ScrollView::setBorderType(long type)
{
    __borderType = type;
    tile();
}

void ScrollView::setHasVerticalScroller(bool flag)
{
    __hasVertical = flag;
    tile();
}

void ScrollView::setAutohidesScrollers(bool flag)
{
    __autohides = flag;
    tile();
}

bool ScrollView::__documentOverflows() const
{
    const View* document = documentView();
    if (document == nullptr)
        return false;
    // Any nonzero border type takes one point on each side.
    const double border = __borderType != 0 ? 1 : 0;
    const OutlineView* outline = dynamic_cast<const OutlineView*>(document);
    const double header =
        outline != nullptr && outline->headerView() != nullptr ? TableHeaderView::height : 0;
    // An outline view is at least as tall as its clip view: its rows are what counts.
    const double height =
        outline != nullptr ? outline->__rowsHeight() : document->frame().size.height;
    // Example: a frame 300 high with a border and a header leaves 300 − 2 − 17 = 281, so 282 rows
    // overflow. The 1e-9 keeps exactly equal heights from counting.
    return height > frame().size.height - 2 * border - header + 1e-9;
}

void ScrollView::setDocumentView(View* view)
{
    // Refusal is judged by the caller's return address, which is why the method is declared
    // noinline. A null view is never refused.
    if (view != nullptr && refusedHere(__builtin_return_address(0)))
        return;
    if (!__clipView->subviews().empty())
    {
        View* old = __clipView->subviews().front();
        if (Census::isClosed(old))
        {
            // A document of closed code is not called: taken out unasked (ClosedCode).
            __clipView->__abandonSubview(old);
        }
        else
        {
            OwnerScope maker(old->madeBy());
            old->removeFromSuperview();
        }
    }
    if (view != nullptr)
        __clipView->__addSubview(view);
    // A new document, or none, starts at the top-left offset.
    __clipView->scrollToPoint(NSMakePoint(0, 0));
    tile();
}

size_t ScrollView::__letGoOf(const Going& going)
{
    // A clip view, scroller or header that goes leaves the subviews first.
    size_t let = View::__letGoOf(going);
    bool changed = false;
    if (going.goes(__clipView))
    {
        // The document went with it (its superview went); the new one shows none.
        ClipView* gone = __clipView;
        {
            OwnerScope maker(madeBy());
            __clipView = new ClipView(NSMakeRect(0, 0, frame().size.width, frame().size.height));
        }
        __addSubview(__clipView);
        releaseOrKeep(gone);
        changed = true;
        ++let;
    }
    if (going.goes(__scroller))
    {
        Scroller* gone = __scroller;
        {
            OwnerScope maker(madeBy());
            __scroller = new Scroller(NSMakeRect(0, 0, Scroller::width, frame().size.height));
        }
        __scroller->__setScrollView(this);
        // The old scroller's link is cleared only when the going allows calling it; otherwise it
        // is left untouched.
        if (going.mayCall())
            gone->__setScrollView(nullptr);
        releaseOrKeep(gone);
        changed = true;
        ++let;
    }
    // Tiled once for both replacements.
    if (changed)
        tile();
    return let;
}

NSRect ScrollView::documentVisibleRect() const
{
    const NSPoint offset = __clipView->scrollOffset();
    const NSSize size = __clipView->frame().size;
    return NSMakeRect(offset.x, offset.y, size.width, size.height);
}

void ScrollView::scrollDocumentToPoint(NSPoint point)
{
    __clipView->scrollToPoint(point);
    reflectScrolledClipView();
}

void ScrollView::reflectScrolledClipView()
{
    View* document = documentView();
    __clipView->__clampAndPlace();
    const double clip = __clipView->frame().size.height;
    const double height = document != nullptr ? document->frame().size.height : 0;
    const double travel = height - clip;
    // Example: offset 150 over travel 300 gives value 0.5. Without travel the value is 0, at the
    // top.
    __scroller->__setValue(travel > 0 ? __clipView->scrollOffset().y / travel : 0);
    // Clip 200 over height 500 gives 0.4. With no document the proportion is 1, so no knob is
    // drawn.
    __scroller->setKnobProportion(height > 0 ? clip / height : 1);
    // Rows came or went: the scroller shows or hides with them.
    if (!__tiling && __hasVertical && __autohides && __documentOverflows() != __showsVertical)
        tile();
}

void ScrollView::tile()
{
    __tiling = true;
    // The scroller shows if asked for and either not autohiding or the document overflows.
    __showsVertical = __hasVertical && (!__autohides || __documentOverflows());
    __layOut();
    __tiling = false;
    reflectScrolledClipView();
}

void ScrollView::__layOut()
{
    const NSSize size = frame().size;
    const double border = __borderType != 0 ? 1 : 0;
    const double scroller = __showsVertical ? Scroller::width : 0;
    OutlineView* outline = dynamic_cast<OutlineView*>(documentView());
    TableHeaderView* header = outline != nullptr ? outline->headerView() : nullptr;
    const double headerHeight = header != nullptr ? TableHeaderView::height : 0;
    // The header of a document no longer shown (replaced, or gone) leaves with it.
    for (View* view : std::vector<View*>(subviews()))
        if (view != header && view != __clipView && view != __scroller && !Census::isClosed(view) &&
            dynamic_cast<TableHeaderView*>(view) != nullptr && view->superview() == this)
            view->removeFromSuperview();
    // Example: a 300-wide frame with a border and a shown scroller gives the clip view 300 − 2 −
    // 15 = 283.
    const double width = std::max(0.0, size.width - 2 * border - scroller);
    const double height = std::max(0.0, size.height - 2 * border - headerHeight);
    __clipView->setFrame(NSMakeRect(border, border, width, height));
    if (header != nullptr)
    {
        if (header->superview() != this)
            __addSubview(header);
        OwnerScope maker(header->madeBy());
        // Placed at the top in unflipped coordinates: a height of 300 with a border puts the
        // header at y 282.
        header->setFrame(
            NSMakeRect(border, size.height - border - headerHeight, width, headerHeight));
    }
    if (__showsVertical)
    {
        if (__scroller->superview() != this)
            __addSubview(__scroller);
        // The scroller spans the full inner height, beside the header row too.
        __scroller->setFrame(
            NSMakeRect(size.width - border - scroller, border, scroller, size.height - 2 * border));
    }
    else if (__scroller->superview() == this)
        __scroller->removeFromSuperview();
    // The outline view tiles after its clip view has its new size.
    if (outline != nullptr)
        outline->tile();
}

void ScrollView::setFrame(NSRect frame)
{
    View::setFrame(frame);
    tile();
}

void ScrollView::drawRect(NSRect)
{
    // Every nonzero type is drawn the same way, as a single framing line.
    if (__borderType == 0)
        return;
    Color::colorWithDeviceWhite(0.55, 1)->set();
    NSFrameRect(bounds());
}

ScrollView* ScrollView::enclosingScrollView(const View* view)
{
    // A superview of closed code is not looked into (its class may be gone).
    View* superview = view != nullptr ? view->superview() : nullptr;
    if (superview == nullptr || Census::isClosed(superview))
        return nullptr;
    ClipView* clip = dynamic_cast<ClipView*>(superview);
    View* scroll = clip != nullptr ? clip->superview() : nullptr;
    if (scroll == nullptr || Census::isClosed(scroll))
        return nullptr;
    // Only a clip view whose superview is a ScrollView counts; anything else gives null.
    return dynamic_cast<ScrollView*>(scroll);
}

ClipView::~ClipView() = default;

} // namespace cocoa
