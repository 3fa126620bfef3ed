// kestrin-scenario: Kestrin's main job in the simulated host (see Scenario.h). Exits 0 when
// every step ended as it should, 1 otherwise, 2 for a wrong command line.
#include "platform/host/Bundle.h"
#include "scenario/Scenario.h"

#include <cstdio>
#include <string>

namespace
{

void usage()
{
    std::fprintf(stderr, "usage: kestrin-scenario [--bundle <Kestrin.aip>] [--document <file>] "
                         "[--folder <folder>]\n");
}

} // namespace

int main(int argc, char** argv)
{
    orv::scenario::Scenario::Options options;
    options.bundle = orv::host::Bundle::buildFolder() + "/Kestrin.aip";
    options.document = ORV_SCENARIO_DOCUMENT;
    options.folder = ORV_SCENARIO_FOLDER;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--bundle" && i + 1 < argc)
            options.bundle = argv[++i];
        else if (arg == "--document" && i + 1 < argc)
            options.document = argv[++i];
        else if (arg == "--folder" && i + 1 < argc)
            options.folder = argv[++i];
        else
        {
            usage();
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    orv::scenario::Scenario scenario(options);
    return scenario.run() ? 0 : 1;
}
