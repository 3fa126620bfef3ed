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

    // The outline view whose header it is, named: a link the outline view sets.
    OutlineView* __tableView;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
    // An outline view that goes is no longer named (the header then draws no titles).
    size_t __letGoOf(const Going& going) override;
};

} // namespace cocoa
