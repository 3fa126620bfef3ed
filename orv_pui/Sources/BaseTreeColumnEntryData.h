// A row of the multi-column tree: an entry ID, one text per column (empty for image and SVG
// cells), per-column editable flags, PNG and SVG ids, enabled and expanded flags, its child
// rows and a link to its parent. TreeColumnEntryData adds the per-column user data.
//
// The children list is reached directly by the tree widgets and the public tree view. A row
// deletes the rows of its children list when it is deleted, and a deleted row leaves the list
// of the parent it is linked to, so that no list keeps a freed row.
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"
#include "orv_pui/Sources/TreeRowContent.h"
#include "utils/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv
{
namespace pui
{

using HierColumnImageIDs = EntryImageIDs;
using HierColumnVectorIDs = EntryVectorIDs;

class BaseTreeColumnEntryData
{
public:
    // The id list not given starts empty; no children, no parent.
    BaseTreeColumnEntryData(const std::string& entryID, const std::vector<std::string>& values,
                            const std::vector<HierColumnImageIDs>& imageIDs,
                            const std::vector<bool>& editable, bool enabled, bool expanded);
    BaseTreeColumnEntryData(const std::string& entryID, const std::vector<std::string>& values,
                            const std::vector<HierColumnVectorIDs>& vectorIDs,
                            const std::vector<bool>& editable, bool enabled, bool expanded);
    // Both id lists given.
    BaseTreeColumnEntryData(const std::string& entryID, const std::vector<std::string>& values,
                            const std::vector<HierColumnImageIDs>& imageIDs,
                            const std::vector<HierColumnVectorIDs>& vectorIDs,
                            const std::vector<bool>& editable, bool enabled, bool expanded);
    // Every field but the children and the parent.
    BaseTreeColumnEntryData(const BaseTreeColumnEntryData& other);
    virtual ~BaseTreeColumnEntryData();

    virtual BaseTreeColumnEntryData* parent() const;
    virtual std::string entryID() const;
    // The entry ID as stored, for the walks over whole lists that only compare it.
    std::string_view __entryIDText() const { return __content.entryID(); }
    virtual void setEntryID(const std::string& id);
    virtual std::vector<std::string> values() const;
    virtual void setValues(const std::vector<std::string>& values);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<HierColumnImageIDs> imageIDs() const;
    virtual void setImageIDs(const std::vector<HierColumnImageIDs>& ids);
    virtual std::vector<HierColumnVectorIDs> vectorIDs() const;
    virtual void setVectorIDs(const std::vector<HierColumnVectorIDs>& ids);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual BaseTreeColumnEntryData* clone() const = 0;

    // Set by the tree widgets when they link their rows.
    void __setParent(BaseTreeColumnEntryData* parent) { __parent = parent; }
    // Empties the children list without deleting the rows in it (they belong to others).
    void __releaseChildren();

    utils::Vector<BaseTreeColumnEntryData*> children;

private:
    BaseTreeColumnEntryData& operator=(const BaseTreeColumnEntryData&) = delete;

    // A list makes and frees thousands of rows on every rebuild: the entry ID and the cells lie
    // in one pooled block.
    TreeRowContent __content;
    bool __enabled;
    bool __expanded;
    BaseTreeColumnEntryData* __parent;
};

} // namespace pui
} // namespace orv
