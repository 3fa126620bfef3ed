// A target for the framework's callbacks in tests: counts its runs and does what the test puts
// in it (read what the widget names while its callback runs, rebuild rows from inside it …).
#pragma once

#include <functional>

namespace orv
{
namespace test
{

struct CallbackProbe
{
    void run()
    {
        ++runs;
        if (action)
            action();
    }
    std::function<void()> action;
    int runs = 0;
};

} // namespace test
} // namespace orv
