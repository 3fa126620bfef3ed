// What one step of a test cost the process in memory at most: the peak of resident memory
// (VmHWM of /proc/self/status) is set back to what is resident now (by writing 5 to
// /proc/self/clear_refs), the step runs, and the peak tells how far memory rose. Linux only.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace orvtest
{

class PeakMemory
{
public:
    // Sets the peak back to the resident memory; false where the system does not allow it.
    static bool reset()
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        return clear.good();
    }

    // The peak and the resident memory in KiB; -1 when unknown.
    static long peakKiB() { return field("VmHWM:"); }
    static long residentKiB() { return field("VmRSS:"); }

private:
    static long field(const std::string& name)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
        {
            if (line.compare(0, name.size(), name) == 0)
            {
                long kib = -1;
                std::istringstream(line.substr(name.size())) >> kib;
                return kib;
            }
        }
        return -1;
    }
};

} // namespace orvtest
