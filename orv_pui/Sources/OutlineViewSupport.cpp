/*
 * Converts outline-view geometry between interface points and Cocoa points using the host scale:
 * frames and set widths are multiplied by it, while widths and scroll offsets read back are
 * divided by it. Null views give empty or zero results, and setters do nothing with them.
 */
#include "orv_pui/Sources/OutlineViewSupport.h"

#include "aip/plugin/Illustrator.h"
#include "platform/cocoa/TableColumn.h"
#include "utils/Numeric.h"

#include <cmath>

namespace orv
{
namespace pui
{

double outlineScale()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

cocoa::NSRect outlineCocoaFrame(const aip::Rect& frame)
{
    const double s = outlineScale();
    return cocoa::NSMakeRect(
        double(utils::round(frame.origin.x * s)), double(utils::round(frame.origin.y * s)),
        double(utils::round(frame.size.width * s)), double(utils::round(frame.size.height * s)));
}

// A 240-point Cocoa column at scale 2 reads as 120. A null column counts as 0, so each position in
// the vector still matches its column.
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
    // Only as many columns as both the vector and the view have are set; any extra widths or
    // columns are left as they are.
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

// A zero or negative scale gives 0 rather than a division by it.
double outlineScrollOffset(cocoa::ScrollView* scroll, double scale)
{
    return scroll != nullptr && scale > 0 ? scroll->documentVisibleRect().origin.y / scale : 0;
}

void setOutlineScrollOffset(cocoa::ScrollView* scroll, double offset, double scale)
{
    // Negative offsets are ignored.
    if (scroll != nullptr && offset >= 0)
        scroll->scrollDocumentToPoint(cocoa::NSMakePoint(0, offset * scale));
}

} // namespace pui
} // namespace orv
