#include "platform/cocoa/TableColumn.h"

#include "platform/cocoa/OutlineView.h"

#include <algorithm>

namespace cocoa
{

void TableColumn::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.names(__tableView, "TableColumn::__tableView");
    holdings.retains(__headerCell, "TableColumn::__headerCell");
    holdings.retains(__dataCell, "TableColumn::__dataCell");
}

void TableColumn::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, TableColumn, __identifier, __tableView, __headerCell, __dataCell, __width,
               __editable);
}

TableColumn::TableColumn(const std::string& identifier)
    : __identifier(identifier), __tableView(nullptr), __headerCell(new TableHeaderCell),
      __dataCell(new TableDataCell), __width(100), __editable(true)
{
}

TableColumn::~TableColumn()
{
    releaseAndClear(__headerCell);
    releaseAndClear(__dataCell);
}

void TableColumn::setWidth(double width)
{
    width = std::max(0.0, width);
    if (width == __width)
        return;
    __width = width;
    if (__tableView != nullptr)
        __tableView->__columnsChanged();
}

size_t TableColumn::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    if (going.goes(__tableView))
    {
        // The outline view holds the column and is not told: it goes.
        __tableView = nullptr;
        ++let;
    }
    // A cell of the column's that goes (its maker's code is going) gives way to a new one made
    // in the column's maker's name; its title and flag are read only while it may be called.
    if (going.goes(__headerCell))
    {
        TableHeaderCell* made;
        {
            OwnerScope maker(madeBy());
            made = new TableHeaderCell;
        }
        if (going.mayCall())
            made->setStringValue(__headerCell->stringValue());
        releaseOrKeep(__headerCell);
        __headerCell = made;
        ++let;
    }
    if (going.goes(__dataCell))
    {
        TableDataCell* made;
        {
            OwnerScope maker(madeBy());
            made = new TableDataCell;
        }
        if (going.mayCall())
            made->setEditable(__dataCell->isEditable());
        releaseOrKeep(__dataCell);
        __dataCell = made;
        ++let;
    }
    return let;
}

void TableHeaderCell::__layout(Layout& layout) const
{
    Cell::__layout(layout);
    ORV_LAYOUT(layout, TableHeaderCell, __title);
}

TableHeaderCell::~TableHeaderCell() = default;

void TableDataCell::__layout(Layout& layout) const
{
    TextFieldCell::__layout(layout);
    ORV_LAYOUT(layout, TableDataCell, __editable);
}

TableDataCell::~TableDataCell() = default;

} // namespace cocoa
