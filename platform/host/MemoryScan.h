// A look at memory that relies on nothing a class says of what it holds (its `__holdings`): every
// live library object the calling thread may look at (but the closed ones) is read by the types
// of its members, as its classes declare them (cocoa/Layout.h), and every link (an object, a
// function, a class's table, a text, a block it owns, read by its own type) that leads into one
// of the given objects or address ranges is found. So a member that a class forgot to list among
// its holdings is found all the same, while numbers, texts, pictures, identities, padding and
// what an emptied slot or a vector's spare room held are never read as links, nor is the memory
// a callable's captures point to.
// A whole word of a library class that none of its declared members covers is read as a word,
// and a heap block it points to is followed a few blocks deep; a class of the library that
// declares less than its size is named ("<class> declares N of its M bytes"). What a class
// outside the library (a program's own subclass) adds is read word by word and not followed.
//
// Only in the sanitizer build, whose allocator tells where each heap block begins and how long
// it is, and which marks freed memory; elsewhere the scan is not available and finds nothing.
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
