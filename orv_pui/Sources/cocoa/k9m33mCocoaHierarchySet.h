// The Cocoa classes of the platform tree view (HierarchicalView), which also shows the public
// list view's rows: one column "Data" as wide as the view, no header, rows with children,
// in-place edits, no cell clicks (k9m33mCocoaOutline.h).
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"
#include "utils/Vector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class BaseTreeEntryData;
class Globals;
class HierarchicalView;
} // namespace pui
} // namespace orv

template <class S> class k9m33mCocoaOutlineScroll;
template <class S> class k9m33mCocoaOutlineTable;
template <class S> class k9m33mCocoaOutlineDelegate;
template <class S> class k9m33mCocoaOutlineItem;
template <class S> class k9m33mCocoaOutlineCell;
template <class S> class k9m33mCocoaOutlineCellText;
template <class S> class k9m33mCocoaOutlineCellTextCell;
template <class S> class k9m33mCocoaOutlineCellImage;

// Trait set S for the k9m33mCocoaOutline.h templates: the aliases below instantiate them with
// these traits and static functions, which read and write the BaseTreeEntryData rows of a
// HierarchicalView.
struct k9m33mCocoaHierarchySet
{
    using View = orv::pui::HierarchicalView;
    using Row = orv::pui::BaseTreeEntryData;
    // With tree on, children are shown. Expand and collapse reach setExpanded and the expansion
    // callback, and each reloadItem re-expands the rows whose expanded() is true.
    static constexpr bool tree = true;
    // With columns off, the scroll view makes one column, "Data", as wide as its frame, with no
    // header and no resizing. Every text and image lookup uses column 0.
    static constexpr bool columns = false;
    // With cellClicks off, text cells run no click sequence and pass presses to the row unless
    // editing. Image cells get no click recognizer.
    static constexpr bool cellClicks = false;
    // Each template's className returns the entry at its role's index, e.g. names[3] for the item.
    static const char* const names[8];

    // A null result makes the data source report no rows at all.
    static const orv::utils::Vector<Row*>* roots(View* view);
    // A row is expandable only when this is above 0, and child indexes are checked against it.
    static size_t childCount(Row* row);
    static Row* child(Row* row, size_t index);
    // The row's one text.
    static std::vector<std::string> texts(Row* row);
    // Called with column 0 when a text cell is proposed as first responder; false refuses the
    // press.
    static bool editable(Row* row, size_t column);
    static bool enabled(Row* row);
    // When this returns true and the chosen id is nonzero, the cell shows that image instead of
    // the text.
    static bool imageIDs(Row* row, size_t column, orv::pui::EntryImageIDs& ids);
    // Called only when an edit ends with changed text on a row the view still holds; the
    // cell-changed callback follows.
    static void setText(Row* row, size_t column, const std::string& text);
    static bool expanded(Row* row);
    static void setExpanded(Row* row, bool expanded);
    // Returned by reference; while it is true, expand and collapse notifications are dropped.
    static bool& muteFlag(orv::pui::Globals* globals);
};

using k9m33mCocoaHierarchyView = k9m33mCocoaOutlineScroll<k9m33mCocoaHierarchySet>;
using k9m33mCocoaHierarchyOutlineView = k9m33mCocoaOutlineTable<k9m33mCocoaHierarchySet>;
using k9m33mCocoaHierarchyDelegate = k9m33mCocoaOutlineDelegate<k9m33mCocoaHierarchySet>;
using k9m33mCocoaTreeEntryData = k9m33mCocoaOutlineItem<k9m33mCocoaHierarchySet>;
using k9m33mCocoaTreeEntryDataView = k9m33mCocoaOutlineCell<k9m33mCocoaHierarchySet>;
using k9m33mCocoaTreeEntryDataViewText = k9m33mCocoaOutlineCellText<k9m33mCocoaHierarchySet>;
using k9m33mCocoaTreeEntryDataViewTextCell =
    k9m33mCocoaOutlineCellTextCell<k9m33mCocoaHierarchySet>;
using k9m33mCocoaTreeEntryDataViewImage = k9m33mCocoaOutlineCellImage<k9m33mCocoaHierarchySet>;
