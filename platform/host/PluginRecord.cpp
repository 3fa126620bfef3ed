/*
 * Manages a plug-in record's library handle: destruction always goes through closeLibrary, which
 * calls dlclose only while a handle is held, so keepLibraryOpen leaves the module loaded just by
 * forgetting its handle.
 */
#include "platform/host/PluginRecord.h"

#include "platform/cocoa/Provenance.h"
#include "platform/host/Bundle.h"

#include <dlfcn.h>
#include <utility>

namespace orv
{
namespace host
{

PluginRecord::PluginRecord(int64_t id, std::string name, std::string bundlePath,
                           SPPluginMainProc entry, void* library, BundleCode code)
    : __id(id), __name(std::move(name)), __bundlePath(std::move(bundlePath)), __entry(entry),
      __library(library), __code(library != nullptr ? std::move(code) : BundleCode())
{
}

PluginRecord::~PluginRecord()
{
    closeLibrary();
}

void PluginRecord::closeLibrary()
{
    __entry = nullptr;
    if (__library != nullptr)
    {
        cocoa::OwnerScope bundle(owner());
        dlclose(__library);
    }
    __library = nullptr;
}

void PluginRecord::reopenKeptLibrary()
{
    // RTLD_NOLOAD loads nothing: the handle comes back null unless the module is still resident.
    __library = dlopen(Bundle::executableOf(__bundlePath).c_str(), RTLD_NOW | RTLD_NOLOAD);
}

void PluginRecord::keepLibraryOpen()
{
    __entry = nullptr;
    __library = nullptr;
}

} // namespace host
} // namespace orv
