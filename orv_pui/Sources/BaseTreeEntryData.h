// A row of the single-column tree (and of the public list view): an entry ID, one value (a
// text, or PNG ids, or SVG ids), editable, enabled and expanded flags, its child rows and a
// link to its parent. TreeEntryData adds the user data.
//
// As with the multi-column tree's rows, a row deletes the rows of its children list when it
// is deleted and leaves the list of the parent it is linked to.
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"
#include "utils/Vector.h"

#include <string>

namespace orv
{
namespace pui
{

using HierarchicalImageIDs = EntryImageIDs;
using HierarchicalVectorIDs = EntryVectorIDs;

class BaseTreeEntryData
{
public:
    // A text row; image and vector ids 0.
    BaseTreeEntryData(const std::string& entryID, const std::string& value, bool editable,
                      bool enabled, bool expanded);
    // An image row or an SVG row: empty value, not editable.
    BaseTreeEntryData(const std::string& entryID, const HierarchicalImageIDs& ids, bool enabled,
                      bool expanded);
    BaseTreeEntryData(const std::string& entryID, const HierarchicalVectorIDs& ids, bool enabled,
                      bool expanded);
    // Every field but the children and the parent.
    BaseTreeEntryData(const BaseTreeEntryData& other);
    virtual ~BaseTreeEntryData();

    virtual BaseTreeEntryData* parent() const;
    virtual std::string entryID() const;
    // The entry ID as stored, for the walks over whole lists that only compare it.
    const std::string& __entryIDText() const { return __entryID; }
    virtual void setEntryID(const std::string& id);
    virtual std::string value() const;
    virtual void setValue(const std::string& value);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual HierarchicalImageIDs imageIDs() const;
    virtual void setImageIDs(const HierarchicalImageIDs& ids);
    virtual HierarchicalVectorIDs vectorIDs() const;
    virtual void setVectorIDs(const HierarchicalVectorIDs& ids);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual BaseTreeEntryData* clone() const = 0;

    void __setParent(BaseTreeEntryData* parent) { __parent = parent; }
    // Empties the children list without deleting the rows in it (they belong to others).
    void __releaseChildren();

    utils::Vector<BaseTreeEntryData*> children;

private:
    BaseTreeEntryData& operator=(const BaseTreeEntryData&) = delete;

    std::string __entryID;
    std::string __value;
    bool __editable;
    HierarchicalImageIDs __imageIDs;
    HierarchicalVectorIDs __vectorIDs;
    bool __enabled;
    bool __expanded;
    BaseTreeEntryData* __parent;
};

} // namespace pui
} // namespace orv
