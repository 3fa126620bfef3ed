// The header of an outline view (NSTableHeaderView): a bar 17 points high over the columns
// with each column's title; its scroll view places it above the rows.
#pragma once

#include "platform/cocoa/View.h"

namespace cocoa
{

class OutlineView;

class TableHeaderView : public View
{
public:
    static constexpr double height = 17;

    explicit TableHeaderView(NSRect frame);
    const char* className() const override { return "NSTableHeaderView"; }
    bool isFlipped() const override { return true; }

    OutlineView* tableView() const { return __tableView; }
    void drawRect(NSRect dirtyRect) override;

private:
    friend class OutlineView;
    // Set by the outline view whose header it is.
    void __setTableView(OutlineView* view) { __tableView = view; }

    OutlineView* __tableView;
};

} // namespace cocoa
