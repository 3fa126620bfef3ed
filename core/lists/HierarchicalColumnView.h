// The public handle of a multi-column tree: rows of TreeColumnEntry with one value per column
// and child rows, shown with an optional header, one selectable row, in-place cell editing,
// cell clicks and disclosure triangles in one chosen column. The product's layer-group panel
// is one.
//
// The view hands its platform view the rows' own platform rows (never copies) and keeps a
// second handle on each root row, so that the shown rows stay alive after the caller drops
// its own; changes made through any handle on a shown row show after update(). Every send
// links each shown row's platform children afresh from its public children, the first child
// of an entry ID winning. Rows built with an empty entry ID are not shown and not kept.
//
// The row getters answer new handles on the shown rows (found by identity); clickedEntry,
// expansionEntry and changedEntry name a row only while the matching callback runs.
#pragma once

#include "core/lists/TreeColumnEntry.h"
#include "core/ui/Widget.h"
#include "utils/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class HierColumnView;
}

namespace core
{

class Callback;
template <class Entry> class __IntRowCopy;

class HierarchicalColumnView : public Widget
{
public:
    HierarchicalColumnView();
    HierarchicalColumnView(const HierarchicalColumnView& other);
    HierarchicalColumnView(const Rect& frame, uint16_t columnCount);
    HierarchicalColumnView(const Rect& frame, const std::vector<std::string>& columnNames);
    HierarchicalColumnView(const Rect& frame, uint16_t columnCount,
                           const std::vector<TreeColumnEntry>& rows,
                           const std::vector<int32_t>& indexPath);
    HierarchicalColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
                           const std::vector<TreeColumnEntry>& rows,
                           const std::vector<int32_t>& indexPath);
    // The entry-ID path selects the first matching row of each level; nothing when it does
    // not resolve.
    HierarchicalColumnView(const Rect& frame, uint16_t columnCount,
                           const std::vector<TreeColumnEntry>& rows,
                           const std::vector<std::string>& idPath);
    HierarchicalColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
                           const std::vector<TreeColumnEntry>& rows,
                           const std::vector<std::string>& idPath);
    ~HierarchicalColumnView() override;

    HierarchicalColumnView* clone() const override;
    // An independent view with copies of the rows (no user data) and no callbacks.
    HierarchicalColumnView* duplicate() const override;
    // Always empty; setText does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    // Re-sends the rows (showing what changed through any handle on them), keeping the
    // selection by entry-ID path, the expanded rows, the scroll position and the column widths.
    void update() override;
    // Shows what changed in the cells of these shown rows (values, images, enabled state)
    // without re-sending the rows: nothing else of the view changes. A change of a row's
    // children or entry ID needs update().
    virtual void updateRows(const std::vector<const TreeColumnEntry*>& rows);
    using Widget::operator=;
    virtual HierarchicalColumnView& operator=(const HierarchicalColumnView& other);
    virtual void deselectAll();
    // How far the rows are scrolled down, in points (0 at the top, 0 without a platform view);
    // a caller that rebuilds the rows puts it back afterwards, as it does the selection.
    virtual double scrollPosition() const;
    // Scrolls there, as far as the rows reach.
    virtual void setScrollPosition(double points);
    virtual std::vector<int32_t> currentIndexPath() const;
    virtual bool setCurrentIndexPath(const std::vector<int32_t>& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(const std::vector<std::string>& path);
    virtual std::unique_ptr<TreeColumnEntry> currentEntry() const;
    // The view's own row copy (the same vector for the view's life); null for an empty handle.
    virtual const std::vector<std::shared_ptr<TreeColumnEntry>>* entries() const;
    virtual bool hasEntry(const std::vector<std::string>& idPath) const;
    virtual void setEntries(const std::vector<TreeColumnEntry>& rows);
    virtual void clearEntries();
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    virtual std::vector<std::string> columnNames() const;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    virtual uint16_t outlineColumnIndex() const;
    virtual void setOutlineColumnIndex(uint16_t index);
    virtual bool outlineColumnExpands() const;
    virtual void setOutlineColumnExpands(bool expands);
    virtual void valueChanged();
    // The callbacks the platform view holds (not copies; gone when replaced).
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* cellClickCallback() const;
    virtual void setCellClickCallback(const Callback& callback);
    virtual std::unique_ptr<TreeColumnEntry> clickedEntry() const;
    virtual int32_t clickedColumnIndex() const;
    virtual Callback* expansionCallback() const;
    virtual void setExpansionCallback(const Callback& callback);
    virtual std::unique_ptr<TreeColumnEntry> expansionEntry() const;
    virtual Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(const Callback& callback);
    virtual std::unique_ptr<TreeColumnEntry> changedEntry() const;
    virtual int32_t changedColumnIndex() const;

private:
    void __make(pui::HierColumnView* view, const std::vector<TreeColumnEntry>& rows);
    pui::HierColumnView* __view() const;
    __IntRowCopy<TreeColumnEntry>* __rows() const;
    void __releaseRows();
    // The public row whose platform row this is, found down from the roots; null when none.
    std::unique_ptr<TreeColumnEntry> __publicRow(const pui::BaseTreeColumnEntryData* row) const;
};

// The platform rows to send for the public rows: each root's own platform row, its children
// linked afresh below it (the first child of an entry ID winning, with its subtree).
utils::Vector<pui::BaseTreeColumnEntryData*>
__platformTreeColumnRows(const std::vector<TreeColumnEntry>& rows);
void __addPubTreeColEntryKidsToIntTreeColEntry(pui::BaseTreeColumnEntryData* platformRow,
                                               const TreeColumnEntry& row);
// Copies the source's children into the target as new rows without user data.
void __copyPubTreeColEntryKids(TreeColumnEntry& target, const TreeColumnEntry& source);
// Copies the platform rows' expanded flags into the public rows standing at the same places.
void __updatePubTreeColEntryKidsExpState(const pui::BaseTreeColumnEntryData* platformRow,
                                         TreeColumnEntry& row);

} // namespace core
} // namespace orv
