/*
 * Makes a private home folder under /tmp, points HOME at it for the object's life, then restores
 * HOME and deletes the folder.
 */
#include "platform/host/TemporaryHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace orv
{
namespace host
{

TemporaryHome::TemporaryHome() : __hadHome(false)
{
    // mkdtemp replaces the X's in place, so pattern then holds the new folder's path.
    char pattern[] = "/tmp/orv-home-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("cannot make a temporary home folder");
    __path = pattern;
    std::filesystem::create_directories(preferencesFolder());
    if (const char* home = std::getenv("HOME"))
    {
        __hadHome = true;
        __formerHome = home;
    }
    setenv("HOME", __path.c_str(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (__hadHome)
        setenv("HOME", __formerHome.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(__path, ignored);
}

std::string TemporaryHome::preferencesFolder() const
{
    return __path + "/Library/Preferences";
}

} // namespace host
} // namespace orv
