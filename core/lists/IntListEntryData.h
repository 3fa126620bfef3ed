// The data of a flat row: its platform row, owned.
#pragma once

namespace orv
{
namespace pui
{
template <class T> class EntryData;
}

namespace core
{

class __IntListEntryData
{
public:
    __IntListEntryData();
    virtual ~__IntListEntryData();

    pui::EntryData<void*>* row;

private:
    __IntListEntryData(const __IntListEntryData&) = delete;
    __IntListEntryData& operator=(const __IntListEntryData&) = delete;
};

} // namespace core
} // namespace orv
