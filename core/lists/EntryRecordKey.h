// The key under which a row's record (of a list, column, tree or tree-column row) is entered in
// its registry: unique in the process, made by counting. A list is thousands of rows, made anew
// on every rebuild of the panel that shows it, so the key asks nothing of the random source
// (a random UUID each cost more than the rest of the row), and no two rows ever share one.
// The count is written in fixed-width hex, so that keys sort in the order they are made (a
// registry adds each after the last in constant time) and stay short enough to be held in
// the string itself.
#pragma once

#include <string>

namespace orv
{
namespace core
{

std::string __newEntryRecordKey();

} // namespace core
} // namespace orv
