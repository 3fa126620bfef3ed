// A column of an outline view of the headless stand-in (NSTableColumn): a text identifier, a
// header cell with the column's title, a data cell, a width (100 points at first, never below
// 0) and whether its cells may be edited. Changing the width lays the outline view out again.
#pragma once

#include "platform/cocoa/TextField.h"

#include <string>

namespace cocoa
{

class OutlineView;

// The title of a column, drawn by the outline view's header.
class TableHeaderCell : public Cell
{
public:
    ~TableHeaderCell() override;
    std::string stringValue() const { return __title; }
    void setStringValue(const std::string& title) { __title = title; }

private:
    std::string __title;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// The prototype cell of a column; the stand-in keeps only whether it is editable.
class TableDataCell : public TextFieldCell
{
public:
    ~TableDataCell() override;
    bool isEditable() const { return __editable; }
    void setEditable(bool editable) { __editable = editable; }

private:
    bool __editable = true;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class TableColumn : public Object
{
public:
    // initWithIdentifier: owned by the caller.
    explicit TableColumn(const std::string& identifier);
    ~TableColumn() override;

    const std::string& identifier() const { return __identifier; }
    // The outline view the column was added to (not retained), or null.
    OutlineView* tableView() const { return __tableView; }
    TableHeaderCell* headerCell() const { return __headerCell; }
    TableDataCell* dataCell() const { return __dataCell; }
    double width() const { return __width; }
    void setWidth(double width);
    bool isEditable() const { return __editable; }
    void setEditable(bool editable) { __editable = editable; }

private:
    friend class OutlineView;
    // Set by the outline view that holds the column.
    void __setTableView(OutlineView* view) { __tableView = view; }

    std::string __identifier;
    // The outline view that holds the column, named: a link the outline view sets.
    OutlineView* __tableView;
    // The column's own cells, made as it is made.
    TableHeaderCell* __headerCell;
    TableDataCell* __dataCell;
    double __width;
    bool __editable;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
    // An outline view that goes is no longer named; a cell that goes gives way to a new one of
    // the column's own (Census.h).
    size_t __letGoOf(const Going& going) override;
};

} // namespace cocoa
