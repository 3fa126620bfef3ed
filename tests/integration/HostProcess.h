// The command-line host run as a separate process, as a person runs it: its exit status and
// what it printed (standard output and standard error, in order).
#pragma once

#include "platform/host/Bundle.h"

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace orv
{
namespace integration
{

struct HostProcess
{
    int status = -1;
    std::string output;

    // Runs "<build>/bin/orv-host <arguments>" (the arguments as a shell would split them).
    static HostProcess run(const std::string& arguments)
    {
        HostProcess run;
        const std::string command =
            host::Bundle::buildFolder() + "/../bin/orv-host " + arguments + " 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return run;
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
            run.output.append(chunk, got);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
};

} // namespace integration
} // namespace orv
