// A row of the multi-column list: an entry ID, one text per column (empty for image and SVG
// cells), the per-column editable flags as the caller gave them, per-column PNG and SVG ids,
// and an enabled flag. ColumnEntryData adds the per-column user data.
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{

// Ten PNG ids (five light-theme variants, then five dark-theme) and two SVG ids (light, dark)
// of one cell.
using ColumnImageIDs = EntryImageIDs;
using ColumnVectorIDs = EntryVectorIDs;

class BaseColumnEntryData
{
public:
    // The id list not given starts empty.
    BaseColumnEntryData(const std::string& entryID, const std::vector<std::string>& values,
                        const std::vector<ColumnImageIDs>& imageIDs,
                        const std::vector<bool>& editable, bool enabled);
    BaseColumnEntryData(const std::string& entryID, const std::vector<std::string>& values,
                        const std::vector<ColumnVectorIDs>& vectorIDs,
                        const std::vector<bool>& editable, bool enabled);
    BaseColumnEntryData(const BaseColumnEntryData& other);
    virtual ~BaseColumnEntryData();

    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& id);
    virtual std::vector<std::string> values() const;
    virtual void setValues(const std::vector<std::string>& values);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<ColumnImageIDs> imageIDs() const;
    virtual void setImageIDs(const std::vector<ColumnImageIDs>& ids);
    virtual std::vector<ColumnVectorIDs> vectorIDs() const;
    virtual void setVectorIDs(const std::vector<ColumnVectorIDs>& ids);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    // A new row with the same fields (the caller owns it).
    virtual BaseColumnEntryData* clone() const = 0;

private:
    BaseColumnEntryData& operator=(const BaseColumnEntryData&) = delete;

    std::string __entryID;
    std::vector<std::string> __values;
    std::vector<bool> __editable;
    std::vector<ColumnImageIDs> __imageIDs;
    std::vector<ColumnVectorIDs> __vectorIDs;
    bool __enabled;
};

} // namespace pui
} // namespace orv
