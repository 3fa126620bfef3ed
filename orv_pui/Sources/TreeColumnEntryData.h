// A row of the multi-column tree with its user data: one untyped pointer per column by
// convention, handed back but never owned or copied.
#pragma once

#include "orv_pui/Sources/BaseTreeColumnEntryData.h"
#include "utils/Pooled.h"

namespace orv
{
namespace pui
{

// A list makes one for every row on every rebuild: they come from a block pool.
class TreeColumnEntryData : public BaseTreeColumnEntryData,
                            public utils::Pooled<TreeColumnEntryData>
{
public:
    using BaseTreeColumnEntryData::BaseTreeColumnEntryData;
    TreeColumnEntryData(const TreeColumnEntryData& other);

    // A copy without children, with the same user data pointers (the caller owns it).
    BaseTreeColumnEntryData* clone() const override;
    virtual const std::vector<void*>& userData() const;
    virtual void setUserData(const std::vector<void*>& data);

private:
    std::vector<void*> __userData;
};

} // namespace pui
} // namespace orv
