// The benches' own command-line options, taken out of the arguments before the benchmark
// library reads the rest: "--NAME=N" counts and "--NAME" flags. A later "--NAME=N" wins.
#pragma once

#include <cstdlib>
#include <string>

namespace orvbench
{

// Takes "--NAME=N" out of the arguments; fallback without it.
inline size_t takeCountArgument(int& argc, char** argv, const std::string& name,
                                size_t fallback = 0)
{
    const std::string flag = "--" + name + "=";
    size_t count = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.compare(0, flag.size(), flag) == 0)
            count = std::strtoul(argument.c_str() + flag.size(), nullptr, 10);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return count;
}

// Takes "--NAME" out of the arguments; whether it was there.
inline bool takeFlagArgument(int& argc, char** argv, const std::string& name)
{
    const std::string flag = "--" + name;
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (flag == argv[i])
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

} // namespace orvbench
