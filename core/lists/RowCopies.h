// The public row copy that every public row view (multi-column tree, column view, tree view,
// list view, combo box) keeps as its widget record's extra data: one shared handle per row
// last given to the view, in order, each sharing the row's record, so that the shown rows stay
// alive after the caller drops its own. Rows without a platform row (built with an empty entry
// ID) are left out, so that the copy and the platform view's rows stand position by position.
#pragma once

#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "core/ui/IntWidgetExtra.h"
#include "orv_pui/Sources/Globals.h"
#include "utils/BlockPool.h"
#include "utils/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

template <class Entry>
class __IntRowCopy : public __IntWidgetExtra, public std::vector<std::shared_ptr<Entry>>
{
};

template <class Entry> using __RowCopy = __IntRowCopy<Entry>;

// The record's own data when it is of the class Data; null when the record has none or holds
// another class's (records store their data as an __IntWidgetExtra).
template <class Data> Data* __extraOf(const __IntWidgetData* record)
{
    return record != nullptr && record->extra != nullptr
               ? dynamic_cast<Data*>(static_cast<__IntWidgetExtra*>(record->extra))
               : nullptr;
}

template <class Data> void __setExtra(__IntWidgetData* record, Data* data)
{
    record->extra = static_cast<__IntWidgetExtra*>(data);
}

// The copy held by the handle's record, or null.
template <class Entry> __RowCopy<Entry>* __rowCopyOf(const __IntWidgetContainer* container)
{
    return container != nullptr ? __extraOf<__RowCopy<Entry>>(container->data) : nullptr;
}

// Releases the handles from the last to the first.
template <class Entry> void __emptyRowCopy(std::vector<std::shared_ptr<Entry>>& copy)
{
    while (!copy.empty())
        copy.pop_back();
}

// Fills the copy with a handle on every row that has a platform row (each handle and its count
// in one block of a pool: a list gives thousands of rows on every rebuild).
template <class Entry, class Rows>
void __fillRowCopy(std::vector<std::shared_ptr<Entry>>& copy, const Rows& rows)
{
    copy.reserve(copy.size() + rows.size());
    for (const auto& row : rows)
        if (!row.isEmpty())
            copy.push_back(std::allocate_shared<Entry>(utils::PoolAllocator<Entry>(), row));
}

// The release of a handle's row copy when it is the container's last handle: the copy goes
// while the row kind's ownership flag is held at 0 (platform rows of freed public rows go
// with their records, not with the platform view).
template <class Entry>
void __releaseRowCopy(__IntWidgetContainer* container, bool pui::Globals::*owned)
{
    pui::Globals* ui = pui::liveGlobals();
    __RowCopy<Entry>* copy = __rowCopyOf<Entry>(container);
    if (copy == nullptr || ui == nullptr || core::globals() == nullptr || container->count >= 2)
        return;
    const bool saved = ui->*owned;
    ui->*owned = false;
    __emptyRowCopy(*copy);
    delete copy;
    container->data->extra = nullptr;
    if (pui::liveGlobals() == ui)
        ui->*owned = saved;
}

// The rows' own platform rows, in order, rows without one left out.
template <class Row, class Rows> utils::Vector<Row*> __platformRowsOf(const Rows& rows)
{
    utils::Vector<Row*> list;
    for (const auto& row : rows)
        if (Row* platformRow = static_cast<Row*>(__accessImpl(row)))
            list.push_back(platformRow);
    return list;
}

template <class Row, class Entry>
utils::Vector<Row*> __platformRowsOfCopy(const std::vector<std::shared_ptr<Entry>>& copy)
{
    utils::Vector<Row*> list;
    for (const std::shared_ptr<Entry>& row : copy)
        if (row)
            if (Row* platformRow = static_cast<Row*>(__accessImpl(*row)))
                list.push_back(platformRow);
    return list;
}

// A new handle on the copy's row whose platform row this is; null when none.
template <class Entry, class Row>
std::unique_ptr<Entry> __publicRowOf(const std::vector<std::shared_ptr<Entry>>& copy,
                                     const Row* row)
{
    if (row == nullptr)
        return nullptr;
    for (const std::shared_ptr<Entry>& entry : copy)
        if (entry && __accessImpl(*entry) == row)
            return std::unique_ptr<Entry>(new Entry(*entry));
    return nullptr;
}

// The place of the first shown row (one with a platform row) with the entry ID among the
// shown rows; -1 when none.
template <class Rows> int32_t __shownIndexOf(const Rows& rows, const std::string& entryID)
{
    int32_t index = 0;
    for (const auto& row : rows)
    {
        if (row.isEmpty())
            continue;
        if (row.entryID() == entryID)
            return index;
        ++index;
    }
    return -1;
}

} // namespace core
} // namespace orv
