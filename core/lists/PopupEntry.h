// The public handle of one row of a popup menu, combo box or host panel flyout menu: a flat
// row that is never editable. A row whose value is "-" shows as a separator.
#pragma once

#include "core/lists/ListEntry.h"

namespace orv
{
namespace core
{

class PopupEntry : public ListEntry
{
public:
    PopupEntry();
    PopupEntry(const PopupEntry& other);
    PopupEntry(const std::string& entryID, const std::string& value, void* userData, bool enabled);
    ~PopupEntry() override;
    // Always false.
    bool editable() const override;
    // Does nothing.
    void setEditable(bool editable) override;
    virtual PopupEntry& operator=(const PopupEntry& other);
    virtual bool operator==(const PopupEntry& other) const;
    virtual bool operator!=(const PopupEntry& other) const;
    using ListEntry::operator=;
    using ListEntry::operator==;
    using ListEntry::operator!=;
};

} // namespace core
} // namespace orv
