// A row of the multi-column list with its user data: one untyped pointer per column by
// convention, handed back but never owned or copied.
#pragma once

#include "orv_pui/Sources/BaseColumnEntryData.h"

namespace orv
{
namespace pui
{

class ColumnEntryData : public BaseColumnEntryData
{
public:
    using BaseColumnEntryData::BaseColumnEntryData;
    ColumnEntryData(const ColumnEntryData& other);

    // A copy with the same user data pointers (the caller owns it).
    BaseColumnEntryData* clone() const override;
    virtual const std::vector<void*>& userData() const;
    virtual void setUserData(const std::vector<void*>& data);

private:
    std::vector<void*> __userData;
};

} // namespace pui
} // namespace orv
