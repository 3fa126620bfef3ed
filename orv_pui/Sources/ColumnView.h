// The platform multi-column list: flat rows of per-column values shown in a scrolling outline
// view of the framework's own Cocoa classes, with an optional header, one selectable row, cell
// clicks and in-place cell edits. The product's dialogs list layers in one.
//
// It is the multi-column tree's design (HierColumnView.h) with flat rows: one row index or
// entry ID in place of a path, no expansion and no outline column. When the outline view shows
// no selection, currentIndex() answers -1; replacing or clearing the rows forgets the stored
// index too.
#pragma once

#include "orv_pui/Sources/ColumnEntriesWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaColumnSet.h"
#include "utils/Callback.h"
#include "utils/Map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

class ColumnView : public ColumnEntriesWidget, public ValueChangedWidget
{
public:
    using Item = k9m33mCocoaColumnEntryData;

    ColumnView(const aip::Rect& frame, uint16_t columnCount);
    ColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames);
    // The rows taken as they are (who deletes them: the column row-ownership flag); the
    // outline view loaded, the columns sized to their contents, the row at the index selected.
    ColumnView(const aip::Rect& frame, uint16_t columnCount,
               const utils::Vector<BaseColumnEntryData*>& rows, int32_t index);
    ColumnView(const aip::Rect& frame, const utils::Vector<std::string>& columnNames,
               const utils::Vector<BaseColumnEntryData*>& rows, int32_t index);
    // The same header, columns and width lock, clones of the rows (owned by the copy) and the
    // source's selection; no callbacks.
    ColumnView(const ColumnView& other);
    ~ColumnView() override;

    // Reloads the outline view, keeping its items.
    void update() const override;
    // The row the outline view shows selected; -1 when none.
    int32_t currentIndex() const override;
    // Deselects, then selects the row; false outside the rows or when the outline view has not
    // asked for the row yet.
    bool setCurrentIndex(int32_t index) override;
    bool setCurrentID(const std::string& id) override;
    void setEntries(const utils::Vector<BaseColumnEntryData*>& rows, bool deleteOld) override;
    BaseColumnEntryData* popEntry() override;
    BaseColumnEntryData* removeEntry(const std::string& id) override;
    void clearEntries(bool deleteOld) override;
    Widget* clone() const override;
    void setEnabled(bool enabled) override;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    std::string text() const override;
    void setText(const std::string& text) override;
    virtual void deselectAll();
    virtual utils::Callback* cellClickCallback() const;
    virtual void setCellClickCallback(utils::Callback* callback);
    virtual BaseColumnEntryData* clickedEntry() const;
    virtual int32_t clickedColumnIndex() const;
    virtual utils::Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(utils::Callback* callback);
    virtual BaseColumnEntryData* changedEntry() const;
    virtual int32_t changedColumnIndex() const;
    bool hasFocus() const override;
    void valueChanged() override;
    void _adjustBrightness() override;
    void _setupValueChangedCallback() override;

    double verticalScrollerValue() const;
    void setVerticalScrollerValue(double value);

    k9m33mCocoaColumnView* scrollView() const;
    k9m33mCocoaColumnOutlineView* outlineView() const;

    utils::Map<std::string, Item*>& __itemMap() { return *__items; }
    bool __holdsItem(const Item* item) const;
    void __setClicked(BaseColumnEntryData* row, int32_t column);
    void __setChanged(BaseColumnEntryData* row, int32_t column);

private:
    void __construct(const utils::Vector<BaseColumnEntryData*>& rows, int32_t index, bool reload,
                     bool locked);
    void __buildCocoa(const aip::Rect& frame);
    void __releaseItems();

    bool __columnWidthsLocked;
    utils::Callback* __cellClickCallback;
    utils::Callback* __cellChangedCallback;
    BaseColumnEntryData* __clickedEntry;
    BaseColumnEntryData* __changedEntry;
    int32_t __clickedColumnIndex;
    int32_t __changedColumnIndex;
    k9m33mCocoaColumnDelegate* __delegate;
    utils::Map<std::string, Item*>* __items;
};

} // namespace pui
} // namespace orv
