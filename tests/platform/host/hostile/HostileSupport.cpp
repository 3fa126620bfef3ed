/*
 * Writes the hostile plug-in's lines to the start-up log, and logs the ends of its marks and named
 * objects.
 */
#include "HostileSupport.h"

#include "platform/host/StartupLog.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace hostile
{

void ignoreLeak(const void* leaked)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(leaked);
#else
    (void)leaked;
#endif
}

void log(const std::string& line)
{
    // Each line opens, appends to and closes the file; if the variable is unset or the open fails,
    // the line is dropped.
    if (const char* path = std::getenv(kStartupLogVariable))
        if (std::FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "Hostile: %s\n", line.c_str());
            std::fclose(file);
        }
}

EndMark::~EndMark()
{
    log(__what + " gone");
}

std::shared_ptr<EndMark> endMark(const std::string& what)
{
    return std::make_shared<EndMark>(what);
}

Ended::~Ended()
{
    if (!__what.empty())
        log(__what + " gone");
}

} // namespace hostile
