// Code that a program has closed for good: the address ranges of the libraries it unloaded (a
// host closing a plug-in's bundle), at which nothing is mapped again while the process lives.
// Nothing of it may run again: the frameworks never destroy an object whose class's code lies
// there, and what a closed library left with them is kept here, unrun and unreleased, for the
// rest of the process (reachable, so that no leak check reports it).
//
// Rules (platform/cocoa/README.md, Closed code):
// - Ranges are added by whoever closed them, with the name of whose code it was, which the log
//   line of each thing kept names: "<whose> left <what> as its bundle closed".
// - An object's class is told by the address of its virtual table, read from the object itself:
//   the table lies in the code of the module that holds the class's code, and nothing of the
//   closed code is read.
// - Safe from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cocoa
{

class Object;

class ClosedCode
{
public:
    // [first, last) of one range of closed code.
    using Range = std::pair<uintptr_t, uintptr_t>;

    static void add(const std::vector<Range>& ranges, const std::string& whose);

    static bool holds(const void* address);
    // Whose closed code holds the address; empty when none does.
    static std::string whose(const void* address);
    // Whether the class of the object (any object of a class with virtual functions, seen
    // through any of its classes) is closed code's.
    template <class T> static bool holdsClassOf(const T* object)
    {
        return object != nullptr && holds(*reinterpret_cast<const void* const*>(object));
    }

    // Keeps what the holder holds, never to be run or let go of, and logs that the closed code
    // which the first of the addresses it holds lies in left `what`.
    static void keep(std::shared_ptr<void> held, std::initializer_list<const void*> addresses,
                     const std::string& what);
    // An object of a closed class whose last reference went: kept, never destroyed.
    static void keepObject(Object* object);
    // How many things were kept so far.
    static size_t keptCount();
};

} // namespace cocoa
