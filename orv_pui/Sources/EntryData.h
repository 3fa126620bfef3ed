// A flat row with user data of a given kind, which it hands back but never owns or copies
// (EntryData<void*> for the public rows, EntryData<aip::Font*> for font menus).
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"

namespace orv
{
namespace pui
{

template <class T> class EntryData : public BaseEntryData
{
public:
    EntryData(const std::string& entryID, const std::string& value, bool editable, bool enabled,
              T userData)
        : BaseEntryData(entryID, value, editable, enabled), __userData(userData)
    {
    }
    EntryData(const EntryData& other) : BaseEntryData(other), __userData(other.__userData) {}

    BaseEntryData* clone() const override { return new EntryData(*this); }
    virtual T userData() const { return __userData; }
    virtual void setUserData(T userData) { __userData = userData; }

private:
    T __userData;
};

} // namespace pui
} // namespace orv
