// The Cocoa classes of the platform multi-column tree (HierColumnView): rows with children,
// numbered columns with an optional header, the disclosure triangles in column 0 until the
// view chooses another, cell clicks and in-place edits (k9m33mCocoaOutline.h).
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
// Pointer use alone needs only these declarations.
class BaseTreeColumnEntryData;
class Globals;
class HierColumnView;
} // namespace pui
} // namespace orv

// Declared so the aliases below can name the outline classes without including their header; they
// are instantiated in this set's source file.
template <class S> class k9m33mCocoaOutlineScroll;
template <class S> class k9m33mCocoaOutlineTable;
template <class S> class k9m33mCocoaOutlineDelegate;
template <class S> class k9m33mCocoaOutlineItem;
template <class S> class k9m33mCocoaOutlineCell;
template <class S> class k9m33mCocoaOutlineCellText;
template <class S> class k9m33mCocoaOutlineCellTextCell;
template <class S> class k9m33mCocoaOutlineCellImage;

// Holds no state, only static members and type names, so it can be passed as a template argument
// with nothing to construct.
struct k9m33mCocoaHierColumnSet
{
    using View = orv::pui::HierColumnView;
    using Row = orv::pui::BaseTreeColumnEntryData;
    // Marks this set as a tree whose rows have children, with several columns and with cell
    // clicks.
    static constexpr bool tree = true;
    static constexpr bool columns = true;
    static constexpr bool cellClicks = true;
    // Eight class names, one for each alias below in the same order.
    static const char* const names[8];

    static const orv::utils::Vector<Row*>* roots(View* view);
    static size_t childCount(Row* row);
    // Null when the index is past the last child.
    static Row* child(Row* row, size_t index);
    static std::vector<std::string> texts(Row* row);
    // False for any column past the row's own editable flags.
    static bool editable(Row* row, size_t column);
    static bool enabled(Row* row);
    // False, with ids left as they were, when the row has no image entry for the column.
    static bool imageIDs(Row* row, size_t column, orv::pui::EntryImageIDs& ids);
    // A column past the row's values is ignored.
    static void setText(Row* row, size_t column, const std::string& text);
    static bool expanded(Row* row);
    static void setExpanded(Row* row, bool expanded);
    // A reference to this view type's updating flag in the globals, kept apart from the
    // single-column tree's flag.
    static bool& muteFlag(orv::pui::Globals* globals);
    // Makes the clicked row the view's current index path.
    static void selectClicked(View* view, const std::vector<int32_t>& path);
};

using k9m33mCocoaHierColumnView = k9m33mCocoaOutlineScroll<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaHierColumnOutlineView = k9m33mCocoaOutlineTable<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaHierColumnDelegate = k9m33mCocoaOutlineDelegate<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaTreeColumnEntryData = k9m33mCocoaOutlineItem<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaTreeColumnEntryDataView = k9m33mCocoaOutlineCell<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaTreeColumnEntryDataViewText = k9m33mCocoaOutlineCellText<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaTreeColumnEntryDataViewTextCell =
    k9m33mCocoaOutlineCellTextCell<k9m33mCocoaHierColumnSet>;
using k9m33mCocoaTreeColumnEntryDataViewImage =
    k9m33mCocoaOutlineCellImage<k9m33mCocoaHierColumnSet>;
