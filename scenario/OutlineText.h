// What a person reads in a row of an outline view of the Cocoa stand-in.
#pragma once

#include <string>

namespace cocoa
{
class OutlineView;
}

namespace orv
{
namespace scenario
{

// The text a row shows in a column; empty when the cell shows none (or no such row).
std::string cellText(cocoa::OutlineView* outline, long column, long row);

} // namespace scenario
} // namespace orv
