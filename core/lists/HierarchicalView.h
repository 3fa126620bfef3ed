// The public handle of a single-column tree: TreeEntry rows with one value each and child rows
// the person expands and collapses, one selectable row (by index, entry-ID or value path) and
// in-place editing of editable rows.
//
// The multi-column tree's design (HierarchicalColumnView.h) with one column: the rows' own
// platform rows are shown with their children linked afresh on every send, a second handle on
// each root keeps them alive, the row getters answer new handles on the shown rows, and
// changes made through any handle show after update(). text() answers the current row's
// element of the value path.
#pragma once

#include "core/lists/TreeEntry.h"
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
class HierarchicalView;
}

namespace core
{

class Callback;
template <class Entry> class __IntRowCopy;

class HierarchicalView : public Widget
{
public:
    HierarchicalView();
    HierarchicalView(const HierarchicalView& other);
    explicit HierarchicalView(const Rect& frame);
    HierarchicalView(const Rect& frame, const std::vector<TreeEntry>& rows,
                     const std::vector<int32_t>& indexPath);
    // The entry-ID path selects the first matching row of each level; nothing when it does
    // not resolve.
    HierarchicalView(const Rect& frame, const std::vector<TreeEntry>& rows,
                     const std::vector<std::string>& idPath);
    ~HierarchicalView() override;

    HierarchicalView* clone() const override;
    // An independent tree with copies of the rows (no user data) and no callbacks.
    HierarchicalView* duplicate() const override;
    // The current row's element of the value path; setText does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    // Re-sends the rows, keeping the selection by entry-ID path, the expanded rows and the
    // scroll position.
    void update() override;
    using Widget::operator=;
    virtual HierarchicalView& operator=(const HierarchicalView& other);
    virtual void deselectAll();
    virtual std::vector<int32_t> currentIndexPath() const;
    virtual bool setCurrentIndexPath(const std::vector<int32_t>& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(const std::vector<std::string>& path);
    virtual std::vector<std::string> currentValuePath() const;
    virtual bool setCurrentValuePath(const std::vector<std::string>& path);
    virtual std::unique_ptr<TreeEntry> currentEntry() const;
    // The current row's user data; false (data untouched) without a current row.
    virtual bool currentUserData(void*& data) const;
    virtual const std::vector<std::shared_ptr<TreeEntry>>* entries() const;
    virtual bool hasEntry(const std::vector<std::string>& idPath) const;
    virtual void setEntries(const std::vector<TreeEntry>& rows);
    virtual void clearEntries();
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* expansionCallback() const;
    virtual void setExpansionCallback(const Callback& callback);
    virtual std::unique_ptr<TreeEntry> expansionEntry() const;
    virtual Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(const Callback& callback);
    virtual std::unique_ptr<TreeEntry> changedEntry() const;

private:
    void __make(pui::HierarchicalView* view, const std::vector<TreeEntry>& rows);
    pui::HierarchicalView* __view() const;
    __IntRowCopy<TreeEntry>* __rows() const;
    void __releaseRows();
};

void __addPubTreeEntryKidsToIntTreeEntry(pui::BaseTreeEntryData* platformRow, const TreeEntry& row);
void __copyPubTreeEntryKids(TreeEntry& target, const TreeEntry& source);
void __updatePubTreeEntryKidsExpState(const pui::BaseTreeEntryData* platformRow, TreeEntry& row);

} // namespace core
} // namespace orv
