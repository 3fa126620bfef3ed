// What every entries widget does with its list of row pointers (flat rows of either kind, or
// the root rows of a tree): lookups by entry ID or value in list order, the first match
// winning and null rows skipped but counted, and replacing the whole list.
#pragma once

#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace pui
{

// The position of the first non-null row whose key (entryID(), value() …) equals the text
// byte for byte; -1 when none.
template <class Row, class Key>
int32_t findRow(const utils::Vector<Row*>& rows, const std::string& text, Key key)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr && key(rows[i]) == text)
            return int32_t(i);
    return -1;
}

template <class Row> int32_t findRowByID(const utils::Vector<Row*>& rows, const std::string& id)
{
    return findRow(rows, id, [](const Row* row) { return row->entryID(); });
}

// Deletes the rows when asked (their slots nulled first), then holds the given pointers.
template <class Row>
void replaceRows(utils::Vector<Row*>& list, const utils::Vector<Row*>& rows, bool deleteOld)
{
    if (deleteOld)
        for (Row*& row : list)
        {
            Row* old = row;
            row = nullptr;
            delete old;
        }
    list.clear();
    for (Row* row : rows)
        list.push_back(row);
}

// The row of a list that a flat widget deletes at its destruction when it owns its rows.
template <class Row> void deleteRows(utils::Vector<Row*>& list)
{
    replaceRows(list, utils::Vector<Row*>(), true);
}

} // namespace pui
} // namespace orv
