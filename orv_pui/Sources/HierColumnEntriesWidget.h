// The base of the platform multi-column tree (HierColumnView): its root rows (each with its
// children), its column names and whether it shows them as a header, the index path last
// selected, lookups and selection by entry-ID path (the first match of each level winning),
// and the parent links of all rows. The view on top answers the live selection of its outline
// view. Rows are deleted with the widget only while the user-interface state says that
// tree-column rows are owned by their widgets.
#pragma once

#include "orv_pui/Sources/BaseTreeColumnEntryData.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

class HierColumnEntriesWidget : public virtual Widget
{
public:
    HierColumnEntriesWidget(Type type, const aip::Rect& frame, uint16_t columnCount);
    HierColumnEntriesWidget(Type type, const aip::Rect& frame,
                            const utils::Vector<std::string>& columnNames);
    ~HierColumnEntriesWidget() override;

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
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    virtual const utils::Vector<std::string>* columnNames() const;
    virtual const utils::Vector<BaseTreeColumnEntryData*>* entries() const;
    virtual bool hasEntry(const std::vector<std::string>& path) const;
    virtual void setEntries(const utils::Vector<BaseTreeColumnEntryData*>& rows, bool deleteOld);
    virtual void clearEntries(bool deleteOld);
    virtual void _setEntries();
    virtual void _setEntryParents(BaseTreeColumnEntryData* parent, BaseTreeColumnEntryData* row);
    virtual void _cleanupAndCopyEntries(const utils::Vector<BaseTreeColumnEntryData*>& rows,
                                        bool deleteOld);

protected:
    const std::vector<int32_t>& __storedIndexPath() const { return __currentIndexPath; }
    void __copyColumns(const HierColumnEntriesWidget& other);

    bool __hasHeader;
    utils::Vector<std::string>* __columnNames;
    utils::Vector<BaseTreeColumnEntryData*>* __entries;
    std::vector<int32_t> __currentIndexPath;
    std::vector<std::string> __currentIDPath;

private:
    bool __verifyIndexPath(const std::vector<int32_t>& path) const;
    bool __verifyIDPath(const std::vector<std::string>& path) const;
    void __destructCommon();
};

} // namespace pui
} // namespace orv
