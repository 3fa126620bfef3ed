// What the fuzz targets share: a check that stops the run where a property of the unit
// under test does not hold (libFuzzer keeps the input that made it fail), and a private
// scratch folder for targets that work on files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#define ORV_FUZZ_CHECK(condition)                                                                  \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
        {                                                                                          \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace orvfuzz
{

// A folder of this process's own, made on first use in memory where the system offers
// it (/dev/shm), else in $TMPDIR or /tmp, and removed when the process exits normally.
inline const std::string& scratchFolder()
{
    static const std::string folder = []
    {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
        if (base.empty())
        {
            const char* tmp = std::getenv("TMPDIR");
            base = tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp";
        }
        std::string pattern = base + "/orv-fuzz-XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr)
        {
            std::perror("mkdtemp");
            std::abort();
        }
        static std::string made;
        made = pattern;
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(made, ignored);
            });
        return pattern;
    }();
    return folder;
}

} // namespace orvfuzz
