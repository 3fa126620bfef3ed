// The Cocoa classes of the platform multi-column list (ColumnView): flat rows, numbered
// columns with an optional header, cell clicks and in-place edits (k9m33mCocoaOutline.h).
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
class BaseColumnEntryData;
class Globals;
class ColumnView;
} // namespace pui
} // namespace orv

// Forward declarations let the aliases below name the specialisations without including
// k9m33mCocoaOutline.h.
template <class S> class k9m33mCocoaOutlineScroll;
template <class S> class k9m33mCocoaOutlineTable;
template <class S> class k9m33mCocoaOutlineDelegate;
template <class S> class k9m33mCocoaOutlineItem;
template <class S> class k9m33mCocoaOutlineCell;
template <class S> class k9m33mCocoaOutlineCellText;
template <class S> class k9m33mCocoaOutlineCellTextCell;
template <class S> class k9m33mCocoaOutlineCellImage;

// Traits handed as S to the outline templates. The aliases name the view and row types, and the
// flags are compile-time constants: no tree, with columns and cell clicks. names holds one class
// name per template.
struct k9m33mCocoaColumnSet
{
    using View = orv::pui::ColumnView;
    using Row = orv::pui::BaseColumnEntryData;
    static constexpr bool tree = false;
    static constexpr bool columns = true;
    static constexpr bool cellClicks = true;
    // Eight names, in the same order as the aliases at the end, from the scroll view to the image
    // cell.
    static const char* const names[8];

    // Returns the pointer the view gives for its entries.
    static const orv::utils::Vector<Row*>* roots(View* view);
    static size_t childCount(Row* row);
    static std::vector<std::string> texts(Row* row);
    // column is a zero-based index into the row's per-column editable flags.
    static bool editable(Row* row, size_t column);
    static bool enabled(Row* row);
    // Fills ids and returns true only for a column within the row's image list.
    static bool imageIDs(Row* row, size_t column, orv::pui::EntryImageIDs& ids);
    static void setText(Row* row, size_t column, const std::string& text);
    // Only the first element of path is used.
    static void selectClicked(View* view, const std::vector<int32_t>& path);
};

using k9m33mCocoaColumnView = k9m33mCocoaOutlineScroll<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnOutlineView = k9m33mCocoaOutlineTable<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnDelegate = k9m33mCocoaOutlineDelegate<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnEntryData = k9m33mCocoaOutlineItem<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnEntryDataView = k9m33mCocoaOutlineCell<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnEntryDataViewText = k9m33mCocoaOutlineCellText<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnEntryDataViewTextCell = k9m33mCocoaOutlineCellTextCell<k9m33mCocoaColumnSet>;
using k9m33mCocoaColumnEntryDataViewImage = k9m33mCocoaOutlineCellImage<k9m33mCocoaColumnSet>;
