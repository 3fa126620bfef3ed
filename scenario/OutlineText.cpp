#include "scenario/OutlineText.h"

#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/View.h"

namespace orv
{
namespace scenario
{

namespace
{

// The first text field in the view or beneath it, in drawing order.
cocoa::TextField* firstTextField(cocoa::View* view)
{
    if (view == nullptr)
        return nullptr;
    if (auto* field = dynamic_cast<cocoa::TextField*>(view))
        return field;
    for (cocoa::View* subview : view->subviews())
        if (cocoa::TextField* field = firstTextField(subview))
            return field;
    return nullptr;
}

} // namespace

std::string cellText(cocoa::OutlineView* outline, long column, long row)
{
    if (outline == nullptr || row < 0 || row >= outline->numberOfRows())
        return std::string();
    // Cells are made for the rows in view, as a person scrolls to them.
    outline->scrollRowToVisible(row);
    cocoa::TextField* field = firstTextField(outline->viewAtColumnRow(column, row));
    return field != nullptr ? field->stringValue() : std::string();
}

} // namespace scenario
} // namespace orv
