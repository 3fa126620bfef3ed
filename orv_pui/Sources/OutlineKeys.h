// The keys of the platform outline views' item maps: "/" followed by the entry IDs from the
// root row down to the row, joined by "/". Each part is escaped ("%" as "%25", "/" as "%2F"),
// so that an entry ID holding "/" never names another row, and a row whose entry ID an
// earlier sibling has too gets "%d" and its occurrence number (2, 3 …), so that every shown
// row has an item of its own.
#pragma once

#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

std::string __escapeItemKeyPart(const std::string& entryID);

// The key part of the row at the index among its siblings.
template <class Row> std::string __itemKeyPart(const utils::Vector<Row*>& siblings, size_t index)
{
    const std::string id = siblings[index]->entryID();
    size_t occurrence = 1;
    for (size_t i = 0; i < index; ++i)
        if (siblings[i] != nullptr && siblings[i]->entryID() == id)
            ++occurrence;
    std::string part = __escapeItemKeyPart(id);
    if (occurrence > 1)
        part += "%d" + std::to_string(occurrence);
    return part;
}

// The key of the row an index path names in a tree; empty when the path names no row.
template <class Row>
std::string __itemKey(const utils::Vector<Row*>& roots, const std::vector<int32_t>& path)
{
    std::string key;
    const utils::Vector<Row*>* level = &roots;
    for (int32_t index : path)
    {
        if (index < 0 || size_t(index) >= level->size() || (*level)[size_t(index)] == nullptr)
            return std::string();
        key += "/" + __itemKeyPart(*level, size_t(index));
        level = &(*level)[size_t(index)]->children;
    }
    return key;
}

// The key of a row of a flat list.
template <class Row> std::string __flatItemKey(const utils::Vector<Row*>& rows, int32_t index)
{
    if (index < 0 || size_t(index) >= rows.size() || rows[size_t(index)] == nullptr)
        return std::string();
    return "/" + __itemKeyPart(rows, size_t(index));
}

} // namespace pui
} // namespace orv
