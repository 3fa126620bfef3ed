#include "platform/cocoa/TableColumn.h"

#include "platform/cocoa/OutlineView.h"

#include <algorithm>

namespace cocoa
{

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

TableHeaderCell::~TableHeaderCell() = default;

TableDataCell::~TableDataCell() = default;

} // namespace cocoa
