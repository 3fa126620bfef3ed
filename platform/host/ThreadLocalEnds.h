// The destructors of thread-local objects that are still to run, by the module whose objects
// they are. The system loader keeps a module mapped while one of its thread-local objects waits
// for its destructor (a thread that touched it has not ended), whatever closes it; the host asks
// here to tell a person why a bundle it closed stayed loaded.
//
// The C++ runtime registers each such destructor through the C library's
// `__cxa_thread_atexit_impl`; the host's program defines that function (ThreadLocalEnds.cpp),
// which notes the registration, hands the destructor to the C library's own under the same
// module, and notes its end when it has run. A program that loads bundles links the host, so
// every module of the process registers through it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace orv
{
namespace host
{

class ThreadLocalEnds
{
public:
    // Whether a thread-local destructor of a module that lies in one of the address ranges
    // ([first, last)) is still to run.
    static bool pendingIn(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges);
    // How many are still to run in the whole process (tests).
    static long pending();
};

} // namespace host
} // namespace orv
