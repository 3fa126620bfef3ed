// The base of the platform single-column tree (HierarchicalView): its root rows (each with its
// children), the index path last selected, lookups and selection by entry-ID path or value
// path (the first match of each level winning), and the parent links of all rows. The view on
// top answers the live selection of its outline view. Rows are deleted with the widget only
// while the user-interface state says that tree rows are owned by their widgets.
#pragma once

#include "orv_pui/Sources/BaseTreeEntryData.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

class HierarchicalEntriesWidget : public virtual Widget
{
public:
    HierarchicalEntriesWidget(Type type, const aip::Rect& frame);
    ~HierarchicalEntriesWidget() override;

    // Links every row to its parent again (_setEntries).
    void update() const override;
    // Always empty in the base.
    virtual std::vector<int32_t> currentIndexPath() const;
    // Stores a path that names a row; false (nothing changed) otherwise.
    virtual bool setCurrentIndexPath(const std::vector<int32_t>& path);
    // The entry IDs along currentIndexPath(); empty when it names no row.
    virtual std::vector<std::string> currentIDPath() const;
    // Resolves the entry IDs (first match per level) and selects the positions through
    // setCurrentIndexPath; false when they do not resolve.
    virtual bool setCurrentIDPath(const std::vector<std::string>& path);
    // The same with each row's value() in place of its entry ID.
    virtual std::vector<std::string> currentValuePath() const;
    virtual bool setCurrentValuePath(const std::vector<std::string>& path);
    virtual const utils::Vector<BaseTreeEntryData*>* entries() const;
    virtual bool hasEntry(const std::vector<std::string>& path) const;
    virtual void setEntries(const utils::Vector<BaseTreeEntryData*>& rows, bool deleteOld);
    virtual void clearEntries(bool deleteOld);
    virtual void _setEntries();
    virtual void _setEntryParents(BaseTreeEntryData* parent, BaseTreeEntryData* row);
    virtual void _cleanupAndCopyEntries(const utils::Vector<BaseTreeEntryData*>& rows,
                                        bool deleteOld);

protected:
    const std::vector<int32_t>& __storedIndexPath() const { return __currentIndexPath; }

    utils::Vector<BaseTreeEntryData*>* __entries;
    std::vector<int32_t> __currentIndexPath;
    std::vector<std::string> __currentIDPath;
    std::vector<std::string> __currentValuePath;

private:
    bool __verifyIndexPath(const std::vector<int32_t>& path) const;
    bool __verifyIDPath(const std::vector<std::string>& path) const;
    bool __verifyValuePath(const std::vector<std::string>& path) const;
    void __destructCommon();
};

} // namespace pui
} // namespace orv
