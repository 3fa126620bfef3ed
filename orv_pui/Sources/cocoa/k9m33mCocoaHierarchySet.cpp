/*
 * Fills in the policy that the outline templates need for HierarchicalView and its tree entries as
 * a single-column tree. Each row yields a one-element text list holding its value, and only column
 * 0 can be edited. imageIDs and setText ignore the column they are given. The explicit
 * instantiations at the end emit the outline classes for this set in this file.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaHierarchySet.h"

#include "orv_pui/Sources/BaseTreeEntryData.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/HierarchicalView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"

using Set = k9m33mCocoaHierarchySet;

// One class name for each outline class alias, in the same order as the multi-column set's names.
const char* const Set::names[8] = {"k9m33mCocoaHierarchyView",
                                   "k9m33mCocoaHierarchyOutlineView",
                                   "k9m33mCocoaHierarchyDelegate",
                                   "k9m33mCocoaTreeEntryData",
                                   "k9m33mCocoaTreeEntryDataView",
                                   "k9m33mCocoaTreeEntryDataViewText",
                                   "k9m33mCocoaTreeEntryDataViewTextCell",
                                   "k9m33mCocoaTreeEntryDataViewImage"};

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
    // Null when the index is past the last child.
    return index < row->children.size() ? row->children[index] : nullptr;
}

std::vector<std::string> Set::texts(Row* row)
{
    // Always one text, the row's value, whatever the number of columns.
    return {row->value()};
}

bool Set::editable(Row* row, size_t column)
{
    // Only column 0 takes edits, and only when the row allows it.
    return column == 0 && row->editable();
}

bool Set::enabled(Row* row)
{
    return row->enabled();
}

bool Set::imageIDs(Row* row, size_t, orv::pui::EntryImageIDs& ids)
{
    // Always succeeds, giving the same images for every column.
    ids = row->imageIDs();
    return true;
}

void Set::setText(Row* row, size_t, const std::string& text)
{
    // The column is ignored because the row holds a single value.
    row->setValue(text);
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
    // A flag separate from the multi-column view's, so updating one kind of view does not mute the
    // other.
    return globals->hierarchicalViewUpdating;
}

// Emits every outline class for this set here.
template class k9m33mCocoaOutlineItem<Set>;
template class k9m33mCocoaOutlineScroll<Set>;
template class k9m33mCocoaOutlineTable<Set>;
template class k9m33mCocoaOutlineDelegate<Set>;
template class k9m33mCocoaOutlineCell<Set>;
template class k9m33mCocoaOutlineCellText<Set>;
template class k9m33mCocoaOutlineCellTextCell<Set>;
template class k9m33mCocoaOutlineCellImage<Set>;
