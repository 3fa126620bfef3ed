// The public row copy that every public row view (multi-column tree, column view, tree view,
// list view, combo box) keeps as its widget record's extra data: one shared handle per row
// last given to the view, in order, each sharing the row's record, so that the shown rows stay
// alive after the caller drops its own. Rows without a platform row (built with an empty entry
// ID) are left out, so that the copy and the platform view's rows stand position by position.
#pragma once

#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "orv_pui/Sources/Globals.h"

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

template <class Entry> using __RowCopy = std::vector<std::shared_ptr<Entry>>;

// The copy held by the handle's record, or null.
template <class Entry> __RowCopy<Entry>* __rowCopyOf(const __IntWidgetContainer* container)
{
    return container != nullptr && container->data != nullptr
               ? static_cast<__RowCopy<Entry>*>(container->data->extra)
               : nullptr;
}

// Releases the handles from the last to the first.
template <class Entry> void __emptyRowCopy(__RowCopy<Entry>& copy)
{
    while (!copy.empty())
        copy.pop_back();
}

// Fills the copy with a handle on every row that has a platform row.
template <class Entry, class Rows> void __fillRowCopy(__RowCopy<Entry>& copy, const Rows& rows)
{
    for (const auto& row : rows)
        if (!row.isEmpty())
            copy.push_back(std::make_shared<Entry>(row));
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

} // namespace core
} // namespace orv
