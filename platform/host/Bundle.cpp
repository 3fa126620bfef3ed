#include "platform/host/Bundle.h"

#include "platform/cocoa/Era.h"
#include "platform/cocoa/Provenance.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace orv
{
namespace host
{

namespace
{

std::string trimmed(const std::string& path)
{
    std::string out = path;
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

} // namespace

std::string Bundle::nameOf(const std::string& bundlePath)
{
    std::string path = trimmed(bundlePath);
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string extension = ".aip";
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.erase(name.size() - extension.size());
    return name;
}

std::string Bundle::executableOf(const std::string& bundlePath)
{
    return trimmed(bundlePath) + "/Contents/MacOS/" + nameOf(bundlePath);
}

bool Bundle::open(const std::string& bundlePath, Loaded& loaded, std::string& error)
{
    std::string path = trimmed(bundlePath);
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr)
        path = resolved;
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    {
        error = "no bundle folder at " + path;
        return false;
    }
    const std::string module = executableOf(path);
    const BundleCode::Modules before = BundleCode::loadedModules();
    // The bundle's load-time code runs in the name of this opening, as its termination code
    // will.
    const void* owner = BundleCode::newOwner();
    void* library = nullptr;
    {
        cocoa::OwnerScope bundle(owner);
        library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (library == nullptr)
    {
        const char* reason = dlerror();
        error = "cannot load " + module + ": " + (reason != nullptr ? reason : "unknown error");
        return false;
    }
    dlerror();
    void* entry = dlsym(library, kSPPluginMainName);
    if (entry == nullptr)
    {
        error = module + " exports no " + kSPPluginMainName;
        cocoa::OwnerScope bundle(owner);
        dlclose(library);
        return false;
    }
    loaded.library = library;
    loaded.entry = reinterpret_cast<SPPluginMainProc>(entry);
    // An address taken from now on in what the opening brought in is the bundle's: before it,
    // another library may have lain there (its load-time code is known by the name it ran in).
    loaded.code = BundleCode::opened(owner, entry, before, cocoa::beginEra());
    loaded.name = nameOf(path);
    loaded.path = path;
    return true;
}

std::string Bundle::buildFolder()
{
#ifdef ORV_BUNDLE_FOLDER
    return ORV_BUNDLE_FOLDER;
#else
    return std::string();
#endif
}

} // namespace host
} // namespace orv
