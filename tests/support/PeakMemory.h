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

    // How far a step whose own bound is `kib` may raise the peak. Under AddressSanitizer every
    // allocation carries red zones and freed blocks wait in quarantine, still resident, so the
    // bound is widened fourfold: still far below the cost of the faults these bounds catch.
    static long allowanceKiB(long kib) { return underAddressSanitizer ? 4 * kib : kib; }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool underAddressSanitizer = true;
#else
    static constexpr bool underAddressSanitizer = false;
#endif
#else
    static constexpr bool underAddressSanitizer = false;
#endif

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
