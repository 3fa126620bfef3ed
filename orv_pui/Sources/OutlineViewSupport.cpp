#include "orv_pui/Sources/OutlineViewSupport.h"

#include "platform/cocoa/TableColumn.h"

#include <cmath>

namespace orv
{
namespace pui
{

std::vector<double> outlineColumnWidths(cocoa::OutlineView* outline, double scale)
{
    std::vector<double> widths;
    if (outline == nullptr)
        return widths;
    for (cocoa::TableColumn* column : outline->tableColumns())
        widths.push_back(column != nullptr ? column->width() / scale : 0);
    return widths;
}

void setOutlineColumnWidths(cocoa::OutlineView* outline, const std::vector<double>& widths,
                            double scale)
{
    if (outline == nullptr || widths.empty())
        return;
    for (size_t i = 0; i < widths.size() && i < outline->tableColumns().size(); ++i)
        if (cocoa::TableColumn* column = outline->tableColumns()[i])
            column->setWidth(std::fabs(widths[i] * scale));
}

double outlineScrollerValue(cocoa::ScrollView* scroll)
{
    return scroll != nullptr ? scroll->verticalScroller()->doubleValue() : 0;
}

void setOutlineScrollerValue(cocoa::ScrollView* scroll, double value)
{
    if (scroll != nullptr)
        scroll->verticalScroller()->setDoubleValue(value);
}

} // namespace pui
} // namespace orv
