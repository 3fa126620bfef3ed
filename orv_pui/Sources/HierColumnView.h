// The platform multi-column tree: root rows of per-column values, each with child rows, shown
// in a scrolling outline view of the framework's own Cocoa classes with an optional header, one
// selectable row, disclosure triangles in one chosen column, cell clicks, in-place cell edits
// and expand/collapse notifications. The product's layer-group panel is one.
//
// The view keeps one item per row the outline view has asked for, in its item map under the
// row's key (OutlineKeys.h); update() keeps the items, and with them the outline view's
// selection and expansion, while replacing or clearing the rows makes them all anew. Selecting
// from code never runs the value-changed callback; a click in the outline view does.
//
// The clicked, changed and expansion rows (and columns) are named only while the matching
// callback runs. Those callbacks may replace the rows.
#pragma once

#include "orv_pui/Sources/HierColumnEntriesWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHierColumnSet.h"
#include "utils/Callback.h"
#include "utils/Map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

class HierColumnView : public HierColumnEntriesWidget, public ValueChangedWidget
{
public:
    using Item = k9m33mCocoaTreeColumnEntryData;

    HierColumnView(const aip::Rect& frame, uint16_t columnCount);
    HierColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames);
    // The rows are taken as they are (who deletes them: the tree-column row-ownership flag);
    // the outline view is loaded, the columns sized to their contents and the path selected.
    HierColumnView(const aip::Rect& frame, uint16_t columnCount,
                   const utils::Vector<BaseTreeColumnEntryData*>& rows,
                   const std::vector<int32_t>& indexPath);
    HierColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames,
                   const utils::Vector<BaseTreeColumnEntryData*>& rows,
                   const std::vector<int32_t>& indexPath);
    // The same header and columns, clones of the rows with their children (owned by the copy)
    // and the source's selection; no callbacks, unlocked widths.
    HierColumnView(const HierColumnView& other);
    ~HierColumnView() override;

    // Links the parents and reloads the outline view, keeping its items; no expansion callback
    // runs meanwhile.
    void update() const override;
    // Shows these rows' new cells (values, images, enabled state) where the outline view shows
    // them, touching no other row; their children and entry IDs must be as last sent.
    void updateRows(const std::vector<const BaseTreeColumnEntryData*>& rows) const;
    // The path of the row the outline view shows selected; empty when none.
    std::vector<int32_t> currentIndexPath() const override;
    // Deselects, then selects the row the path names; false when it names none or the outline
    // view has not asked for that row yet (the path stays stored then).
    bool setCurrentIndexPath(const std::vector<int32_t>& path) override;
    std::vector<std::string> currentIDPath() const override;
    bool setCurrentIDPath(const std::vector<std::string>& path) override;
    // New items for every row; the column widths are kept, nothing is selected.
    void setEntries(const utils::Vector<BaseTreeColumnEntryData*>& rows, bool deleteOld) override;
    void clearEntries(bool deleteOld) override;
    Widget* clone() const override;
    void setEnabled(bool enabled) override;
    // Widths in interface points.
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    // The lock keeps the user from dragging the column edges only.
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    aip::Rect frame() const override;
    void setFrame(const aip::Rect& frame) override;
    void setVisible(bool visible) override;
    // Always empty; setText does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    virtual void deselectAll();
    virtual utils::Callback* cellClickCallback() const;
    virtual void setCellClickCallback(utils::Callback* callback);
    virtual BaseTreeColumnEntryData* clickedEntry() const;
    virtual int32_t clickedColumnIndex() const;
    virtual utils::Callback* expansionCallback() const;
    virtual void setExpansionCallback(utils::Callback* callback);
    virtual BaseTreeColumnEntryData* expansionEntry() const;
    virtual utils::Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(utils::Callback* callback);
    virtual BaseTreeColumnEntryData* changedEntry() const;
    virtual int32_t changedColumnIndex() const;
    bool hasFocus() const override;
    // Redraws, then runs the value-changed callback (guarded against re-entry).
    void valueChanged() override;
    virtual uint16_t outlineColumnIndex() const;
    // Refused (nothing changes) for an index beyond the columns.
    virtual void setOutlineColumnIndex(uint16_t index);
    virtual bool outlineColumnExpands() const;
    virtual void setOutlineColumnExpands(bool expands);
    void _adjustBrightness() override;
    void _setupValueChangedCallback() override;

    // The vertical scroller's value (0 top … 1 bottom), which the public view keeps across an
    // update; 0 and nothing without a Cocoa view.
    double verticalScrollerValue() const;
    void setVerticalScrollerValue(double value);
    // How far the rows are scrolled down, in points; setting it scrolls there (clamped).
    double verticalScrollOffset() const;
    void setVerticalScrollOffset(double offset);

    k9m33mCocoaHierColumnView* scrollView() const;
    k9m33mCocoaHierColumnOutlineView* outlineView() const;

    // For the Cocoa classes: the items by key, whether an item is still the view's own, and the
    // rows named while a callback runs.
    utils::Map<std::string, Item*>& __itemMap() { return *__items; }
    bool __holdsItem(const Item* item) const;
    void __setClicked(BaseTreeColumnEntryData* row, int32_t column);
    void __setChanged(BaseTreeColumnEntryData* row, int32_t column);
    void __setExpansionEntry(BaseTreeColumnEntryData* row);

private:
    void __construct(const utils::Vector<BaseTreeColumnEntryData*>& rows,
                     const std::vector<int32_t>& indexPath, bool reload);
    void __buildCocoa(const aip::Rect& frame);
    void __releaseItems();
    void __reload() const;
    void __copyChildren(BaseTreeColumnEntryData* copy, const BaseTreeColumnEntryData* source) const;

    bool __columnWidthsLocked;
    utils::Callback* __cellClickCallback;
    utils::Callback* __cellChangedCallback;
    utils::Callback* __expansionCallback;
    BaseTreeColumnEntryData* __clickedEntry;
    BaseTreeColumnEntryData* __changedEntry;
    BaseTreeColumnEntryData* __expansionEntry;
    int32_t __clickedColumnIndex;
    int32_t __changedColumnIndex;
    k9m33mCocoaHierColumnDelegate* __delegate;
    utils::Map<std::string, Item*>* __items;
    uint16_t __outlineColumnIndex;
};

} // namespace pui
} // namespace orv
