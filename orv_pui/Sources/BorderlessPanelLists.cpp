// The list kinds of a borderless pop-up's mirror (see BorderlessPanel.h): column views, combo
// boxes, multi-column trees and trees are cloned with their rows, kept in step with their
// source widgets, and every event on a clone is forwarded to the source widget, whose own
// callbacks then run as for the person's act in the panel itself.
#include "orv_pui/Sources/BorderlessPanel.h"

#include "orv_pui/Sources/BaseColumnEntryData.h"
#include "orv_pui/Sources/ColumnView.h"
#include "orv_pui/Sources/ComboBox.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/HierarchicalView.h"
#include "orv_pui/Sources/RowLists.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "platform/cocoa/ScrollView.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{

namespace
{

// A callback bound to a BorderlessPanel member function. Each clone's callbacks are of this kind,
// so an event on a clone runs the panel's matching __generic...CB handler instead of the source
// widget's own callback.
typedef utils::__Callback<BorderlessPanel> Forwarder;

// The scroll position of a clone, kept while its rows are replaced.
cocoa::NSPoint scrollOf(Widget* widget)
{
    // Only a clone whose platform widget is a cocoa ScrollView has a scroll position. Any other
    // clone reports (0, 0), which scrollTo then skips because the same cast fails.
    auto* scroll = dynamic_cast<cocoa::ScrollView*>(widget->platformWidget());
    return scroll != nullptr ? scroll->documentVisibleRect().origin : cocoa::NSMakePoint(0, 0);
}

void scrollTo(Widget* widget, cocoa::NSPoint point)
{
    if (auto* scroll = dynamic_cast<cocoa::ScrollView*>(widget->platformWidget()))
        scroll->scrollDocumentToPoint(point);
}

// The source's row that stands where the clone's row stands: the clone row's entry IDs from
// the root down, looked up level by level in the source's rows (a level without a match ends
// the descent), the clone row's own entry ID at the level reached.
template <class Row> Row* sourceRow(const utils::Vector<Row*>* roots, const Row* cloneRow)
{
    if (roots == nullptr || cloneRow == nullptr)
        return nullptr;
    // Builds the path with the root first: a clone row "c" under "b" under root "a" gives {"a",
    // "b", "c"}.
    std::vector<std::string> path;
    for (const Row* at = cloneRow; at != nullptr; at = at->parent())
        path.insert(path.begin(), at->entryID());
    const utils::Vector<Row*>* level = roots;
    // Walks every ID but the last. With {"a", "b", "c"} it finds "a" among the roots and then "b"
    // among a's children, and the final lookup searches b's children for "c".
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        const int32_t found = findRowByID(*level, path[i]);
        // If "b" is missing, the search stays among a's children, and "c" is looked up there.
        if (found < 0)
            break;
        level = &(*level)[size_t(found)]->children;
    }
    const int32_t found = findRowByID(*level, cloneRow->entryID());
    // A negative result from findRowByID means no match, so the result is nullptr. Callers test
    // for it before touching a row.
    return found >= 0 ? (*level)[size_t(found)] : nullptr;
}

// Runs a source widget's callback as its own event handling would.
void runSourceCallback(utils::Callback* callback, Widget* source, Widget* Globals::*last)
{
    // With no callback nothing runs, and the Globals slot keeps its old widget.
    if (callback == nullptr)
        return;
    // While the callback runs, the slot named by last, such as lastCellClickWidget, holds the
    // source widget rather than the clone. Without live Globals the callback still runs, but the
    // slot is left unchanged.
    if (Globals* globals = liveGlobals())
        globals->*last = source;
    runInContext(callback);
}

} // namespace

// Clones the source and, for the four list kinds, replaces the clone's callbacks with Forwarders
// to this panel. Any other widget type, or a clone whose class does not match the reported type,
// is returned with whatever callbacks clone() gave it. Only the two tree kinds forward expansion,
// and only ComboBox forwards value-changing.
Widget* BorderlessPanel::__cloneListWidget(Widget* source)
{
    Widget* clone = source->clone();
    switch (source->type())
    {
    case Widget::ColumnViewType:
        if (auto* copy = dynamic_cast<ColumnView*>(clone))
        {
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericColumnViewValChangedCB));
            copy->setCellClickCallback(
                new Forwarder(this, &BorderlessPanel::__genericColumnViewCellClickCB));
        }
        break;
    case Widget::ComboBoxType:
        if (auto* copy = dynamic_cast<ComboBox*>(clone))
        {
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericComboBoxValChangedCB));
            copy->setValueChangingCallback(
                new Forwarder(this, &BorderlessPanel::__genericComboBoxValChangingCB));
        }
        break;
    case Widget::HierColumnViewType:
        if (auto* copy = dynamic_cast<HierColumnView*>(clone))
        {
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericHierColumnViewValChangedCB));
            copy->setCellClickCallback(
                new Forwarder(this, &BorderlessPanel::__genericHierColumnViewCellClickCB));
            copy->setExpansionCallback(
                new Forwarder(this, &BorderlessPanel::__genericHierColumnViewExpansionCB));
        }
        break;
    case Widget::HierarchicalViewType:
        if (auto* copy = dynamic_cast<HierarchicalView*>(clone))
        {
            copy->setValueChangedCallback(
                new Forwarder(this, &BorderlessPanel::__genericHierarchicalViewValChangedCB));
            copy->setExpansionCallback(
                new Forwarder(this, &BorderlessPanel::__genericHierarchicalViewExpansionCB));
        }
        break;
    default:
        break;
    }
    return clone;
}

// Deep-copies source's children under copy, depth first, and skips null children. The new children
// are appended after any children copy already has.
void BorderlessPanel::__copyHierColViewChildren(BaseTreeColumnEntryData* copy,
                                                BaseTreeColumnEntryData* source) const
{
    if (copy == nullptr || source == nullptr)
        return;
    for (BaseTreeColumnEntryData* child : source->children)
        if (child != nullptr)
        {
            copy->children.push_back(child->clone());
            __copyHierColViewChildren(copy->children.back(), child);
        }
}

// Does the same for BaseTreeEntryData trees.
void BorderlessPanel::__copyHierViewChildren(BaseTreeEntryData* copy,
                                             BaseTreeEntryData* source) const
{
    if (copy == nullptr || source == nullptr)
        return;
    for (BaseTreeEntryData* child : source->children)
        if (child != nullptr)
        {
            copy->children.push_back(child->clone());
            __copyHierViewChildren(copy->children.back(), child);
        }
}

// Replaces the clone's rows with fresh copies of the source's rows, then copies selection and
// layout settings. For the scrolling kinds, the scroll position is read before the rows are
// cleared and put back after everything else, so the view keeps its place. A type mismatch or any
// other widget kind leaves the clone untouched.
void BorderlessPanel::__syncListWidget(Widget* clone, Widget* source)
{
    switch (clone->type())
    {
    case Widget::ColumnViewType:
    {
        auto* copy = dynamic_cast<ColumnView*>(clone);
        auto* original = dynamic_cast<ColumnView*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        const cocoa::NSPoint scroll = scrollOf(copy);
        utils::Vector<BaseColumnEntryData*> rows;
        for (BaseColumnEntryData* row : *original->entries())
            if (row != nullptr)
                rows.push_back(row->clone());
        copy->clearEntries(true);
        copy->setEntries(rows, true);
        copy->setColumnWidths(original->columnWidths());
        copy->setColumnWidthsLocked(original->columnWidthsLocked());
        // The index is set after the new rows, so it refers to them and not to the cleared ones.
        copy->setCurrentIndex(original->currentIndex());
        scrollTo(copy, scroll);
        break;
    }
    case Widget::ComboBoxType:
    {
        auto* copy = dynamic_cast<ComboBox*>(clone);
        auto* original = dynamic_cast<ComboBox*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        utils::Vector<BaseEntryData*> rows;
        for (BaseEntryData* row : *original->entries())
            if (row != nullptr)
                rows.push_back(row->clone());
        copy->clearEntries(true);
        copy->setEntries(rows, true);
        // Combo boxes keep no scroll position, and the value is copied rather than an index.
        copy->setCurrentValue(original->currentValue());
        break;
    }
    case Widget::HierColumnViewType:
    {
        auto* copy = dynamic_cast<HierColumnView*>(clone);
        auto* original = dynamic_cast<HierColumnView*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        const cocoa::NSPoint scroll = scrollOf(copy);
        utils::Vector<BaseTreeColumnEntryData*> rows;
        for (BaseTreeColumnEntryData* row : *original->entries())
            if (row != nullptr)
            {
                rows.push_back(row->clone());
                __copyHierColViewChildren(rows.back(), row);
            }
        copy->clearEntries(true);
        copy->setEntries(rows, true);
        copy->setColumnWidths(original->columnWidths());
        copy->setColumnWidthsLocked(original->columnWidthsLocked());
        // The index path is applied after setEntries so it resolves against the new tree.
        copy->setCurrentIndexPath(original->currentIndexPath());
        copy->setOutlineColumnIndex(original->outlineColumnIndex());
        copy->setOutlineColumnExpands(original->outlineColumnExpands());
        scrollTo(copy, scroll);
        break;
    }
    case Widget::HierarchicalViewType:
    {
        auto* copy = dynamic_cast<HierarchicalView*>(clone);
        auto* original = dynamic_cast<HierarchicalView*>(source);
        if (copy == nullptr || original == nullptr)
            break;
        const cocoa::NSPoint scroll = scrollOf(copy);
        utils::Vector<BaseTreeEntryData*> rows;
        for (BaseTreeEntryData* row : *original->entries())
            if (row != nullptr)
            {
                rows.push_back(row->clone());
                __copyHierViewChildren(rows.back(), row);
            }
        copy->clearEntries(true);
        copy->setEntries(rows, true);
        copy->setCurrentIndexPath(original->currentIndexPath());
        scrollTo(copy, scroll);
        break;
    }
    default:
        break;
    }
}

// Handles a value change on a ColumnView clone. __forwardTarget maps the clone recorded in
// lastValueChangedWidget to its source, checked against the expected type; if it fails, nothing
// happens. The work passed to __forward copies the clone's current index to the source and raises
// the source's valueChanged.
void BorderlessPanel::__genericColumnViewValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::ColumnViewType, source))
        return;
    auto* clone = dynamic_cast<ColumnView*>(globals->lastValueChangedWidget);
    auto* original = dynamic_cast<ColumnView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentIndex(clone->currentIndex());
            original->valueChanged();
        });
}

// Handles a cell click on a ColumnView clone. The clicked row is matched by entry ID among the
// source's top-level rows only; with no clicked row or no match, the source gets a null entry but
// keeps the clicked column. The click is set on the source, its cellClickCallback runs, and then
// the click state is cleared.
void BorderlessPanel::__genericColumnViewCellClickCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastCellClickWidget, Widget::ColumnViewType, source))
        return;
    auto* clone = dynamic_cast<ColumnView*>(globals->lastCellClickWidget);
    auto* original = dynamic_cast<ColumnView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            BaseColumnEntryData* clicked = clone->clickedEntry();
            int32_t found =
                clicked != nullptr ? findRowByID(*original->entries(), clicked->entryID()) : -1;
            original->__setClicked(found >= 0 ? (*original->entries())[size_t(found)] : nullptr,
                                   clone->clickedColumnIndex());
            // If the callback destroys the source, the life token expires, and the source is not
            // touched after the call.
            std::weak_ptr<int> alive = original->lifeToken();
            runSourceCallback(original->cellClickCallback(), original,
                              &Globals::lastCellClickWidget);
            if (!alive.expired())
                original->__setClicked(nullptr, -1);
        });
}

// Copies both index and value to the source, index first, then raises valueChanged.
void BorderlessPanel::__genericComboBoxValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::ComboBoxType, source))
        return;
    auto* clone = dynamic_cast<ComboBox*>(globals->lastValueChangedWidget);
    auto* original = dynamic_cast<ComboBox*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentIndex(clone->currentIndex());
            original->setCurrentValue(clone->currentValue());
            original->valueChanged();
        });
}

// Copies only the current value to the source, then raises valueChanging.
void BorderlessPanel::__genericComboBoxValChangingCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangingWidget, Widget::ComboBoxType, source))
        return;
    auto* clone = dynamic_cast<ComboBox*>(globals->lastValueChangingWidget);
    auto* original = dynamic_cast<ComboBox*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentValue(clone->currentValue());
            original->valueChanging();
        });
}

// Copies the clone's index path to the source and raises the source's valueChanged.
void BorderlessPanel::__genericHierColumnViewValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::HierColumnViewType, source))
        return;
    auto* clone = dynamic_cast<HierColumnView*>(globals->lastValueChangedWidget);
    auto* original = dynamic_cast<HierColumnView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentIndexPath(clone->currentIndexPath());
            original->valueChanged();
        });
}

// Unlike the flat ColumnView case, sourceRow matches the clicked row by its whole path, so nested
// rows are found. The clicked state is set, the callback runs, and the state is cleared only while
// the source lives.
void BorderlessPanel::__genericHierColumnViewCellClickCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastCellClickWidget, Widget::HierColumnViewType, source))
        return;
    auto* clone = dynamic_cast<HierColumnView*>(globals->lastCellClickWidget);
    auto* original = dynamic_cast<HierColumnView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->__setClicked(sourceRow(original->entries(), clone->clickedEntry()),
                                   clone->clickedColumnIndex());
            std::weak_ptr<int> alive = original->lifeToken();
            runSourceCallback(original->cellClickCallback(), original,
                              &Globals::lastCellClickWidget);
            if (!alive.expired())
                original->__setClicked(nullptr, -1);
        });
}

// Applies the clone's expand or collapse to the matching source row and records that row as the
// source's expansion entry. The source then redraws and its expansionCallback runs. With no
// matching row, the callback still runs with the source's expansion entry unchanged.
void BorderlessPanel::__genericHierColumnViewExpansionCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastExpansionWidget, Widget::HierColumnViewType, source))
        return;
    auto* clone = dynamic_cast<HierColumnView*>(globals->lastExpansionWidget);
    auto* original = dynamic_cast<HierColumnView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            const BaseTreeColumnEntryData* expanded = clone->expansionEntry();
            if (BaseTreeColumnEntryData* row = sourceRow(original->entries(), expanded))
            {
                // expanded is non-null here, because sourceRow returns nullptr for a null clone
                // row.
                row->setExpanded(expanded->expanded());
                original->__setExpansionEntry(row);
                original->update();
            }
            std::weak_ptr<int> alive = original->lifeToken();
            runSourceCallback(original->expansionCallback(), original,
                              &Globals::lastExpansionWidget);
            if (!alive.expired())
                original->__setExpansionEntry(nullptr);
        });
}

// Copies the index path to the source and raises valueChanged, as for HierColumnView.
void BorderlessPanel::__genericHierarchicalViewValChangedCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastValueChangedWidget, Widget::HierarchicalViewType, source))
        return;
    auto* clone = dynamic_cast<HierarchicalView*>(globals->lastValueChangedWidget);
    auto* original = dynamic_cast<HierarchicalView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            original->setCurrentIndexPath(clone->currentIndexPath());
            original->valueChanged();
        });
}

// Applies the same expansion forwarding to a HierarchicalView: the matched source row takes the
// clone's state, the callback runs, and the entry is cleared afterwards if the source still
// exists.
void BorderlessPanel::__genericHierarchicalViewExpansionCB()
{
    Globals* globals = liveGlobals();
    Widget* source = nullptr;
    if (globals == nullptr ||
        !__forwardTarget(globals->lastExpansionWidget, Widget::HierarchicalViewType, source))
        return;
    auto* clone = dynamic_cast<HierarchicalView*>(globals->lastExpansionWidget);
    auto* original = dynamic_cast<HierarchicalView*>(source);
    if (clone == nullptr || original == nullptr)
        return;
    __forward(
        [clone, original]
        {
            const BaseTreeEntryData* expanded = clone->expansionEntry();
            if (BaseTreeEntryData* row = sourceRow(original->entries(), expanded))
            {
                row->setExpanded(expanded->expanded());
                original->__setExpansionEntry(row);
                original->update();
            }
            std::weak_ptr<int> alive = original->lifeToken();
            runSourceCallback(original->expansionCallback(), original,
                              &Globals::lastExpansionWidget);
            if (!alive.expired())
                original->__setExpansionEntry(nullptr);
        });
}

} // namespace pui
} // namespace orv
