/*
 * Draws the header bar of an outline view: a light grey fill, then, for each column of the outline
 * view it names, the column's title and a one-point divider at the column's right edge, and
 * finally a line along the bar's bottom. The link to the outline view is only named, never
 * retained, so the census has to clear it when that view goes.
 */
#include "platform/cocoa/TableHeaderView.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/TableColumn.h"

namespace cocoa
{

void TableHeaderView::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    holdings.names(__tableView, "TableHeaderView::__tableView");
}

void TableHeaderView::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, TableHeaderView, __tableView);
}

TableHeaderView::TableHeaderView(NSRect frame) : View(frame), __tableView(nullptr) {}

size_t TableHeaderView::__letGoOf(const Going& going)
{
    size_t let = View::__letGoOf(going);
    if (going.goes(__tableView))
    {
        // The outline view holds the header and is not told: it goes.
        __tableView = nullptr;
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

void TableHeaderView::drawRect(NSRect)
{
    Color::colorWithDeviceWhite(0.93, 1)->set();
    NSRectFill(bounds());
    GraphicsContext* context = GraphicsContext::currentContext();
    // Without an outline view or a graphics context, only the grey fill is drawn.
    if (__tableView == nullptr || context == nullptr)
        return;
    Font* font = Font::systemFontOfSize(11);
    const std::vector<TableColumn*>& columns = __tableView->tableColumns();
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const NSRect r = __tableView->rectOfColumn(long(i));
        // The title is inset 4 points on each side and centred in the 17-point bar. With a line
        // height of 13, it starts at y 2.
        context->drawText(columns[i]->headerCell()->stringValue(),
                          NSMakeRect(r.origin.x + 4, (height - font->lineHeight()) / 2,
                                     r.size.width - 8, font->lineHeight()),
                          font, RGBA{0.1, 0.1, 0.1, 1}, TextAlignmentLeft, false);
        Color::colorWithDeviceWhite(0.75, 1)->set();
        NSRectFill(NSMakeRect(r.origin.x + r.size.width - 1, 2, 1, height - 4));
    }
    Color::colorWithDeviceWhite(0.75, 1)->set();
    NSRectFill(NSMakeRect(0, height - 1, frame().size.width, 1));
}

} // namespace cocoa
