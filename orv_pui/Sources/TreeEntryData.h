// A row of the single-column tree with user data of a given kind, handed back but never owned
// or copied (TreeEntryData<void*> for the public rows and the public list view's own rows).
#pragma once

#include "orv_pui/Sources/BaseTreeEntryData.h"

namespace orv
{
namespace pui
{

template <class T> class TreeEntryData : public BaseTreeEntryData
{
public:
    TreeEntryData(const std::string& entryID, const std::string& value, bool editable, bool enabled,
                  bool expanded, T userData)
        : BaseTreeEntryData(entryID, value, editable, enabled, expanded), __userData(userData)
    {
    }
    TreeEntryData(const std::string& entryID, const HierarchicalImageIDs& ids, bool enabled,
                  bool expanded, T userData)
        : BaseTreeEntryData(entryID, ids, enabled, expanded), __userData(userData)
    {
    }
    TreeEntryData(const std::string& entryID, const HierarchicalVectorIDs& ids, bool enabled,
                  bool expanded, T userData)
        : BaseTreeEntryData(entryID, ids, enabled, expanded), __userData(userData)
    {
    }
    TreeEntryData(const TreeEntryData& other)
        : BaseTreeEntryData(other), __userData(other.__userData)
    {
    }

    // A copy without children, with the same user data (the caller owns it).
    BaseTreeEntryData* clone() const override { return new TreeEntryData(*this); }
    virtual T userData() const { return __userData; }
    virtual void setUserData(T userData) { __userData = userData; }

private:
    T __userData;
};

} // namespace pui
} // namespace orv
