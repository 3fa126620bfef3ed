// The data of a column row: its platform row, owned.
#pragma once

namespace orv
{
namespace pui
{
class ColumnEntryData;
}

namespace core
{

class __IntColumnEntryData
{
public:
    __IntColumnEntryData();
    virtual ~__IntColumnEntryData();

    pui::ColumnEntryData* row;

private:
    __IntColumnEntryData(const __IntColumnEntryData&) = delete;
    __IntColumnEntryData& operator=(const __IntColumnEntryData&) = delete;
};

} // namespace core
} // namespace orv
