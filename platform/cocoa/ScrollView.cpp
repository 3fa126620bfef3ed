#include "platform/cocoa/ScrollView.h"

#include "platform/cocoa/Color.h"

namespace cocoa
{

ScrollView::ScrollView(NSRect frame)
    : View(frame), __borderType(0), __vertical(false), __horizontal(false), __documentView(nullptr)
{
}

ScrollView::~ScrollView()
{
    releaseAndClear(__documentView);
}

void ScrollView::setDocumentView(View* view)
{
    if (view == __documentView)
        return;
    if (__documentView != nullptr)
        __documentView->removeFromSuperview();
    retained(view);
    releaseAndClear(__documentView);
    __documentView = view;
    if (view == nullptr)
        return;
    const double inset = __borderType != 0 ? 1 : 0;
    view->setFrameOrigin(NSMakePoint(
        inset, isFlipped() ? inset : frame().size.height - inset - view->frame().size.height));
    addSubview(view);
}

NSRect ScrollView::documentVisibleRect() const
{
    const double inset = __borderType != 0 ? 1 : 0;
    return NSMakeRect(0, 0, frame().size.width - 2 * inset, frame().size.height - 2 * inset);
}

void ScrollView::drawRect(NSRect)
{
    if (__borderType == 0)
        return;
    Color::colorWithDeviceWhite(0.6, 1)->set();
    NSFrameRect(bounds());
}

} // namespace cocoa
