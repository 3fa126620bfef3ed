// A look at memory that relies on nothing a class says of itself: every word of every live
// library object the calling thread may look at (but the closed ones), and of the heap blocks it
// owns through its pointers (a vector's elements, a callable's captures, a map's nodes, a shared
// owner's block …, a few blocks deep), that holds an address inside one of the given objects or
// address ranges. So a member that a class forgot to list among its holdings (cocoa/Census.h) is
// found all the same.
//
// Only in the sanitizer build, whose allocator tells where each heap block begins and how long it
// is, and which marks the unused tail of a vector (the build annotates them) and freed memory:
// stale words are never read. Elsewhere the scan is not available and finds nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cocoa
{
class Object;
} // namespace cocoa

namespace orv
{
namespace host
{

class MemoryScan
{
public:
    static bool available();

    // Each word found, one line: the holder's class, where in it (the offset, and the offsets of
    // the blocks followed to it), and which of the targets it points into.
    static std::vector<std::string> find(const std::vector<const cocoa::Object*>& objects,
                                         const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges);
};

} // namespace host
} // namespace orv
