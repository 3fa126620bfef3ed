// A scroll view of the headless stand-in: a border and scrollers around one document view,
// which it shows from the top left. Nothing scrolls by itself; the visible rectangle is the
// document view's part the size of the scroll view's content.
//
// Rules (platform/cocoa/README.md, Text views):
// - The document view becomes a subview at the content's top left (inset by the border).
// - A line border (1) or a bezel border (2) draws a one-point grey frame.
#pragma once

#include "platform/cocoa/View.h"

namespace cocoa
{

class ScrollView : public View
{
public:
    explicit ScrollView(NSRect frame);
    ~ScrollView() override;
    const char* className() const override { return "NSScrollView"; }

    // 0 none, 1 line, 2 bezel, 3 groove.
    long borderType() const { return __borderType; }
    void setBorderType(long type) { __borderType = type; }
    bool hasVerticalScroller() const { return __vertical; }
    void setHasVerticalScroller(bool flag) { __vertical = flag; }
    bool hasHorizontalScroller() const { return __horizontal; }
    void setHasHorizontalScroller(bool flag) { __horizontal = flag; }
    // Retained.
    View* documentView() const { return __documentView; }
    void setDocumentView(View* view);
    NSRect documentVisibleRect() const;

    void drawRect(NSRect dirtyRect) override;

private:
    long __borderType;
    bool __vertical;
    bool __horizontal;
    View* __documentView;
};

} // namespace cocoa
