/*
 * Fills in the policy that the outline templates need for HierColumnView and its tree column
 * entries: roots, children, per-column texts and editability, per-column images, expansion, the
 * update mute flag and cell-click selection. The explicit instantiations at the end emit the
 * outline classes for this set in this file.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaHierColumnSet.h"

#include "orv_pui/Sources/BaseTreeColumnEntryData.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"

using Set = k9m33mCocoaHierColumnSet;

// One class name for each alias in the header, in the same order: scroll view, outline table,
// delegate, item, cell, text, text cell, image.
const char* const Set::names[8] = {"k9m33mCocoaHierColumnView",
                                   "k9m33mCocoaHierColumnOutlineView",
                                   "k9m33mCocoaHierColumnDelegate",
                                   "k9m33mCocoaTreeColumnEntryData",
                                   "k9m33mCocoaTreeColumnEntryDataView",
                                   "k9m33mCocoaTreeColumnEntryDataViewText",
                                   "k9m33mCocoaTreeColumnEntryDataViewTextCell",
                                   "k9m33mCocoaTreeColumnEntryDataViewImage"};

const orv::utils::Vector<Set::Row*>* Set::roots(View* view)
{
    return view->entries();
}

size_t Set::childCount(Row* row)
{
    return row->children.size();
}

Set::Row* Set::child(Row* row, size_t index)
{
    // An index past the last child gives null instead of reading out of range.
    return index < row->children.size() ? row->children[index] : nullptr;
}

std::vector<std::string> Set::texts(Row* row)
{
    return row->values();
}

bool Set::editable(Row* row, size_t column)
{
    // A column past the row's flags is not editable; with flags {true, false}, column 0 is
    // editable while columns 1 and 2 are not.
    const std::vector<bool> flags = row->editable();
    return column < flags.size() && flags[column];
}

bool Set::enabled(Row* row)
{
    return row->enabled();
}

bool Set::imageIDs(Row* row, size_t column, orv::pui::EntryImageIDs& ids)
{
    // False when the row has no image entry for the column, and ids are then left unchanged.
    const std::vector<orv::pui::HierColumnImageIDs> all = row->imageIDs();
    if (column >= all.size())
        return false;
    ids = all[column];
    return true;
}

void Set::setText(Row* row, size_t column, const std::string& text)
{
    // Replaces one entry in a copy of the values and writes the whole list back; a column past the
    // end leaves the row untouched.
    std::vector<std::string> values = row->values();
    if (column >= values.size())
        return;
    values[column] = text;
    row->setValues(values);
}

bool Set::expanded(Row* row)
{
    return row->expanded();
}

void Set::setExpanded(Row* row, bool expanded)
{
    row->setExpanded(expanded);
}

bool& Set::muteFlag(orv::pui::Globals* globals)
{
    // A reference into the globals, so a caller can both set and clear the flag.
    return globals->hierColumnViewUpdating;
}

void Set::selectClicked(View* view, const std::vector<int32_t>& path)
{
    // A clicked cell selects its row through its index path.
    view->setCurrentIndexPath(path);
}

// Emits every outline class for this set here, so other files need only the header's aliases.
template class k9m33mCocoaOutlineItem<Set>;
template class k9m33mCocoaOutlineScroll<Set>;
template class k9m33mCocoaOutlineTable<Set>;
template class k9m33mCocoaOutlineDelegate<Set>;
template class k9m33mCocoaOutlineCell<Set>;
template class k9m33mCocoaOutlineCellText<Set>;
template class k9m33mCocoaOutlineCellTextCell<Set>;
template class k9m33mCocoaOutlineCellImage<Set>;
