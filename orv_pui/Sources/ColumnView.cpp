/*
 * Shows the rows of ColumnEntriesWidget in a Cocoa scroll view holding an outline view. One
 * k9m33mCocoaColumnDelegate made for this widget serves that view as both delegate and data
 * source. __items maps a key per row to an outline item: setCurrentIndex finds a row's item by the
 * key from __flatItemKey, and the items are released whenever rows are replaced, popped, removed
 * or cleared. Selection is read from the outline view while it exists and from the stored index
 * otherwise. Every constructor goes through __construct, which builds the views before the rows
 * are loaded. The destructor detaches target, delegate, data source and back pointers before
 * releasing them.
 */
#include "orv_pui/Sources/ColumnView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/OutlineKeys.h"
#include "orv_pui/Sources/OutlineViewSupport.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"

namespace orv
{
namespace pui
{

// An empty list built without reload, so the columns are not autosized and nothing is selected.
ColumnView::ColumnView(const aip::Rect& frame, uint16_t columnCount)
    : Widget(ColumnViewType, frame, std::string()),
      ColumnEntriesWidget(ColumnViewType, frame, columnCount), ValueChangedWidget()
{
    __construct(utils::Vector<BaseColumnEntryData*>(), -1, false, false);
}

ColumnView::ColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames)
    : Widget(ColumnViewType, frame, std::string()),
      ColumnEntriesWidget(ColumnViewType, frame, columnNames), ValueChangedWidget()
{
    __construct(utils::Vector<BaseColumnEntryData*>(), -1, false, false);
}

ColumnView::ColumnView(const aip::Rect& frame, uint16_t columnCount,
                       const utils::Vector<BaseColumnEntryData*>& rows, int32_t index)
    : Widget(ColumnViewType, frame, std::string()),
      ColumnEntriesWidget(ColumnViewType, frame, columnCount), ValueChangedWidget()
{
    __construct(rows, index, true, false);
}

ColumnView::ColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames,
                       const utils::Vector<BaseColumnEntryData*>& rows, int32_t index)
    : Widget(ColumnViewType, frame, std::string()),
      ColumnEntriesWidget(ColumnViewType, frame, columnNames), ValueChangedWidget()
{
    __construct(rows, index, true, false);
}

ColumnView::ColumnView(const ColumnView& other)
    : Widget(ColumnViewType, other._uiFrame(), other.text()),
      ColumnEntriesWidget(ColumnViewType, other._uiFrame(), other.columnCount()),
      ValueChangedWidget()
{
    // The base was built from a bare count, so the source's header flag and names are taken over
    // here. Null rows of the source are skipped when cloning.
    __copyColumns(other);
    _setSizeCompensation(other._sizeCompensation());
    utils::Vector<BaseColumnEntryData*> clones;
    for (BaseColumnEntryData* row : *other.entries())
        if (row != nullptr)
            clones.push_back(row->clone());
    // The copy shows the source's selection at once (its rows are loaded for it).
    // Its outline view starts with the source's width lock.
    __construct(clones, other.currentIndex(), true, other.columnWidthsLocked());
}

// The fields are nulled before the views exist, so that the destructor and the callback setup find
// no stale pointers.
void ColumnView::__construct(const utils::Vector<BaseColumnEntryData*>& rows, int32_t index,
                             bool reload, bool locked)
{
    __columnWidthsLocked = locked;
    __cellClickCallback = __cellChangedCallback = nullptr;
    __clickedEntry = __changedEntry = nullptr;
    __clickedColumnIndex = __changedColumnIndex = -1;
    __delegate = nullptr;
    __items = new utils::Map<std::string, Item*>();
    // The lock passed in is applied to the new outline view during the build. Afterwards the field
    // falls back to false, which only matters while no outline view exists, because
    // columnWidthsLocked() asks the outline view first.
    __buildCocoa(__frame);
    __columnWidthsLocked = false;
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    // Can fail on this first call, because the outline view has made no items yet even though the
    // base has stored the index.
    setCurrentIndex(index);
    if (!reload)
        return;
    update();
    // Runs after update() so that the loaded rows decide the widths.
    scrollView()->autosizeAllColumns();
    // Only now has the outline view asked for the rows: the index can show.
    if (index >= 0)
        setCurrentIndex(index);
}

void ColumnView::__buildCocoa(const aip::Rect& frame)
{
    // Drops any items left from an earlier build.
    __releaseItems();
    __delegate = new k9m33mCocoaColumnDelegate(this);
    k9m33mCocoaColumnView* scroll = new k9m33mCocoaColumnView(outlineCocoaFrame(frame), this);
    _setView(scroll);
    scroll->release();
    k9m33mCocoaColumnOutlineView* olv = scroll->olv();
    olv->setPlatformView(this);
    olv->setDelegate(__delegate);
    // The same delegate object answers both roles.
    olv->setDataSource(__delegate);
    setColumnWidthsLocked(__columnWidthsLocked);
    // Runs last, once outlineView() can reach the outline view through the scroll view installed
    // above.
    _setupValueChangedCallback();
}

ColumnView::~ColumnView()
{
    // The widget holds both callbacks, so it deletes them here.
    delete __cellClickCallback;
    delete __cellChangedCallback;
    __cellClickCallback = __cellChangedCallback = nullptr;
    __clickedEntry = __changedEntry = nullptr;
    // Every back link from the Cocoa side is cut before the delegate and items are released, so a
    // late Cocoa message reaches no half-destroyed widget.
    if (k9m33mCocoaColumnOutlineView* olv = outlineView())
    {
        olv->setTarget(nullptr);
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setPlatformView(nullptr);
    }
    if (k9m33mCocoaColumnView* scroll = scrollView())
        scroll->setPlatformView(nullptr);
    cocoa::releaseAndClear(__delegate);
    __releaseItems();
    delete __items;
    __items = nullptr;
}

k9m33mCocoaColumnView* ColumnView::scrollView() const
{
    // Null before _setView has run, or when the platform widget is some other view type.
    return dynamic_cast<k9m33mCocoaColumnView*>(platformWidget());
}

k9m33mCocoaColumnOutlineView* ColumnView::outlineView() const
{
    k9m33mCocoaColumnView* scroll = scrollView();
    return scroll != nullptr ? scroll->olv() : nullptr;
}

void ColumnView::__releaseItems()
{
    if (__items != nullptr)
        releaseOutlineItems(*__items);
}

bool ColumnView::__holdsItem(const Item* item) const
{
    return __items != nullptr && holdsOutlineItem(*__items, item);
}

void ColumnView::__setClicked(BaseColumnEntryData* row, int32_t column)
{
    __clickedEntry = row;
    __clickedColumnIndex = column;
}

void ColumnView::__setChanged(BaseColumnEntryData* row, int32_t column)
{
    __changedEntry = row;
    __changedColumnIndex = column;
}

void ColumnView::update() const
{
    ColumnEntriesWidget::update();
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    // Reloads from the root with children, so the data source is asked afresh while __items keeps
    // the items it already holds.
    olv->reloadItem(nullptr, true);
    olv->setNeedsDisplay(true);
}

int32_t ColumnView::currentIndex() const
{
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    // Without an outline view, the stored index answers.
    if (olv == nullptr)
        return __storedIndex();
    // Nothing shown selected is no selection, whatever was stored before.
    const long row = olv->selectedRow();
    if (row < 0)
        return -1;
    Item* item = dynamic_cast<Item*>(olv->itemAtRow(row));
    if (item == nullptr || item->indexPath() == nullptr || item->indexPath()->length() == 0)
        return -1;
    // The first position of the item's index path is the row in __entries; for example, an item
    // with path [2] gives 2.
    return int32_t(item->indexPath()->indexAtPosition(0));
}

bool ColumnView::setCurrentIndex(int32_t index)
{
    // Deselecting first means a refused index leaves nothing shown selected.
    deselectAll();
    if (!ColumnEntriesWidget::setCurrentIndex(index))
        return false;
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return true;
    const std::string key = __flatItemKey(*__entries, index);
    Item* item = nullptr;
    // The item exists only once the data source has asked for that row. Before that, the answer is
    // false although the base has already stored the index.
    if (key.empty() || !__items->find(key, item) || item == nullptr)
        return false;
    olv->setSelectedItem(item);
    return true;
}

bool ColumnView::setCurrentID(const std::string& id)
{
    // An unknown ID therefore also clears the shown selection. A known ID ends in setCurrentIndex
    // through the base.
    deselectAll();
    return ColumnEntriesWidget::setCurrentID(id);
}

void ColumnView::setEntries(const utils::Vector<BaseColumnEntryData*>& rows, bool deleteOld)
{
    // Widths are read before the rows change and put back afterwards, so the columns keep their
    // sizes across the new rows.
    const std::vector<double> widths = columnWidths();
    __releaseItems();
    // Items and the stored selection are dropped so that nothing old points into the new rows.
    __forgetStoredSelection();
    ColumnEntriesWidget::setEntries(rows, deleteOld);
    setColumnWidths(widths);
}

BaseColumnEntryData* ColumnView::popEntry()
{
    // The rows after it may change their keys: every row gets a new item.
    if (!__entries->empty())
        __releaseItems();
    return ColumnEntriesWidget::popEntry();
}

BaseColumnEntryData* ColumnView::removeEntry(const std::string& id)
{
    // Items are released only when a row will really go, so a miss leaves the outline view
    // untouched.
    if (hasEntry(id))
        __releaseItems();
    return ColumnEntriesWidget::removeEntry(id);
}

void ColumnView::clearEntries(bool deleteOld)
{
    __releaseItems();
    ColumnEntriesWidget::clearEntries(deleteOld);
}

Widget* ColumnView::clone() const
{
    return new ColumnView(*this);
}

void ColumnView::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (k9m33mCocoaColumnOutlineView* olv = outlineView())
        olv->setEnabled(enabled);
}

std::vector<double> ColumnView::columnWidths() const
{
    // Widths are converted with outlineScale(), the same scale setColumnWidths uses, so the values
    // read can be written back.
    return outlineColumnWidths(outlineView(), outlineScale());
}

void ColumnView::setColumnWidths(const std::vector<double>& widths)
{
    setOutlineColumnWidths(outlineView(), widths, outlineScale());
}

bool ColumnView::columnWidthsLocked() const
{
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    // Once the outline view is built it decides: locked means it does not allow column resizing.
    // Before that, the stored flag answers.
    return olv != nullptr ? !olv->allowsColumnResizing() : __columnWidthsLocked;
}

void ColumnView::setColumnWidthsLocked(bool locked)
{
    __columnWidthsLocked = locked;
    if (k9m33mCocoaColumnOutlineView* olv = outlineView())
        olv->setAllowsColumnResizing(!locked);
}

std::string ColumnView::text() const
{
    // A list has no text of its own, so this is always empty, and setText ignores its argument.
    return std::string();
}

void ColumnView::setText(const std::string&) {}

void ColumnView::deselectAll()
{
    if (k9m33mCocoaColumnOutlineView* olv = outlineView())
        olv->deselectAll(nullptr);
}

utils::Callback* ColumnView::cellClickCallback() const
{
    return __cellClickCallback;
}

void ColumnView::setCellClickCallback(utils::Callback* callback)
{
    // replaceCallback puts the new callback in place of the old one; the destructor deletes
    // whatever is held at that point.
    replaceCallback(__cellClickCallback, callback);
}

BaseColumnEntryData* ColumnView::clickedEntry() const
{
    return __clickedEntry;
}

int32_t ColumnView::clickedColumnIndex() const
{
    return __clickedColumnIndex;
}

utils::Callback* ColumnView::cellChangedCallback() const
{
    return __cellChangedCallback;
}

void ColumnView::setCellChangedCallback(utils::Callback* callback)
{
    replaceCallback(__cellChangedCallback, callback);
}

BaseColumnEntryData* ColumnView::changedEntry() const
{
    return __changedEntry;
}

int32_t ColumnView::changedColumnIndex() const
{
    return __changedColumnIndex;
}

bool ColumnView::hasFocus() const
{
    k9m33mCocoaColumnView* scroll = scrollView();
    return scroll != nullptr && scroll->hasFocus();
}

void ColumnView::valueChanged()
{
    // A redraw is requested before the registered value-changed handling runs.
    if (k9m33mCocoaColumnOutlineView* olv = outlineView())
        olv->setNeedsDisplay(true);
    ValueChangedWidget::valueChanged();
}

void ColumnView::_adjustBrightness()
{
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    olv->setBackgroundColor(
        k9m33mCocoaOutlineSupport::theme(aip::Illustrator::ThemeComponentType_Background)
            .toNSColor());
    // The rows are reloaded after the background is set so that they are redrawn in the new theme
    // as well.
    olv->reloadItem(nullptr, true);
    olv->setNeedsDisplay(true);
}

void ColumnView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    k9m33mCocoaColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    // An earlier target is cut from its callback and released before a new one is made, so the
    // outline view never calls through an old target.
    if (__valueChangedTarget != nullptr)
    {
        __valueChangedTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangedTarget);
    }
    __valueChangedTarget =
        new k9m33mCocoaCallback(new utils::__Callback<ColumnView>(this, &ColumnView::valueChanged));
    olv->setTarget(__valueChangedTarget);
    // The outline view's action sends execute to the target, which calls valueChanged on this
    // widget.
    olv->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
}

double ColumnView::verticalScrollerValue() const
{
    return outlineScrollerValue(scrollView());
}

void ColumnView::setVerticalScrollerValue(double value)
{
    setOutlineScrollerValue(scrollView(), value);
}

} // namespace pui
} // namespace orv
