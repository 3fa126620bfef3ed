// The public handle of a multi-column list: flat ColumnEntry rows with one value per column,
// under a header of column names when built with names, with one selectable row, cell clicks
// and in-place cell edits. The product's layer-group dialog lists layers in one.
//
// The multi-column tree's design (HierarchicalColumnView.h) flattened: the rows' own platform
// rows are shown, a second handle on each keeps them alive, the row getters answer new handles
// on the shown rows, and changes made through any handle show after update(). Rows built with
// an empty entry ID are not shown and not kept.
#pragma once

#include "core/lists/ColumnEntry.h"
#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class ColumnView;
}

namespace core
{

class Callback;
template <class Entry> class __IntRowCopy;

class ColumnView : public Widget
{
public:
    ColumnView();
    ColumnView(const ColumnView& other);
    ColumnView(const Rect& frame, uint16_t columnCount);
    ColumnView(const Rect& frame, const std::vector<std::string>& columnNames);
    ColumnView(const Rect& frame, uint16_t columnCount, const std::vector<ColumnEntry>& rows,
               int32_t index);
    ColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
               const std::vector<ColumnEntry>& rows, int32_t index);
    // The first row with the entry ID is selected; none when no row has it.
    ColumnView(const Rect& frame, uint16_t columnCount, const std::vector<ColumnEntry>& rows,
               const std::string& entryID);
    ColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
               const std::vector<ColumnEntry>& rows, const std::string& entryID);
    ~ColumnView() override;

    ColumnView* clone() const override;
    // An independent list with copies of the rows (no user data) and no callbacks.
    ColumnView* duplicate() const override;
    // Always empty; setText does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    // Re-sends the rows and selects the same entry ID again.
    void update() override;
    using Widget::operator=;
    virtual ColumnView& operator=(const ColumnView& other);
    virtual void deselectAll();
    // -1 when no row is shown selected.
    virtual int32_t currentIndex() const;
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& entryID);
    virtual std::unique_ptr<ColumnEntry> currentEntry() const;
    virtual const std::vector<std::shared_ptr<ColumnEntry>>* entries() const;
    virtual bool hasEntry(const std::string& entryID) const;
    virtual void setEntries(const std::vector<ColumnEntry>& rows);
    virtual void clearEntries();
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    virtual std::vector<std::string> columnNames() const;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* cellClickCallback() const;
    virtual void setCellClickCallback(const Callback& callback);
    virtual std::unique_ptr<ColumnEntry> clickedEntry() const;
    virtual int32_t clickedColumnIndex() const;
    virtual Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(const Callback& callback);
    virtual std::unique_ptr<ColumnEntry> changedEntry() const;
    virtual int32_t changedColumnIndex() const;

private:
    void __make(pui::ColumnView* view, const std::vector<ColumnEntry>& rows);
    pui::ColumnView* __view() const;
    __IntRowCopy<ColumnEntry>* __rows() const;
    void __releaseRows();
    std::unique_ptr<ColumnEntry> __publicRow(const pui::BaseColumnEntryData* row) const;
};

} // namespace core
} // namespace orv
