/*
 * Shows the rows as a Cocoa outline view inside a scroll view, with a delegate object that also
 * serves as its data source. __construct builds the views, stores and links the rows, and stores
 * the selection. When it reloads, it selects the path again once the outline view has loaded the
 * rows. Outline items are cached in a map keyed by string and released whenever the rows are
 * replaced or cleared. The selection is read live from the outline view when there is one. Reloads
 * raise the shared hierColumnViewUpdating flag so that re-expansion is not reported as the user's
 * doing.
 */
#include "orv_pui/Sources/HierColumnView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/OutlineKeys.h"
#include "orv_pui/Sources/OutlineViewSupport.h"
#include "orv_pui/Sources/TreeRows.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"

#include <unordered_set>

namespace orv
{
namespace pui
{

namespace
{

// The level key for ID paths: the row's entryID.
std::string idOf(const BaseTreeColumnEntryData* row)
{
    return row->entryID();
}

} // namespace

// No rows and no reload; the outline view loads when update() first runs.
HierColumnView::HierColumnView(const aip::Rect& frame, uint16_t columnCount)
    : Widget(HierColumnViewType, frame, std::string()),
      HierColumnEntriesWidget(HierColumnViewType, frame, columnCount), ValueChangedWidget()
{
    __construct(utils::Vector<BaseTreeColumnEntryData*>(), std::vector<int32_t>(), false);
}

HierColumnView::HierColumnView(const aip::Rect& frame,
                               const utils::Vector<std::string>& columnNames)
    : Widget(HierColumnViewType, frame, std::string()),
      HierColumnEntriesWidget(HierColumnViewType, frame, columnNames), ValueChangedWidget()
{
    __construct(utils::Vector<BaseTreeColumnEntryData*>(), std::vector<int32_t>(), false);
}

// With rows, the view reloads at once and sizes its columns to the content.
HierColumnView::HierColumnView(const aip::Rect& frame, uint16_t columnCount,
                               const utils::Vector<BaseTreeColumnEntryData*>& rows,
                               const std::vector<int32_t>& indexPath)
    : Widget(HierColumnViewType, frame, std::string()),
      HierColumnEntriesWidget(HierColumnViewType, frame, columnCount), ValueChangedWidget()
{
    __construct(rows, indexPath, true);
}

HierColumnView::HierColumnView(const aip::Rect& frame,
                               const utils::Vector<std::string>& columnNames,
                               const utils::Vector<BaseTreeColumnEntryData*>& rows,
                               const std::vector<int32_t>& indexPath)
    : Widget(HierColumnViewType, frame, std::string()),
      HierColumnEntriesWidget(HierColumnViewType, frame, columnNames), ValueChangedWidget()
{
    __construct(rows, indexPath, true);
}

// Deep copy: each non-null root is cloned along with all its descendants. The copy starts from the
// source's header and names, not only its column count.
HierColumnView::HierColumnView(const HierColumnView& other)
    : Widget(HierColumnViewType, other._uiFrame(), other.text()),
      HierColumnEntriesWidget(HierColumnViewType, other._uiFrame(), other.columnCount()),
      ValueChangedWidget()
{
    __copyColumns(other);
    _setSizeCompensation(other._sizeCompensation());
    utils::Vector<BaseTreeColumnEntryData*> clones;
    for (BaseTreeColumnEntryData* root : *other.entries())
        if (root != nullptr)
        {
            BaseTreeColumnEntryData* clone = root->clone();
            __copyChildren(clone, root);
            clones.push_back(clone);
        }
    // The copy shows the source's selection at once (its rows are loaded for it).
    __construct(clones, other.currentIndexPath(), true);
}

// The fields are set before __buildCocoa, which reads __columnWidthsLocked and releases items from
// __items. Because the widget is new, deleteOld=true deletes no user rows.
void HierColumnView::__construct(const utils::Vector<BaseTreeColumnEntryData*>& rows,
                                 const std::vector<int32_t>& indexPath, bool reload)
{
    __columnWidthsLocked = false;
    __cellClickCallback = __cellChangedCallback = __expansionCallback = nullptr;
    __clickedEntry = __changedEntry = __expansionEntry = nullptr;
    __clickedColumnIndex = __changedColumnIndex = -1;
    __delegate = nullptr;
    __items = new utils::Map<std::string, Item*>();
    __outlineColumnIndex = 0;
    __buildCocoa(__frame);
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    // This first call only stores the path in the base; the selection in the view follows after
    // the reload.
    setCurrentIndexPath(indexPath);
    if (!reload)
        return;
    __reload();
    scrollView()->autosizeAllColumns();
    // Only now has the outline view asked for the rows: the path can show.
    if (!indexPath.empty())
        setCurrentIndexPath(indexPath);
}

// Null children are skipped, so a copy can have fewer children than its source.
void HierColumnView::__copyChildren(BaseTreeColumnEntryData* copy,
                                    const BaseTreeColumnEntryData* source) const
{
    for (BaseTreeColumnEntryData* child : source->children)
        if (child != nullptr)
        {
            BaseTreeColumnEntryData* clone = child->clone();
            copy->children.push_back(clone);
            __copyChildren(clone, child);
        }
}

// The delegate and the value-changed target are made for this view. setColumnWidthsLocked applies
// the stored flag to the newly made outline view.
void HierColumnView::__buildCocoa(const aip::Rect& frame)
{
    __outlineColumnIndex = 0;
    __releaseItems();
    __delegate = new k9m33mCocoaHierColumnDelegate(this);
    k9m33mCocoaHierColumnView* scroll =
        new k9m33mCocoaHierColumnView(outlineCocoaFrame(frame), this);
    _setView(scroll);
    scroll->release();
    k9m33mCocoaHierColumnOutlineView* olv = scroll->olv();
    olv->setPlatformView(this);
    olv->setDelegate(__delegate);
    olv->setDataSource(__delegate);
    setColumnWidthsLocked(__columnWidthsLocked);
    _setupValueChangedCallback();
}

// Target, delegate, data source and back-pointers are cleared before the delegate is released, so
// the outline view keeps no link to this widget or to that delegate. The base destructor frees the
// rows after this one.
HierColumnView::~HierColumnView()
{
    delete __cellClickCallback;
    delete __cellChangedCallback;
    delete __expansionCallback;
    __cellClickCallback = __cellChangedCallback = __expansionCallback = nullptr;
    __clickedEntry = __changedEntry = __expansionEntry = nullptr;
    if (k9m33mCocoaHierColumnOutlineView* olv = outlineView())
    {
        olv->setTarget(nullptr);
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setPlatformView(nullptr);
    }
    if (k9m33mCocoaHierColumnView* scroll = scrollView())
        scroll->setPlatformView(nullptr);
    cocoa::releaseAndClear(__delegate);
    __releaseItems();
    delete __items;
    __items = nullptr;
}

k9m33mCocoaHierColumnView* HierColumnView::scrollView() const
{
    // Null when there is no platform view or it is of another kind; every view method here checks
    // for that.
    return dynamic_cast<k9m33mCocoaHierColumnView*>(platformWidget());
}

k9m33mCocoaHierColumnOutlineView* HierColumnView::outlineView() const
{
    k9m33mCocoaHierColumnView* scroll = scrollView();
    return scroll != nullptr ? scroll->olv() : nullptr;
}

void HierColumnView::__releaseItems()
{
    if (__items != nullptr)
        releaseOutlineItems(*__items);
}

bool HierColumnView::__holdsItem(const Item* item) const
{
    return __items != nullptr && holdsOutlineItem(*__items, item);
}

void HierColumnView::__setClicked(BaseTreeColumnEntryData* row, int32_t column)
{
    __clickedEntry = row;
    __clickedColumnIndex = column;
}

void HierColumnView::__setChanged(BaseTreeColumnEntryData* row, int32_t column)
{
    __changedEntry = row;
    __changedColumnIndex = column;
}

void HierColumnView::__setExpansionEntry(BaseTreeColumnEntryData* row)
{
    __expansionEntry = row;
}

// The previous flag value is saved and restored, so a nested reload leaves an outer reload's true
// in place. The flag is restored only if the same record is still live after the reload.
void HierColumnView::__reload() const
{
    Globals* globals = liveGlobals();
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr || globals == nullptr)
        return;
    // The re-expansion of the reload is no user's doing: no expansion callback runs.
    const bool muted = globals->hierColumnViewUpdating;
    globals->hierColumnViewUpdating = true;
    olv->reloadItem(nullptr, true);
    if (liveGlobals() == globals)
        globals->hierColumnViewUpdating = muted;
}

// Without an outline view or a user-interface record nothing happens, not even the relinking of
// parents.
void HierColumnView::update() const
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr || liveGlobals() == nullptr)
        return;
    HierColumnEntriesWidget::update();
    __reload();
    olv->setNeedsDisplay(true);
}

// Duplicate rows are merged by the set; only their cells reload, without a full reload. An empty
// list does nothing.
void HierColumnView::updateRows(const std::vector<const BaseTreeColumnEntryData*>& rows) const
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr || liveGlobals() == nullptr || rows.empty())
        return;
    olv->reloadCellsOfRows(
        std::unordered_set<const BaseTreeColumnEntryData*>(rows.begin(), rows.end()));
}

// Without a view the stored path is answered; with one, no selection (row -1) gives an empty path.
std::vector<int32_t> HierColumnView::currentIndexPath() const
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return __storedIndexPath();
    const long row = olv->selectedRow();
    if (row < 0)
        return std::vector<int32_t>();
    Item* item = dynamic_cast<Item*>(olv->itemAtRow(row));
    return item != nullptr ? k9m33mCocoaOutlineSupport::pathOf(item->indexPath())
                           : std::vector<int32_t>();
}

// Deselects first, so a path that fails leaves nothing selected. Without a view the stored path is
// enough. A path that is valid but has no cached item answers false even though it was stored.
bool HierColumnView::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    deselectAll();
    if (!HierColumnEntriesWidget::setCurrentIndexPath(path))
        return false;
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return true;
    Item* item = nullptr;
    if (!__items->find(__itemKey(*__entries, path), item) || item == nullptr)
        return false;
    olv->setSelectedItem(item);
    olv->setNeedsDisplay(true);
    return true;
}

std::vector<std::string> HierColumnView::currentIDPath() const
{
    return textPath(*__entries, currentIndexPath(), idOf, true);
}

bool HierColumnView::setCurrentIDPath(const std::vector<std::string>& path)
{
    // Deselects first, so a failed lookup leaves nothing selected. The base then selects through
    // this class's setCurrentIndexPath.
    deselectAll();
    return HierColumnEntriesWidget::setCurrentIDPath(path);
}

// The column widths are read before and set after the row change, because the reload can resize
// the columns. The cached items of the old rows are dropped first.
void HierColumnView::setEntries(const utils::Vector<BaseTreeColumnEntryData*>& rows, bool deleteOld)
{
    const std::vector<double> widths = columnWidths();
    __releaseItems();
    HierColumnEntriesWidget::setEntries(rows, deleteOld);
    setColumnWidths(widths);
}

// The base clearEntries calls setEntries virtually, which lands in the override above, so the
// widths are kept here too.
void HierColumnView::clearEntries(bool deleteOld)
{
    __releaseItems();
    HierColumnEntriesWidget::clearEntries(deleteOld);
}

Widget* HierColumnView::clone() const
{
    return new HierColumnView(*this);
}

// Without an outline view even the base's enabled state stays as it was.
void HierColumnView::setEnabled(bool enabled)
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    Widget::setEnabled(enabled);
    olv->setEnabled(enabled);
}

std::vector<double> HierColumnView::columnWidths() const
{
    return outlineColumnWidths(outlineView(), outlineScale());
}

void HierColumnView::setColumnWidths(const std::vector<double>& widths)
{
    setOutlineColumnWidths(outlineView(), widths, outlineScale());
}

// While a view exists, its resize permission is the answer; the stored flag serves only before the
// view is built.
bool HierColumnView::columnWidthsLocked() const
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    return olv != nullptr ? !olv->allowsColumnResizing() : __columnWidthsLocked;
}

void HierColumnView::setColumnWidthsLocked(bool locked)
{
    __columnWidthsLocked = locked;
    if (k9m33mCocoaHierColumnOutlineView* olv = outlineView())
        olv->setAllowsColumnResizing(!locked);
}

aip::Rect HierColumnView::frame() const
{
    return Widget::frame();
}

void HierColumnView::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
}

void HierColumnView::setVisible(bool visible)
{
    Widget::setVisible(visible);
}

// The view has no text of its own; setText ignores its value.
std::string HierColumnView::text() const
{
    return std::string();
}

void HierColumnView::setText(const std::string&) {}

void HierColumnView::deselectAll()
{
    if (k9m33mCocoaHierColumnOutlineView* olv = outlineView())
        olv->deselectAll(nullptr);
}

utils::Callback* HierColumnView::cellClickCallback() const
{
    return __cellClickCallback;
}

void HierColumnView::setCellClickCallback(utils::Callback* callback)
{
    replaceCallback(__cellClickCallback, callback);
}

BaseTreeColumnEntryData* HierColumnView::clickedEntry() const
{
    return __clickedEntry;
}

int32_t HierColumnView::clickedColumnIndex() const
{
    return __clickedColumnIndex;
}

utils::Callback* HierColumnView::expansionCallback() const
{
    return __expansionCallback;
}

void HierColumnView::setExpansionCallback(utils::Callback* callback)
{
    replaceCallback(__expansionCallback, callback);
}

BaseTreeColumnEntryData* HierColumnView::expansionEntry() const
{
    return __expansionEntry;
}

utils::Callback* HierColumnView::cellChangedCallback() const
{
    return __cellChangedCallback;
}

void HierColumnView::setCellChangedCallback(utils::Callback* callback)
{
    replaceCallback(__cellChangedCallback, callback);
}

BaseTreeColumnEntryData* HierColumnView::changedEntry() const
{
    return __changedEntry;
}

int32_t HierColumnView::changedColumnIndex() const
{
    return __changedColumnIndex;
}

bool HierColumnView::hasFocus() const
{
    k9m33mCocoaHierColumnView* scroll = scrollView();
    return scroll != nullptr && scroll->hasFocus();
}

// Redraws before the base runs the value-changed callbacks, so they see the view as it now is.
void HierColumnView::valueChanged()
{
    if (k9m33mCocoaHierColumnOutlineView* olv = outlineView())
        olv->setNeedsDisplay(true);
    ValueChangedWidget::valueChanged();
}

uint16_t HierColumnView::outlineColumnIndex() const
{
    return __outlineColumnIndex;
}

// An index past the last column is ignored, for example 3 with three columns. A valid index is
// stored even if its column slot is null.
void HierColumnView::setOutlineColumnIndex(uint16_t index)
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr || index >= olv->tableColumns().size())
        return;
    __outlineColumnIndex = index;
    if (cocoa::TableColumn* column = olv->tableColumns()[index])
        olv->setOutlineTableColumn(column);
}

bool HierColumnView::outlineColumnExpands() const
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    return olv != nullptr && olv->autoresizesOutlineColumn();
}

void HierColumnView::setOutlineColumnExpands(bool expands)
{
    if (k9m33mCocoaHierColumnOutlineView* olv = outlineView())
        olv->setAutoresizesOutlineColumn(expands);
}

// The background follows the host's theme; the full reload redraws the cells in the new
// brightness.
void HierColumnView::_adjustBrightness()
{
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    olv->setBackgroundColor(
        k9m33mCocoaOutlineSupport::theme(aip::Illustrator::ThemeComponentType_Background)
            .toNSColor());
    olv->reloadItem(nullptr, true);
}

// The base target is replaced by one that calls this class's valueChanged. The old target's
// callback is cleared before its release so it can no longer run.
void HierColumnView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    k9m33mCocoaHierColumnOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    if (__valueChangedTarget != nullptr)
    {
        __valueChangedTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangedTarget);
    }
    __valueChangedTarget = new k9m33mCocoaCallback(
        new utils::__Callback<HierColumnView>(this, &HierColumnView::valueChanged));
    olv->setTarget(__valueChangedTarget);
    olv->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
}

double HierColumnView::verticalScrollerValue() const
{
    return outlineScrollerValue(scrollView());
}

void HierColumnView::setVerticalScrollerValue(double value)
{
    setOutlineScrollerValue(scrollView(), value);
}

// The offset goes through outlineScale, unlike the scroller value above.
double HierColumnView::verticalScrollOffset() const
{
    return outlineScrollOffset(scrollView(), outlineScale());
}

void HierColumnView::setVerticalScrollOffset(double offset)
{
    setOutlineScrollOffset(scrollView(), offset, outlineScale());
}

} // namespace pui
} // namespace orv
