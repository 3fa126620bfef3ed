// A flat row of the row-based platform widgets (popup menus, combo boxes, flyout menus): an
// entry ID, a text, whether it may be edited and whether it is enabled, and the PNG and SVG
// ids a widget may give it. Concrete rows are EntryData over a kind of user data.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace pui
{

struct EntryImageIDs
{
    int16_t ids[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct EntryVectorIDs
{
    int16_t light = 0;
    int16_t dark = 0;
};

class BaseEntryData
{
public:
    BaseEntryData(const std::string& entryID, const std::string& value, bool editable, bool enabled);
    BaseEntryData(const BaseEntryData& other);
    virtual ~BaseEntryData();

    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& id);
    virtual std::string value() const;
    virtual void setValue(const std::string& value);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual EntryImageIDs imageIDs() const;
    virtual void setImageIDs(const EntryImageIDs& ids);
    virtual EntryVectorIDs vectorIDs() const;
    virtual void setVectorIDs(const EntryVectorIDs& ids);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    // A new row with the same fields (the caller owns it).
    virtual BaseEntryData* clone() const = 0;

private:
    BaseEntryData& operator=(const BaseEntryData&) = delete;

    std::string __entryID;
    std::string __value;
    bool __editable;
    EntryImageIDs __imageIDs;
    EntryVectorIDs __vectorIDs;
    bool __enabled;
};

} // namespace pui
} // namespace orv
