/*
 * Supplies the column list's data to the shared outline templates. Each static function maps a
 * template request onto the column view or one of its rows. The explicit instantiations at the end
 * generate the eight outline classes for this set. Rows report no children, so the outline stays
 * one level deep.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaColumnSet.h"

#include "orv_pui/Sources/BaseColumnEntryData.h"
#include "orv_pui/Sources/ColumnView.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"

using Set = k9m33mCocoaColumnSet;

const char* const Set::names[8] = {"k9m33mCocoaColumnView",
                                   "k9m33mCocoaColumnOutlineView",
                                   "k9m33mCocoaColumnDelegate",
                                   "k9m33mCocoaColumnEntryData",
                                   "k9m33mCocoaColumnEntryDataView",
                                   "k9m33mCocoaColumnEntryDataViewText",
                                   "k9m33mCocoaColumnEntryDataViewTextCell",
                                   "k9m33mCocoaColumnEntryDataViewImage"};

const orv::utils::Vector<Set::Row*>* Set::roots(View* view)
{
    return view->entries();
}

size_t Set::childCount(Row*)
{
    return 0;
}

std::vector<std::string> Set::texts(Row* row)
{
    return row->values();
}

bool Set::editable(Row* row, size_t column)
{
    // Columns beyond the row's editable flags count as not editable.
    const std::vector<bool> flags = row->editable();
    return column < flags.size() && flags[column];
}

bool Set::enabled(Row* row)
{
    return row->enabled();
}

bool Set::imageIDs(Row* row, size_t column, orv::pui::EntryImageIDs& ids)
{
    const std::vector<orv::pui::ColumnImageIDs> all = row->imageIDs();
    // An out-of-range column returns false and leaves ids untouched.
    if (column >= all.size())
        return false;
    ids = all[column];
    return true;
}

void Set::setText(Row* row, size_t column, const std::string& text)
{
    // The whole value vector is written back after one entry is replaced. A column past the row's
    // values changes nothing.
    std::vector<std::string> values = row->values();
    if (column >= values.size())
        return;
    values[column] = text;
    row->setValues(values);
}

void Set::selectClicked(View* view, const std::vector<int32_t>& path)
{
    // Only the first element of the clicked path becomes the current index; an empty path changes
    // nothing.
    if (!path.empty())
        view->setCurrentIndex(path.front());
}

// These explicit instantiations emit every template member for this set in this translation unit.
template class k9m33mCocoaOutlineItem<Set>;
template class k9m33mCocoaOutlineScroll<Set>;
template class k9m33mCocoaOutlineTable<Set>;
template class k9m33mCocoaOutlineDelegate<Set>;
template class k9m33mCocoaOutlineCell<Set>;
template class k9m33mCocoaOutlineCellText<Set>;
template class k9m33mCocoaOutlineCellTextCell<Set>;
template class k9m33mCocoaOutlineCellImage<Set>;
