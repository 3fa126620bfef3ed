/*
 * The single-column Cocoa tree: a scroll view whose outline view uses one delegate as both its
 * delegate and its data source. Items the outline view asks for are kept in __items, keyed by row
 * path. The selection is read live from the outline view and set through the base's stored path,
 * then by selecting the matching item, which only works once the outline view has asked for that
 * row. update() relinks the parents and reloads while hierarchicalViewUpdating is set. Clicks
 * reach valueChanged through a callback target.
 */
#include "orv_pui/Sources/HierarchicalView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/OutlineKeys.h"
#include "orv_pui/Sources/OutlineViewSupport.h"
#include "orv_pui/Sources/TreeRows.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/TableColumn.h"
#include "utils/Strings.h"

#include <cmath>

namespace orv
{
namespace pui
{

namespace
{

std::string idOf(const BaseTreeEntryData* row)
{
    return row->entryID();
}

} // namespace

HierarchicalView::HierarchicalView(const aip::Rect& frame)
    : Widget(HierarchicalViewType, frame, std::string()),
      HierarchicalEntriesWidget(HierarchicalViewType, frame), ValueChangedWidget()
{
    __construct(utils::Vector<BaseTreeEntryData*>(), std::vector<int32_t>(), false);
}

HierarchicalView::HierarchicalView(const aip::Rect& frame,
                                   const utils::Vector<BaseTreeEntryData*>& rows,
                                   const std::vector<int32_t>& indexPath)
    : Widget(HierarchicalViewType, frame, std::string()),
      HierarchicalEntriesWidget(HierarchicalViewType, frame), ValueChangedWidget()
{
    __construct(rows, indexPath, true);
}

// The copy takes the source's frame and size compensation and deep clones of its rows; callbacks
// are not copied, because __construct clears them.
HierarchicalView::HierarchicalView(const HierarchicalView& other)
    : Widget(HierarchicalViewType, other._uiFrame(), std::string()),
      HierarchicalEntriesWidget(HierarchicalViewType, other._uiFrame()), ValueChangedWidget()
{
    _setSizeCompensation(other._sizeCompensation());
    utils::Vector<BaseTreeEntryData*> clones;
    for (BaseTreeEntryData* root : *other.entries())
        if (root != nullptr)
        {
            BaseTreeEntryData* clone = root->clone();
            __copyChildren(clone, root);
            clones.push_back(clone);
        }
    // The copy shows the source's selection at once (its rows are loaded for it).
    __construct(clones, other.currentIndexPath(), true);
}

void HierarchicalView::__construct(const utils::Vector<BaseTreeEntryData*>& rows,
                                   const std::vector<int32_t>& indexPath, bool reload)
{
    // These fields must be set before __buildCocoa: __items in particular, since __buildCocoa
    // calls __releaseItems, which tests it for null.
    __cellChangedCallback = __expansionCallback = nullptr;
    __changedEntry = __expansionEntry = nullptr;
    __delegate = nullptr;
    __items = new utils::Map<std::string, Item*>();
    __buildCocoa(__frame);
    // __entries is still empty here, so deleteOld has nothing to delete.
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    // Before any reload the item map is empty, so this call can at most store the path.
    setCurrentIndexPath(indexPath);
    if (!reload)
        return;
    // The reload makes the delegate ask for rows, which fills __items.
    update();
    if (k9m33mCocoaHierarchyOutlineView* olv = outlineView())
        olv->sizeLastColumnToFit();
    // Only now has the outline view asked for the rows: the path can show.
    if (!indexPath.empty())
        setCurrentIndexPath(indexPath);
}

// Null children are skipped, so source children {A, null, B} become {A', B'} and later positions
// shift.
void HierarchicalView::__copyChildren(BaseTreeEntryData* copy,
                                      const BaseTreeEntryData* source) const
{
    for (BaseTreeEntryData* child : source->children)
        if (child != nullptr)
        {
            BaseTreeEntryData* clone = child->clone();
            copy->children.push_back(clone);
            __copyChildren(clone, child);
        }
}

void HierarchicalView::__buildCocoa(const aip::Rect& frame)
{
    // Items from an earlier build are released before the new delegate serves rows.
    __releaseItems();
    __delegate = new k9m33mCocoaHierarchyDelegate(this);
    // The tree's scroll view keeps no platform view; its outline view learns it below.
    k9m33mCocoaHierarchyView* scroll =
        new k9m33mCocoaHierarchyView(outlineCocoaFrame(frame), nullptr);
    _setView(scroll);
    scroll->release();
    k9m33mCocoaHierarchyOutlineView* olv = scroll->olv();
    // This gives the Cocoa classes a way back to this widget for __itemMap and __holdsItem.
    olv->setPlatformView(this);
    olv->setDelegate(__delegate);
    olv->setDataSource(__delegate);
    // This must come after _setView, since the target is set on the outline view found through the
    // scroll view.
    _setupValueChangedCallback();
}

HierarchicalView::~HierarchicalView()
{
    delete __cellChangedCallback;
    delete __expansionCallback;
    __cellChangedCallback = __expansionCallback = nullptr;
    __changedEntry = __expansionEntry = nullptr;
    // The outline view is detached from its target, delegate, data source and this widget before
    // the delegate and items are released.
    if (k9m33mCocoaHierarchyOutlineView* olv = outlineView())
    {
        olv->setTarget(nullptr);
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setPlatformView(nullptr);
    }
    cocoa::releaseAndClear(__delegate);
    __releaseItems();
    delete __items;
    __items = nullptr;
}

k9m33mCocoaHierarchyView* HierarchicalView::scrollView() const
{
    // Returns null when the platform widget is absent or is not a hierarchy view.
    return dynamic_cast<k9m33mCocoaHierarchyView*>(platformWidget());
}

k9m33mCocoaHierarchyOutlineView* HierarchicalView::outlineView() const
{
    k9m33mCocoaHierarchyView* scroll = scrollView();
    return scroll != nullptr ? scroll->olv() : nullptr;
}

void HierarchicalView::__releaseItems()
{
    if (__items != nullptr)
        releaseOutlineItems(*__items);
}

bool HierarchicalView::__holdsItem(const Item* item) const
{
    return __items != nullptr && holdsOutlineItem(*__items, item);
}

// The column is ignored; there is only one.
void HierarchicalView::__setChanged(BaseTreeEntryData* row, int32_t)
{
    __changedEntry = row;
}

void HierarchicalView::__setExpansionEntry(BaseTreeEntryData* row)
{
    __expansionEntry = row;
}

void HierarchicalView::update() const
{
    // Parents are linked before the reload, so the delegate sees them while it answers.
    HierarchicalEntriesWidget::update();
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    Globals* globals = liveGlobals();
    if (olv == nullptr || globals == nullptr)
        return;
    // The re-expansion of the reload is no user's doing: no expansion callback runs.
    const bool muted = globals->hierarchicalViewUpdating;
    globals->hierarchicalViewUpdating = true;
    olv->reloadItem(nullptr, true);
    if (liveGlobals() == globals)
        globals->hierarchicalViewUpdating = muted;
    olv->setNeedsDisplay(true);
}

std::vector<int32_t> HierarchicalView::currentIndexPath() const
{
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    // Without an outline view, the stored path stands in for the selection.
    if (olv == nullptr)
        return __currentIndexPath;
    // The row is negative when nothing is selected, which gives an empty path.
    const long row = olv->selectedRow();
    if (row < 0)
        return std::vector<int32_t>();
    Item* item = dynamic_cast<Item*>(olv->itemAtRow(row));
    return item != nullptr ? k9m33mCocoaOutlineSupport::pathOf(item->indexPath())
                           : std::vector<int32_t>();
}

bool HierarchicalView::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    // Deselecting first means a path that fails leaves nothing selected.
    deselectAll();
    if (!HierarchicalEntriesWidget::setCurrentIndexPath(path))
        return false;
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    if (olv == nullptr)
        return true;
    Item* item = nullptr;
    // A row under a parent that was never expanded has no item yet, so this returns false even
    // though the base has stored the path.
    if (!__items->find(__itemKey(*__entries, path), item) || item == nullptr)
        return false;
    olv->setSelectedItem(item);
    return true;
}

std::vector<std::string> HierarchicalView::currentIDPath() const
{
    return textPath(*__entries, currentIndexPath(), idOf, true);
}

bool HierarchicalView::setCurrentIDPath(const std::vector<std::string>& path)
{
    deselectAll();
    // The base resolves the IDs and calls this class's setCurrentIndexPath through the virtual
    // call.
    return HierarchicalEntriesWidget::setCurrentIDPath(path);
}

std::vector<std::string> HierarchicalView::currentValuePath() const
{
    aip::Illustrator* host = aip::Illustrator::instance();
    const bool dark = host != nullptr && host->uiThemeDark();
    // An image row stands for its first id of the theme shown.
    auto valueOf = [dark](const BaseTreeEntryData* row)
    {
        // This uses index 5 of the image IDs in a dark theme and index 0 otherwise. For example, a
        // row with ids[0] = 12 gives "12" in a light theme, and a zero ID falls back to value().
        const int16_t id = row->imageIDs().ids[dark ? 5 : 0];
        return id != 0 ? utils::itoa(id) : row->value();
    };
    return textPath(*__entries, currentIndexPath(), valueOf, true);
}

bool HierarchicalView::setCurrentValuePath(const std::vector<std::string>& path)
{
    deselectAll();
    return HierarchicalEntriesWidget::setCurrentValuePath(path);
}

void HierarchicalView::setEntries(const utils::Vector<BaseTreeEntryData*>& rows, bool deleteOld)
{
    // Old items are dropped first, so the reload that the base triggers through update() makes
    // fresh items for the new rows.
    __releaseItems();
    HierarchicalEntriesWidget::setEntries(rows, deleteOld);
}

void HierarchicalView::clearEntries(bool deleteOld)
{
    __releaseItems();
    HierarchicalEntriesWidget::clearEntries(deleteOld);
}

Widget* HierarchicalView::clone() const
{
    return new HierarchicalView(*this);
}

void HierarchicalView::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (k9m33mCocoaHierarchyOutlineView* olv = outlineView())
        olv->setEnabled(enabled);
}

void HierarchicalView::__fitColumn(double width)
{
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    if (olv != nullptr && !olv->tableColumns().empty())
        olv->tableColumns().front()->setWidth(std::fabs(width * outlineScale()));
}

void HierarchicalView::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    __fitColumn(frame.size.width);
}

void HierarchicalView::setWidth(double width)
{
    Widget::setWidth(width);
    __fitColumn(width);
}

std::string HierarchicalView::text() const
{
    // For the value path {"Layer 1", "Group"} this gives "Group"; with no selection it gives an
    // empty string.
    const std::vector<std::string> values = currentValuePath();
    return values.empty() ? std::string() : values.back();
}

void HierarchicalView::setText(const std::string&) {}

void HierarchicalView::deselectAll()
{
    if (k9m33mCocoaHierarchyOutlineView* olv = outlineView())
        olv->deselectAll(nullptr);
}

utils::Callback* HierarchicalView::expansionCallback() const
{
    return __expansionCallback;
}

void HierarchicalView::setExpansionCallback(utils::Callback* callback)
{
    replaceCallback(__expansionCallback, callback);
}

BaseTreeEntryData* HierarchicalView::expansionEntry() const
{
    return __expansionEntry;
}

utils::Callback* HierarchicalView::cellChangedCallback() const
{
    return __cellChangedCallback;
}

void HierarchicalView::setCellChangedCallback(utils::Callback* callback)
{
    replaceCallback(__cellChangedCallback, callback);
}

BaseTreeEntryData* HierarchicalView::changedEntry() const
{
    return __changedEntry;
}

bool HierarchicalView::hasFocus() const
{
    k9m33mCocoaHierarchyView* scroll = scrollView();
    return scroll != nullptr && scroll->hasFocus();
}

void HierarchicalView::valueChanged()
{
    // The view is redrawn before the callback runs.
    if (k9m33mCocoaHierarchyOutlineView* olv = outlineView())
        olv->setNeedsDisplay(true);
    ValueChangedWidget::valueChanged();
}

void HierarchicalView::_adjustBrightness()
{
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    // The new theme's background is set, and the reload redraws every cell in the new colours.
    olv->setBackgroundColor(
        k9m33mCocoaOutlineSupport::theme(aip::Illustrator::ThemeComponentType_Background)
            .toNSColor());
    olv->reloadItem(nullptr, true);
}

void HierarchicalView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    k9m33mCocoaHierarchyOutlineView* olv = outlineView();
    if (olv == nullptr)
        return;
    if (__valueChangedTarget != nullptr)
    {
        // The callback of the earlier target is cleared before it is released, so it cannot reach
        // this widget.
        __valueChangedTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangedTarget);
    }
    __valueChangedTarget = new k9m33mCocoaCallback(
        new utils::__Callback<HierarchicalView>(this, &HierarchicalView::valueChanged));
    // A click in the outline view sends the action to execute, which runs valueChanged.
    olv->setTarget(__valueChangedTarget);
    olv->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
}

double HierarchicalView::verticalScrollerValue() const
{
    return outlineScrollerValue(scrollView());
}

void HierarchicalView::setVerticalScrollerValue(double value)
{
    setOutlineScrollerValue(scrollView(), value);
}

} // namespace pui
} // namespace orv
