// Waiting in a test for what another thread does, never for ever: a fault there fails the test
// instead of hanging it.
#pragma once

#include <chrono>
#include <thread>

namespace orvtest
{

// Whether the condition came true within the seconds (looked at again and again).
template <class Condition> bool waitUntil(Condition condition, double seconds = 10.0)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

} // namespace orvtest
