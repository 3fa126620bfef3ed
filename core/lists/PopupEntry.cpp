/*
 * Gives a ListEntry that is never editable: the constructor passes false, and the overrides ignore
 * whatever the shared record holds. Comparison and assignment forward to ListEntry, so records are
 * shared exactly as for list rows.
 */
#include "core/lists/PopupEntry.h"

namespace orv
{
namespace core
{

PopupEntry::PopupEntry() : ListEntry() {}

PopupEntry::PopupEntry(const PopupEntry& other) : ListEntry(other) {}

// The record is built with editable false, so a plain ListEntry handle on it also reads false.
PopupEntry::PopupEntry(const std::string& entryID, const std::string& value, void* userData,
                       bool enabled)
    : ListEntry(entryID, value, userData, enabled, false)
{
}

PopupEntry::~PopupEntry() {}

bool PopupEntry::editable() const
{
    // This stays false even when a ListEntry handle on the same record has set editable.
    return false;
}

void PopupEntry::setEditable(bool) {}

PopupEntry& PopupEntry::operator=(const PopupEntry& other)
{
    ListEntry::operator=(other);
    return *this;
}

bool PopupEntry::operator==(const PopupEntry& other) const
{
    return ListEntry::operator==(other);
}

bool PopupEntry::operator!=(const PopupEntry& other) const
{
    return ListEntry::operator!=(other);
}

} // namespace core
} // namespace orv
