// The platform single-column tree: rows of one value each (a text, or an image by PNG ids),
// with child rows the person expands and collapses, shown in a scrolling outline view of the
// framework's own Cocoa classes with one column as wide as the view, no header, in-place edits
// and no cell clicks. The public tree view drives one, and so does the public list view, with
// rows that have no children.
//
// It is the multi-column tree's design (HierColumnView.h) with one column; the current row can
// also be read and set as a path of values, and text() answers the current row's value.
#pragma once

#include "orv_pui/Sources/HierarchicalEntriesWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHierarchySet.h"
#include "utils/Callback.h"
#include "utils/Map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

class HierarchicalView : public HierarchicalEntriesWidget, public ValueChangedWidget
{
public:
    using Item = k9m33mCocoaTreeEntryData;

    explicit HierarchicalView(const aip::Rect& frame);
    // The rows taken as they are (who deletes them: the tree row-ownership flag); the outline
    // view loaded, its column fitted and the path selected.
    HierarchicalView(const aip::Rect& frame, const utils::Vector<BaseTreeEntryData*>& rows,
                     const std::vector<int32_t>& indexPath);
    // Clones of the rows with their children (owned by the copy) and the source's selection; no
    // callbacks.
    HierarchicalView(const HierarchicalView& other);
    ~HierarchicalView() override;

    // Links the parents and reloads the outline view, keeping its items; no expansion callback
    // runs meanwhile.
    void update() const override;
    std::vector<int32_t> currentIndexPath() const override;
    bool setCurrentIndexPath(const std::vector<int32_t>& path) override;
    std::vector<std::string> currentIDPath() const override;
    bool setCurrentIDPath(const std::vector<std::string>& path) override;
    // One text per level: the row's value, or, for an image row, its first id of the current
    // theme in decimal.
    std::vector<std::string> currentValuePath() const override;
    bool setCurrentValuePath(const std::vector<std::string>& path) override;
    void setEntries(const utils::Vector<BaseTreeEntryData*>& rows, bool deleteOld) override;
    void clearEntries(bool deleteOld) override;
    Widget* clone() const override;
    void setEnabled(bool enabled) override;
    // The one column follows the widget's width.
    void setWidth(double width) override;
    void setFrame(const aip::Rect& frame) override;
    // The last element of currentValuePath(); setText does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    virtual void deselectAll();
    virtual utils::Callback* expansionCallback() const;
    virtual void setExpansionCallback(utils::Callback* callback);
    virtual BaseTreeEntryData* expansionEntry() const;
    virtual utils::Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(utils::Callback* callback);
    virtual BaseTreeEntryData* changedEntry() const;
    bool hasFocus() const override;
    void valueChanged() override;
    void _adjustBrightness() override;
    void _setupValueChangedCallback() override;

    double verticalScrollerValue() const;
    void setVerticalScrollerValue(double value);

    k9m33mCocoaHierarchyView* scrollView() const;
    k9m33mCocoaHierarchyOutlineView* outlineView() const;

    utils::Map<std::string, Item*>& __itemMap() { return *__items; }
    bool __holdsItem(const Item* item) const;
    // The tree has no changed column: the column is ignored.
    void __setChanged(BaseTreeEntryData* row, int32_t column);
    void __setExpansionEntry(BaseTreeEntryData* row);

private:
    void __construct(const utils::Vector<BaseTreeEntryData*>& rows,
                     const std::vector<int32_t>& indexPath, bool reload);
    void __buildCocoa(const aip::Rect& frame);
    void __releaseItems();
    void __copyChildren(BaseTreeEntryData* copy, const BaseTreeEntryData* source) const;
    void __fitColumn(double width);

    utils::Callback* __cellChangedCallback;
    utils::Callback* __expansionCallback;
    BaseTreeEntryData* __changedEntry;
    BaseTreeEntryData* __expansionEntry;
    k9m33mCocoaHierarchyDelegate* __delegate;
    utils::Map<std::string, Item*>* __items;
};

} // namespace pui
} // namespace orv
